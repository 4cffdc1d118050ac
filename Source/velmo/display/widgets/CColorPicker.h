#pragma once

#include "platform/Bitmap.h"
#include "platform/Sprite.h"

#include <string>

namespace brisq {

class CLevelRequired;
class CNewFeature;

/// Holds the player's chat colour: a swatch that opens a palette for players of a high enough level.
class CColorPicker : public Sprite {
public:
    explicit CColorPicker(int accessLevel);
    ~CColorPicker() override;

    int color = 0;
    std::string hexColor = "000000";
    std::shared_ptr<Sprite> button_spr; ///< The swatch; the chat lines take their height from it.
    bool bMouseOver = false;

    /// Adopts a colour, and tells the server when `send` is set.
    void UpdateColor(int newColor, bool send);
    static std::string Dec2Hex(int color);

    /// A press anywhere else on the stage closes the palette.
    void MouseDown();
    bool IsOpen() const { return spr->visible; }
    void UpdateOptionsNewFeature();

private:
    bool HasAccess() const;
    void Preview(int newColor);
    void DrawSwatch(uint32_t face);
    void OnButtonHover(bool over);
    void OnButtonMouseDown();
    void OnClick();

    int color_old = 0;
    int access_level;
    std::shared_ptr<Sprite> spr;
    std::shared_ptr<Bitmap> img;
    std::shared_ptr<CLevelRequired> levelReq;
    std::unique_ptr<CNewFeature> newFeature;
};

} // namespace brisq
