#pragma once

#include <asio/ip/tcp.hpp>

#include <cstdint>
#include <string_view>
#include <vector>

namespace brisq::backend {

/// The loopback addresses, IPv4 first, when the host is "localhost" or a name under it, which are never looked up:
/// a system without a hosts file would otherwise ask its name server, or fail. Empty for any other host.
std::vector<asio::ip::tcp::endpoint> LocalhostEndpoints(std::string_view host, uint16_t port);

} // namespace brisq::backend
