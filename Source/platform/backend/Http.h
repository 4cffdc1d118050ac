#pragma once

#include <chrono>
#include <cstddef>
#include <string>

namespace brisq::backend {

/// For a whole exchange, from connecting to the last byte. Only tests change it.
inline std::chrono::milliseconds httpTimeLimit = std::chrono::seconds(20);
constexpr size_t HTTP_SIZE_LIMIT = 8 << 20;

/// The file that SSL_CERT_FILE names, as for other programs, or else the system's bundle. Empty if there is neither.
std::string RootCertificateFile();

} // namespace brisq::backend
