#include "velmo/display/widgets/ItemChooser.h"

#include "velmo/display/widgets/CButtonImage.h"
#include "velmo/display/widgets/CLevelRequired.h"
#include "velmo/display/widgets/Label.h"
#include "velmo/display/widgets/Layout.h"
#include "velmo/display/widgets/WidgetHost.h"
#include "velmo/util/Numbers.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace brisq {

namespace {

std::string PriceText(int cents) {
    return fmt::format("${} vCash", NumberText(cents / 100.0));
}

} // namespace

ItemChooser::ItemChooser(Choice choice, std::string_view kind, double labelSize, double scale)
    : m_items(std::move(choice.items)), m_kind(kind), m_listening(choice.listening) {
    const auto item = [this](int index) { return index >= 0 && index < std::ssize(m_items) ? index : 0; };
    m_shown = item(choice.shown);
    m_selected = item(choice.selected);
    m_picture = Add<Bitmap>(ShownPicture());
    info_tf = Add<Label>(Shown().name, Font("Arial Black", labelSize, 0xEEEEEE));

    const auto addArrow = [this](const char* picture, int step) {
        const auto onPress = [this, step] { m_pendingSteps += m_listening ? step : 0; };
        return Add<CButtonImage>(picture, picture, onPress, Event::MOUSE_DOWN);
    };
    upArrow_spr = addArrow("img/upsize.png", -1);
    downArrow_spr = addArrow("img/downsize.png", 1);

    button_spr = Add<Sprite>();
    button_spr->visible = false;
    const auto onPress = [this] {
        if (m_listening && !Locked())
            OnButtonClick();
    };
    m_buy = button_spr->Add<CButtonImage>("img/buybutton.png", "img/buybutton_mo.png", onPress, Event::MOUSE_DOWN);
    m_select =
        button_spr->Add<CButtonImage>("img/selectbutton.png", "img/selectbutton_mo.png", onPress, Event::MOUSE_DOWN);
    button_spr->AddEventListener(Event::ROLL_OVER, this, [this] { m_overButton = true; });
    button_spr->AddEventListener(Event::ROLL_OUT, this, [this] { m_overButton = false; });

    m_levelRequired = Add<CLevelRequired>(10, scale);
}

void ItemChooser::Reset(int index) {
    m_selected = index >= 0 && index < std::ssize(m_items) ? index : 0;
    m_pendingSteps = 0;
    ShowItem(m_selected);
}

void ItemChooser::SetSelected(int index) {
    m_selected = index;
    UpdateButton();
}

void ItemChooser::ShowItem(int index) {
    m_shown = index;
    m_picture->bitmapData = ShownPicture();
    UpdateButton();
}

std::shared_ptr<const BitmapData> ItemChooser::ShownPicture() {
    Item& item = m_items[m_shown];
    if (!item.picture && item.paint)
        item.picture = std::exchange(item.paint, nullptr)();
    return item.picture;
}

bool ItemChooser::Locked() const {
    return m_shown > 0 && !WidgetHost::services.HasAccess(Shown().accessLevel);
}

bool ItemChooser::CheckFunds() const {
    if (WidgetHost::services.VirtualCash() >= Shown().price)
        return true;
    Refuse(fmt::format("You don't have enough Virtual Cash ({} is required to purchase {} {})",
                       PriceText(Shown().price), Shown().name, m_kind));
    return false;
}

void ItemChooser::Refuse(std::string_view reason) {
    WidgetHost::services.ChatLine(reason, "DD4400");
}

void ItemChooser::UpdateButton() {
    const bool owned = Owns(m_shown);
    const std::string caption = std::string(Shown().name) + (owned ? "" : " - " + PriceText(Shown().price));
    if (caption != info_tf->Text())
        info_tf->SetText(caption);
    info_tf->CentreOn(m_picture->x + m_picture->Width() / 2);
    button_spr->x = ButtonX();

    m_select->visible = owned;
    m_buy->visible = !owned;
    button_spr->visible = m_shown != m_selected;
    button_spr->mouseChildren = !Locked();
    button_spr->SetAlpha((owned ? CanSelect() : true) && !Locked() ? 1 : 0.5);
}

void ItemChooser::Process() {
    if (!visible)
        return;
    UpdateButton();

    const bool explainLock = Locked() && m_overButton;
    if (explainLock)
        m_levelRequired->SetLevel(Shown().accessLevel);
    m_levelRequired->SetAlpha(Locked() ? m_levelRequired->Alpha() + (explainLock ? 0.1 : -0.1) : 0);
    m_levelRequired->visible = m_levelRequired->Alpha() > 0;

    if (m_direction == 0 && m_pendingSteps != 0) {
        const int count = static_cast<int>(m_items.size());
        m_direction = m_pendingSteps > 0 ? 1 : -1;
        m_pendingSteps -= m_direction;
        ShowItem((m_shown + m_direction + count) % count);
        m_picture->y = m_direction > 0 ? m_slide.above : m_slide.below;
    }
    StepSlide();
}

/// At a steady speed while more steps wait; the last one eases out.
void ItemChooser::StepSlide() {
    const double remaining = (m_slide.rest - m_picture->y) * m_direction;
    if (remaining > 0) {
        m_picture->y += m_direction * 0.9 * (m_pendingSteps != 0 ? 3 : std::max(0.1, 0.1 * remaining));
    } else {
        m_picture->y = m_slide.rest;
        m_direction = 0;
    }
    m_picture->SetAlpha(1 - std::abs(m_slide.rest - m_picture->y) / m_slide.rest);
}

} // namespace brisq
