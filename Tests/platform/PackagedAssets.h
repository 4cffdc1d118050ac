#pragma once

#include "platform/AssetLibrary.h"

namespace brisq {

/// Loads the assets that the build puts beside the programs, and returns their folder.
inline std::string LoadPackagedAssets() {
    std::string root = AssetLibrary::ApplicationDirectory() + "assets/";
    AssetLibrary::Load(root, "manifest/default.json");
    return root;
}

} // namespace brisq
