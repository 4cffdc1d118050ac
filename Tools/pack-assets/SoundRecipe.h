#pragma once

#include <filesystem>
#include <string>

namespace brisq::assets {

/// Has sox synthesise each "voice" line of a recipe in the folder `scratch`, and mix them through the "master" line.
void SynthesiseSound(const std::string& recipe, const std::filesystem::path& scratch,
                     const std::filesystem::path& output);

} // namespace brisq::assets
