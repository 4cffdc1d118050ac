#pragma once

#include <cstdint>

namespace brisq {

/// The player's options, which the server keeps between log-ins as one packed word.
struct PersonalOptions {
    static constexpr int MAX_SHADOW_MODE = 2;
    static constexpr int MAX_CONTROL_TYPE = 1; ///< The mobile type is not on offer.

    bool textures = false;
    bool antiAlias = false;
    int graphicsDetail = 2;
    int shadowMode = 0;
    int controlType = 1;
    int tableSecurity = 0; ///< Wanted for the player's present table.
    int messageRestriction = 0;

    int32_t Pack() const;
    /// Textures and table security are never read back, and a mode that the dialog does not offer becomes the
    /// nearest that it does.
    static PersonalOptions Unpack(int32_t word);

    bool operator==(const PersonalOptions&) const = default;
};

} // namespace brisq
