#pragma once

#include "velmo/display/dialogs/Dialog.h"

#include <functional>
#include <string>

namespace brisq {

/// The general pop-up: a message with one closing button, or a question whose "Yes" acts by the dialog's type.
/// A question can be dragged, and ends its own drag.
class CNoticeDlg : public Dialog {
public:
    enum Type { NOTICE, PUSH_SHOT, OPPONENT_IN_PLAY, SHARE, INVITE };
    /// The extra text that makes a notice offer the newer client.
    static constexpr const char* DOWNLOAD = "Download";

    /// Every button first calls `close`. For an invitation `extraText` is the inviter's uid.
    CNoticeDlg(std::string_view text, int type, std::function<void()> close, int tblIdx = 0, int seatIdx = -1,
               std::string extraText = {});

    bool bClosed = false; ///< "No" or the single button has been pressed.

    const std::string& ExtraS() const { return _extra_s; }
    int GetTableIdx() const { return _tblIdx; }
    /// Opaque, or in the dialogs' common translucent black.
    void CoverWholly(bool whole);

private:
    void OnOptionYes();
    void OnOptionNo();
    void AcceptInvitation();

    int _type, _tblIdx, _seatIdx;
    std::string _extra_s;
    std::function<void()> m_close;
};

} // namespace brisq
