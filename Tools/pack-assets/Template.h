#pragma once

#include "TextFile.h"

namespace brisq::assets {

/// The text of a source with its includes and parameters filled in. Assets/README.md describes the notation.
std::string ExpandTemplate(const std::filesystem::path& root, const std::string& source, const Parameters& parameters);

} // namespace brisq::assets
