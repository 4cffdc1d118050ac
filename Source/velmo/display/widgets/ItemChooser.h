#pragma once

#include "platform/Sprite.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace brisq {

class Bitmap;
class BitmapData;
class CButtonImage;
class CLevelRequired;
class Label;

/// Base of the shop's choosers that show one item at a time: two arrows step through the items, each of which slides
/// into place above its name, and one button buys or selects it. A subclass places the parts.
class ItemChooser : public Sprite {
public:
    struct Item {
        std::string_view name;
        int price = 0; ///< Cents of vCash.
        int accessLevel = 1;
        std::shared_ptr<const BitmapData> picture;
        /// Makes the picture the first time the item is shown, where it is not given.
        std::function<std::shared_ptr<const BitmapData>()> paint;
    };

    /// What the player sees and has chosen, apart from how it is laid out: a chooser laid out again for another
    /// stage takes it over.
    struct Choice {
        std::vector<Item> items;
        int shown = 0, selected = 0;
        bool listening = false;
    };

    std::shared_ptr<Sprite> upArrow_spr, downArrow_spr, button_spr;
    std::shared_ptr<Label> info_tf;

    int ShownIndex() const { return m_shown; }
    /// The item that a step under way is going to is the one shown.
    Choice CurrentChoice() const { return {m_items, m_shown, m_selected, m_listening}; }
    /// Marks the item as the one in use, which has no button.
    void SetSelected(int index);

    void AddEventListeners() { m_listening = true; }
    void RemoveEventListeners() { m_listening = false; }
    /// Once a frame.
    void Process();

protected:
    /// The heights at which the picture rests, and from which it comes in.
    struct Slide {
        double rest = 0, above = 0, below = 0;
    };

    /// `kind` names an item in messages, and `scale` is the height scale that the subclass lays its parts out by. An
    /// index of the choice without an item stands for the first.
    ItemChooser(Choice choice, std::string_view kind, double labelSize, double scale);

    /// Shows the item in use at once. An index without an item stands for the first.
    void Reset(int index);
    /// Whether the player can pay for the item shown; if not, the chat says so.
    bool CheckFunds() const;
    static void Refuse(std::string_view reason);
    const Item& Shown() const { return m_items[m_shown]; }

    virtual bool Owns(int index) const = 0;
    /// Where the button stands each time an item is shown.
    virtual double ButtonX() const { return button_spr->x; }
    /// Whether an owned item can be put to use now.
    virtual bool CanSelect() const { return true; }
    virtual void OnButtonClick() = 0;

    std::shared_ptr<Bitmap> m_picture;
    std::shared_ptr<CLevelRequired> m_levelRequired;
    Slide m_slide;

private:
    void ShowItem(int index);
    std::shared_ptr<const BitmapData> ShownPicture();
    bool Locked() const;
    void UpdateButton();
    void StepSlide();

    std::vector<Item> m_items;
    std::string_view m_kind;
    std::shared_ptr<CButtonImage> m_buy, m_select;
    int m_shown = 0, m_selected = 0;
    int m_pendingSteps = 0;
    int m_direction = 0; ///< Of the slide: 1 down, -1 up, 0 at rest.
    bool m_listening = false, m_overButton = false;
};

} // namespace brisq
