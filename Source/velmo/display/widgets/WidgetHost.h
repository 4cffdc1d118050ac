#pragma once

#include <string_view>

namespace brisq {

/// What a widget asks of the game around it. The kit knows nothing of the game: the client hands one of these in
/// (`WidgetHost::services`), and a widget asks it for the player's account or of the table beneath.
class WidgetServices {
public:
    virtual ~WidgetServices() = default;

    /// The player's own access reaches the level; false before there is a player.
    virtual bool HasAccess(int accessLevel) const = 0;
    virtual int VirtualCash() const = 0;
    /// The player has not used the feature (a `CNewFeature::Feature`) yet.
    virtual bool IsNewFeature(int feature) const = 0;
    /// The player has used the feature: it is new no more, and the server is told.
    virtual void FeatureUsed(int feature) = 0;
    /// The chat colour is now `colour`: the conversation windows take it, and the server is told when `send`.
    virtual void ChatColourChanged(int colour, bool send) = 0;
    /// A line in the chat history, in a colour given as six hexadecimal digits.
    virtual void ChatLine(std::string_view text, std::string_view colour) = 0;

    /// The table beneath takes a press for its aim, so that no engine-drawn button has it.
    virtual bool TableTakesPress() const = 0;
    /// The pointer steers the table's aim, so that engine-drawn buttons ignore its moves.
    virtual bool TableTakesMove() const = 0;
    /// The pointer is over a control of the table's, so that engine-drawn buttons show no hover.
    virtual bool TableHoldsPointer() const = 0;
};

/// What the widget kit shares with the client. The client owns each of these and binds it to its own state where it
/// defines it (`Main` names the same values), so that a widget reads them as they stand.
struct WidgetHost {
    /// The stage's scales across, down, and down as a table does not narrow it (`StageScales` says what each
    /// measures).
    static double &gameScale, &gameScaleY, &gameScaleBaseY;
    /// The stage's size in pixels.
    static double &screenWidth, &screenHeight;
    /// Which display-list overlay lies under the pointer; engine-drawn controls ignore the pointer unless it is -1.
    static int& mouseOverSpriteLayer;
    static WidgetServices& services;
};

} // namespace brisq
