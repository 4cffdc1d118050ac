#pragma once

#include "velmo/display/adverts/RankingsPanel.h"

#include <functional>

namespace brisq {

/// One page of the all-time rankings. Its cross calls `close`.
class Rankings : public RankingsPanel {
public:
    explicit Rankings(std::function<void()> close);

    void Add(int rank, std::string_view name, int rating, bool highlight);
};

} // namespace brisq
