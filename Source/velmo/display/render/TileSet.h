#pragma once

#include "platform/BitmapData.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace brisq {

/// A texture atlas: its picture, and the rectangle of each named tile.
class TileSet {
public:
    /// The name and rectangle of each frame that `description` lists, in its order. Throws std::runtime_error that
    /// names `source` when the description is not a property list of such frames.
    static std::vector<std::pair<std::string, Rect>> ReadTiles(std::string_view description, std::string_view source);

    /// `description` is a property list whose frames each have a "textureRect" of the form {{x,y},{w,h}}.
    TileSet(std::string_view imagePath, std::string_view description);

    const std::string& Path() const { return m_path; }
    const BitmapData& Picture() const { return *m_picture; }
    std::optional<Rect> Find(std::string_view name) const;
    const std::string& FirstName() const { return m_firstName; }

private:
    std::string m_path, m_firstName;
    std::shared_ptr<const BitmapData> m_picture;
    std::map<std::string, Rect, std::less<>> m_tiles;
};

} // namespace brisq
