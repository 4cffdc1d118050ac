#include "velmo/display/dialogs/CPromoDlg.h"

#include "Main.h"
#include "platform/Bitmap.h"
#include "platform/Browser.h"
#include "velmo/display/widgets/CButton.h"
#include "velmo/display/widgets/CButtonImage.h"

#include <algorithm>
#include <utility>

namespace brisq {
namespace {

constexpr size_t NOT_FOUND = std::string_view::npos;

/// What follows the quoted key and `opening`; empty when the key is not there.
std::string_view AfterKey(std::string_view data, std::string_view key, std::string_view opening) {
    const std::string pattern = ('"' + std::string(key) + '"').append(opening);
    const size_t start = data.find(pattern);
    return start == NOT_FOUND ? std::string_view{} : data.substr(start + pattern.size());
}

} // namespace

CPromoDlg::CPromoDlg(std::string_view image, std::function<void()> close) {
    const double width = Add<Bitmap>(image)->Width();

    auto cross = Add<CButtonImage>("img/cross.png", "img/cross_mo.png", std::move(close));
    cross->MoveTo(width - cross->Width() - 5, 5);

    auto shopBtn = Add<CButton>("SHOP", 70, 30, 22);
    shopBtn->MoveTo(16, 16);
    shopBtn->AddEventListener(Event::CLICK, this, [] { OpenLink(Main::settings.website + "/shop.php"); });

    MakeDraggable();
    ShieldPointer();
}

std::string CPromoDlg::GetRequestData(std::string_view data, std::string_view key) {
    const std::string_view rest = AfterKey(data, key, ":");
    const size_t comma = rest.find(','), brace = rest.find('}');
    if (comma == NOT_FOUND || brace == NOT_FOUND)
        return {};
    return std::string(rest.substr(0, std::min(comma, brace)));
}

std::string CPromoDlg::GetSteamData(std::string_view data, std::string_view key) {
    const std::string_view rest = AfterKey(data, key, ":\"");
    const size_t quote = rest.find('"');
    return quote == NOT_FOUND ? std::string{} : std::string(rest.substr(0, quote));
}

} // namespace brisq
