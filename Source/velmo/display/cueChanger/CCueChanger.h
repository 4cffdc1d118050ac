#pragma once

#include "velmo/display/widgets/ItemChooser.h"

namespace brisq {

/// A compact chooser that scrolls through the cues. No screen shows it at present: an owner would switch its
/// listeners on, tick it, and call SetSelected when the server has confirmed a cue.
class CCueChanger : public ItemChooser {
public:
    explicit CCueChanger(double width);

    /// Makes this the cue in use and shows it at once.
    void SetDefaultCue(int index) { Reset(index); }

private:
    bool Owns(int index) const override;
    void OnButtonClick() override;
};

} // namespace brisq
