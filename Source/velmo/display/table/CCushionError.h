#pragma once

#include "velmo/util/CVector.h"

namespace brisq {

/// How much a cushion under the cue hampers the player. It works in table units, so it needs no resizing.
class CCushionError {
public:
    static constexpr double MAX_ERROR = 0.6;

    /// `errorLength` is the room behind the ball from which cueing is unhampered.
    explicit CCushionError(double errorLength) : m_errorLength(errorLength) {}

    /// From 0 to MAX_ERROR for a ball tight on the cushion. `alongCue` points from the ball to the butt.
    double GetError(const CVector& ball, const CVector& alongCue) const;

private:
    double m_errorLength;
};

} // namespace brisq
