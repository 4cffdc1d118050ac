#pragma once

#include "velmo/display/widgets/Label.h"

#include <chrono>

namespace brisq {

/// Shows how many frames were run in the last second.
class FrameRateLabel : public Label {
public:
    FrameRateLabel();

private:
    void OnEnterFrame();

    std::chrono::steady_clock::time_point m_since = std::chrono::steady_clock::now();
    int m_frames = 0;
};

} // namespace brisq
