#pragma once

#include "velmo/display/widgets/ItemChooser.h"

#include <array>
#include <string_view>

namespace brisq {

/// The shop's chooser of table cloths. It only asks; the server's answer tints the table and calls SetSelected.
class CClothChanger : public ItemChooser {
public:
    static constexpr int MAX_CLOTHS = 10;
    static constexpr std::array<std::string_view, MAX_CLOTHS> cloth_names{
        "1. Green",  "2. Dark Green", "3. Charcoal", "4. Swamp", "5. Rust",
        "6. Forest", "7. Rust II",    "8. Metal",    "9. Blue",  "10. Purple"};
    /// Cents of vCash.
    static constexpr std::array<int, MAX_CLOTHS> cloth_prices{0, 5000, 5000, 5000, 5000, 5000, 5000, 5000, 5000, 5000};

    CClothChanger();
    /// Laid out for the stage's scale, and showing what a chooser laid out for another one showed.
    explicit CClothChanger(Choice choice);

    /// Makes this the cloth in use and shows it at once. An index outside the cloths stands for cloth 0.
    void SetDefaultCloth(int index) { Reset(index); }

private:
    bool Owns(int index) const override;
    double ButtonX() const override;
    bool CanSelect() const override;
    void OnButtonClick() override;
};

} // namespace brisq
