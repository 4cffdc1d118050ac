#pragma once

#include "velmo/display/render/CRenderSprite.h"
#include "velmo/display/render/CRenderText.h"
#include "velmo/display/widgets/ScrollGrip.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace brisq {

class CTableListObj;

/// The lobby's scrolling list of tables, with the ticker beneath it. It draws nothing while the player is at a table.
class CTableList {
public:
    static constexpr int ROW_HEIGHT = 45; ///< At scale 1.
    /// The height of a row at the current scale; at least 1.
    static int RowHeight();

    CTableList(int max, int width, int height);
    ~CTableList();

    std::vector<std::unique_ptr<CTableListObj>> obj; ///< Row i shows table i.
    double x = 0, y = 0;                             ///< The owner sets them before Init and Resize.
    int m_width, m_height;                           ///< Without the footer.

    /// Draws the list, scrolled to the top, and starts the ticker.
    void Init();
    void Resize(int width, int height);
    void RemoveFromRender();
    static constexpr double FooterHeight() { return 32; }
    void ProcessTicker();

    /// The new occupants of a table's seats. A table that has no row is ignored. A uid that the user registry does not
    /// know is someone who has left: the row offers that seat, and the table's record is told that they stood up.
    void UpdateTableList(int tableIdx, std::optional<std::string> uid1, std::optional<std::string> uid2);
    /// The same, from the table registry.
    void RefreshTable(int tableIdx);
    /// Every row's buttons and description.
    void RefreshAll();
    /// Every row's icon and a short description.
    void UpdateAllTables();
    /// Empties every row.
    void ResetAll();

    void MouseDown(double px, double py);
    void MouseMove(double px, double py);
    void MouseUp();

private:
    Rect Area() const { return {x, y, double(m_width), double(m_height)}; }
    void Process();
    void RestartTicker();

    CRenderSprite tablesBackground, footerRSprite;
    ScrollGrip scrollBarRSprite;
    CRenderText tickerText;
    double tickerX = 0, tickerVX = 0;
    bool m_shown = false;
};

} // namespace brisq
