#include "Atlas.h"

#include <fmt/format.h>
#include <pugixml.hpp>
#include <stb_rect_pack.h>

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace brisq::assets {
namespace {

constexpr int BORDER = 2;

pugi::xml_node AddEntry(pugi::xml_node dictionary, const std::string& key, const char* type) {
    dictionary.append_child("key").text() = key.c_str();
    return dictionary.append_child(type);
}

} // namespace

Atlas PackAtlas(const std::vector<Picture>& pictures, int maxWidth, int maxHeight) {
    std::vector<stbrp_rect> cells(pictures.size());
    for (size_t i = 0; i < pictures.size(); ++i) {
        cells[i].w = pictures[i].Width() + 2 * BORDER;
        cells[i].h = pictures[i].Height() + 2 * BORDER;
    }
    std::vector<stbrp_node> skyline(maxWidth);
    stbrp_context packer;
    stbrp_init_target(&packer, maxWidth, maxHeight, skyline.data(), maxWidth);
    if (!stbrp_pack_rects(&packer, cells.data(), static_cast<int>(cells.size())))
        throw std::runtime_error(fmt::format("does not fit {}x{}", maxWidth, maxHeight));

    int width = 0;
    int height = 0;
    for (const stbrp_rect& cell : cells) {
        width = std::max(width, cell.x + cell.w);
        height = std::max(height, cell.y + cell.h);
    }
    Atlas atlas{Picture(width, height), {}};
    for (size_t i = 0; i < pictures.size(); ++i) {
        const Atlas::Frame frame{cells[i].x + BORDER, cells[i].y + BORDER, pictures[i].Width(), pictures[i].Height()};
        atlas.sheet.Place(pictures[i], frame.x, frame.y, BORDER);
        atlas.frames.push_back(frame);
    }
    return atlas;
}

std::string DescribeAtlas(const Atlas& atlas, const std::vector<std::string>& names) {
    pugi::xml_document document;
    pugi::xml_node list = document.append_child("plist");
    list.append_attribute("version") = "1.0";
    const pugi::xml_node frames = AddEntry(list.append_child("dict"), "frames", "dict");
    for (size_t i = 0; i < names.size(); ++i) {
        const Atlas::Frame& frame = atlas.frames[i];
        AddEntry(AddEntry(frames, names[i], "dict"), "textureRect", "string").text() =
            fmt::format("{{{{{},{}}},{{{},{}}}}}", frame.x, frame.y, frame.width, frame.height).c_str();
    }
    std::ostringstream text;
    document.save(text, "  ");
    return text.str();
}

} // namespace brisq::assets
