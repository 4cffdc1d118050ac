#include "platform/backend/Curl.h"

#include <SDL_loadso.h>

#include <optional>
#include <type_traits>

namespace brisq::backend {
namespace {

#if defined(_WIN32)
constexpr const char* CURL_LIBRARY = "libcurl.dll";
#elif defined(__APPLE__)
constexpr const char* CURL_LIBRARY = "libcurl.4.dylib";
#else
constexpr const char* CURL_LIBRARY = "libcurl.so.4";
#endif

} // namespace

const Curl* OpenCurl() {
    static const std::optional<Curl> curl = []() -> std::optional<Curl> {
        // Kept open until the process ends.
        void* library = SDL_LoadObject(CURL_LIBRARY);
        if (!library)
            return std::nullopt;
        Curl functions;
        bool complete = true;
        const auto find = [&](auto& function, const char* name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(SDL_LoadFunction(library, name));
            complete = complete && function;
        };
        find(functions.version_info, "curl_version_info");
        find(functions.easy_init, "curl_easy_init");
        find(functions.easy_setopt, "curl_easy_setopt");
        find(functions.easy_getinfo, "curl_easy_getinfo");
        find(functions.easy_cleanup, "curl_easy_cleanup");
        find(functions.multi_init, "curl_multi_init");
        find(functions.multi_add_handle, "curl_multi_add_handle");
        find(functions.multi_remove_handle, "curl_multi_remove_handle");
        find(functions.multi_perform, "curl_multi_perform");
        find(functions.multi_info_read, "curl_multi_info_read");
        find(functions.url, "curl_url");
        find(functions.url_set, "curl_url_set");
        find(functions.url_get, "curl_url_get");
        find(functions.url_cleanup, "curl_url_cleanup");
        find(functions.free, "curl_free");
        return complete ? std::optional(functions) : std::nullopt;
    }();
    return curl ? &*curl : nullptr;
}

} // namespace brisq::backend
