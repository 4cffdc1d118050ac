#pragma once

#include <string>

namespace brisq {

/// A link in a drawn text: the characters from `sidx` up to `eidx` open `url`.
struct CURLData {
    std::string url;
    int sidx = 0, eidx = 0;
};

} // namespace brisq
