#include "velmo/display/render/TileSet.h"

#include "platform/AssetLibrary.h"
#include "velmo/display/render/TextureLayout.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <cstdio>
#include <stdexcept>

namespace brisq {

namespace {

/// In a property list's dictionary each key is followed by its value.
pugi::xml_node ValueOf(pugi::xml_node dictionary, std::string_view key) {
    for (const pugi::xml_node node : dictionary.children("key"))
        if (key == node.child_value())
            return node.next_sibling();
    return {};
}

} // namespace

std::vector<std::pair<std::string, Rect>> TileSet::ReadTiles(std::string_view description, std::string_view source) {
    const auto refuse = [source](const std::string& why) {
        return std::runtime_error(fmt::format("Cannot read the tiles of {}: {}", source, why));
    };
    pugi::xml_document document;
    // A cut-off list still gives the frames before the cut, so that only the result tells of the damage.
    if (const auto parsed = document.load_buffer(description.data(), description.size()); !parsed)
        throw refuse(fmt::format("it is not a property list ({} at byte {})", parsed.description(), parsed.offset));

    std::vector<std::pair<std::string, Rect>> tiles;
    for (const pugi::xml_node key : ValueOf(document.child("plist").child("dict"), "frames").children("key")) {
        Rect rect;
        if (std::sscanf(ValueOf(key.next_sibling(), "textureRect").child_value(), "{{%lf,%lf},{%lf,%lf}}", &rect.x,
                        &rect.y, &rect.width, &rect.height) != 4)
            throw refuse(fmt::format("the tile {} has no rectangle", key.child_value()));
        tiles.emplace_back(key.child_value(), rect);
    }
    if (tiles.empty())
        throw refuse("it names no tile");
    return tiles;
}

TileSet::TileSet(std::string_view imagePath, std::string_view description)
    : m_path(imagePath), m_picture(AssetLibrary::GetBitmapData(imagePath)) {
    if (m_picture->Width() > TextureLayout::ATLAS.width || m_picture->Height() > TextureLayout::ATLAS.height)
        throw std::runtime_error(fmt::format("The atlas {} is too large", imagePath));
    const auto tiles = ReadTiles(description, fmt::format("the description of {}", imagePath));
    m_firstName = tiles.front().first;
    m_tiles.insert(tiles.begin(), tiles.end());
}

std::optional<Rect> TileSet::Find(std::string_view name) const {
    const auto tile = m_tiles.find(name);
    return tile == m_tiles.end() ? std::nullopt : std::optional(tile->second);
}

} // namespace brisq
