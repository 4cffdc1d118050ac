#pragma once

#include "platform/Sprite.h"
#include "velmo/display/widgets/ItemChooser.h"

namespace brisq {

class CClothChanger;
class CNewFeatureSprite;
class CPurchasePacks;

/// The sheet that slides down over the table with the cloth chooser and the packs.
class CShop : public Sprite {
public:
    explicit CShop(int accessLevel);

    const int access_level;
    const double _width;
    const double _height; ///< The stage's when it was made.
    bool bShow = false;   ///< Change it with Show.
    bool _bMouseOver = false;
    std::shared_ptr<CClothChanger> _clothChanger;
    std::shared_ptr<CPurchasePacks> _purchasePacks;
    std::shared_ptr<CNewFeatureSprite> newFeature; ///< A badge put here is taken away for good when the shop opens.

    /// Lays the pages out, with fresh pack tiles.
    void Init();
    void Show(bool show);
    /// Whether the sheet is open and has arrived.
    bool IsShowing() const;
    void Process();

    /// Whether it was made for a stage of another size or scale.
    bool LaidOutForAnotherStage() const;
    /// A sheet laid out for the stage as it is now, which shows what this one shows: the cloth in view and the one in
    /// use, and how far open it is. It takes this one's place in the window.
    std::shared_ptr<CShop> LaidOutAgain() const;

private:
    CShop(int accessLevel, ItemChooser::Choice cloths);

    void PlacePacks();
    void MarkSeen();

    std::shared_ptr<Sprite> surface;
    double pos_vy = 0; ///< Pixels a frame, in whichever direction the sheet is going.
};

} // namespace brisq
