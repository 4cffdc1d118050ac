#pragma once

#include <string>
#include <string_view>

namespace brisq {

/// One of the packaged portraits, as the "avatarData" of a user record names it.
struct Avatar {
    bool male = false;
    int index = 0; ///< Within the male or the female list.

    /// Any value is safe: an index outside the list gives its first picture.
    static Avatar Decode(int avatarData);
    int Encode() const { return index * 2 + (male ? 1 : 0); }

    /// The neighbour in the list, which wraps round.
    Avatar Stepped(int direction) const;
    /// Such as "FA01".
    std::string_view Name() const;
    /// The path of the packaged picture.
    std::string Picture() const;
};

} // namespace brisq
