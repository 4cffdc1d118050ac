#pragma once

#include "velmo/util/Numbers.h"

#include <string>

namespace brisq {

/// Where the configuration would be found. Nothing is fetched from there, so it is ready from the start.
struct CConfig {
    CConfig(const std::string& url, bool local) : address(url + "?rnd=" + NumberText(Random())), local(local) {}

    std::string address;
    bool local;
};

} // namespace brisq
