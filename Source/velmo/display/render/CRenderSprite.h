#pragma once

#include <string>

namespace brisq {

/// A handle to one image tile. It is not drawn until AddToRender, and takes its tile with it when destroyed.
/// An empty image name means none.
class CRenderSprite {
public:
    CRenderSprite(std::string image, double width, double height, int layer, std::string mouseOverImage = {},
                  std::string offImage = {}, double extraRadius = 0);
    CRenderSprite(const CRenderSprite&) = delete;
    CRenderSprite& operator=(const CRenderSprite&) = delete;
    ~CRenderSprite();

    double x = 0, y = 0;  ///< Top-left corner. Writing them takes effect with Invalidate.
    double width, height; ///< As drawn: the scale times the size given.
    double widthOrig, heightOrig;
    std::string image;
    bool bMouseOver = false, bMouseDown = false;

    bool IsDrawn() const;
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
    /// Takes effect with the next AddToRender.
    void SetLayer(int layer);
    void SetExtraRadius(double margin);

    /// Replaces the images and the size, and resets scale and rotation.
    void SetImage(std::string newImage, double newWidth, double newHeight, int layer, std::string mouseOverImage = {},
                  std::string offImage = {});
    /// Shows another image in the same place. A name that the atlas lacks shows its first tile.
    void UpdateTile(std::string newImage);
    /// A sprite that is off shows its off image and ignores the pointer.
    void SetOn(bool on);
    bool IsOn() const;

    bool MouseDown(double px, double py, bool useExtraRadius = true);
    void MouseMove(double px, double py, bool useExtraRadius = true, bool forceOut = false);
    void MouseUp() { bMouseDown = false; }
    void SetMouseOver();
};

} // namespace brisq
