#pragma once

#include "velmo/display/widgets/Panel.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace brisq {

class CButtonImage;
class CCheckBox;
class CHelperMessage;
class CNumBox;
class FontEngine;
struct PersonalOptions;

/// The options dialog of the table screen: the table's settings, which its host may change until the game starts,
/// and the player's own. Made once and reused.
class CTableSetup : public Panel {
public:
    /// Indexed by game type.
    static constexpr std::array<const char*, 18> gameTypesArr{
        "Snooker",     "10 Reds",      "6 Reds",        "Colours",     "Black",        "Single Red",
        "Red Black I", "Red Black II", "Red Black III", "Scattered I", "Scattered II", "Line Up",
        "3 Groups",    "Cushions",     "Tough Table",   "Spiral",      "T-Drill",      "Split 6 Reds"};
    /// Empty for a number that is no game type.
    static std::string GameTypeName(int gameType);

    CTableSetup();

    std::shared_ptr<CCheckBox> antialiasCheckBox, showframerateCheckBox, powerbarLeft;
    std::shared_ptr<CCheckBox> texturesCheckBox, callShotsCheckBox; ///< Hold their values, but are never shown.
    std::shared_ptr<CNumBox> graphicsDetailNumBox, racetoNumBox, gametypeNumBox, tabletypeNumBox, shadowModeNumBox,
        controltypeNumBox, tableSecurityNumBox, messageRestrictionNumBox;
    std::shared_ptr<CButtonImage> okBtn, cross;

    /// Takes over the options word of the log-in result: Main's options, the chat restriction and the controls.
    void LoadOptionsWord(int32_t word);

    /// These switch the personal controls on and off.
    void AddEventListeners();
    void RemoveEventListeners();
    /// Whether the player may change the table's settings; membership decides which of them.
    void SetActive(bool active);
    /// Fills the controls from the player's options and the table on screen.
    void Refresh();
    void Reset(bool callShots, int raceTo, int gameType, int tableType);
    /// Once a frame while shown.
    void Process();
    /// Shows what `before`, laid out for another stage, shows: each value as chosen, and whether it may be changed.
    void TakeOver(const CTableSetup& before);

private:
    std::shared_ptr<FontEngine> AddLabel(std::string_view text, int rowY);
    std::shared_ptr<CCheckBox> AddCheckBox(int rowY);
    std::shared_ptr<CNumBox> AddNumBox(int rowY, int min, int max, std::vector<std::string> words = {},
                                       double spacing = 0);
    void AddOptionRows();
    void ShowPersonalOptions();
    void ShowTableOptions(bool callShots, int raceTo, int gameType, int tableType);

    void UpdateCallShotsActive(bool allowed = true);

    void OnOkClick();
    void OnHidden();
    bool MayKeepGameType() const;
    void ShowGameTypeHint();
    void SendTableDetails();
    PersonalOptions ChosenOptions() const;

    std::shared_ptr<FontEngine> racetoText, callShotsText, infoText;
    std::shared_ptr<CHelperMessage> gameTypeHelperMsg;
    int gameTypeOnTimer = 0; ///< Frames before the hint fades.
};

} // namespace brisq
