#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace brisq {

class DisplayObject;

/// What a question asks about. When that goes, the question closes without acting.
struct Reason {
    enum class Kind {
        PLAYER,     ///< A player at the table, by uid: who stands up, leaves the table or the lobby.
        FRAME,      ///< The frame being played: it ends, or another is racked.
        MATCH,      ///< The match: it starts, or it ends.
        TABLE,      ///< The player's own place at the table: the player leaves it.
        CONNECTION, ///< The lobby's connection.
    };
    Kind kind;
    std::string uid; ///< For PLAYER only.

    bool operator==(const Reason&) const = default;
};

/// The one order of the pop-ups on the content layer, and the questions put to the player. A pop-up opened later is
/// drawn above every one opened before it, and so takes the presses where it lies. A question waits, hidden, while
/// another is shown, and comes up in its turn; none is drawn over another. Each closes, unanswered, through the close
/// that its owner gave, when one of its reasons ends.
class PopUpStack {
public:
    /// Puts `popUp` on the content layer above every pop-up there, beneath the veil alone.
    void Raise(const std::shared_ptr<DisplayObject>& popUp);
    /// A cover of the whole stage that says that nothing beneath it can be used, such as the lost connection's: it
    /// stays above every pop-up, those opened after it too, while it is on the stage.
    void Veil(const std::shared_ptr<DisplayObject>& veil);
    /// Raises `question` where no other question is shown; else it waits, hidden, for those before it.
    /// `close` must take it off the stage without acting on its answer.
    void Ask(const std::shared_ptr<DisplayObject>& question, std::vector<Reason> reasons, std::function<void()> close);
    /// Closes every question, shown or waiting, that asks about it.
    void End(const Reason& reason);
    /// Shows the next question once the one shown has been answered or closed. The common controller runs it each
    /// frame; Ask and End run it too.
    void Update();

    /// The question drawn now, if any.
    const DisplayObject* Shown() const;
    /// Whether `popUp` is a question waiting for its turn.
    bool Waiting(const DisplayObject* popUp) const;

private:
    struct Question {
        std::weak_ptr<DisplayObject> popUp;
        std::vector<Reason> reasons;
        std::function<void()> close;
        std::type_index type;
        bool shown = false;
    };
    std::vector<Question> m_questions; ///< As they were asked, the shown one first.
    std::weak_ptr<DisplayObject> m_veil;
    bool m_updating = false;
};

} // namespace brisq
