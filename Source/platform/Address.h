#pragma once

#include <string_view>

namespace brisq {

/// Whether the text is a whole http or https address: the scheme and "//", a host that is a name, an IPv4 address or
/// a bracketed IPv6 address, a port from 1 to 65535 where one is given, and a path, query and fragment without spaces
/// or control characters. A name is made of labels of letters, digits and inner hyphens, joined by dots; its last
/// label is not a number.
bool IsWebAddress(std::string_view address);

/// Whether the text is a host that a socket can connect to: a name as above, or an IPv4 or IPv6 address.
bool IsHost(std::string_view host);

} // namespace brisq
