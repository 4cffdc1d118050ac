#pragma once

#include "platform/TextFormat.h"
#include "velmo/display/widgets/Panel.h"

#include <functional>
#include <string_view>
#include <vector>

namespace brisq {

class CButtonImage;
class Label;

/// Base of the pop-ups that urge the player to invite friends: a picture, an invite button and lines that slide in.
class PromoPopUp : public Panel {
public:
    /// One frame of the slide.
    void Process();
    /// The picture, without the lines that are still sliding in.
    const Rect& Area() const { return m_area; }

protected:
    explicit PromoPopUp(std::string_view picture);

    std::shared_ptr<CButtonImage> AddCross(std::function<void()> close);
    /// Centred; the caller sets its height.
    std::shared_ptr<CButtonImage> AddInviteButton();
    /// A line that wraps within the width of `area`.
    std::shared_ptr<Label> AddText(std::string_view text, double size, const Rect& area,
                                   TextFormat::Align align = TextFormat::CENTER);
    void AddCountLine(int invitesSent, double size, double top);
    /// Sends the line from `startX` to where it stands now, where it bounces to rest.
    void SlideIn(const std::shared_ptr<Label>& line, double startX);

    Rect m_area; ///< The picture's.

private:
    struct Slider {
        std::shared_ptr<Label> line;
        double target = 0, speed = 0;
    };

    std::vector<Slider> m_sliders;
};

} // namespace brisq
