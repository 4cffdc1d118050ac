#pragma once

#include "velmo/physics/Table.h"

namespace brisq {

/// The proportions of the table, for the screen layout. The cushions themselves are physics::OUTLINE, which never
/// needs building or resizing.
struct ObstacleCourse {
    static constexpr double transcWidthStd = physics::DRAWING_WIDTH, transcHeightStd = physics::DRAWING_HEIGHT;
};

} // namespace brisq
