// Every screen and pop-up, at the window sizes that draw the layout unscaled and on the stages of three large windows,
// measured for what a player would see as a fault: something cut off at the window's edge, a label that leaves or
// touches its plate, texts on top of each other, a control that something hides, a row of buttons that do not line
// up, a text crowding a button beside it, stage that nothing covers, and a text drawn smaller than in the default
// window where it has room to be drawn at that size.

#include "Main.h"
#include "platform/Stage.h"
#include "support/Client.h"
#include "support/Controllers.h"
#include "support/Inventory.h"
#include "support/Peer.h"
#include "support/PopUps.h"
#include "velmo/comms/wire/GameMessages.h"
#include "velmo/display/cueChanger/CCueChangerEx.h"
#include "velmo/display/cueChanger/CShop.h"
#include "velmo/display/dialogs/CFoulDlg.h"
#include "velmo/display/dialogs/CFoulMissDlg.h"
#include "velmo/display/dialogs/CNoticeDlg.h"
#include "velmo/display/iM/CIMCtrl.h"
#include "velmo/display/table/Ball.h"
#include "velmo/display/table/Console.h"
#include "velmo/display/widgets/CButtonRender.h"
#include "velmo/general/CCommonCtrl.h"
#include "velmo/general/CConnectBanner.h"
#include "velmo/general/CGameCtrl.h"
#include "velmo/general/CGameSearch.h"
#include "velmo/general/CTableCtrl.h"
#include "velmo/gui/CChatField.h"
#include "velmo/physics/Table.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <numeric>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace brisq::test {
namespace {

struct Size {
    int width, height;
};

/// Windows, in their own pixels. From 2560 x 1440 on they are larger than the default on both sides and draw their
/// stages at one scale; those are what is measured. Those wider than 16:9 or narrower than 3:4 draw a stage of the
/// nearest of those shapes.
constexpr Size SIZES[] = {{768, 600},   {800, 600},   {1024, 600},  {1100, 700},  {1280, 720},
                          {1366, 768},  {800, 1000},  {768, 1024},  {1200, 800},  {2560, 1440},
                          {2560, 1080}, {3440, 1440}, {5120, 1440}, {1440, 2560}, {1080, 1920}};

/// The windows measured for proportion as well: each shape beyond the stage's, one just smaller than the default,
/// and the smallest window.
constexpr Size PROPORTIONED[] = {{2560, 1080}, {3440, 1440}, {5120, 1440}, {1440, 2560},
                                 {1080, 1920}, {1100, 700},  {768, 600}};

std::string SizeName(const Size& size) {
    return fmt::format("{}x{}", size.width, size.height);
}

/// The window's size, and the stage's where it differs: what the measures are in.
std::string WhereName(const Size& size) {
    const Stage& stage = Stage::Current();
    if (stage.StageWidth() == size.width && stage.StageHeight() == size.height)
        return SizeName(size);
    return fmt::format("{} (stage {}x{})", SizeName(size), stage.StageWidth(), stage.StageHeight());
}

std::string Text(const Rect& r) {
    return fmt::format("({:.1f}, {:.1f}) {:.1f} x {:.1f}", r.x, r.y, r.width, r.height);
}

Rect Overlap(const Rect& a, const Rect& b) {
    const double left = std::max(a.x, b.x), top = std::max(a.y, b.y);
    return {left, top, std::min(a.Right(), b.Right()) - left, std::min(a.Bottom(), b.Bottom()) - top};
}

bool IsText(const Drawn& d) {
    return d.kind == Drawn::Kind::TEXT || d.kind == Drawn::Kind::ENGINE_TEXT;
}

/// What a player would call it: its text, its tile's image, or the class that draws it.
std::string NameOf(const Drawn& d) {
    if (IsText(d))
        return fmt::format("\"{}\"", d.text);
    if (d.kind == Drawn::Kind::TILE)
        return d.path.substr(d.path.find('/') + 1);
    // The last part of the path that is not a plain container, without its index.
    std::string name = d.path.substr(d.path.rfind('/') + 1);
    for (size_t end = d.path.size(); end != std::string::npos && end > 0;) {
        const size_t begin = d.path.rfind('/', end - 1);
        std::string part = d.path.substr(begin + 1, end - begin - 1);
        if (!part.starts_with("Sprite#") && !part.starts_with("Bitmap#") && !part.starts_with("Label#")) {
            name = part;
            break;
        }
        end = begin;
    }
    if (const size_t hash = name.find('#'); hash != std::string::npos)
        name.erase(hash, name.find('[') == std::string::npos ? std::string::npos : name.find('[') - hash);
    return d.kind == Drawn::Kind::BITMAP ? name + " picture" : name;
}

/// What is seen of it: a text's letters, or the thing's own area.
Rect SeenOf(const Drawn& d) {
    const Rect area = IsText(d) && !d.ink.Empty() ? d.ink : d.bounds;
    return d.clip ? Overlap(area, *d.clip) : area;
}

/// The stage's own area, in the stage's pixels.
Rect StageArea() {
    return {0, 0, double(Stage::Current().StageWidth()), double(Stage::Current().StageHeight())};
}

struct Finding {
    std::string rule, what;
};

/// The plate or box that a label lies on: of the things drawn beneath the middle of its letters, the one that shares
/// the most owners with it, and of those the last drawn. Engine texts lie on engine tiles.
const Drawn* PlateOf(const std::vector<Drawn>& drawn, size_t label) {
    const Drawn& text = drawn[label];
    const Point middle = Client::Centre(text.ink);
    const Drawn* plate = nullptr;
    size_t plateShares = 0;
    for (size_t i = 0; i < label; ++i) {
        const Drawn& d = drawn[i];
        if (IsText(d) || (d.handle == nullptr) != (text.handle == nullptr) || !d.Visible().Contains(middle.x, middle.y))
            continue;
        const size_t shares = std::ranges::mismatch(d.owners, text.owners).in1 - d.owners.begin();
        if (!plate || shares >= plateShares)
            plate = &d, plateShares = shares;
    }
    return plate;
}

/// The labelled controls: the plates of the texts that lie on something that takes presses, or that take them.
std::vector<const Drawn*> ButtonPlates(const std::vector<Drawn>& drawn) {
    std::vector<const Drawn*> plates;
    for (size_t i = 0; i < drawn.size(); ++i)
        if (IsText(drawn[i]) && !drawn[i].ink.Empty())
            if (const Drawn* plate = PlateOf(drawn, i);
                plate && plate->pressable && std::ranges::find(plates, plate) == plates.end())
                plates.push_back(plate);
    return plates;
}

/// A letter without the rim of a pixel that outlines it: rims that touch leave the letters apart.
Rect Body(const Rect& letter) {
    return letter.Inflated(-1, -1);
}

/// Where a letter of one lies on a letter of the other, by more than a sliver.
std::optional<Rect> LettersOverlap(const Drawn& a, const Drawn& b) {
    constexpr double SLIVER = 0.5;
    for (const Rect& x : a.letters)
        for (const Rect& y : b.letters) {
            const Rect both =
                Overlap(a.clip ? Overlap(Body(x), *a.clip) : Body(x), b.clip ? Overlap(Body(y), *b.clip) : Body(y));
            if (both.width > SLIVER && both.height > SLIVER)
                return both;
        }
    return std::nullopt;
}

/// Whether something drawn between the two, other than a text, paints over the middle of this area.
bool HiddenBetween(const std::vector<Drawn>& drawn, size_t below, size_t above, const Rect& area) {
    const Point middle = Client::Centre(area);
    for (size_t k = below + 1; k < above; ++k)
        if (!IsText(drawn[k]) && drawn[k].Shows(middle))
            return true;
    return false;
}

/// The holes of the table's pockets where its picture is drawn, each as its radius and centre: as wide as a ball
/// that drops at the edge of the hole.
std::vector<std::pair<double, Point>> PocketsOnScreen(const std::vector<Drawn>& drawn) {
    std::vector<std::pair<double, Point>> holes;
    const auto table =
        std::ranges::find_if(drawn, [](const Drawn& d) { return d.path.ends_with("/table1699x900.png"); });
    if (table == drawn.end())
        return holes;
    const Rect& picture = table->bounds;
    const double scale = picture.width / physics::TABLE_WIDTH;
    for (const physics::Pocket& pocket : physics::POCKETS)
        holes.push_back({(pocket.m_radius + physics::BALL_RADIUS) * scale,
                         {picture.x + pocket.m_pos.x * scale,
                          picture.y + pocket.m_pos.y * picture.height / physics::TABLE_HEIGHT}});
    return holes;
}

/// Whether it paints some of this area, tried at points a pixel or more apart; a text by its letters' bodies.
bool ShowsWithin(const Drawn& d, const Rect& area) {
    if (IsText(d))
        return std::ranges::any_of(d.letters, [&](const Rect& letter) {
            const Rect both = Overlap(Body(letter), d.clip ? Overlap(area, *d.clip) : area);
            return both.width >= 1 && both.height >= 1;
        });
    const int across = std::clamp(static_cast<int>(area.width), 1, 12),
              down = std::clamp(static_cast<int>(area.height), 1, 12);
    for (int i = 0; i < across; ++i)
        for (int j = 0; j < down; ++j)
            if (d.Shows({area.x + (i + 0.5) * area.width / across, area.y + (j + 0.5) * area.height / down}))
                return true;
    return false;
}

/// Where a pop-up begins in the drawing order: at its backdrop, the last thing within its area that fills most of
/// it, or else with the earliest of the things drawn last that lie within its area. The end if there is none.
size_t PopUpStart(const std::vector<Drawn>& drawn, const std::optional<Rect>& popUp) {
    if (!popUp)
        return drawn.size();
    const Rect area = popUp->Inflated(1, 1);
    const auto within = [&](const Rect& seen) {
        return seen.x >= area.x && seen.Right() <= area.Right() && seen.y >= area.y && seen.Bottom() <= area.Bottom();
    };
    for (size_t k = drawn.size(); k-- > 0;) {
        const Rect seen = drawn[k].Visible();
        if (within(seen) && seen.width * seen.height >= popUp->width * popUp->height / 2)
            return k;
    }
    size_t start = drawn.size();
    for (size_t k = drawn.size(); k-- > 0;) {
        const Rect seen = drawn[k].Visible();
        if (!seen.Intersects(area))
            continue;
        if (!within(seen))
            break;
        start = k;
    }
    return start;
}

std::vector<Finding> Check(const std::vector<Drawn>& drawn, const std::optional<Rect>& popUp) {
    std::vector<Finding> findings;
    // A plate is named by its label as well.
    std::map<const Drawn*, std::string> labels;
    for (size_t i = 0; i < drawn.size(); ++i)
        if (IsText(drawn[i]) && !drawn[i].ink.Empty())
            if (const Drawn* plate = PlateOf(drawn, i); plate && !labels.contains(plate))
                labels[plate] = NameOf(drawn[i]);
    const auto nameOf = [&](const Drawn& d) {
        const auto label = labels.find(&d);
        return label == labels.end() ? NameOf(d) : NameOf(d) + " " + label->second;
    };
    const Rect stage = StageArea();
    constexpr double SLACK = 0.5; // Of a pixel, for edges that fall between pixels.

    // 1. Partly outside the stage.
    for (const Drawn& d : drawn) {
        const Rect seen = SeenOf(d);
        if (!seen.Intersects(stage))
            continue;
        if (seen.x < -SLACK || seen.y < -SLACK || seen.Right() > stage.Right() + SLACK ||
            seen.Bottom() > stage.Bottom() + SLACK)
            findings.push_back({"outside", fmt::format("{} at {}", NameOf(d), Text(seen))});
    }

    // 2. A label's letters leave its plate or come within a pixel of its edge, or its own box cuts them.
    for (size_t i = 0; i < drawn.size(); ++i) {
        const Drawn& text = drawn[i];
        if (!IsText(text) || text.ink.Empty())
            continue;
        const Rect& ink = text.ink;
        if (text.kind == Drawn::Kind::TEXT &&
            (ink.x < text.bounds.x - SLACK || ink.Right() > text.bounds.Right() + SLACK ||
             ink.y < text.bounds.y - SLACK || ink.Bottom() > text.bounds.Bottom() + SLACK))
            findings.push_back(
                {"label", fmt::format("{} letters {} cut by its box {}", NameOf(text), Text(ink), Text(text.bounds))});
        // A list's window cuts its rows and their labels alike.
        const Rect seen = SeenOf(text);
        const Drawn* plate = PlateOf(drawn, i);
        if (!plate || seen.Empty())
            continue;
        const Rect p = plate->bounds;
        const double room =
            std::min({seen.x - p.x, p.Right() - seen.Right(), seen.y - p.y, p.Bottom() - seen.Bottom()});
        if (room < 1)
            findings.push_back({"label", fmt::format("{} letters {} {} {} {}", NameOf(text), Text(seen),
                                                     room < 0 ? "leave" : "touch", nameOf(*plate), Text(p))});
    }

    // 3. Texts whose letters overlap, where nothing drawn between them hides the lower.
    for (size_t i = 0; i < drawn.size(); ++i)
        for (size_t j = i + 1; j < drawn.size(); ++j) {
            if (!IsText(drawn[i]) || !IsText(drawn[j]) || !SeenOf(drawn[i]).Intersects(SeenOf(drawn[j])))
                continue;
            const std::optional<Rect> both = LettersOverlap(drawn[i], drawn[j]);
            if (!both || HiddenBetween(drawn, i, j, *both))
                continue;
            findings.push_back(
                {"texts", fmt::format("{} {} and {} {}, letters on letters at {}", NameOf(drawn[i]),
                                      Text(SeenOf(drawn[i])), NameOf(drawn[j]), Text(SeenOf(drawn[j])), Text(*both))});
        }

    // 4. A control that something drawn above it covers, other than its own parts: what belongs to the same
    //    control or is drawn within it. What a pop-up covers beneath it, it covers on purpose.
    const size_t popUpFrom = PopUpStart(drawn, popUp);
    const auto inPopUp = [&](const Rect& r) {
        return popUp && popUp->Inflated(1, 1).Contains(r.x, r.y) &&
               popUp->Inflated(1, 1).Contains(r.Right(), r.Bottom());
    };
    for (size_t i = 0; i < drawn.size(); ++i) {
        const Drawn& control = drawn[i];
        if (!control.pressable)
            continue;
        const Rect area = control.Visible();
        for (size_t j = i + 1; j < drawn.size(); ++j) {
            const Drawn& above = drawn[j];
            const Rect seen = SeenOf(above);
            const Rect both = Overlap(area, seen);
            if (!(both.width >= 1 && both.height >= 1))
                continue;
            const bool within = seen.x >= area.x - SLACK && seen.Right() <= area.Right() + SLACK &&
                                seen.y >= area.y - SLACK && seen.Bottom() <= area.Bottom() + SLACK;
            const bool sameControl =
                control.control && (above.control == control.control || IsPartOf(above, control.control));
            if (within || sameControl || (i < popUpFrom && inPopUp(seen)) || !ShowsWithin(above, both))
                continue;
            findings.push_back(
                {"covered", fmt::format("{} {} under {} {}", nameOf(control), Text(area), nameOf(above), Text(both))});
        }
    }

    // The pockets lie in the table's picture, beneath the buttons, but a button over a pocket hides the hole that
    // the balls drop into, and the hole crowds the button's label. So does an icon that takes presses, such as the
    // cross that leaves the table: the engine's pictures that take them, other than the table's own.
    const std::vector<const Drawn*> plates = ButtonPlates(drawn);
    std::vector<const Drawn*> controls = plates;
    for (const Drawn& d : drawn)
        if (d.kind == Drawn::Kind::TILE && d.pressable && !d.path.ends_with("/table1699x900.png") &&
            std::ranges::find(controls, &d) == controls.end())
            controls.push_back(&d);
    for (const auto& [pocket, hole] : PocketsOnScreen(drawn))
        for (const Drawn* plate : controls) {
            if (static_cast<size_t>(plate - drawn.data()) >= popUpFrom)
                continue; // A pop-up's own buttons lie over the table as a whole.
            const Rect area = plate->Visible();
            const double nearestX = std::clamp(hole.x, area.x, area.Right());
            const double nearestY = std::clamp(hole.y, area.y, area.Bottom());
            if (std::hypot(hole.x - nearestX, hole.y - nearestY) < pocket - 1)
                findings.push_back({"covered", fmt::format("{} {} under the pocket at ({:.1f}, {:.1f}), {:.1f} across",
                                                           nameOf(*plate), Text(area), hole.x, hole.y, 2 * pocket)});
        }

    // 5. The plates of one row of buttons differ in height or top.
    std::vector<size_t> row(plates.size());
    std::iota(row.begin(), row.end(), 0);
    const auto rowOf = [&](size_t i) {
        while (row[i] != i)
            i = row[i] = row[row[i]];
        return i;
    };
    for (size_t i = 0; i < plates.size(); ++i)
        for (size_t j = i + 1; j < plates.size(); ++j) {
            const Rect a = plates[i]->Visible(), b = plates[j]->Visible();
            const double down = std::min(a.Bottom(), b.Bottom()) - std::max(a.y, b.y);
            const double gap = std::max(a.x, b.x) - std::min(a.Right(), b.Right());
            if (NameOf(*plates[i]) == NameOf(*plates[j]) && down >= 0.5 * std::min(a.height, b.height) && gap >= 0 &&
                gap <= 3 * std::max(a.height, b.height))
                row[rowOf(j)] = rowOf(i);
        }
    for (size_t i = 0; i < plates.size(); ++i) {
        if (rowOf(i) != i)
            continue;
        std::vector<const Drawn*> members;
        for (size_t j = 0; j < plates.size(); ++j)
            if (rowOf(j) == i)
                members.push_back(plates[j]);
        const auto differs = [&](const Drawn* d) {
            return std::abs(d->bounds.y - members[0]->bounds.y) > SLACK ||
                   std::abs(d->bounds.height - members[0]->bounds.height) > SLACK;
        };
        if (std::ranges::any_of(members, differs)) {
            std::string what;
            for (const Drawn* d : members)
                what += fmt::format("{}{} {}", what.empty() ? "" : ", ", nameOf(*d), Text(d->Visible()));
            findings.push_back({"row", what});
        }
    }

    // 6. A text beside a control's plate, on the plate's line, that comes closer to it than a quarter of its letters'
    //    height or reaches onto it: the two read as one.
    for (size_t i = 0; i < drawn.size(); ++i) {
        const Drawn& text = drawn[i];
        if (!IsText(text) || text.ink.Empty())
            continue;
        const Rect seen = SeenOf(text);
        const Drawn* own = PlateOf(drawn, i);
        for (const Drawn* plate : plates) {
            const Rect p = plate->Visible();
            // A label on a plate of its own keeps to its row, a text higher than the plate is not on its line, a
            // plate much higher than the text is a panel, and a pop-up and the screen beneath it are apart.
            const bool beneathPopUp = (static_cast<size_t>(plate - drawn.data()) < popUpFrom) != (i < popUpFrom) ||
                                      inPopUp(p) != inPopUp(seen);
            if (plate == own || seen.Empty() || (own && own->pressable) || seen.height > p.height ||
                p.height > 3 * seen.height || beneathPopUp)
                continue;
            const double down = std::min(seen.Bottom(), p.Bottom()) - std::max(seen.y, p.y);
            const double gap = std::max(seen.x, p.x) - std::min(seen.Right(), p.Right());
            const Point middle = Client::Centre(seen);
            if (down >= 0.5 * seen.height && !p.Contains(middle.x, middle.y) && gap < 0.25 * seen.height)
                findings.push_back({"beside", fmt::format("{} letters {} {:.1f} px beside {} {}", NameOf(text),
                                                          Text(seen), gap, nameOf(*plate), Text(p))});
        }
    }

    // 7. Stage that nothing covers, where only the window's own colour shows: tried every few pixels, and told as
    //    the area of each patch of such points.
    constexpr double STEP = 4;
    const int columns = static_cast<int>(stage.width / STEP), rows = static_cast<int>(stage.height / STEP);
    std::vector<const Drawn*> cover;
    for (const Drawn& d : drawn)
        if (!IsText(d))
            cover.push_back(&d);
    // The largest first, as they cover the most.
    std::ranges::sort(cover, std::greater(), [](const Drawn* d) { return d->Visible().width * d->Visible().height; });
    std::vector<char> bare(static_cast<size_t>(columns) * rows);
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            const Point point{(column + 0.5) * STEP, (row + 0.5) * STEP};
            bare[row * columns + column] = std::ranges::none_of(
                cover, [&](const Drawn* d) { return d->Visible().Contains(point.x, point.y) && d->Shows(point); });
        }
    for (int start = 0; start < columns * rows; ++start) {
        if (!bare[start])
            continue;
        Rect patch;
        std::vector<int> next = {start};
        bare[start] = 0;
        while (!next.empty()) {
            const int column = next.back() % columns, row = next.back() / columns;
            next.pop_back();
            patch = patch.Union({column * STEP, row * STEP, STEP, STEP});
            const auto reach = [&](int toColumn, int toRow) {
                if (toColumn >= 0 && toColumn < columns && toRow >= 0 && toRow < rows &&
                    bare[toRow * columns + toColumn])
                    bare[toRow * columns + toColumn] = 0, next.push_back(toRow * columns + toColumn);
            };
            reach(column - 1, row), reach(column + 1, row), reach(column, row - 1), reach(column, row + 1);
        }
        findings.push_back({"bare", fmt::format("nothing drawn over {}", Text(patch))});
    }
    return findings;
}

/// What is seen of each thing drawn, kept apart from the things themselves so that it outlasts them.
struct Seen {
    Rect area, visible;
    bool text;
};

std::vector<Seen> SeenAll(const std::vector<Drawn>& drawn) {
    std::vector<Seen> seen;
    seen.reserve(drawn.size());
    for (const Drawn& d : drawn)
        seen.push_back({IsText(d) && d.ink.Empty() ? Rect{} : SeenOf(d), d.Visible(), IsText(d)});
    return seen;
}

/// Where a text's letters lie, and what they may grow into: their plate (or the stage) less a pixel at its edges, and
/// a pixel's margin around the other texts and what is drawn on the plate.
struct Surroundings {
    size_t label, plateAt;
    Rect box;
    std::shared_ptr<const std::vector<Seen>> seen;

    std::vector<Rect> Others(const Rect& reach) const {
        const Rect& ink = (*seen)[label].area;
        const Point middle = Client::Centre(ink);
        std::vector<Rect> others;
        for (size_t k = 0; k < seen->size(); ++k) {
            const Seen& s = (*seen)[k];
            if (k == label || (!s.text && (k <= plateAt || s.visible.Contains(middle.x, middle.y))))
                continue;
            if (!s.area.Empty() && s.area.Intersects(reach))
                others.push_back(s.area.Inflated(1, 1));
        }
        return others;
    }
};

/// The most that a text's letters may grow is this many times their size.
constexpr double MOST_GROWTH = 3;

Surroundings SurroundingsOf(const std::vector<Drawn>& drawn, size_t label,
                            const std::shared_ptr<const std::vector<Seen>>& seen) {
    const Drawn* plate = PlateOf(drawn, label);
    return {label, plate ? static_cast<size_t>(plate - drawn.data()) : 0,
            (plate ? plate->Visible() : StageArea()).Inflated(-1, -1), seen};
}

/// How many times larger the letters could be drawn, grown over the place that they take now.
double Room(const Surroundings& around) {
    const Rect& ink = (*around.seen)[around.label].area;
    const Rect& box = around.box;
    const std::vector<Rect> others =
        around.Others(ink.Inflated((MOST_GROWTH - 1) * ink.width, (MOST_GROWTH - 1) * ink.height));
    const auto fits = [&](double grow) {
        const double width = ink.width * grow, height = ink.height * grow;
        // Where its top left corner may go.
        const double left = std::max(ink.Right() - width, box.x), right = std::min(ink.x, box.Right() - width);
        const double top = std::max(ink.Bottom() - height, box.y), bottom = std::min(ink.y, box.Bottom() - height);
        if (left > right || top > bottom)
            return false;
        std::vector<double> xs = {left, right}, ys = {top, bottom};
        for (const Rect& o : others) {
            xs.insert(xs.end(), {o.Right(), o.x - width});
            ys.insert(ys.end(), {o.Bottom(), o.y - height});
        }
        for (const double x : xs)
            for (const double y : ys) {
                if (x < left || x > right || y < top || y > bottom)
                    continue;
                const Rect place{x, y, width, height};
                if (std::ranges::none_of(others, [&](const Rect& o) {
                        return std::min(place.Right(), o.Right()) - std::max(place.x, o.x) > 1e-6 &&
                               std::min(place.Bottom(), o.Bottom()) - std::max(place.y, o.y) > 1e-6;
                    }))
                    return true;
            }
        return false;
    };
    double low = 1, high = MOST_GROWTH;
    if (!fits(low))
        return 1;
    for (int i = 0; i < 12; ++i)
        (fits((low + high) / 2) ? low : high) = (low + high) / 2;
    return low;
}

/// The texts that the player sees: on the stage, with nothing drawn above them that hides them.
std::vector<size_t> SeenTexts(const std::vector<Drawn>& drawn) {
    std::vector<size_t> seen;
    for (size_t i = 0; i < drawn.size(); ++i)
        if (IsText(drawn[i]) && !drawn[i].ink.Empty() && SeenOf(drawn[i]).Intersects(StageArea()) &&
            !HiddenBetween(drawn, i, drawn.size(), SeenOf(drawn[i])))
            seen.push_back(i);
    return seen;
}

/// A text as high as its capitals, what lies around it, and the part of the screen that draws it.
struct Sized {
    std::string text;
    double caps;
    Surroundings around;
    std::string panel;
};

/// The part of the screen that draws it: for the engine, the plate that it lies on in its layer; for the display
/// list, the nearest owner that is more than a plain sprite.
std::string PanelOf(const std::vector<Drawn>& drawn, size_t text) {
    const Drawn& d = drawn[text];
    if (d.handle)
        return fmt::format("engine[{}] on {}", d.layer, static_cast<const void*>(PlateOf(drawn, text)));
    std::string path = d.path.substr(0, d.path.rfind('/'));
    for (size_t slash; (slash = path.rfind('/')) != std::string::npos;) {
        const std::string_view part = std::string_view(path).substr(slash + 1);
        if (!part.starts_with("Sprite#") && !part.starts_with("Bitmap#") && !part.starts_with("Label#") &&
            !part.starts_with("TextField#"))
            break;
        path.erase(slash);
    }
    return path;
}

/// A finding is matched by its rule, its screen (empty for any), the window sizes (none for every size) and the parts
/// of what it says, separated by "|".
struct Match {
    const char* rule;
    const char* screen;
    std::vector<Size> sizes;
    const char* what;

    bool operator()(const Finding& finding, const std::string& screenName, const Size& at) const {
        if (finding.rule != rule || (*screen && screenName != screen))
            return false;
        if (!HoldsAt(at))
            return false;
        for (std::string_view rest = what; !rest.empty();) {
            const size_t bar = rest.find('|');
            if (finding.what.find(rest.substr(0, bar)) == std::string::npos)
                return false;
            rest = bar == std::string_view::npos ? std::string_view() : rest.substr(bar + 1);
        }
        return true;
    }

    bool HoldsAt(const Size& at) const {
        return sizes.empty() ||
               std::ranges::any_of(sizes, [&](const Size& s) { return s.width == at.width && s.height == at.height; });
    }
};

const std::vector<Size> LOW = {{768, 600}, {800, 600}, {1024, 600}};
const std::vector<Size> TALL = {{800, 1000}, {768, 1024}};

/// Faults that are found and not mended yet. A row goes when its mend lands, so that the check then holds the mend: a
/// row that no longer finds its fault, in each group it names and at each of its sizes, fails the case.
struct Known {
    Match match;
    const char* fault;
    std::vector<std::string_view> groups;

    bool Expected(std::string_view group, const Size& at) const {
        return std::ranges::find(groups, group) != groups.end() && match.HoldsAt(at);
    }
};

const std::vector<Known> KNOWN = {
    {{"covered", "", {{2560, 1080}}, "joinp1_btn.png|under \"Snooker, Bet: $0.10 - PUBLIC\""},
     "at 1.35 window pixels a stage pixel, as in 1920 x 1080, the table rows' description is painted 2 px higher "
     "and its last row of ink reaches onto the Join P1 beneath",
     {"lobby"}},
};

/// Findings that are what the game means to draw, each with its reason.
struct Accepted {
    Match match;
    const char* reason;
};

const Accepted ACCEPTED[] = {
    {{"outside", "title page", {}, "title.jpg"},
     "the title picture covers the window at its own shape, so a window of another shape cuts two of its edges"},
    {{"outside", "", {}, "scrollbartrans_bg.png at"},
     "a conversation's tab stands a pixel below the top of the bar, as tall as the bar, so its last row of pixels "
     "falls below the window"},
    {{"outside", "", {}, "cross.png at"}, "a conversation's close cross stands at its tab's top, as tall as the tab"},
    {{"outside", "profile pop-up", {}, "CListProfileDisp at"},
     "its border, drawn from (1, 1) on a panel placed by its drawn size, reaches a pixel past the box that is kept "
     "in the window"},
    {{"label", "", {}, "\"Brisq Snooker v1.9"}, "the ticker runs through its box and is cut at both ends"},
    {{"label", "", {}, "\"Lobby Select\" letters|touch"}, "the tab's label is as high as its plate at every size"},
    {{"label", "", {}, "\"Community\" letters|touch"}, "the tab's label is as high as its plate at every size"},
    {{"label", "", {}, "\"Tourney Room\" letters|touch"}, "the button's label is as high as its plate at every size"},
    {{"row", "", {}, "\"Idx\"|\"Nme\"|\"Rtn\"|\"Tbl\""}, "the chosen sort tab stands taller than the others"},
    {{"label", "", {}, "\"tbl |touch"}, "a player row's table stands at the row's top right corner"},
    {{"label", "", {}, "letters|touch table1699x900.png"},
     "the shot clock stands at the table picture's lower corner, a scale's pixel in from its side"},
    {{"label", "", {{1100, 700}, {1440, 2560}, {1080, 1920}}, "letters|leave table1699x900.png"},
     "the shot clock stands a scale's pixel in from the table picture's side, at the stage's edge, and its first "
     "figure's ink begins a fifth of a pixel before its place"},
    {{"smaller", "", {}, "\"Main Hall\""}, "the lobby's name is written at 20 times the height scale"},
    {{"smaller", "", {}, "\"Cleo\" capitals"}, "a conversation's title is written at 18 times the height scale"},
    {{"covered", "shop", {}, "under CNewFeatureSprite"}, "the \"new\" badge sits on the corner of what it marks"},
    {{"covered", "", {}, "cueballEx.png|under bih_hand.png"}, "the hand of ball in hand lies on the cue ball"},
    {{"covered", "", {}, "settings.png|under the pocket"},
     "the options icon stands 40 of the height scale in from the table's left end, on the rim of the top left pocket, "
     "where the table's layout puts it"},
    {{"covered",
      "",
      {{800, 1000}, {768, 1024}, {1440, 2560}, {1080, 1920}},
      "CLobbyProfileDisp picture|under \"Week Rating:"},
     "the touch mark on the player's own picture grows with the scale, and in a tall window the clear margin of its "
     "picture reaches under the statistics' first letters, while its pencil stays clear of them"},
    {{"covered", "match result", {}, "gamehowtoplaybtn.png|\"Click again to Set Shot\""},
     "the aiming hint follows the cue ball, wherever it lies"},
    {{"label", "match result", {}, "\"Click again to Set Shot\" letters"},
     "the aiming hint follows the cue ball, wherever it lies"},
};

/// A screen, opened from where its group starts, and left again for the next.
struct Screen {
    std::string name;
    std::function<void(Client&)> open;
    std::function<std::optional<Rect>(Client&)> popUp; ///< Where it covers the screen beneath on purpose.
    std::function<void(Client&)> close = [](Client&) {};
    int framesToOpen = 8;
};

struct Group {
    const char* name;
    std::function<void(Client&)> enter;
    std::vector<Screen> screens;
};

constexpr int TABLE = 2;

std::vector<Screen> PopUpScreens(bool atTable) {
    std::vector<Screen> screens;
    for (const PopUp& popUp : PopUps())
        if (popUp.atTable == atTable)
            screens.push_back({popUp.name, popUp.open,
                               [&popUp](Client&) {
                                   // Invitations stack, each over the one before: together they are the pop-up.
                                   std::optional<Rect> area = popUp.area();
                                   for (const auto& invitation : Common().inviteDlg)
                                       if (const auto shown = Shown(invitation.get()); shown && area)
                                           area = area->Union(*shown);
                                   // A prize chest opens in a picture larger than the chest.
                                   for (const Drawn& d : TakeInventory())
                                       if (area && d.path.find("/Award#") != std::string::npos)
                                           area = area->Union(d.Visible());
                                   return area;
                               },
                               [&popUp](Client& client) {
                                   std::optional<Rect> close = popUp.close();
                                   if (!close && std::string(popUp.name) == "exit")
                                       close = client.FindText("No", popUp.area().value_or(Rect{}));
                                   if (close)
                                       client.Click(Client::Centre(*close));
                                   client.Step(popUp.framesToClose);
                                   for (int slot = 0; slot < std::ssize(Common().inviteDlg); ++slot)
                                       Common().DestroyInviteDlg(slot);
                               },
                               popUp.framesToOpen});
    return screens;
}

/// The cue ball moved to a cushion, out of hand, where the arrow that points at it stands by the table's edge.
Screen CueBallAt(const char* name, CVector place) {
    const auto held = std::make_shared<std::pair<CVector, bool>>();
    return {name,
            [=](Client&) {
                Console& table = *Game().console;
                *held = {table.balls[0]->m_P, table.bBallInHand};
                table.balls[0]->m_P = place;
                table.balls[0]->bForceDraw = true;
                table.bBallInHand = false;
            },
            {},
            [=](Client&) {
                Console& table = *Game().console;
                std::tie(table.balls[0]->m_P, table.bBallInHand) = *held;
                table.balls[0]->bForceDraw = true;
            }};
}

wire::GameOver Result(int racksP1, int raceTo) {
    wire::GameOver result{.tableIdx = TABLE, .winnerSeatIdx = 0, .racksP1 = racksP1, .racksP2 = 0, .raceTo = raceTo};
    return result;
}

std::vector<Screen> MatchScreens() {
    std::vector<Screen> screens = {
        {"seated before the start", [](Client&) {}},
        {"started match",
         [](Client& client) {
             client.ClickTile("gamestartbtn.png");
             client.Settle();
         }},
        {"after a shot",
         [](Client&) { Game().ShowUndoButton(true); },
         {},
         [](Client&) { Game().ShowUndoButton(false); }},
        {"foul", [](Client&) { Common().CreateFoulDlg(); }, [](Client&) { return Shown(Common().foulDlg.get()); },
         [](Client&) { Common().DestroyFoulDlg(); }},
        {"foul and a miss", [](Client&) { Common().CreateFoulMissDlg(); },
         [](Client&) { return Shown(Common().foulMissDlg.get()); }, [](Client&) { Common().DestroyFoulMissDlg(); }},
    };
    for (Screen& popUp : PopUpScreens(true))
        screens.push_back(std::move(popUp));
    screens.push_back({"frame result", [](Client& c) { c.Receive(Result(1, 3)); }, {}, {}, 20});
    screens.push_back({"match result", [](Client& c) { c.Receive(Result(1, 1)); }, {}, {}, 20});
    return screens;
}

const std::vector<Group>& Groups() {
    static const std::vector<Group> groups = {
        {"title", [](Client&) {}, {{"title page", [](Client&) {}}}},
        {"lobby",
         [](Client& client) {
             client.LogIn();
             client.AddPeer("Alice");
             client.AddPeer("Bob");
         },
         [] {
             std::vector<Screen> screens = {
                 {"table and player lists", [](Client&) {}},
                 {"find-match banner",
                  [](Client& client) {
                      Common().gameSearch->StartSearch();
                      client.RunUntil([&] { return client.FindText("Finding Game...").has_value(); }, 200);
                  },
                  {},
                  [](Client& client) {
                      Common().gameSearch->StopSearch();
                      client.Step(70);
                  }},
                 {"connection banner", [](Client&) { Common().UpdateConnectStatus("Connecting to Lobby"); },
                  [](Client&) {
                      // The veil over the lists, the largest of the chat's backgrounds.
                      std::optional<Rect> veil;
                      for (const Drawn& d : TakeInventory())
                          if (d.path.ends_with("/chatbg.png") && (!veil || d.bounds.width > veil->width))
                              veil = d.bounds;
                      return veil;
                  },
                  [](Client&) { Common().DestroyConnectStatus(); }},
             };
             for (Screen& popUp : PopUpScreens(false))
                 screens.push_back(std::move(popUp));
             return screens;
         }()},
        {"practice",
         [](Client& client) {
             client.LogIn();
             client.Practise();
         },
         {{"practice", [](Client&) {}},
          {"practice after a shot",
           [](Client&) { Game().ShowUndoButton(true); },
           {},
           [](Client&) { Game().ShowUndoButton(false); }},
          CueBallAt("cue ball on the right cushion", {physics::BED_RIGHT - physics::BALL_RADIUS, physics::CENTRE_Y}),
          CueBallAt("cue ball on the top cushion", {physics::BAULK_X, physics::BED_TOP + physics::BALL_RADIUS})}},
        {"waiting",
         [](Client& client) {
             client.LogIn();
             client.AddPeer("Alice").Join(TABLE, -1);
             client.JoinTable(TABLE, 0);
         },
         {{"waiting at a table", [](Client&) {}},
          {"find-match banner at a table",
           [](Client& client) {
               client.ClickTile("findmatchbtn.png");
               client.RunUntil([&] { return client.FindText("Finding Game...").has_value(); }, 200);
           }}}},
        {"seated",
         [](Client& client) {
             client.LogIn();
             Peer& ann = client.AddPeer("Ann");
             client.AddPeer("Alice").Join(TABLE, -1);
             client.JoinTable(TABLE, 0);
             ann.Join(TABLE, 1);
             client.Settle();
             ann.Send(wire::StartRequest{TABLE, 1});
             client.Settle();
         },
         MatchScreens()},
        {"watching",
         [](Client& client) {
             client.LogIn();
             Peer& ann = client.AddPeer("Ann");
             Peer& bob = client.AddPeer("Bob");
             ann.Join(TABLE, 0);
             bob.Join(TABLE, 1);
             client.Settle();
             ann.Send(wire::StartRequest{TABLE, 0});
             bob.Send(wire::StartRequest{TABLE, 1});
             client.JoinTable(TABLE, -1);
         },
         {{"watching a match", [](Client&) {}},
          {"frame result", [](Client& c) { c.Receive(Result(1, 3)); }, {}, {}, 20}}},
    };
    return groups;
}

constexpr Size DEFAULT = {1200, 800};

/// 8. Texts drawn smaller than the same texts on the same screen in the default window, where they would have room
///    at that size. The window is made the default's for the while, and given its size back.
std::vector<Finding> Smaller(Client& client, const Size& size, const std::vector<Sized>& texts) {
    constexpr int FRAMES = 8;
    client.Resize(DEFAULT.width, DEFAULT.height);
    client.Step(FRAMES);
    const std::vector<Drawn> drawn = TakeInventory();
    std::map<std::string, double> full;
    for (const size_t i : SeenTexts(drawn))
        if (const auto& caps = drawn[i].capHeight;
            caps && (!full.contains(drawn[i].text) || *caps < full[drawn[i].text]))
            full[drawn[i].text] = *caps;
    client.Resize(size.width, size.height);
    client.Step(FRAMES);
    // A part of the screen drawn smaller as a whole keeps its proportions: a text is smaller where it is drawn smaller
    // than most of the texts of its part.
    std::map<std::string, std::vector<double>> shares;
    for (const Sized& text : texts)
        if (const auto at = full.find(text.text); at != full.end())
            shares[text.panel].push_back(text.caps / at->second);
    std::vector<Finding> findings;
    constexpr double SMALLER = 0.9; // Of the share that most keep, below which a text reads as drawn smaller.
    for (const Sized& text : texts) {
        const auto at = full.find(text.text);
        if (at == full.end())
            continue;
        std::vector<double>& kept = shares[text.panel];
        std::ranges::nth_element(kept, kept.begin() + kept.size() / 2);
        if (text.caps >= SMALLER * std::min(1.0, kept[kept.size() / 2]) * at->second)
            continue;
        if (const double most = text.caps * Room(text.around); most >= at->second)
            findings.push_back(
                {"smaller", fmt::format("\"{}\" capitals {:.1f} px, {:.1f} at {}x{}, room for {:.1f}", text.text,
                                        text.caps, at->second, DEFAULT.width, DEFAULT.height, most)});
    }
    return findings;
}

/// The window that draws the stage's shape at the default's size: 800 high for a stage wider than the default's, else
/// 1200 wide. A screen is in proportion where it draws as there, at the one scale between the two.
Size ReferenceFor() {
    const Stage& stage = Stage::Current();
    const double shape = double(stage.StageWidth()) / stage.StageHeight();
    const double defaultShape = double(DEFAULT.width) / DEFAULT.height;
    if (shape >= defaultShape)
        return {static_cast<int>(std::lround(DEFAULT.height * shape)), DEFAULT.height};
    return {DEFAULT.width, static_cast<int>(std::lround(DEFAULT.width / shape))};
}

/// What the proportion rule compares: each text's capitals, each labelled control's plate by its label, and the chat
/// lines that the lobby shows.
struct Measures {
    std::map<std::string, double> capitals;
    std::map<std::string, Rect> plates;
    std::optional<int> chatLines;
};

/// What lies beneath a pop-up, which covers it on purpose, is left out.
Measures MeasuresOf(const std::vector<Drawn>& drawn, const std::optional<Rect>& popUp) {
    const size_t popUpFrom = PopUpStart(drawn, popUp);
    const auto beneath = [&](size_t i) { return i < popUpFrom && popUp && SeenOf(drawn[i]).Intersects(*popUp); };
    Measures measures;
    for (const size_t i : SeenTexts(drawn))
        if (const auto& caps = drawn[i].capHeight;
            caps && !beneath(i) &&
            (!measures.capitals.contains(drawn[i].text) || *caps < measures.capitals[drawn[i].text]))
            measures.capitals[drawn[i].text] = *caps;
    for (size_t i = 0; i < drawn.size(); ++i)
        if (IsText(drawn[i]) && !drawn[i].ink.Empty() && !beneath(i) &&
            !HiddenBetween(drawn, i, drawn.size(), SeenOf(drawn[i])))
            if (const Drawn* plate = PlateOf(drawn, i); plate && plate->pressable)
                measures.plates.try_emplace(NameOf(drawn[i]), plate->Visible());
    if (Main::commonCtrl && Main::commonCtrl->InLobby() && !Main::titlePage && Main::commonCtrl->chatEdit)
        measures.chatLines = Main::commonCtrl->chatEdit->VisibleLines();
    return measures;
}

/// 9. Proportion: against the same screen in the reference window, after the one scale between the two, no text's
///    capitals and no control's plate more than 15% larger or smaller, and the lobby showing at least the chat lines
///    that it shows there. It holds where the stage is the reference's drawn larger, or cut to the range of shapes; a
///    window of a shape within the range that is smaller than its reference lays its screens out for its size, with
///    letters that keep theirs, and is held to the other rules only. The worst figure is printed.
std::vector<Finding> OutOfProportion(Client& client, const Size& size, const Screen& screen) {
    constexpr int FRAMES = 8;
    constexpr double MOST = 1.15, LEAST = 0.85;
    const Size reference = ReferenceFor();
    const Stage& stage = Stage::Current();
    const double scale = double(stage.StageWidth()) / reference.width; // Stage pixels to the reference's.
    // A window whose stage has its own shape and is smaller than the reference lays its screens out for its size.
    const bool cut = stage.StageWidth() * size.height != stage.StageHeight() * size.width;
    const bool held = scale >= 1 || cut;
    client.Resize(reference.width, reference.height);
    client.Step(FRAMES);
    const Measures there = MeasuresOf(TakeInventory(), screen.popUp ? screen.popUp(client) : std::nullopt);
    // Both are measured after a resize, so that what a resize does to a screen, which the live resize test holds to
    // a fresh window's, counts on neither side.
    client.Resize(size.width, size.height);
    client.Step(FRAMES);
    const Measures here = MeasuresOf(TakeInventory(), screen.popUp ? screen.popUp(client) : std::nullopt);

    std::vector<Finding> findings;
    std::optional<double> worst;
    std::string worstWhat = "nothing to compare";
    const auto compare = [&](const std::string& what, double ratio) {
        if (!worst || std::abs(std::log(ratio)) > std::abs(std::log(*worst)))
            worst = ratio, worstWhat = what;
        if (held && (ratio > MOST || ratio < LEAST))
            findings.push_back({"proportion", fmt::format("{} {:.2f} times its size at {}x{}", what, ratio,
                                                          reference.width, reference.height)});
    };
    for (const auto& [text, caps] : here.capitals)
        if (const auto at = there.capitals.find(text); at != there.capitals.end())
            compare(fmt::format("\"{}\" capitals", text), caps / scale / at->second);
    for (const auto& [label, plate] : here.plates)
        if (const auto at = there.plates.find(label); at != there.plates.end()) {
            compare(fmt::format("plate of {} wide", label), plate.width / scale / at->second.width);
            compare(fmt::format("plate of {} high", label), plate.height / scale / at->second.height);
        }
    if (held && scale >= 1 && here.chatLines && there.chatLines && *here.chatLines < *there.chatLines)
        findings.push_back({"proportion", fmt::format("{} chat lines, {} at {}x{}", *here.chatLines, *there.chatLines,
                                                      reference.width, reference.height)});
    const std::string lines = here.chatLines ? fmt::format("; {} chat lines", *here.chatLines) : "";
    std::printf("proportion: %s at %s against %dx%d: worst %s, %.3f times%s%s\n", screen.name.c_str(),
                WhereName(size).c_str(), reference.width, reference.height, worstWhat.c_str(), worst.value_or(1),
                lines.c_str(), held ? "" : " (laid out for its size, not held)");
    return findings;
}

/// Whether a press at `point` would be kept from the engine-drawn controls beneath the pop-ups, as the controllers
/// judge it with the pointer there: over a panel that shields the pointer, a conversation, the cue chooser, the match
/// search's banner, the connection banner or the open shop sheet.
bool PopUpTakesThePointer(Client& client, Point point) {
    client.MoveTo(point);
    client.Step();
    CCommonCtrl& common = *Main::commonCtrl;
    const bool atTable = !common.InLobby();
    const CShop* shop = atTable ? Main::gameCtrl->shopDlg.get() : nullptr;
    const CConnectBanner* banner = common.ConnectBanner();
    return Main::mouseOverSpriteLayer != -1 || common.imCtrl->OverIM() || common.gameSearch->Covers(point.x, point.y) ||
           (banner && banner->Covers(point.x, point.y)) ||
           (atTable && Main::gameCtrl->cueChangerEx->Covers(point.x, point.y)) ||
           (shop && shop->bShow && shop->_bMouseOver);
}

/// 6. An engine-drawn control of an older layer that a press reaches through the pop-up drawn over it, of the display
///    list or of the engine: the pop-up shows at the middle of what it covers of the control, and the pointer there is
///    not kept from the engine.
std::vector<Finding> ReachableThrough(Client& client, const std::vector<Drawn>& drawn,
                                      const std::optional<Rect>& popUp) {
    std::vector<Finding> findings;
    const size_t popUpFrom = PopUpStart(drawn, popUp);
    if (popUpFrom == drawn.size())
        return findings;
    for (size_t i = 0; i < popUpFrom; ++i) {
        const Drawn& control = drawn[i];
        if (!control.pressable || control.layer < 0)
            continue;
        const Rect both = Overlap(control.Visible(), *popUp);
        if (!(both.width >= 1 && both.height >= 1))
            continue;
        const Point middle{both.x + both.width / 2, both.y + both.height / 2};
        // A picture's clear pixels, which show what lies beneath, let the press through as well.
        const bool shown =
            std::any_of(drawn.begin() + static_cast<std::ptrdiff_t>(popUpFrom), drawn.end(),
                        [&](const Drawn& part) { return part.kind != Drawn::Kind::BITMAP && part.Shows(middle); });
        // The SHOP button closes the sheet that it lies under.
        const auto& shop = Main::commonCtrl->InLobby() ? nullptr : Main::gameCtrl->shopButton.get();
        if (!shown || (shop && Rect{shop->x, shop->y, shop->width, shop->height}.Contains(middle.x, middle.y)) ||
            PopUpTakesThePointer(client, middle))
            continue;
        findings.push_back({"covered", fmt::format("{} {} reachable through the pop-up at ({:.1f}, {:.1f})",
                                                   control.Describe(), Text(control.Visible()), middle.x, middle.y)});
    }
    client.MoveTo({1, 1});
    client.Step();
    return findings;
}

struct Case {
    size_t group;
    Size size;
};

class Layout : public testing::TestWithParam<Case> {};

TEST_P(Layout, NothingIsCutOffCoveredOrOutOfLine) {
    const Case param = GetParam();
    const Size size = param.size;
    const Group& group = Groups()[param.group];
    Client client({.width = size.width, .height = size.height});
    group.enter(client);
    std::vector<bool> found(std::size(KNOWN));
    for (const Screen& screen : group.screens) {
        SCOPED_TRACE(screen.name);
        screen.open(client);
        client.Step(screen.framesToOpen);
        const std::vector<Drawn> drawn = TakeInventory();
        client.Capture(fmt::format("layout-{}-{}-{}", group.name, screen.name, SizeName(size)));

        const std::optional<Rect> popUp = screen.popUp ? screen.popUp(client) : std::nullopt;
        std::vector<Finding> findings = Check(drawn, popUp);
        if (popUp)
            for (Finding& finding : ReachableThrough(client, drawn, popUp))
                findings.push_back(std::move(finding));

        // The smallest capitals that the player sees, for the notes on small windows: of the texts on the stage
        // that nothing drawn above them hides.
        std::optional<double> least;
        std::string smallest;
        for (size_t i = 0; i < drawn.size(); ++i) {
            const Drawn& d = drawn[i];
            if (d.capHeight && SeenOf(d).Intersects(StageArea()) && !HiddenBetween(drawn, i, drawn.size(), SeenOf(d)) &&
                (!least || *d.capHeight < *least))
                least = d.capHeight, smallest = d.text.substr(0, d.text.find_first_of("\r\n"));
        }
        if (least)
            std::printf("smallest capitals: %s at %s: %.1f px, \"%s\"\n", screen.name.c_str(), WhereName(size).c_str(),
                        *least, smallest.c_str());

        // The window is resized for these, after which what `drawn` points to may be gone: what they need of it
        // is taken first.
        const bool proportioned = std::ranges::any_of(
            PROPORTIONED, [&](const Size& s) { return s.width == size.width && s.height == size.height; });
        const bool notDefault = StageArea().width != DEFAULT.width || StageArea().height != DEFAULT.height;
        std::vector<Sized> texts;
        if (notDefault) {
            const auto seen = std::make_shared<const std::vector<Seen>>(SeenAll(drawn));
            for (const size_t i : SeenTexts(drawn))
                if (const auto& caps = drawn[i].capHeight)
                    texts.push_back({drawn[i].text, *caps, SurroundingsOf(drawn, i, seen), PanelOf(drawn, i)});
        }
        if (proportioned)
            for (Finding& finding : OutOfProportion(client, size, screen))
                findings.push_back(std::move(finding));
        if (notDefault)
            for (Finding& finding : Smaller(client, size, texts))
                findings.push_back(std::move(finding));
        for (const Finding& finding : findings) {
            const auto known = [&](const Known& k) { return k.match(finding, screen.name, size); };
            for (size_t k = 0; k < std::size(KNOWN); ++k)
                found[k] = found[k] || known(KNOWN[k]);
            const auto accepted = [&](const Accepted& a) { return a.match(finding, screen.name, size); };
            if (std::ranges::none_of(KNOWN, known) && std::ranges::none_of(ACCEPTED, accepted))
                ADD_FAILURE() << screen.name << " at " << WhereName(size) << ": " << finding.rule << ": "
                              << finding.what;
        }
        if (screen.close)
            screen.close(client);
    }
    for (size_t k = 0; k < std::size(KNOWN); ++k)
        if (KNOWN[k].Expected(group.name, size) && !found[k])
            ADD_FAILURE() << "no longer found at " << WhereName(size) << ", so its row can go: " << KNOWN[k].fault;
}

std::vector<Case> Cases() {
    std::vector<Case> cases;
    for (size_t group = 0; group < Groups().size(); ++group)
        for (const Size& size : SIZES)
            cases.push_back({group, size});
    return cases;
}

std::string CaseName(const testing::TestParamInfo<Case>& info) {
    std::string name = Groups()[info.param.group].name;
    std::ranges::replace(name, ' ', '_');
    return name + "_" + SizeName(info.param.size);
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, Layout, testing::ValuesIn(Cases()), CaseName);

} // namespace
} // namespace brisq::test
