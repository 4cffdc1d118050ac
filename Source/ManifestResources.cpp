#include "ManifestResources.h"

#include "platform/AssetLibrary.h"

namespace brisq {

void ManifestResources::init(const std::optional<std::string>& root) {
    std::string rootPath = root.value_or(AssetLibrary::ApplicationDirectory() + "assets");
    if (!rootPath.ends_with('/'))
        rootPath += '/';

    AssetLibrary::RegisterFont("BaccaratUpright Regular", "Liberation Serif");
    AssetLibrary::RegisterFont("Garrison ExtraBold Sans BOLD", "Inter:extrabold");
    AssetLibrary::RegisterFont("Helvetica Neue Bold", "Liberation Sans:bold");
    AssetLibrary::Load(rootPath, "manifest/default.json");
}

} // namespace brisq
