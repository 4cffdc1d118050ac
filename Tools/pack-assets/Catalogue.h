#pragma once

#include "TextFile.h"

namespace brisq::assets {

/// One line of assets.txt, with its source expanded: all that the result depends on.
struct Asset {
    enum class Kind { TILE, PICTURE, SOUND, GLYPHS };

    Kind kind = Kind::PICTURE;
    std::string name;
    /// The atlases that hold a tile.
    Words atlases;
    /// In the units of the drawing; the picture has `density` pixels to each.
    int width = 0;
    int height = 0;
    double density = 1;
    std::string text;
};

/// Reads assets.txt in `root`. An error names the asset that it is about.
std::vector<Asset> ReadCatalogue(const std::filesystem::path& root);

} // namespace brisq::assets
