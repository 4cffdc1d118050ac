#pragma once

#include "velmo/display/render/CRenderSprite.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace brisq {

class CIMBarObj;
class CIMObj;

/// The player's private conversations. Each has a floating window and a tab in the bar, in the same slot.
class CIMCtrl {
public:
    static constexpr int MAX_IMS = 7;

    CIMCtrl();
    ~CIMCtrl();

    std::array<std::shared_ptr<CIMObj>, MAX_IMS> imObj; ///< Null in a free slot.
    std::array<std::unique_ptr<CIMBarObj>, MAX_IMS> imBarObj;
    double m_barHeight;  ///< 30 x the stage's height scale.
    double x = 0, y = 0; ///< The bar's corner. Writing them takes effect with Resize.
    double width = 0, height;

    /// Opens a conversation, empty and ready for typing, and returns its slot. Returns -1 when all slots are taken,
    /// and also when the conversation is open already, which it then shows.
    int CreateIM(const std::string& uid, bool show);
    /// Closes the conversation; its history is lost.
    void RemoveIM(std::string_view uid);
    /// -1 without a conversation.
    int GetIdx(std::string_view uid) const;
    std::optional<std::string> GetUID(int slot) const;

    /// Appends a line in a colour of six hexadecimal digits, under the sender's name when the sender has changed.
    /// Like every operation that takes a slot, it ignores one without a conversation.
    void Message(int slot, std::string_view text, std::string_view color, int size, bool bold = false,
                 const std::optional<std::string>& senderUid = {}, const std::optional<std::string>& senderName = {});
    void ClearIMText(int slot);
    /// Switching it on also plays the sound.
    void SetNewMessageAlert(std::string_view uid, bool on);
    void UpdateTextColor();

    void ShowIM(std::string_view uid);
    void HideIM(std::string_view uid);
    void HideAllIM();
    void SetIMObjTop(int slot);
    /// The slot of the topmost visible window, or -1.
    int GetIMObjIdxTop() const;
    bool OverIM() const;
    void SortIMPositions();

    void AddToRender();
    void RemoveFromRender();
    void Resize();
    /// Takes the bar's height from a new stage scale, before anything is laid out above the bar.
    void FollowScale();
    void SortIMBarObjects();

    void MouseDown(double px, double py);
    void MouseMove(double px, double py);
    void Process();
    /// One step of the tabs' blink; every 30 frames.
    void ProcessSecond();

private:
    CIMObj* Window(int slot) const;
    void Cascade(int slot);

    std::optional<CRenderSprite> background;
};

} // namespace brisq
