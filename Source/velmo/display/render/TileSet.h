#pragma once

#include "platform/BitmapData.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace brisq {

/// A texture atlas: its picture, and the rectangle of each named tile.
class TileSet {
public:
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
