#include "platform/backend/Loopback.h"

#include <algorithm>
#include <cctype>

namespace brisq::backend {

std::vector<asio::ip::tcp::endpoint> LocalhostEndpoints(std::string_view host, uint16_t port) {
    if (host.ends_with('.'))
        host.remove_suffix(1);
    constexpr std::string_view NAME = "localhost";
    const bool local =
        host.size() >= NAME.size() &&
        std::ranges::equal(host.substr(host.size() - NAME.size()), NAME,
                           [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; }) &&
        (host.size() == NAME.size() || host[host.size() - NAME.size() - 1] == '.');
    if (!local)
        return {};
    return {{asio::ip::address_v4::loopback(), port}, {asio::ip::address_v6::loopback(), port}};
}

} // namespace brisq::backend
