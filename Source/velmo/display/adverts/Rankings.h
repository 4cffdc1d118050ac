#pragma once

#include "velmo/display/adverts/RankingsPanel.h"

namespace brisq {

/// One page of the all-time rankings.
class Rankings : public RankingsPanel {
public:
    Rankings();

    void Add(int rank, std::string_view name, int rating, bool highlight);
};

} // namespace brisq
