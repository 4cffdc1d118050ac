#include "velmo/display/adverts/ChallengeLeaderBaord.h"

#include "Main.h"
#include "platform/Timer.h"
#include "velmo/display/dialogs/CTableSetup.h"
#include "velmo/display/render/CRenderEngine.h"
#include "velmo/display/widgets/CButtonImage.h"
#include "velmo/display/widgets/Label.h"
#include "velmo/display/widgets/Layout.h"
#include "velmo/general/CRulesCtrl.h"
#include "velmo/general/CTableCtrl.h"
#include "velmo/general/Common.h"
#include "velmo/util/Utf8.h"

#include <fmt/format.h>

#include <utility>

namespace brisq {

namespace {

constexpr double xOffset = 40, yOffset = 180, yGap = 64, xResultOffest = 390;
constexpr double resultBGRadius = 30, resultBGHeight = 34;
constexpr double PORTRAIT_RADIUS = 28, PORTRAIT_SIDE = 52; ///< The picture is a square inside its disc.
constexpr uint32_t INK = 0x0D2057, RULE = 0xDDDDFF;

Point PortraitCentre(size_t row) {
    return {xOffset + 15, yOffset + yGap * static_cast<double>(row) + resultBGHeight / 2};
}

void ShowPortrait(Bitmap& portrait, size_t row, std::shared_ptr<const BitmapData> picture) {
    const Point centre = PortraitCentre(row);
    portrait.bitmapData = std::move(picture);
    FitInto(portrait, {centre.x - PORTRAIT_SIDE / 2, centre.y - PORTRAIT_SIDE / 2, PORTRAIT_SIDE, PORTRAIT_SIDE});
}

void FillCircle(Graphics& graphics, Point centre, double radius) {
    graphics.BeginFill(0xFFFFFF);
    graphics.DrawCircle(centre.x, centre.y, radius);
    graphics.EndFill();
}

std::string GameTypeName() {
    const int type = Main::tableCtrl->rulesCtrl->m_gameType;
    return type >= 0 && type < std::ssize(CTableSetup::gameTypesArr) ? CTableSetup::gameTypesArr[type] : "";
}

} // namespace

ChallengeLeaderBaord::ChallengeLeaderBaord(int width, int height, std::function<void()> close)
    : dialogWidth(width), dialogHeight(height) {
    graphics.BeginGradientFill({{0x2981C9, 1, 0}, {0x000930, 1, 255}});
    graphics.DrawRoundRect(0, 0, width, height, 10);
    graphics.EndFill();

    const auto closeBtn = Add<CButtonImage>("img/cross.png", "img/cross_mo.png", std::move(close), Event::MOUSE_DOWN);
    closeBtn->buttonMode = false; // The board keeps the plain pointer, over its cross too.
    closeBtn->MoveTo(width - closeBtn->Width() - 4, 4);
    AddHeadings();

    for (const DailyResult& result : common::DailyResults())
        if (m_portraits.size() < MAX_ROWS)
            AddResult(result.name, result.score);
    imageRequests = m_portraits.size();

    const auto chest = Add<Bitmap>(Main::renderEngine->CopyTile("chest_purple.png"));
    FitInto(*chest, {closeBtn->x - 125, 8, 125, 108});

    MakeDraggable();
    ShieldPointer();
}

void ChallengeLeaderBaord::AddHeadings() {
    Add<Label>("Daily Challenge Leader Board", Font("Arial Black", 22), xOffset, 25);
    Add<Label>("Game Type: " + GameTypeName(), Font("Arial Bold", 16), xOffset, 54);
    seasonEndTimeStr = Add<Label>("Results reset in ", Font("Arial Bold", 12), xOffset, 85);
    Add<Label>("Player", Font("Arial Bold", 16), 140, 125);
    Add<Label>("Break", Font("Arial Bold", 16), 422, 125);
    Add<Label>("Prizes awarded when season ends (top 3)", Font("Arial", 16), 0, dialogHeight - 35)
        ->CentreOn(dialogWidth / 2.0);

    for (const double top : {120, 150})
        FillRoundRect(graphics, {xOffset, top, dialogWidth - 2 * xOffset, 1}, 0, RULE);
    FillRoundRect(graphics, {xResultOffest, 124, 1, 24}, 0, RULE);
}

void ChallengeLeaderBaord::AddResult(std::string_view name, int score) {
    const size_t row = m_portraits.size();
    const Point centre = PortraitCentre(row);
    const double top = centre.y - resultBGHeight / 2;
    FillRoundRect(graphics, {xOffset, top, dialogWidth - 2 * xOffset, resultBGHeight}, 20, 0xFFFFFF);
    FillCircle(graphics, centre, resultBGRadius);
    FillRoundRect(graphics, {xResultOffest, top + 3, 2, 26}, 0, INK);

    const auto disc = std::make_shared<Sprite>();
    FillCircle(disc->graphics, centre, PORTRAIT_RADIUS);
    const auto portrait = m_portraits.emplace_back(Add<Bitmap>());
    portrait->SetMask(disc);
    ShowPortrait(*portrait, row, Main::renderEngine->GetProfileImage(name));

    const TextFormat format = Font("Arial Bold", 16, INK);
    // Shrinking alone would leave a long name too small to read.
    constexpr int LONGEST_NAME = 28;
    const auto nameText = Add<Label>(utf8::Shorten(name, LONGEST_NAME), format, 100, top + 4);
    const double fullHeight = nameText->Height();
    nameText->ShrinkToFit(xResultOffest - 105);
    nameText->y += (fullHeight - nameText->Height()) / 2; // A name drawn smaller keeps the middle of its line.
    Add<Label>(std::to_string(score), format, 425, top + 4);
}

void ChallengeLeaderBaord::ProcessSecond() {
    constexpr int64_t DAY = 86400;
    const int64_t left = DAY - 1 - EpochMilliseconds() / 1000 % DAY;
    seasonEndTimeStr->SetText(
        fmt::format("Next season: {} hours, {} mins, {} secs", left / 3600, left / 60 % 60, left % 60));
}

void ChallengeLeaderBaord::UpdateProfileImage(const std::optional<std::string>& uid,
                                              const std::optional<std::string>& url) {
    if (imageRequests == 0)
        return;
    if (uid && url)
        RequestProfileImageFromURL(*url);
    else
        --imageRequests;
}

void ChallengeLeaderBaord::RequestProfileImageFromURL(const std::string& url) {
    if (url.empty())
        return;
    pictLdr.LoadPicture(url, [this](std::shared_ptr<BitmapData> picture) {
        if (!picture || imageRequests == 0)
            return;
        const size_t row = --imageRequests;
        ShowPortrait(*m_portraits[row], row, std::move(picture));
    });
}

} // namespace brisq
