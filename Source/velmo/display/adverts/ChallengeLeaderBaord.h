#pragma once

#include "platform/Bitmap.h"
#include "platform/URLLoader.h"
#include "velmo/display/widgets/Panel.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brisq {

class Label;

/// The day's best breaks in the practice challenge, from the common controller's daily results as they are when the
/// board is made.
class ChallengeLeaderBaord : public Panel {
public:
    static constexpr int MAX_ROWS = 8;

    /// Its cross calls `close`.
    ChallengeLeaderBaord(int width, int height, std::function<void()> close);

    /// Refreshes the countdown to midnight UTC.
    void ProcessSecond();

    /// An answer to a picture query. It is taken for the last row that still waits for one, whatever uid it names.
    void UpdateProfileImage(const std::optional<std::string>& uid, const std::optional<std::string>& url);
    void RequestProfileImageFromURL(const std::string& url);
    std::shared_ptr<const BitmapData> Portrait(size_t row) const { return m_portraits.at(row)->bitmapData; }

private:
    void AddHeadings();
    void AddResult(std::string_view name, int score);

    int dialogWidth, dialogHeight;
    std::shared_ptr<Label> seasonEndTimeStr;
    std::vector<std::shared_ptr<Bitmap>> m_portraits; ///< By row.
    size_t imageRequests = 0;                         ///< How many rows, from the top, still wait for a picture.
    URLLoader pictLdr;
};

} // namespace brisq
