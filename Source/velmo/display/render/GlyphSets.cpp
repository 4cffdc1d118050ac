#include "velmo/display/render/GlyphSets.h"

#include "platform/AssetLibrary.h"
#include "velmo/display/render/TextStyle.h"
#include "velmo/display/render/TextureLayout.h"
#include "velmo/util/Utf8.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>

namespace brisq {

namespace {

GlyphSet::Strike ReadStrike(const nlohmann::json& description) {
    constexpr auto LEFT = float(TextureLayout::GLYPHS.x), TOP = float(TextureLayout::GLYPHS.y);
    GlyphSet::Strike strike{.scale = description.at("scale")};
    for (const auto& glyph : description.at("glyphs").items()) {
        const auto [x, y, width, height, offsetX, offsetY] = glyph.value().get<std::array<float, 6>>();
        strike.glyphs.at(std::stoul(glyph.key())) = {LEFT + x, TOP + y, width, height, offsetX, offsetY};
    }
    return strike;
}

} // namespace

bool GlyphSet::HoldsAll(std::string_view text) const {
    while (!text.empty())
        if (!Holds(utf8::Next(text)))
            return false;
    return true;
}

double GlyphSet::Measure(std::string_view text) const {
    double width = 0;
    while (!text.empty())
        width += advances[Shown(utf8::Next(text))].value_or(0);
    return width;
}

std::pair<double, double> GlyphSet::InkRows(std::string_view text) const {
    const Strike& strike = StrikeFor(1);
    std::optional<std::pair<double, double>> rows;
    while (!text.empty()) {
        const Glyph& glyph = strike.glyphs[Shown(utf8::Next(text))];
        if (glyph.height <= 0)
            continue;
        // Each glyph's picture has a clear pixel about the letter's rim.
        const double top = (glyph.offsetY + 1) / strike.scale;
        const double bottom = (glyph.offsetY + glyph.height - 1) / strike.scale;
        rows = rows ? std::pair(std::min(rows->first, top), std::max(rows->second, bottom)) : std::pair(top, bottom);
    }
    return rows.value_or(std::pair(0.0, 0.0));
}

const GlyphSet::Strike& GlyphSet::StrikeFor(double scale) const {
    constexpr double UNNOTICED_STRETCH = 1.06;
    for (const Strike& strike : strikes)
        if (strike.scale * UNNOTICED_STRETCH >= scale)
            return strike;
    return strikes.back();
}

GlyphSets::GlyphSets(TileBatch& texture) {
    const auto picture = AssetLibrary::GetBitmapData(PICTURE);
    if (picture->Width() > TextureLayout::GLYPHS.width || picture->Height() > TextureLayout::GLYPHS.height)
        throw std::runtime_error(fmt::format("The glyphs' picture {} is too large", PICTURE));
    texture.Upload(*picture, picture->Bounds(), int(TextureLayout::GLYPHS.x), int(TextureLayout::GLYPHS.y));

    const std::string text = AssetLibrary::GetText(DESCRIPTION);
    try {
        const auto description = nlohmann::json::parse(text);
        for (const auto& entry : description.at("sets")) {
            GlyphSet& set = m_sets[entry.at("id").get<int>()];
            set.height = entry.at("height");
            for (const auto& advance : entry.at("advances").items())
                set.advances.at(std::stoul(advance.key())) = advance.value().get<double>();
            for (const auto& strike : entry.at("strikes"))
                set.strikes.push_back(ReadStrike(strike));
            if (set.strikes.empty())
                throw std::invalid_argument("a set has no strike");
        }
        if (!m_sets.contains(FONT_SET_SMALL))
            throw std::invalid_argument("it has no small set");
    } catch (const std::exception& error) {
        // The parser's and the containers' messages name no file.
        throw std::runtime_error(fmt::format("{} is not a glyph description: {}", DESCRIPTION, error.what()));
    }
}

const GlyphSet& GlyphSets::Get(int fontSet) const {
    const auto set = m_sets.find(fontSet);
    return set == m_sets.end() ? m_sets.at(FONT_SET_SMALL) : set->second;
}

} // namespace brisq
