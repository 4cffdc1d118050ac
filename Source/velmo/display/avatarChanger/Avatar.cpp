#include "velmo/display/avatarChanger/Avatar.h"

#include <fmt/format.h>

#include <span>

namespace brisq {

namespace {

constexpr std::string_view MALE[]{"A01", "A02", "C01", "C02", "D02", "E01", "E02", "E05", "G01", "G02",
                                  "G03", "G04", "G05", "I01", "I02", "K01", "K02", "M01", "M02"};
constexpr std::string_view FEMALE[]{"FA01", "FA02", "FC01", "FC02", "FD01", "FD02", "FD03", "FD04", "FD05",
                                    "FE01", "FE02", "FE05", "FH01", "FH02", "FH05", "FI02", "FG03", "FG04"};

std::span<const std::string_view> List(bool male) {
    if (male)
        return MALE;
    return FEMALE;
}

} // namespace

Avatar Avatar::Decode(int avatarData) {
    const bool male = (avatarData & 1) != 0;
    const int index = avatarData >> 1;
    return {male, index >= 0 && index < std::ssize(List(male)) ? index : 0};
}

Avatar Avatar::Stepped(int direction) const {
    const int count = static_cast<int>(List(male).size());
    return {male, (index + direction + count) % count};
}

std::string_view Avatar::Name() const {
    return List(male)[index];
}

std::string Avatar::Picture() const {
    return fmt::format("img/avatars/{}.png", Name());
}

} // namespace brisq
