#pragma once

#include "velmo/display/adverts/RankingsPanel.h"

#include <functional>
#include <string>

namespace brisq {

/// The week's rankings with their prizes, under a countdown to the end of the season. Its cross calls `close`.
class ProvisRankings : public RankingsPanel {
public:
    explicit ProvisRankings(std::function<void()> close);

    /// `packedRating` is the weekly rating x 256 + the week's high break.
    void Add(int rank, std::string_view name, int packedRating, bool highlight);
    void ProcessSecond();

    static std::string SeasonEndText(double millisecondsLeft);

private:
    void AddShopOffer();

    double resetTimeStamp; ///< Milliseconds since 1970.
    std::shared_ptr<Label> title_main;
};

} // namespace brisq
