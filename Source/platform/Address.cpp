#include "platform/Address.h"

#include "platform/Regex.h"
#include "platform/backend/Curl.h"

#include <asio/ip/address.hpp>

#include <memory>
#include <optional>
#include <string>

namespace brisq {
namespace {

using backend::Curl;

/// At most 253 characters in labels of at most 63; a last label of digits alone would be taken for an IPv4 address.
bool IsName(std::string_view host) {
    static const Regex name(R"((?x) ^ (?=.{1,253}\z) (?!(?:.*\.)?[0-9]+\z)
                                (?<label>[[:alnum:]](?:[[:alnum:]-]{0,61}[[:alnum:]])?) (?:\.(?&label))* \z)");
    return name.Match(host).has_value();
}

bool IsIpAddress(std::string_view host) {
    std::error_code malformed;
    asio::ip::make_address(std::string(host), malformed);
    return !malformed;
}

/// One part of a parsed address, or nothing where the address lacks it.
std::optional<std::string> Part(const Curl& curl, CURLU* address, CURLUPart part) {
    char* text = nullptr;
    if (curl.url_get(address, part, &text, 0) != CURLUE_OK)
        return std::nullopt;
    std::string copy = text;
    curl.free(text);
    return copy;
}

} // namespace

bool IsWebAddress(std::string_view address) {
    // The parser would also take a scheme followed by one slash or three.
    const size_t scheme = address.find("://");
    if (scheme == std::string_view::npos || address.substr(scheme + 3).starts_with('/') ||
        address.find('\0') != std::string_view::npos)
        return false;

    const Curl* curl = backend::OpenCurl();
    if (!curl)
        return false;
    const std::unique_ptr<CURLU, void (*)(CURLU*)> parsed(curl->url(), curl->url_cleanup);
    if (!parsed || curl->url_set(parsed.get(), CURLUPART_URL, std::string(address).c_str(), 0) != CURLUE_OK)
        return false;

    const auto schemeName = Part(*curl, parsed.get(), CURLUPART_SCHEME);
    const auto host = Part(*curl, parsed.get(), CURLUPART_HOST).value_or("");
    // The parser has checked a port's digits and its range, but takes 0.
    const auto port = Part(*curl, parsed.get(), CURLUPART_PORT);
    return (schemeName == "http" || schemeName == "https") && port != "0" &&
           (host.starts_with('[') || IsName(host) || IsIpAddress(host));
}

bool IsHost(std::string_view host) {
    return IsName(host) || IsIpAddress(host);
}

} // namespace brisq
