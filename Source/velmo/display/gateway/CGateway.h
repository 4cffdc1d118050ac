#pragma once

#include "platform/Sprite.h"
#include "platform/URLLoader.h"

#include <vector>

namespace brisq {

class CGatewayObj;
namespace wire {
struct LobbyListing;
}

/// The scrolling list of lobby servers. It fetches the gateway page when it is made, and stays empty if that fails.
class CGateway : public Sprite {
public:
    static constexpr size_t MAX_ROWS = 32;
    static constexpr int ROWS_IN_VIEW = 11;

    CGateway(int width, int height);

    std::vector<std::shared_ptr<CGatewayObj>> obj; ///< In the order shown: locked lobbies last.

    /// Rows are numbered in the order they are added. A full list drops the lobby.
    void Add(const wire::LobbyListing& lobby);
    /// Has the rows follow the scroll bar; once a frame.
    void Process();

private:
    void GetGatewayData();
    void DrawScrollBar();
    void OnBarPressed();
    void LayOut();

    const int m_width, m_height, m_barWidth;
    const double m_objectHeight;
    std::shared_ptr<Sprite> m_ScrollImg, m_surface;
    double m_barHeight = 0;
    double m_laidOutBarY = 0;
    URLLoader m_loader;
};

} // namespace brisq
