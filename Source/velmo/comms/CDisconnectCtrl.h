#pragma once

#include "velmo/display/widgets/Panel.h"

namespace brisq {

class Label;

/// Covers the stage while the connection is lost; a click logs in again. It looks after its own listeners and size,
/// and shows nothing until Connect(false).
class CDisconnectCtrl : public Panel {
public:
    CDisconnectCtrl();

    /// Fades out while connected, and in while not.
    void Connect(bool connected) { m_connected = connected; }

private:
    void OnEnterFrame();
    void OnClick();
    void CoverStage();

    std::shared_ptr<Label> m_title, m_subTitle;
    bool m_connected = true;
};

} // namespace brisq
