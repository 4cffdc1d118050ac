#include "velmo/display/gateway/CGateway.h"

#include "Main.h"
#include "velmo/comms/CConnectCtrl.h"
#include "velmo/comms/CDisconnectCtrl.h"
#include "velmo/comms/wire/LobbyListPage.h"
#include "velmo/display/gateway/CGatewayObj.h"
#include "velmo/display/widgets/Layout.h"
#include "velmo/general/Common.h"
#include "velmo/util/Numbers.h"

#include <algorithm>

namespace brisq {

CGateway::CGateway(int width, int height)
    : m_width(width), m_height(height), m_barWidth(ToInt(20 * Main::gameScaleX)), m_objectHeight(40 * Main::gameScaleY),
      m_ScrollImg(Sprite::Add<Sprite>()), m_surface(Sprite::Add<Sprite>()) {
    const double w = width, h = height, bar = m_barWidth;
    FillRoundRect(graphics, {0, 0, w, h}, 5, 0x222222);
    FillRoundRect(graphics, {1, 1, w - 2, h - 2}, 5, 0xEEEEEE);
    FillRoundRect(graphics, {w - bar, 0, bar, h - 2}, 0, 0xDDDDDD);

    m_ScrollImg->x = w - bar - 1;
    m_ScrollImg->AddEventListener(Event::MOUSE_DOWN, this, &CGateway::OnBarPressed);
    Stage::Current().AddEventListener(Event::MOUSE_UP, this, [this] { m_ScrollImg->StopDrag(); });
    DrawScrollBar();
    GetGatewayData();
}

void CGateway::GetGatewayData() {
    m_loader.LoadText(CConnectCtrl::GatewayUrl(), [this](const std::optional<std::string>& page) {
        for (const wire::LobbyListing& lobby : wire::ReadLobbyList(page.value_or("")))
            Add(lobby);
        // With nothing to choose, the list would only hide the overlay's offer to log in again.
        if (const CDisconnectCtrl* overlay = common::DisconnectCtrl(); obj.empty() && overlay && overlay->visible)
            common::DestroyGatewayLayer();
    });
}

void CGateway::Add(const wire::LobbyListing& lobby) {
    if (obj.size() == MAX_ROWS)
        return;
    const double rowWidth = m_width - m_barWidth - 4 * Main::gameScaleY;
    obj.push_back(m_surface->Add<CGatewayObj>(static_cast<int>(obj.size()), rowWidth, m_objectHeight, lobby));
    std::stable_partition(obj.begin(), obj.end(), [](const auto& row) { return !row->IsLocked(); });
    DrawScrollBar();
    LayOut();
}

void CGateway::DrawScrollBar() {
    m_barHeight = m_height * static_cast<double>(ROWS_IN_VIEW) / std::max(static_cast<int>(obj.size()), ROWS_IN_VIEW);
    const double width = m_barWidth, gripPitch = ToInt(width / 3), gripHeight = ToInt(3 * Main::gameScaleY);

    Graphics& bar = m_ScrollImg->graphics;
    bar.Clear();
    FillRoundRect(bar, {0, 0, width, m_barHeight}, 0, 0x666666);
    FillRoundRect(bar, {1, 1, width - 2, m_barHeight - 2}, 0, 0xBBBBBB);
    for (const double offset : {-gripPitch, 0.0, gripPitch})
        FillRoundRect(bar, {width / 2 - gripPitch, m_barHeight / 2 + offset, 2 * gripPitch, gripHeight}, 0, 0x666666);
}

void CGateway::OnBarPressed() {
    m_ScrollImg->StartDrag(Rect{m_ScrollImg->x, 0, 0, m_height - m_barHeight});
}

void CGateway::Process() {
    if (m_ScrollImg->y != m_laidOutBarY)
        LayOut();
}

void CGateway::LayOut() {
    m_laidOutBarY = m_ScrollImg->y;
    const int total = static_cast<int>(obj.size());
    const double travel = m_height - m_barHeight;
    const double scrolled = travel > 0 ? std::min(m_ScrollImg->y / travel, 1.0) * (total - ROWS_IN_VIEW) : 0;
    const int first = ToInt(scrolled);
    for (int i = 0; i < total; ++i) {
        obj[i]->visible = i >= first && i <= first + ROWS_IN_VIEW + 1;
        obj[i]->y = 2 + (i - scrolled) * m_objectHeight;
    }
}

} // namespace brisq
