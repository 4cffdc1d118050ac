#include "velmo/display/cueChanger/CCueChangerStats.h"

#include "Main.h"
#include "velmo/comms/Server.h"
#include "velmo/comms/datatypes/Users.h"
#include "velmo/display/widgets/Label.h"
#include "velmo/display/widgets/Layout.h"
#include "velmo/facebook/Profile.h"
#include "velmo/general/Common.h"

#include <fmt/format.h>

#include <algorithm>

namespace brisq {

CCueChangerStats::CCueChangerStats(CCueLevelStat::UpgradeHandler onUpgrade) : m_onUpgrade(std::move(onUpgrade)) {
    highlightCueTitle = Add<Label>("", Font("Arial Bold", 20 * Main::gameScaleY));
    m_details = Add<Sprite>();
}

void CCueChangerStats::SetSelectCueTitle(int cueIdx) {
    const CueModel& model = CUES.at(cueIdx);
    highlightCueTitle->SetText(fmt::format("{} - {} vCash", model.name, common::VCashFormat(model.price)));
}

void CCueChangerStats::Init(int cueIdx, const CueLevels& levels) {
    const double s = Main::gameScaleY;
    const double rowsLeft = 240 * s;
    double top = 50 * s;
    m_details->RemoveChildren();
    m_details->Add<Label>(CUES.at(cueIdx).name, Font("Arial Bold", 30 * s), 0, top)->ShrinkToFit(rowsLeft - 15 * s);

    const std::array levelOf{levels.power, levels.side, levels.accuracy};
    for (const CueStat stat : {CUE_POWER_LEVEL, CUE_SPIN_LEVEL, CUE_ACCURACY_LEVEL}) {
        rows[stat] = m_details->Add<CCueLevelStat>(stat, levelOf[stat], m_onUpgrade);
        rows[stat]->MoveTo(rowsLeft, top);
        top += rows[stat]->Height() + 10 * s;
    }

    const double width = m_details->Width();
    const std::string funds = fmt::format("{}, you have {} vCash", Main::fbProfileData->fbName,
                                          common::VCashFormat(server::Registry().GetMyVCash()));
    const auto myVirtualCashText = m_details->Add<Label>(funds, Font("Arial Bold", 20 * s, 0xAAFFAA), 0, top);
    myVirtualCashText->ShrinkToFit(width);
    myVirtualCashText->CentreOn(width / 2);
    FitDetails();
}

void CCueChangerStats::KeepDetailsWithin(double top, double bottom) {
    m_room = {top, bottom};
    FitDetails();
}

void CCueChangerStats::FitDetails() {
    m_details->SetScale(1);
    m_details->MoveTo(0, 0);
    const Rect details = m_details->LocalBounds();
    if (!m_room || details.Empty())
        return;
    const auto [top, bottom] = *m_room;
    const double start = std::max(details.y, top);
    const double scale = std::min(1.0, (bottom - start) / details.height);
    m_details->SetScale(scale);
    m_details->MoveTo(0, start - details.y * scale);
}

} // namespace brisq
