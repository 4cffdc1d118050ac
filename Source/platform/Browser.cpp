#include "platform/Browser.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>

namespace brisq {
namespace {

std::function<void(const std::string&)> linkHandler;
ExternalInterface::Host* pageHost = nullptr;

bool ContinuesAfter(const std::string& text, std::string_view prefix) {
    return text.size() > prefix.size() && SDL_strncasecmp(text.c_str(), prefix.data(), prefix.size()) == 0;
}

bool IsUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

} // namespace

bool OpenLink(std::string_view url) {
    std::string address(url);
    if (std::ranges::any_of(address, [](unsigned char c) { return c < ' ' || c == 0x7F; }))
        return false;
    if (ContinuesAfter(address, "www."))
        address.insert(0, "http://");
    if (!ContinuesAfter(address, "http://") && !ContinuesAfter(address, "https://"))
        return false;

    if (linkHandler)
        linkHandler(address);
    else if (SDL_OpenURL(address.c_str()) != 0)
        fmt::print(stderr, "Cannot open the browser: {}\n", SDL_GetError());
    return true;
}

void SetLinkHandler(std::function<void(const std::string&)> handler) {
    linkHandler = std::move(handler);
}

std::string PercentEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text)
        encoded += IsUnreserved(c) ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    return encoded;
}

void ExternalInterface::SetHost(Host* host) {
    pageHost = host;
}

bool ExternalInterface::Available() {
    return pageHost != nullptr;
}

void ExternalInterface::Call(const std::string& name, const Arguments& arguments) {
    if (pageHost)
        pageHost->Call(name, arguments);
}

void ExternalInterface::AddCallback(const std::string& name, Callback callback) {
    if (pageHost)
        pageHost->AddCallback(name, std::move(callback));
}

} // namespace brisq
