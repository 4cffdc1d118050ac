#pragma once

#include "velmo/physics/Table.h"

#include <span>

namespace brisq {

using physics::Pocket;

/// The pockets as the table screen sees them. They are the same for every table type and window size.
class PocketCtrl {
public:
    std::span<const Pocket> m_pocket; ///< Empty before the first CreatePockets.

    /// Also has the call-shot layer lay out its markers.
    void CreatePockets();
};

} // namespace brisq
