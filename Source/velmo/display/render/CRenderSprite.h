#pragma once

#include "velmo/display/render/RenderHandle.h"

#include <optional>
#include <string>

namespace brisq {

/// A handle to one image tile. It is not drawn until AddToRender, and takes its tile with it when destroyed.
/// An empty image name means none.
class CRenderSprite final : public RenderHandle {
public:
    CRenderSprite(std::string image, double width, double height, int layer, std::string mouseOverImage = {},
                  std::string offImage = {}, double extraRadius = 0);

    double x = 0, y = 0;  ///< Top-left corner. Writing them takes effect with Invalidate.
    double width, height; ///< As drawn: the scale times the size given.
    double widthOrig, heightOrig;
    std::string image;
    bool bMouseOver = false, bMouseDown = false;

    void AddToRender();
    /// Also resets the alpha and the hover state.
    void RemoveFromRender();
    /// AddToRender or RemoveFromRender.
    void SetDrawn(bool drawn);

    void SetPosition(double newX, double newY);
    void Invalidate();
    void SetScale(double sx, double sy);
    /// Scales the tile to this size.
    void SetSize(double newWidth, double newHeight);
    /// Radians, clockwise, about the top-left corner.
    void SetRotation(double angle);
    void SetAlpha(double alpha);
    double Alpha() const { return m_alpha; }
    void SetExtraRadius(double margin) { extraRadius = margin; }

    /// Replaces the images and the size, and resets scale and rotation.
    void SetImage(std::string newImage, double newWidth, double newHeight, int layer, std::string mouseOverImage = {},
                  std::string offImage = {});
    /// Shows another image in the same place. A name that the atlas lacks shows its first tile.
    void UpdateTile(std::string newImage);
    /// A sprite that is off shows its off image and ignores the pointer.
    void SetOn(bool on);
    bool IsOn() const { return m_on; }
    /// The normal, hover or off image.
    const std::string& ShownImage() const;
    /// Whether it has a hover or an off image, as the tiles that are pressed do.
    bool LooksPressable() const { return !m_mouseOverImage.empty() || !m_offImage.empty(); }

    bool MouseDown(double px, double py, bool useExtraRadius = true);
    void MouseMove(double px, double py, bool useExtraRadius = true, bool forceOut = false);
    void MouseUp() { bMouseDown = false; }
    void SetMouseOver();

private:
    void Emit(std::vector<TileBatch::Quad>& quads) override;
    void Evict() override { RemoveFromRender(); }
    bool Hit(double px, double py, bool useExtraRadius) const;
    void SetHover(bool over);
    void ImageChanged();

    std::string m_mouseOverImage, m_offImage;
    double extraRadius;
    Point m_position;
    double m_angle = 0, m_alpha = 1;
    bool m_on = true, m_showsHover = false, m_firstTileIfUnknown = false;
    std::optional<Rect> m_source;
    unsigned m_sourceVersion = 0; ///< Of the engine's names, when `m_source` was looked up.
};

} // namespace brisq
