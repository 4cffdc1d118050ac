#include "velmo/display/awards/Award.h"

#include "Main.h"
#include "platform/Bitmap.h"
#include "platform/Sound.h"
#include "velmo/comms/Server.h"
#include "velmo/display/awards/AwardCtrl.h"
#include "velmo/display/effects/Confetti.h"
#include "velmo/display/render/CRenderEngine.h"
#include "velmo/display/widgets/Label.h"
#include "velmo/display/widgets/Layout.h"
#include "velmo/gui/ChatLine.h"
#include "velmo/util/Numbers.h"

#include <cmath>

namespace brisq {

namespace {

constexpr double SHAKEN_SCALE = 1.3, OPEN_SCALE = 1.5;
constexpr int FADE_START = 120, LAST_FRAME = 180; ///< Counted from the reveal.

} // namespace

Award::Award(int width, int height, int type, int amount, std::string info, int awardId)
    : dialogWidth(width), dialogHeight(height), prizeType(type), prizeAmount(amount), prizeInfo(std::move(info)),
      prizeID(awardId) {
    chestSprite = Add<Sprite>();
    chestSprite->MoveTo(width / 2.0, height / 2.0);
    chestSprite->buttonMode = true;
    chestSprite->AddEventListener(Event::MOUSE_DOWN, this, &Award::OnChestSpriteMouseDown);
    chestBitmap = chestSprite->Add<Bitmap>(Main::renderEngine->CopyTile("chest_purple.png"));
    CentreIn(*chestBitmap, {});
    ShieldPointer();
}

void Award::OnChestSpriteMouseDown() {
    if (chestAnimState != State::WOBBLING)
        return;
    chestAnimState = State::SHAKING;
    chestSprite->buttonMode = false;
    Sound::Play("sfx/chestopen.ogg", 1, 100);
}

bool Award::Process() {
    ProcessChest();
    if (confetti) {
        confetti->Process();
        explosion->Process();
    }
    return frames <= LAST_FRAME;
}

Rect Award::WaitingChest() const {
    if (chestAnimState != State::WOBBLING)
        return {};
    const double width = chestBitmap->Width(), height = chestBitmap->Height();
    const Point corner = LocalToGlobal({chestSprite->x - width / 2, chestSprite->y - height / 2});
    return {corner.x, corner.y, width, height};
}

void Award::PutBack(AwardCtrl& queue) const {
    queue.PutBack(prizeType, prizeAmount, prizeInfo, prizeID);
}

void Award::ProcessChest() {
    switch (chestAnimState) {
    case State::WOBBLING:
        chestRot += 1;
        break;
    case State::SHAKING:
        Shake();
        break;
    case State::GROWING:
        if (chestSprite->scaleX < OPEN_SCALE)
            chestSprite->SetScale(chestSprite->scaleX * 1.05);
        else
            Reveal();
        break;
    case State::FADING:
        chestSprite->SetScale(OPEN_SCALE);
        if (frames++ > FADE_START)
            SetAlpha(Alpha() * 0.9);
        break;
    }
    chestSprite->rotation = std::sin(chestRot * 0.2) * chestRotAmplitude * chestRotV;
}

/// Ever faster and ever smaller, until the lid flies open.
void Award::Shake() {
    if (chestRotV < 3)
        chestRotV += 0.05;
    chestRotAmplitude *= 0.96;
    chestRot += chestRotV;
    if (chestSprite->scaleX < SHAKEN_SCALE)
        chestSprite->SetScale(chestSprite->scaleX * 1.01);
    if (chestRotAmplitude < 0.03) {
        chestBitmap->bitmapData = Main::renderEngine->CopyTile("chest_purple_open.png");
        chestAnimState = State::GROWING;
    }
}

void Award::Reveal() {
    chestAnimState = State::FADING;
    const Point centre{chestSprite->x, chestSprite->y};
    confetti = Add<Confetti>(dialogWidth, dialogHeight, centre.x, centre.y - 40, Confetti::CHEST_FOUNTAIN, 1, 0);
    explosion = Add<Confetti>(dialogWidth, dialogHeight, centre.x, centre.y, Confetti::LIGHT_BEAMS, 2, 0);

    // Only virtual cash is shown; the plate stands under the chest for any prize.
    const std::string prize = prizeType == PRIZE_VIRTUAL_CASH ? " $" + CentsText(prizeAmount) + " vCash" : "";
    const auto plate = Add<Sprite>();
    const auto line = plate->Add<Label>(prize, Font("Arial Black", 24), 0, centre.y + chestSprite->Height() / 2);
    line->CentreOn(centre.x);
    FillRoundRect(plate->graphics, {line->x - 24, line->y, line->Width() + 48, line->Height()}, 20, 0x000000, 0.4);
    ChatLine("Received: " + prize + ", " + prizeInfo, "AAAA99");
    server::Send().SendServerAwardRedeemed(prizeID);
}

} // namespace brisq
