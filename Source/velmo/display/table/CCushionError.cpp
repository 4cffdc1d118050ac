#include "velmo/display/table/CCushionError.h"

#include "velmo/physics/Table.h"

#include <algorithm>
#include <limits>

namespace brisq {

namespace {

/// How far a ray runs before one of its coordinates leaves the range.
double RunToEdge(double start, double heading, double low, double high) {
    if (heading == 0)
        return std::numeric_limits<double>::infinity();
    return ((heading > 0 ? high : low) - start) / heading;
}

} // namespace

double CCushionError::GetError(const CVector& ball, const CVector& alongCue) const {
    using namespace physics;
    const CVector heading = CVector(alongCue.x, alongCue.y).Normalized();
    const double room =
        std::min(RunToEdge(ball.x, heading.x, BED_LEFT, BED_RIGHT), RunToEdge(ball.y, heading.y, BED_TOP, BED_BOTTOM));
    if (!(room < m_errorLength))
        return 0;
    return MAX_ERROR * std::min((m_errorLength - room) / (m_errorLength - BALL_RADIUS), 1.0);
}

} // namespace brisq
