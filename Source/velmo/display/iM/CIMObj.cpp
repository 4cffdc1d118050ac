#include "velmo/display/iM/CIMObj.h"

#include "Main.h"
#include "platform/Browser.h"
#include "velmo/display/iM/CIMCtrl.h"
#include "velmo/display/playerList/CPlayerList.h"
#include "velmo/display/render/CRenderEngine.h"
#include "velmo/display/widgets/CButtonImage.h"
#include "velmo/display/widgets/Layout.h"
#include "velmo/general/Common.h"
#include "velmo/gui/CChatEdit.h"
#include "velmo/gui/CSendEdit.h"
#include "velmo/gui/CSendField.h"
#include "velmo/util/Numbers.h"
#include "velmo/util/Utf8.h"

#include <fmt/format.h>

#include <algorithm>

namespace brisq {

namespace {

constexpr int IMAGE_SIZE = 90;
constexpr double MIN_THUMB_HEIGHT = 16;
constexpr size_t MAX_HISTORY_BYTES = 200'000; ///< A single line can be as long as a message.

CIMCtrl& Conversations() {
    return *common::IMCtrl();
}

} // namespace

CIMObj::CIMObj(int slot, std::string uid, int width, int height) : idx(slot), im_uid(std::move(uid)) {
    FillRoundRect(graphics, {0, 0, double(width), double(height)}, 10, 0x26292B);
    FillRoundRect(graphics, {1, 1, width - 2.0, height - 2.0}, 10, 0xE9F3FC);

    // The conversation stays open: its tab shows the window again.
    cross = Add<CButtonImage>("img/cross.png", "img/cross_mo.png", [this] { Conversations().HideIM(im_uid); });
    cross->MoveTo(width - cross->Width() - 4, 4);

    titleStr = Add<TextField>(Font("Arial Bold", 16, 0x222222));
    titleStr->SetAutoSize(TextField::AutoSize::LEFT);
    titleStr->selectable = false;

    chatEdit = Add<CChatEdit>(10, 60, width - 146, height - 170);
    // Whoever scrolls the history has seen it.
    chatEdit->AddEventListener(Event::SCROLL, this, [this] { Conversations().SetNewMessageAlert(im_uid, false); });
    sendEdit = Add<CSendEdit>(10, height - 100, width - 146, 90);
    sendEdit->Init(CSendEdit::Target::IM, 0, idx);

    friendImage = std::make_shared<BitmapData>(IMAGE_SIZE, IMAGE_SIZE, 0xFFFFFFFF);
    const auto portrait = Add<Bitmap>(friendImage);
    portrait->MoveTo(width - IMAGE_SIZE - 10, chatEdit->y);
    FillRoundRect(graphics, {portrait->x - 1, portrait->y - 1, IMAGE_SIZE + 2, IMAGE_SIZE + 2}, 3, 0xAAAAAA);
    UpdateFriendProfileImage(*Main::renderEngine->GetProfileImage(common::PlayerList()->GetPlayerImageURL(im_uid)));

    m_thumb = Add<Sprite>();
    m_thumb->MoveTo(chatEdit->x + chatEdit->Width() + 2, chatEdit->y);
    m_thumb->buttonMode = true;
    m_thumb->AddEventListener(Event::MOUSE_DOWN, this, &CIMObj::OnScrollBarMouseDown);
    FillRoundRect(graphics, {m_thumb->x, m_thumb->y, 20 * Main::gameScaleBaseY, chatEdit->Height()}, 5, 0x000000, 0.05);

    AddEventListener(Event::MOUSE_DOWN, this, &CIMObj::OnMouseDown);
    AddEventListener(Event::MOUSE_OVER, this, [this] { bMouseOver = true; });
    AddEventListener(Event::MOUSE_OUT, this, [this] { bMouseOver = false; });
    AddEventListener(Event::MOUSE_UP, this, [this] { bMouseOver = false; });
    Stage::Current().AddEventListener(Event::MOUSE_UP, this, &CIMObj::EndDrags);
}

void CIMObj::SetTitle(std::string_view name) {
    m_titleName = name;
    const std::string page = Main::settings.socialSite + "/profile.php?id=" + PercentEncode(im_uid);
    titleStr->SetHtmlText(
        fmt::format("<a target='_new' href='{}'><font size='{}' face='Arial Black' color='#0077AA'>{}</font></a>",
                    TextField::EscapeMarkup(page), ToInt(18 * Main::gameScaleBaseY), TextField::EscapeMarkup(name)));
    titleStr->x = 6;
    titleStr->SetScale(std::min(1.0, (cross->x - titleStr->x) / titleStr->LocalBounds().width));
    titleStr->y = chatEdit->y - titleStr->Height() - 8;
}

void CIMObj::FollowScale() {
    SetTitle(std::string(m_titleName));
    UpdateScrollBar(false);
}

void CIMObj::UpdateFriendProfileImage(const BitmapData& picture) {
    const double scale = double(IMAGE_SIZE) / std::max({picture.Width(), picture.Height(), 1});
    friendImage->Draw(picture, Matrix::Scaling(scale, scale));
}

void CIMObj::AddLine(std::string_view text, const TextFormat& format, const std::optional<std::string>& senderUid,
                     const std::optional<std::string>& senderName) {
    if (std::exchange(uid_from, senderUid) != senderUid && senderName)
        Append(*senderName + " says:", Font("Segoe UI", 14, 0x666666));
    Append(text, format);
    DropOldLines();
    chatEdit->SetScrollV(chatEdit->NumLines());
    UpdateScrollBar(true);
}

void CIMObj::Append(std::string_view text, const TextFormat& format) {
    const int begin = chatEdit->Length();
    std::string line(text);
    std::ranges::replace(line, '\r', '\n'); // It breaks a line too, and so must count as one.
    chatEdit->AppendText(line + '\n');
    chatEdit->SetTextFormat(format, begin);
}

void CIMObj::DropOldLines() {
    const std::string_view history = chatEdit->Text();
    size_t cut = 0;
    for (auto lines = std::ranges::count(history, '\n'); lines > MAX_LINES || history.size() - cut > MAX_HISTORY_BYTES;
         --lines)
        cut = history.find('\n', cut) + 1;
    if (cut > 0)
        chatEdit->ReplaceText(0, utf8::Length(history.substr(0, cut)), "");
}

void CIMObj::Clear() {
    chatEdit->SetText("");
    sendEdit->SetText("");
}

void CIMObj::Hide() {
    visible = bMouseOver = false;
    cross->ResetHover();
    if (sendEdit->HasFocus())
        Stage::Current().SetFocus(nullptr);
}

void CIMObj::UpdateScrollBar(bool toEnd) {
    // The history ends with a line break, and so with an empty line.
    const double share = chatEdit->GetNumberOfVisibleLines() / std::max(chatEdit->NumLines() - 1, 1);
    const double height = std::max(chatEdit->Height() * std::min(share, 1.0), MIN_THUMB_HEIGHT);
    m_thumb->graphics.Clear();
    FillRoundRect(m_thumb->graphics, {0, 0, 20 * Main::gameScaleBaseY, height}, 5, 0x222222, 0.15);
    if (toEnd)
        m_thumb->y = chatEdit->y + ThumbTravel();
}

double CIMObj::ThumbTravel() const {
    return chatEdit->Height() - m_thumb->Height();
}

void CIMObj::Process() {
    if (!bDrag || ThumbTravel() <= 0)
        return;
    const double position = (m_thumb->y - chatEdit->y) / ThumbTravel();
    chatEdit->SetScrollV(ToInt(1.5 + position * (chatEdit->MaxScrollV() - 1)));
}

void CIMObj::OnScrollBarMouseDown() {
    bDrag = true;
    m_thumb->StartDrag(Rect{m_thumb->x, chatEdit->y, 0, std::max(ThumbTravel(), 0.0)});
}

void CIMObj::OnMouseDown(const Event& event) {
    if (CSendField* chatLine = common::SendEdit())
        chatLine->SetFocus(false);
    Conversations().SetIMObjTop(idx);
    bMouseOver = true;
    const Point press = GlobalToLocal({event.stageX, event.stageY});
    const bool inWorkingArea = press.x < m_thumb->x + m_thumb->Width() && press.y > chatEdit->y;
    if (!inWorkingArea && !bDrag)
        StartDrag();
}

void CIMObj::EndDrags() {
    Process();
    StopDrag();
    m_thumb->StopDrag();
    bDrag = false;
}

} // namespace brisq
