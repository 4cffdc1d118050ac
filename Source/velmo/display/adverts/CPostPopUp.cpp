#include "velmo/display/adverts/CPostPopUp.h"

#include "Main.h"
#include "velmo/display/widgets/CButtonImage.h"
#include "velmo/display/widgets/Label.h"
#include "velmo/display/widgets/Layout.h"

#include <array>

namespace brisq {

namespace {

constexpr std::array<const char*, 5> ICONS{"share/ico_dazedazez.png", "share/ico_level.png", "share/ico_streak.png",
                                           "share/ico_runout.png", "share/ico_streakrunout.png"};

} // namespace

CPostPopUp::CPostPopUp(std::string_view title, std::string_view description, std::string_view postText, int iconType,
                       int actionType) {
    const Rect area = Add<Bitmap>("share/postbgsm.png")->LocalBounds();
    const auto addButton = [&](const std::string& picture) {
        auto button = Add<CButtonImage>(picture + ".png", picture + "_mo.png", [] { Main::DestroyPostPopUp(); });
        button->y = area.height - 55;
        ClickOnHover(*button);
        return button;
    };
    if (actionType == ACTION_SHARE || actionType == ACTION_INVITE)
        addButton(actionType == ACTION_SHARE ? "share/sharebtn" : "share/invitebtn")->x = 80;
    const auto close = addButton("share/closebtn");
    close->x = area.width - close->Width() - 60;

    const auto heading = Add<Label>(std::string(title) + " - Share on Facebook", Font("Arial Black", 17), 0, 20);
    heading->ShrinkToFit(area.width - 20);
    heading->CentreOn(area.width / 2);
    AddMessageField(area.width - 60);

    const auto icon = iconType >= 0 && iconType < std::ssize(ICONS) ? Add<Bitmap>(ICONS[iconType]) : Add<Bitmap>();
    icon->MoveTo(30, 130);
    const auto addParagraph = [&](std::string_view text, double size, const Rect& place) {
        const auto paragraph = Add<Label>(text, Font("Arial Black", size), place.x, place.y);
        paragraph->SetWordWrap(true);
        paragraph->SetWidth(place.width);
    };
    addParagraph(description, 14, {110, 135, area.width - 120, 0});
    addParagraph(postText, 12, {icon->Width() + 93, 160, area.width - icon->Width() - 140, 0});
    ShieldPointer();
}

void CPostPopUp::AddMessageField(double width) {
    TextField* field = Add<TextField>(Font("Arial Black", 14)).get();
    field->MoveTo(30, 53);
    field->SetWordWrap(true);
    field->SetWidth(width);
    field->SetHeight(65);
    field->backgroundColor = 0x195D78;
    field->input = true;
    field->SetText("Type your message here...");
    field->AddEventListener(Event::CLICK, this, [field] { field->SetText(""); });
}

} // namespace brisq
