#pragma once

#include "velmo/display/cueChanger/CueCatalogue.h"
#include "velmo/display/widgets/Panel.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace brisq {

class CCueChangerStats;
class CCueItem;
class CCueSelect;
class Label;

/// The player's selected cue with what it does to a shot, and the dialog in which cues are chosen, bought and
/// upgraded. The selection holds while the dialog is closed; purchases take effect when the server has answered.
class CCueChangerEx : public Panel {
public:
    static constexpr int cuesPerPage = 8;

    CCueChangerEx();

    bool bCreated = false; ///< The dialog is built.
    int cue_index = 0;     ///< Change it with SetCueIndex.
    int page = 0;
    std::array<std::shared_ptr<CCueItem>, cuesPerPage> cue; ///< The tiles of the page shown.
    std::shared_ptr<CCueChangerStats> cueStats;
    std::shared_ptr<Label> infoMsgText;

    static std::string GetCueName(int idx);
    /// In cents.
    static int GetCuePrice(int idx);

    /// A cue that the player does not own selects cue 0.
    void SetCueIndex(int idx);
    double GetCuePowerMax() const { return cuePowerMax; }
    double GetCueErrorMultiplier() const { return cueErrorMultiplier; }
    /// Every cue plays with full side and can be raised, whatever side level was bought for it.
    int GetCueSideLevel() const { return CueLevels::TOP; }

    void Create();
    void Destroy();
    void Resize();
    /// Whether the open dialog hides this point of the stage, so that a press there is not for the table.
    bool Covers(double stageX, double stageY) const;
    void UpdateInfoMessage(std::string_view text, int frames, uint32_t color);

private:
    void CreateTiles();
    Rect CreatePageButtons();
    void ShowPage(int newPage);
    void ShowSelection(const CueLevels& levels);
    void Highlight(int slot);
    /// False when the slot has an outline already.
    bool CreateCueSelectSpr(int slot);
    void TurnOffCueSelects();
    void OnCueMouseDown(int idx);
    void OnBuyClick(int idx);
    void OnUpgradeClick(CueStat stat, int price);
    void OnEnterFrame();
    int CueAt(int slot) const { return page * cuesPerPage + slot; }

    double cuePowerMax = 90, cueErrorMultiplier = 1;
    Rect m_area;
    std::array<std::shared_ptr<CCueSelect>, cuesPerPage> cueSelectSpr;
    int infoMsgTimer = 0; ///< Frames.
};

} // namespace brisq
