#include "Catalogue.h"

#include "Template.h"

#include <algorithm>
#include <set>
#include <sstream>
#include <stdexcept>

namespace brisq::assets {
namespace {

enum Column { PLACE, NAME, SIZE, SOURCE, FIRST_PARAMETER };

void ReadPlace(const std::string& place, Asset& asset) {
    if (place == "picture") {
        asset.kind = Asset::Kind::PICTURE;
    } else if (place == "sound") {
        asset.kind = Asset::Kind::SOUND;
    } else if (place == "glyphs") {
        asset.kind = Asset::Kind::GLYPHS;
    } else {
        asset.kind = Asset::Kind::TILE;
        std::istringstream atlases(place);
        for (std::string atlas; std::getline(atlases, atlas, '+');)
            asset.atlases.push_back(atlas);
    }
}

void ReadSize(const std::string& size, Asset& asset) {
    std::istringstream stream(size);
    char mark = 0;
    const bool valid = stream >> asset.width >> mark >> asset.height && mark == 'x' &&
                       (stream.eof() || (stream >> mark >> asset.density && mark == '@'));
    if (!valid || asset.width <= 0 || asset.height <= 0 || asset.density <= 0)
        throw std::runtime_error("cannot read the size " + size);
}

/// The row of the table beside a template, "cues/cue.txt" for "cues/cue.svg".
Parameters ReadVariant(std::filesystem::path source, const std::string& variant) {
    const std::vector<Parameters> rows = SplitTable(ReadFile(source.replace_extension(".txt")));
    const auto row = std::ranges::find(rows, variant, [](const Parameters& each) { return each.at("variant"); });
    if (row == rows.end())
        throw std::runtime_error(source.string() + " has no variant " + variant);
    return *row;
}

Asset ReadAsset(const std::filesystem::path& root, const Words& line, const Parameters& palette) {
    Asset asset{.name = line[NAME]};
    ReadPlace(line[PLACE], asset);
    if (asset.kind != Asset::Kind::SOUND)
        ReadSize(line[SIZE], asset);

    // Merging keeps what is there, so the line holds over the variant, and the variant over the palette.
    Parameters parameters{{"width", std::to_string(asset.width)}, {"height", std::to_string(asset.height)}};
    for (size_t i = FIRST_PARAMETER; i < line.size(); ++i) {
        const size_t equals = line[i].find('=');
        if (equals == std::string::npos)
            throw std::runtime_error(line[i] + " is not of the form name=value");
        parameters[line[i].substr(0, equals)] = line[i].substr(equals + 1);
    }
    const size_t colon = line[SOURCE].find(':');
    const std::string source = line[SOURCE].substr(0, colon);
    if (colon != std::string::npos)
        parameters.merge(ReadVariant(root / source, line[SOURCE].substr(colon + 1)));
    for (auto& [name, value] : parameters) {
        if (value.starts_with('$') && palette.contains(value.substr(1)))
            value = palette.at(value.substr(1));
    }
    parameters.insert(palette.begin(), palette.end());

    asset.text = ExpandTemplate(root, source, parameters);
    return asset;
}

} // namespace

std::vector<Asset> ReadCatalogue(const std::filesystem::path& root) {
    Parameters palette;
    for (const Parameters& row : SplitTable(ReadFile(root / "palette.txt")))
        palette[row.at("name")] = row.at("value");

    std::vector<Asset> assets;
    std::set<std::pair<bool, std::string>> listed;
    for (const Words& line : SplitLines(ReadFile(root / "assets.txt"))) {
        if (line.size() < FIRST_PARAMETER)
            throw std::runtime_error(line.back() + ": a line needs a place, a name, a size and a source");
        try {
            const Asset& asset = assets.emplace_back(ReadAsset(root, line, palette));
            if (!listed.emplace(asset.kind == Asset::Kind::TILE, asset.name).second)
                throw std::runtime_error("listed twice");
        } catch (const std::exception& error) {
            throw std::runtime_error(line[NAME] + ": " + error.what());
        }
    }
    return assets;
}

} // namespace brisq::assets
