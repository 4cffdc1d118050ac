#pragma once

#include <optional>
#include <string>

namespace brisq {

/// Prepares the packaged assets and fonts.
class ManifestResources {
public:
    /// The assets lie in `root`, or else in the folder "assets" beside the program.
    static void init(const std::optional<std::string>& root = {});
};

} // namespace brisq
