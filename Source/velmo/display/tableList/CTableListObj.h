#pragma once

#include "velmo/display/render/CRenderSprite.h"
#include "velmo/display/render/CRenderText.h"

#include <array>
#include <optional>
#include <string>

namespace brisq {

/// One table's row in the lobby: its game, its two seats with a name or a Join button each, and Watch.
class CTableListObj {
public:
    static constexpr const char* PRACTICE_SEAT = "*practice"; ///< The name in a practice table's free seat.

    explicit CTableListObj(int idx);

    /// Draws the row at `place`, as far as that lies within `view`. The changes below show with the next call.
    void Show(const Rect& place, const Rect& view);
    void Hide();
    bool IsShown() const { return tableBG.IsDrawn(); }

    /// An empty snooker table.
    void Reset();
    /// Without a name the seat offers its Join button.
    void SetSeatName(int seatIdx, const std::optional<std::string>& name);
    /// Takes the icon and the description from the table registry, without the table's security.
    void DescribeBriefly();
    /// The same in full; a private table's buttons are switched off.
    void RefreshJoinButtons();

    const std::string& Description() const { return tableDetailsText.str; }
    /// The names on show; a practice table counts as one player.
    int GetNumPlayersSeated() const;

    void MouseDown(double px, double py);
    void MouseMove(double px, double py);

private:
    struct Seat {
        explicit Seat(const std::string& buttonName);

        CRenderSprite joinButton;
        CRenderText name;
        bool taken = false;
    };

    void Describe(int gameType, std::string description);

    const int m_idx;
    CRenderSprite tableBG, tableIconRSprite, watchRSprite;
    CRenderText tableNumberText, tableDetailsText;
    std::array<Seat, 2> m_seats;
};

} // namespace brisq
