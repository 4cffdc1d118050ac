#include "velmo/display/purchasePacks/CPurchasePacks.h"

#include "Main.h"
#include "platform/Browser.h"
#include "velmo/comms/Server.h"
#include "velmo/comms/datatypes/Users.h"
#include "velmo/display/table/CScreenDisplay.h"
#include "velmo/display/widgets/CButtonImage.h"
#include "velmo/display/widgets/CNewFeatureSprite.h"
#include "velmo/display/widgets/Label.h"
#include "velmo/display/widgets/Layout.h"
#include "velmo/general/Common.h"
#include "velmo/gui/ChatLine.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace brisq {

namespace {

struct Pack {
    const char* picture;
    int flag;               ///< Its bit of the player's `shopitems`.
    Point badge{0.75, 0.1}; ///< As shares of the tile.
    Event::Type trigger = Event::CLICK;
};

constexpr std::array<Pack, 7> PACKS{{
    {"img/packs/starterpack.png", 1, {0.7, 0.1}, Event::MOUSE_DOWN},
    {"img/packs/lootpack.png", 2},
    {"img/packs/fortunepack.png", 4},
    {"img/packs/boost48.png", 64, {0.75, 0.2}},
    {"img/packs/1month.png", 8},
    {"img/packs/6months.png", 16},
    {"img/packs/1year.png", 32},
}};
constexpr size_t FIRST_ROW_LENGTH = 4;
constexpr int WAIT_FRAMES = 180;

} // namespace

CPurchasePacks::CPurchasePacks() : processingText(std::make_shared<Label>("Processing", Font("Arial Bold", 16))) {
    for (const Pack& pack : PACKS)
        m_tiles.push_back(std::make_shared<CButtonImage>(
            pack.picture, pack.picture, [this] { OnOrderClick(); }, pack.trigger));
}

void CPurchasePacks::Init() {
    RemoveChildren();
    const double gap = 30 * Main::gameScaleX;
    for (size_t i = 0; i < PACKS.size(); ++i) {
        const auto& tile = m_tiles[i];
        AddChild(tile);
        if (i == 0) {
            tile->MoveTo(0, 0);
        } else if (i < FIRST_ROW_LENGTH) {
            const auto& before = m_tiles[i - 1];
            tile->MoveTo(before->x + before->Width() + gap, 0);
        } else if (i == FIRST_ROW_LENGTH) {
            tile->MoveTo(15 * Main::gameScaleX + tile->Width() / 2, m_tiles[FIRST_ROW_LENGTH - 1]->Height() + 20);
        } else {
            // The six months stand a fortune tile's width on from the month; the tiles are all as wide.
            const auto& before = m_tiles[i - 1];
            const double width = i == FIRST_ROW_LENGTH + 1 ? m_tiles[2]->Width() : before->Width();
            tile->MoveTo(before->x + gap + width, before->y);
        }
        if (!server::Registry().GetShopItemPurchased(PACKS[i].flag))
            Add<CNewFeatureSprite>()->MoveTo(tile->x + PACKS[i].badge.x * tile->Width(),
                                             tile->y + PACKS[i].badge.y * tile->Height());
    }
}

void CPurchasePacks::OnOrderClick() {
    ChatLine("Visiting Shop...", "119911");
    if (Stage::Current().GetDisplayState() != DisplayState::NORMAL)
        common::ScreenDisplay()->SetFullScreen(false);
    OpenLink(Main::settings.website + "/shop.php");
}

void CPurchasePacks::ItemClicked(bool clicked) {
    bItemClicked = clicked;
    for (const auto& tile : m_tiles)
        tile->buttonMode = !clicked;
    if (clicked)
        iItemClickedDelay = WAIT_FRAMES;
    else
        RemoveChild(processingText);
}

void CPurchasePacks::WaitOnFrom(const CPurchasePacks& old) {
    if (!old.bItemClicked)
        return;
    ItemClicked(true);
    iItemClickedDelay = old.iItemClickedDelay;
    processingTextDotCount = old.processingTextDotCount;
    processingText->SetText(old.processingText->Text());
    if (old.processingText->Parent() == &old) {
        processingText->MoveTo(old.processingText->x, old.processingText->y);
        AddChild(processingText);
    }
}

void CPurchasePacks::Process() {
    if (!bItemClicked)
        return;
    if (iItemClickedDelay <= 0) {
        ItemClicked(false);
    } else if ((--iItemClickedDelay & 20) == 0) {
        processingTextDotCount = (processingTextDotCount + 1) % 4;
        processingText->SetText("Processing" + std::string(processingTextDotCount, '.'));
    }
}

std::string CPurchasePacks::GetTag(std::string_view text, std::string_view tag) {
    const std::string opening = fmt::format("<{}>", tag);
    const size_t begin = text.find(opening), end = text.find(fmt::format("</{}>", tag));
    if (begin == std::string_view::npos || end == std::string_view::npos || end < begin + opening.size())
        return {};
    return std::string(text.substr(begin + opening.size(), end - begin - opening.size()));
}

} // namespace brisq
