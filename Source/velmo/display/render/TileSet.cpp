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

TileSet::TileSet(std::string_view imagePath, std::string_view description)
    : m_path(imagePath), m_picture(AssetLibrary::GetBitmapData(imagePath)) {
    if (m_picture->Width() > TextureLayout::ATLAS.width || m_picture->Height() > TextureLayout::ATLAS.height)
        throw std::runtime_error(fmt::format("The atlas {} is too large", imagePath));

    pugi::xml_document document;
    document.load_buffer(description.data(), description.size());
    for (const pugi::xml_node key : ValueOf(document.child("plist").child("dict"), "frames").children("key")) {
        Rect rect;
        if (std::sscanf(ValueOf(key.next_sibling(), "textureRect").child_value(), "{{%lf,%lf},{%lf,%lf}}", &rect.x,
                        &rect.y, &rect.width, &rect.height) != 4)
            throw std::runtime_error(fmt::format("The tile {} of {} has no rectangle", key.child_value(), imagePath));
        if (m_tiles.empty())
            m_firstName = key.child_value();
        m_tiles.emplace(key.child_value(), rect);
    }
    if (m_tiles.empty())
        throw std::runtime_error(fmt::format("The description of {} names no tile", imagePath));
}

std::optional<Rect> TileSet::Find(std::string_view name) const {
    const auto tile = m_tiles.find(name);
    return tile == m_tiles.end() ? std::nullopt : std::optional(tile->second);
}

} // namespace brisq
