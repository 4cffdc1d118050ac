#include "velmo/display/tableList/CTableListObj.h"

#include "Main.h"
#include "velmo/comms/Server.h"
#include "velmo/general/CTableCtrl.h"
#include "velmo/util/Numbers.h"
#include "velmo/util/Utf8.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace brisq {

namespace {

constexpr int BACK_LAYER = 1, FRONT_LAYER = 2;
constexpr int NAME_LIMIT = 10;
constexpr int WATCH = -1; // In place of a seat.
constexpr double BUTTONS_LEFT = 110, BUTTON_GAP = 10;
// Of the row's height; in a row too short for its width, of its width, so that Join P1 takes a quarter of it.
constexpr double BUTTON_SHARE = 0.65, NARROW_BUTTON_SHARE = 0.28;
constexpr double NUMBER_SCALE = 0.32, DESCRIPTION_SCALE = 0.85; // The description's times gameScaleY.
constexpr double DESCRIPTION_EDGE = 1; ///< Least pixels between the description and the row's lower and right edges.
// How far the description reaches up into Watch: times gameScaleY, and at most this share of Watch's height.
constexpr double DESCRIPTION_REACH = 3, DESCRIPTION_MOST_REACH = 1.0 / 6;
// The number stands this far right of the row's start. In a taller row the icon reaches further right: the number keeps
// as far from it as in the rows of a window 800 high, and where that would bring it near Watch, it stands halfway
// between the two.
constexpr double NUMBER_LEFT = 50, NUMBER_GAP = 6;
// A name wider than its button reaches into the gaps beside it. It may take half of each, less this margin, so that
// two long names, or a name and Watch, never run into each other; it is not squeezed past recognition.
constexpr double NAME_MARGIN = 2, NAME_SQUEEZE = 0.75;

// Both by game type.
constexpr const char* GAME_NAMES[] = {"Snooker",       "10 Reds",     "6 Reds",         "Colours",
                                      "Respot Black",  "Single Red",  "Red Black I",    "Red Black II",
                                      "Red Black III", "Scattered I", "Scattered II",   "Line Up",
                                      "3 Groups",      "Cushions",    "Tough Challenge"};
constexpr const char* GAME_ICONS[] = {"tbl_snooker.png", "tbl_10reds.png", "tbl_6reds.png", "tbl_colours.png",
                                      "tbl_black.png"};

constexpr const char* SECURITY_SUFFIXES[] = {" - PUBLIC", " - PRIVATE", " - PROTECTED"};

/// The index came from the server.
template <size_t N>
const char* LookUp(const char* const (&texts)[N], int index, const char* otherwise) {
    return index >= 0 && index < static_cast<int>(N) ? texts[index] : otherwise;
}

std::string Summary(const CTable& table, std::string_view bet) {
    return fmt::format("{}{}{}, Bet: ${}", LookUp(GAME_NAMES, table.gameType, ""),
                       table.bCallShots ? ", CallShots" : "",
                       table.raceTo > 1 ? fmt::format(", Race To: {}", table.raceTo) : "", bet);
}

} // namespace

CTableListObj::Seat::Seat(const std::string& buttonName)
    : joinButton(buttonName + "_btn.png", 186, 40, FRONT_LAYER, buttonName + "_btn_mo.png", buttonName + "off_btn.png"),
      name("", 0, 0, 1, 1, FRONT_LAYER, ALIGN_CENTER, FONT_SET_SMALL) {}

CTableListObj::CTableListObj(int idx)
    : m_idx(idx), tableBG("tablebg.png", 50, 50, BACK_LAYER), tableIconRSprite(GAME_ICONS[0], 64, 64, FRONT_LAYER),
      watchRSprite("watch_btn.png", 90, 40, FRONT_LAYER, "watch_btn_mo.png", "watchoff_btn.png"),
      tableNumberText(fmt::format("#{}", idx + 1), 0, 0, 1, 1, FRONT_LAYER),
      tableDetailsText("", 0, 0, 1, 1, FRONT_LAYER, ALIGN_LEFT, FONT_SET_CHAT), m_seats{Seat("joinp1"),
                                                                                        Seat("joinp2")} {
    Reset();
}

void CTableListObj::Show(const Rect& place, const Rect& view) {
    const auto show = [&](CRenderSprite& tile, double left, double top, double width, double height) {
        tile.SetSize(width, height);
        tile.SetPosition(left, top);
        tile.SetClip(view);
        tile.AddToRender();
    };

    show(tableBG, place.x, place.y, place.width, place.height);
    // The icon grows with the row, but no larger than its picture: a row far taller than wide would otherwise bring it
    // under Watch, with the number on it.
    const double iconSide = std::min(place.height - 4, tableIconRSprite.widthOrig);
    show(tableIconRSprite, place.x + 4, place.y + 1, iconSide, iconSide);
    tableNumberText.SetScaleEx(NUMBER_SCALE);
    const double iconRight = tableIconRSprite.x + tableIconRSprite.width, watchLeft = place.x + BUTTONS_LEFT;
    double numberLeft = std::max(place.x + NUMBER_LEFT, iconRight + NUMBER_GAP);
    if (numberLeft + tableNumberText.tw + NUMBER_GAP > watchLeft)
        numberLeft = std::max(place.x + NUMBER_LEFT, (iconRight + watchLeft - tableNumberText.tw) / 2);
    tableNumberText.SetPosition(numberLeft, place.y + 5);
    tableNumberText.SetClip(view);
    tableNumberText.AddToRender();

    const CRenderSprite& join = m_seats[0].joinButton;
    double scale = BUTTON_SHARE * place.height / join.heightOrig;
    if (scale * join.widthOrig > place.width / 4)
        scale = NARROW_BUTTON_SHARE * place.width / join.widthOrig;
    const double left = place.x + BUTTONS_LEFT, top = place.y;
    show(watchRSprite, left, top, scale * watchRSprite.widthOrig, scale * watchRSprite.heightOrig);

    double seatLeft = left + watchRSprite.width + BUTTON_GAP;
    const double seatWidth = scale * join.widthOrig, seatHeight = scale * join.heightOrig;
    for (Seat& seat : m_seats) {
        if (seat.taken) {
            seat.joinButton.RemoveFromRender();
            seat.name.SetClip(view);
            seat.name.AddToRenderEx();
            seat.name.SetScaleToFit(1, seatWidth + BUTTON_GAP - 2 * NAME_MARGIN, NAME_SQUEEZE);
            seat.name.SetPosition(seatLeft + seatWidth / 2, top + (seatHeight - seat.name.th) / 2);
        } else {
            seat.name.RemoveFromRender();
            show(seat.joinButton, seatLeft, top, seatWidth, seatHeight);
        }
        seatLeft += seatWidth + BUTTON_GAP;
    }

    // Only a description that would run past the row's end into the scroll bar is narrowed.
    tableDetailsText.SetScaleToFit(DESCRIPTION_SCALE * Main::gameScaleY, place.Right() - left);
    // It reaches up into Watch by 3 of the height scale's pixels, but no further than a share of Watch's height: in a
    // row too tall for its width the buttons are narrowed and no longer grow with that scale, and the line would lie
    // on their foot.
    const double reach = std::min(DESCRIPTION_REACH * Main::gameScaleY, DESCRIPTION_MOST_REACH * watchRSprite.height);
    tableDetailsText.SetPosition(left, watchRSprite.y + watchRSprite.height - reach);
    tableDetailsText.SetClip(view);
    tableDetailsText.AddToRenderEx();
    // Its letters are known once it is drawn: where they would reach past the row's end, though the line's advance
    // fits, it is narrowed by as much as keeps them an edge inside.
    const auto ink = [this] {
        Rect box;
        for (const CRenderText::Letter& letter : tableDetailsText.Letters())
            box = box.Union(letter.ink);
        return box;
    };
    if (const double over = ink().Right() - (place.Right() - DESCRIPTION_EDGE); over > 0)
        tableDetailsText.SetScaleToFit(DESCRIPTION_SCALE * Main::gameScaleY, place.Right() - left - std::ceil(over));
    // In a low row the line's commas and dollar sign would reach down to the row's lower edge: there it stands higher
    // by as much as keeps them an edge above it.
    if (const double over = ink().Bottom() - (place.Bottom() - DESCRIPTION_EDGE); over > 0)
        tableDetailsText.SetPosition(left, tableDetailsText.y - std::ceil(over));
}

void CTableListObj::Hide() {
    for (CRenderSprite* tile : {&tableBG, &tableIconRSprite, &watchRSprite})
        tile->RemoveFromRender();
    tableNumberText.RemoveFromRender();
    tableDetailsText.RemoveFromRender();
    for (Seat& seat : m_seats) {
        seat.joinButton.RemoveFromRender();
        seat.name.RemoveFromRender();
    }
}

void CTableListObj::Reset() {
    SetSeatName(0, std::nullopt);
    SetSeatName(1, std::nullopt);
    Describe(0, "Snooker, Bet: $0.10");
}

void CTableListObj::SetSeatName(int seatIdx, const std::optional<std::string>& name) {
    Seat& seat = m_seats.at(seatIdx);
    seat.taken = name.has_value();
    seat.name.UpdateText(utf8::Shorten(name.value_or(""), NAME_LIMIT));
}

int CTableListObj::GetNumPlayersSeated() const {
    if (std::ranges::any_of(m_seats, [](const Seat& seat) { return seat.name.str == PRACTICE_SEAT; }))
        return 1;
    return static_cast<int>(std::ranges::count_if(m_seats, [](const Seat& seat) { return seat.name.IsDrawn(); }));
}

void CTableListObj::DescribeBriefly() {
    const CTable& table = Main::tableCtrl->m_tables[m_idx];
    Describe(table.gameType, Summary(table, NumberText(table.bet * 0.01)));
}

void CTableListObj::RefreshJoinButtons() {
    const CTable& table = Main::tableCtrl->m_tables[m_idx];
    const std::string security = LookUp(SECURITY_SUFFIXES, table.tableSecurity, "");
    Describe(table.gameType, Summary(table, CentsText(table.bet)) + security);
    if (security.empty())
        return;
    for (CRenderSprite* button : {&watchRSprite, &m_seats[0].joinButton, &m_seats[1].joinButton})
        button->SetOn(table.tableSecurity != CTable::PRIVATE);
}

void CTableListObj::Describe(int gameType, std::string description) {
    tableIconRSprite.UpdateTile(LookUp(GAME_ICONS, gameType, GAME_ICONS[0]));
    tableDetailsText.UpdateText(std::move(description));
}

void CTableListObj::MouseDown(double px, double py) {
    if (watchRSprite.MouseDown(px, py))
        server::Send().SendServerTableJoin(m_idx, WATCH);
    else if (m_seats[0].joinButton.MouseDown(px, py))
        server::Send().SendServerTableJoin(m_idx, 0);
    else if (m_seats[1].joinButton.MouseDown(px, py))
        server::Send().SendServerTableJoin(m_idx, 1);
}

void CTableListObj::MouseMove(double px, double py) {
    watchRSprite.MouseMove(px, py);
    for (Seat& seat : m_seats)
        seat.joinButton.MouseMove(px, py);
}

} // namespace brisq
