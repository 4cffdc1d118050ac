#include "velmo/display/tableList/CTableList.h"

#include "Main.h"
#include "velmo/comms/Server.h"
#include "velmo/comms/datatypes/Users.h"
#include "velmo/display/tableList/CTableListObj.h"
#include "velmo/general/CTableCtrl.h"
#include "velmo/general/Common.h"
#include "velmo/general/Game.h"
#include "velmo/util/Numbers.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

namespace brisq {

namespace {

constexpr int LIST_LAYER = 1, FOOTER_LAYER = 4;
constexpr double SCROLL_BAR_WIDTH = 40, SHORTEST_GRIP = 0.3;
constexpr double ROW_GAP = 2;

// The ticker rushes in and slows to reading speed. In pixels a frame.
constexpr double TICKER_ENTRY_SPEED = 10, TICKER_SPEED = 2, TICKER_BRAKE = 0.98;

std::string TickerMessage() {
    return fmt::format("Brisq Snooker v{}{} - Members win bigger prizes, including real Money. Buy a Boost and climb "
                       "Weekly Rankings faster! Play on Brisq, HTML5 or Windows Program - {}",
                       Main::VERSION, Main::VERSION_BUILD, Main::settings.downloadSiteName);
}

/// What a row shows for a seat; nothing offers it. A user whom the registry does not know has left, and has none.
std::optional<std::string> SeatName(int tableIdx, const std::optional<std::string>& uid) {
    if (!uid && Main::tableCtrl->m_tables[tableIdx].IsPractice())
        return CTableListObj::PRACTICE_SEAT;
    if (!uid)
        return std::nullopt;
    std::string name = server::Registry().GetUserFromUID(*uid);
    return name.empty() ? std::nullopt : std::optional(std::move(name));
}

} // namespace

int CTableList::RowHeight() {
    return std::max(ToInt(ROW_HEIGHT * Main::gameScaleY), 1);
}

CTableList::CTableList(int max, int width, int height)
    : m_width(std::max(width, 0)), m_height(std::max(height, 0)), tablesBackground("box.png", 50, 50, LIST_LAYER),
      footerRSprite("greybox.png", 20, 20, FOOTER_LAYER), scrollBarRSprite("scrollbar.png", 50, "scrollbar_mo.png"),
      tickerText(TickerMessage(), 0, 0, 0.8, 0.8, FOOTER_LAYER, ALIGN_LEFT, FONT_SET_SMALL) {
    for (int i = 0; i < std::min(max, CTableCtrl::MAX_TABLES); ++i)
        obj.push_back(std::make_unique<CTableListObj>(i));
}

CTableList::~CTableList() = default;

void CTableList::Init() {
    RemoveFromRender();
    m_shown = true;
    tablesBackground.AddToRender();
    footerRSprite.AddToRender();
    tickerText.AddToRender();
    Resize(m_width, m_height);
    RestartTicker();
}

void CTableList::Resize(int width, int height) {
    m_width = std::max(width, 0);
    m_height = std::max(height, 0);
    tablesBackground.SetSize(m_width, m_height);
    tablesBackground.SetPosition(x, y);
    footerRSprite.SetSize(m_width, FooterHeight());
    footerRSprite.SetPosition(x, y + m_height);
    tickerText.SetClip({footerRSprite.x, footerRSprite.y, footerRSprite.width, footerRSprite.height});
    scrollBarRSprite.SetPosition(0);
    Process();
}

void CTableList::RemoveFromRender() {
    m_shown = false;
    for (const auto& row : obj)
        row->Hide();
    tablesBackground.RemoveFromRender();
    footerRSprite.RemoveFromRender();
    tickerText.RemoveFromRender();
    scrollBarRSprite.Hide();
}

void CTableList::Process() {
    if (!m_shown)
        return;
    const int total = static_cast<int>(obj.size());
    const int pitch = RowHeight();
    const int inView = std::min(m_height / pitch, total);
    const double rowWidth = std::max(m_width - SCROLL_BAR_WIDTH - ROW_GAP, 0.0);
    const double rowHeight = std::max(pitch - ROW_GAP, 0.0);
    scrollBarRSprite.Show({x + m_width - SCROLL_BAR_WIDTH, y + 1, SCROLL_BAR_WIDTH - 2, m_height - 2.0},
                          std::max(static_cast<double>(inView) / total, SHORTEST_GRIP), LIST_LAYER);

    const double scrolled = scrollBarRSprite.Position() * (total - inView);
    const int first = ToInt(scrolled);
    for (int i = 0; i < total; ++i) {
        if (i >= first && i <= first + inView)
            obj[i]->Show({x, y + ROW_GAP + (i - scrolled) * pitch, rowWidth, rowHeight}, Area());
        else
            obj[i]->Hide();
    }
}

void CTableList::RestartTicker() {
    tickerX = footerRSprite.x + footerRSprite.width;
    tickerVX = TICKER_ENTRY_SPEED;
    tickerText.SetPosition(tickerX, footerRSprite.y + 4);
}

void CTableList::ProcessTicker() {
    tickerText.SetPosition(tickerX, footerRSprite.y + 4);
    tickerX -= tickerVX;
    tickerVX = std::max(tickerVX * TICKER_BRAKE, TICKER_SPEED);
    if (tickerX + tickerText.tw < 0)
        RestartTicker();
}

// Copies: the seats that the uids come from may be emptied here.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void CTableList::UpdateTableList(int tableIdx, std::optional<std::string> uid1, std::optional<std::string> uid2) {
    if (tableIdx < 0 || tableIdx >= std::ssize(obj))
        return;
    CTableListObj& row = *obj[tableIdx];
    std::vector<std::string> departed;
    for (int seat = 0; const std::optional<std::string>& uid : {uid1, uid2}) {
        const auto name = SeatName(tableIdx, uid);
        if (uid && !name)
            departed.push_back(*uid);
        row.SetSeatName(seat++, name);
    }
    // Only after the seats are named: standing a user up empties a seat of the table, and the uids came from there.
    for (const std::string& uid : departed)
        game::StandTableReceived(uid, tableIdx);
    row.RefreshJoinButtons();
    if (row.IsShown())
        Process();
}

void CTableList::RefreshTable(int tableIdx) {
    if (const CTable* table = Main::tableCtrl->Table(tableIdx))
        UpdateTableList(tableIdx, table->seat1P_uid, table->seat2P_uid);
}

void CTableList::RefreshAll() {
    for (const auto& row : obj)
        row->RefreshJoinButtons();
    Process();
}

void CTableList::UpdateAllTables() {
    for (const auto& row : obj)
        row->DescribeBriefly();
    Process();
}

void CTableList::ResetAll() {
    for (const auto& row : obj)
        row->Reset();
    Process();
}

void CTableList::MouseDown(double px, double py) {
    if (common::MouseOverDialog() || common::GatewayLayer() || Main::mouseOverSpriteLayer != -1)
        return;
    // The rows at both ends reach beyond the list, where they do not show.
    if (Area().Contains(px, py))
        for (const auto& row : obj)
            row->MouseDown(px, py);
    scrollBarRSprite.MouseDown(px, py);
}

void CTableList::MouseMove(double px, double py) {
    if (common::GatewayLayer())
        return;
    const bool overRows = Area().Contains(px, py) && Main::mouseOverSpriteLayer == -1;
    for (const auto& row : obj)
        row->MouseMove(overRows ? px : -1, py);
    if (scrollBarRSprite.MouseMove(px, py))
        Process();
}

void CTableList::MouseUp() {
    scrollBarRSprite.MouseUp();
}

} // namespace brisq
