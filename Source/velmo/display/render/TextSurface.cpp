#include "velmo/display/render/TextSurface.h"

#include "platform/TextLine.h"
#include "velmo/display/render/TextStyle.h"
#include "velmo/display/render/TextureLayout.h"
#include "velmo/util/Numbers.h"
#include "velmo/util/Utf8.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace brisq {

namespace {

struct SlotType {
    int width, count;
};
constexpr SlotType SLOT_TYPES[] = {{170, 300}, {256, 80}, {1024, 30}};
static_assert(std::ranges::is_sorted(SLOT_TYPES, {}, &SlotType::width), "The last type is the widest");
constexpr int SLOT_HEIGHT = 40; // At scale 1: the highest picture, with its clear row and a margin.
constexpr int MARGIN = 2;       // Room for the rim and for the last glyph's overhang.
constexpr int CellRows() {
    int rows = 0;
    for (const auto [width, count] : SLOT_TYPES) {
        const int perRow = int(TextureLayout::TEXT.width) / width;
        rows += (count + perRow - 1) / perRow * SLOT_HEIGHT;
    }
    return rows;
}
static_assert(CellRows() <= TextureLayout::TEXT.height, "Every slot has a cell of its own");
/// Shelves are this many rows apart in height, so that pictures of nearly one height share them.
constexpr int SHELF_STEP = 4;
/// Above this a text is painted smaller and stretched, so that the surface keeps room for a screenful of texts: a
/// window of 3840 x 2160 draws its stage at 2.7.
constexpr double MOST_PIXEL_SCALE = 3;
/// The letters kept for each lettering, of the texts last laid out: a few screens' worth of labels and rows. Past
/// this they are all dropped, so that a stream of new texts does not keep taking memory.
constexpr size_t KEPT_LETTERS = 4096;

struct CharMapLook {
    uint32_t face, rim;
    uint32_t faceOnLight;
};
constexpr CharMapLook CHAR_MAPS[] = {
    {0xFFFFFF, 0x90000000, 0x14181A}, // white
    {0xC4CBC8, 0x70000000, 0x4A524E}, // alpha
    {0x14181A, 0xD8F4EFE2, 0x14181A}, // black
    {0x6FDC82, 0xE0062A10, 0x0C6424}, // green
    {0x7DBDFF, 0xE0061C38, 0x104EA0}, // blue
    {0xD39CFF, 0xE0230A3A, 0x7426B4}, // purple
    {0xFFB347, 0xE0381C00, 0x9A4400}, // orange
    {0xFF7468, 0xE0380603, 0xA81A12}, // red
    {0xF2D98A, 0xA0000000, 0x6A4E04}, // server
    {0x8FE3D8, 0xA0000000, 0x0A5E55}, // system
};
constexpr uint32_t RIM_ON_LIGHT = 0x50FFFFFF;

struct LetteringLook {
    double size;   ///< Of the face, in pixels.
    double line;   ///< The height of the box at the top of the picture that the letters are centred in.
    double height; ///< Of the picture.
};
constexpr LetteringLook LETTERINGS[] = {
    {TextSurface::FONT_SIZE, TextSurface::LINE_HEIGHT, TextSurface::LINE_HEIGHT}, // plain
    {17, 20, 24},                                                                 // chat
};

const LetteringLook& Look(TextSurface::Lettering lettering) {
    return LETTERINGS[std::clamp<int>(lettering, TextSurface::PLAIN, TextSurface::CHAT)];
}

TextFormat Format(TextSurface::Lettering lettering, uint32_t color = 0xFFFFFF) {
    return {.font = "Arial Narrow", .size = Look(lettering).size, .color = color, .bold = true};
}

} // namespace

constexpr Rect SURFACE = TextureLayout::TEXT;

TextSurface::TextSurface(TileBatch& texture) : m_texture(texture), m_typeCount(std::size(SLOT_TYPES)) {
    double top = SURFACE.y;
    for (int type = 0; type < int(std::size(SLOT_TYPES)); ++type) {
        const auto [width, count] = SLOT_TYPES[type];
        const int perRow = int(SURFACE.width) / width;
        for (int i = 0; i < count; ++i) {
            const int row = i / perRow, column = i % perRow;
            m_slots.push_back(
                {.type = type,
                 .cell = {SURFACE.x + column * width, top + row * SLOT_HEIGHT, double(width), SLOT_HEIGHT}});
        }
        top = m_slots.back().cell.Bottom();
    }
    m_shelves.push_back({0, int(SURFACE.height), {}});
}

void TextSurface::SetPixelScale(double scale) {
    if (!(scale > 0) || scale == m_pixelScale)
        return;
    m_pixelScale = scale;
    for (Slot& slot : m_slots)
        if (!slot.inUse)
            Vacate(slot);
}

double TextSurface::SlotWidth(int type) const {
    const double scale = std::min(m_pixelScale, MOST_PIXEL_SCALE);
    return std::min(SLOT_TYPES[std::clamp<int>(type, 0, int(m_typeCount) - 1)].width * scale, SURFACE.width);
}

double TextSurface::SlotHeight() const {
    return SLOT_HEIGHT * std::min(m_pixelScale, MOST_PIXEL_SCALE);
}

double TextSurface::Height(Lettering lettering) {
    return Look(lettering).height;
}

double TextSurface::Baseline(Lettering lettering) {
    static const std::array<double, std::size(LETTERINGS)> baselines = [] {
        std::array<double, std::size(LETTERINGS)> found{};
        for (int i = 0; i < int(found.size()); ++i)
            found[i] = TextLine::Baseline(Format(Lettering(i)), LETTERINGS[i].line);
        return found;
    }();
    return baselines[&Look(lettering) - LETTERINGS];
}

std::vector<TextLine::Letter> TextSurface::Letters(std::string_view text, Lettering lettering) const {
    KeptLetters& kept = m_letters[lettering == CHAT];
    if (const auto found = kept.texts.find(text); found != kept.texts.end())
        return found->second;
    std::vector<TextLine::Letter> letters = TextLine::Letters(text, Format(lettering), Look(lettering).line);
    if (kept.count + letters.size() > KEPT_LETTERS) {
        kept.texts.clear();
        kept.count = 0;
    }
    if (letters.size() <= KEPT_LETTERS) {
        kept.count += letters.size();
        kept.texts.emplace(text, letters);
    }
    return letters;
}

double TextSurface::Measure(std::string_view text, Lettering lettering) const {
    double width = 0;
    for (std::string_view rest = text; !rest.empty();) {
        const char32_t character = utf8::Next(rest);
        if (character >= m_latinWidths[0].size())
            return TextLine::Measure(text, Format(lettering)); // Other scripts may join their letters.
        width += CharacterWidth(character, lettering);
    }
    return width;
}

double TextSurface::CharacterWidth(char32_t character, Lettering lettering) const {
    if (character < m_latinWidths[0].size()) {
        std::optional<double>& known = m_latinWidths[lettering == CHAT][character];
        if (!known)
            known = TextLine::Measure(utf8::Encode(character), Format(lettering));
        return *known;
    }
    auto& others = m_otherWidths[lettering == CHAT];
    const auto known = others.find(character);
    return known != others.end() ? known->second
                                 : others[character] = TextLine::Measure(utf8::Encode(character), Format(lettering));
}

double TextSurface::CharacterWidths(std::string_view text, Lettering lettering) const {
    double width = 0;
    for (std::string_view rest = text; !rest.empty();)
        width += CharacterWidth(utf8::Next(rest), lettering);
    return width;
}

std::vector<TextSurface::Strip> TextSurface::AcquireText(const Picture& picture, int type, double from, double to) {
    const std::string_view text = picture.text;
    const double scale = std::max(picture.scaleX, 1e-9);
    if (const double whole = Measure(text, picture.lettering); whole * scale + 2 * MARGIN <= WidestSlot()) {
        Slot* slot = Acquire(picture, type);
        return slot ? std::vector<Strip>{{slot, 0, text.size(), 0, whole}} : std::vector<Strip>{};
    }

    // Characters are measured one by one, as the strips are painted: letters that another script joins may be cut
    // apart where a strip ends.
    const auto width = [&](std::string_view rest) { return CharacterWidth(utf8::Next(rest), picture.lettering); };
    const auto after = [](std::string_view rest) {
        utf8::Next(rest);
        return rest;
    };
    std::string_view rest = text;
    double pen = 0;
    for (; !rest.empty() && pen + width(rest) <= from; rest = after(rest))
        pen += width(rest);

    std::vector<Strip> strips;
    while (!rest.empty() && pen < to) {
        Strip strip{nullptr, text.size() - rest.size(), 0, pen, 0};
        if ((strip.slot = FindKeptStrip(picture, rest))) {
            const std::string_view kept = strip.slot->picture->text;
            strip.width = CharacterWidths(kept, picture.lettering);
            rest.remove_prefix(kept.size());
        } else if ((strip.slot = FindFree(type, (to - pen) * scale))) {
            const double room = (SlotWidth(strip.slot->type) - 2 * MARGIN) / scale;
            const std::string_view start = rest;
            do {
                strip.width += width(rest);
                rest = after(rest);
            } while (!rest.empty() && strip.width + width(rest) <= room);
            Picture piece = picture;
            piece.text = start.substr(0, start.size() - rest.size());
            if (!Paint(*strip.slot, piece, strip.width * scale))
                break;
        } else {
            break;
        }
        strip.slot->inUse = true;
        strip.end = text.size() - rest.size();
        pen += strip.width;
        strips.push_back(strip);
    }
    return strips;
}

TextSurface::Slot* TextSurface::FindKeptStrip(const Picture& picture, std::string_view text) {
    Slot* best = nullptr;
    for (Slot& slot : m_slots) {
        const std::optional<Picture>& kept = slot.picture;
        if (!slot.inUse && kept && slot.squeezeX == 1 && !kept->text.empty() && text.starts_with(kept->text) &&
            std::tie(kept->charMap, kept->scaleX, kept->scaleY, kept->lettering) ==
                std::tie(picture.charMap, picture.scaleX, picture.scaleY, picture.lettering) &&
            (!best || kept->text.size() > best->picture->text.size()))
            best = &slot;
    }
    return best;
}

TextSurface::Slot* TextSurface::Acquire(const Picture& picture, int type) {
    const auto kept = std::ranges::find_if(m_slots, [&](const Slot& s) { return !s.inUse && s.picture == picture; });
    Slot* slot = kept == m_slots.end() ? nullptr : &*kept;
    if (!slot) {
        const double width = Measure(picture.text, picture.lettering) * picture.scaleX;
        slot = FindFree(type, width);
        if (!slot || !Paint(*slot, picture, width))
            return nullptr;
    }
    slot->inUse = true;
    return slot;
}

void TextSurface::Release(Slot& slot) {
    slot.inUse = false;
    slot.freedAt = ++m_releases;
    if (slot.shrunk) // Painted again at its full size when it is next shown, if there is room by then.
        Vacate(slot);
}

TextSurface::Slot* TextSurface::FindFree(int type, double width) {
    // Best is one that fits, then the nearest type, then the one that has been free for longest.
    const auto badness = [&](const Slot& slot) {
        const double overflow = std::max(0.0, width + 2 * MARGIN - SlotWidth(slot.type));
        return std::tuple(slot.inUse, overflow, std::abs(slot.type - type), slot.freedAt);
    };
    Slot& best = *std::ranges::min_element(m_slots, {}, badness);
    return best.inUse ? nullptr : &best;
}

bool TextSurface::Paint(Slot& slot, const Picture& picture, double width) {
    Vacate(slot);
    const LetteringLook& lettering = Look(picture.lettering);
    const double height = lettering.height * picture.scaleY;
    const double fitX = std::min(1.0, (SlotWidth(slot.type) - 2 * MARGIN) / std::max(width, 1.0));
    const double fitY = std::min(1.0, (SlotHeight() - MARGIN) / std::max(height, 1.0));
    // Where even the room of every kept picture is not enough, the picture is painted as small as a stage drawn at
    // scale 1 paints it, and drawn stretched: its letters are less sharp, but none is left out.
    const double smallest = 1 / std::max(1.0, std::min(m_pixelScale, MOST_PIXEL_SCALE));
    std::optional<Rect> area;
    int paintedWidth = 0, paintedHeight = 0;
    for (const double shrink : {1.0, smallest}) {
        slot.squeezeX = fitX * shrink;
        slot.squeezeY = fitY * shrink;
        // The canvas has a clear last column and row, which smoothing reads at the picture's edge.
        paintedWidth = ToInt(std::ceil(width * slot.squeezeX)) + MARGIN;
        paintedHeight = ToInt(height * slot.squeezeY) + 1;
        slot.shrunk = shrink < 1;
        if ((area = TakeCell(slot)) || (area = Place(paintedWidth + 1, paintedHeight + 1, shrink < 1)) ||
            shrink == smallest)
            break;
    }
    if (!area)
        return false;
    BitmapData canvas(paintedWidth + 1, paintedHeight + 1);
    const bool onLight = picture.charMap & CHARMAP_ON_LIGHT;
    const CharMapLook& look = CHAR_MAPS[std::clamp<int>(picture.charMap & ~CHARMAP_ON_LIGHT, 0, CHARMAP_SYSTEM)];
    TextLine::Paint(canvas, picture.text, Format(picture.lettering, onLight ? look.faceOnLight : look.face),
                    lettering.line, picture.scaleX * slot.squeezeX, picture.scaleY * slot.squeezeY,
                    onLight ? RIM_ON_LIGHT : look.rim);
    m_texture.Upload(canvas, canvas.Bounds(), int(area->x), int(area->y));
    slot.picture = picture;
    slot.area = *area;
    slot.painted = {area->x, area->y, double(paintedWidth), double(paintedHeight)};
    return true;
}

std::optional<Rect> TextSurface::Place(int width, int height, bool onHigherShelves) {
    const int rows = (height + SHELF_STEP - 1) / SHELF_STEP * SHELF_STEP;
    if (width > SURFACE.width || rows > SURFACE.height)
        return std::nullopt;
    for (;;) {
        if (const auto room = FindRoom(width, rows, onHigherShelves))
            return room;
        Slot* oldest = nullptr;
        for (Slot& slot : m_slots)
            if (!slot.inUse && slot.picture && (!oldest || slot.freedAt < oldest->freedAt))
                oldest = &slot;
        if (!oldest)
            return std::nullopt;
        Vacate(*oldest);
    }
}

std::optional<Rect> TextSurface::FindRoom(int width, int rows, bool onHigherShelves) {
    const auto at = [&](const Shelf& shelf, int left) {
        return Rect{SURFACE.x + left, SURFACE.y + shelf.top, double(width), double(shelf.height)};
    };
    const auto beside = [&](bool higher) -> std::optional<Rect> {
        for (Shelf& shelf : m_shelves) {
            if (shelf.used.empty() || (higher ? shelf.height < rows : shelf.height != rows))
                continue;
            int left = 0;
            for (auto next = shelf.used.begin();; ++next) {
                const int right = next == shelf.used.end() ? int(SURFACE.width) : next->first;
                if (right - left >= width) {
                    shelf.used.insert(next, {left, width});
                    return at(shelf, left);
                }
                if (next == shelf.used.end())
                    break;
                left = next->first + next->second;
            }
        }
        return std::nullopt;
    };
    // First beside pictures of the same height, in the first gap that is wide enough.
    if (const auto room = beside(false))
        return room;
    // Then on a free shelf, the rest of which stays free.
    for (size_t i = 0; i < m_shelves.size(); ++i) {
        if (!m_shelves[i].used.empty() || m_shelves[i].height < rows)
            continue;
        if (const Shelf free = m_shelves[i]; free.height > rows)
            m_shelves.insert(m_shelves.begin() + std::ptrdiff_t(i) + 1, {free.top + rows, free.height - rows, {}});
        Shelf& shelf = m_shelves[i];
        shelf.height = rows;
        shelf.used = {{0, width}};
        return at(shelf, 0);
    }
    // Then, if it may, beside higher pictures.
    return onHigherShelves ? beside(true) : std::nullopt;
}

std::optional<Rect> TextSurface::TakeCell(const Slot& slot) {
    if (m_pixelScale > 1)
        return std::nullopt;
    const int top = int(slot.cell.y - SURFACE.y), left = int(slot.cell.x - SURFACE.x);
    const int width = int(slot.cell.width), height = int(slot.cell.height);
    auto i =
        size_t(std::ranges::find_if(m_shelves, [&](const Shelf& shelf) { return top < shelf.top + shelf.height; }) -
               m_shelves.begin());
    if (i == m_shelves.size())
        return std::nullopt;
    if (m_shelves[i].used.empty()) {
        // A free shelf is cut to the cell's rows; the free rows above and below it stay free.
        const Shelf free = m_shelves[i];
        if (free.top + free.height < top + height)
            return std::nullopt;
        if (const int below = free.top + free.height - (top + height); below > 0)
            m_shelves.insert(m_shelves.begin() + std::ptrdiff_t(i) + 1, {top + height, below, {}});
        m_shelves[i] = {top, height, {}};
        if (free.top < top) {
            m_shelves.insert(m_shelves.begin() + std::ptrdiff_t(i), {free.top, top - free.top, {}});
            ++i;
        }
    } else if (m_shelves[i].top != top || m_shelves[i].height != height) {
        return std::nullopt; // A picture painted at another scale is still in use there.
    }
    auto& used = m_shelves[i].used;
    const auto next = std::ranges::find_if(used, [&](const auto& picture) { return picture.first >= left; });
    if ((next != used.end() && next->first < left + width) ||
        (next != used.begin() && std::prev(next)->first + std::prev(next)->second > left))
        return std::nullopt;
    used.insert(next, {left, width});
    return slot.cell;
}

void TextSurface::Vacate(Slot& slot) {
    slot.picture.reset();
    slot.shrunk = false;
    if (slot.area.Empty())
        return;
    const int top = int(slot.area.y - SURFACE.y), left = int(slot.area.x - SURFACE.x);
    slot.area = slot.painted = {};
    const auto shelf = std::ranges::find(m_shelves, top, &Shelf::top);
    if (shelf == m_shelves.end())
        return;
    std::erase_if(shelf->used, [&](const auto& picture) { return picture.first == left; });
    if (!shelf->used.empty())
        return;
    // A free shelf joins the free ones beside it, so that a higher picture finds room there.
    size_t i = size_t(shelf - m_shelves.begin());
    if (i + 1 < m_shelves.size() && m_shelves[i + 1].used.empty()) {
        m_shelves[i].height += m_shelves[i + 1].height;
        m_shelves.erase(m_shelves.begin() + std::ptrdiff_t(i) + 1);
    }
    if (i > 0 && m_shelves[i - 1].used.empty()) {
        m_shelves[i - 1].height += m_shelves[i].height;
        m_shelves.erase(m_shelves.begin() + std::ptrdiff_t(i));
    }
}

int TextSurface::Capacity(int type) {
    return type >= 0 && type < int(std::size(SLOT_TYPES)) ? SLOT_TYPES[type].count : 0;
}

int TextSurface::CountInUse(int type) const {
    return int(std::ranges::count_if(m_slots, [&](const Slot& slot) { return slot.type == type && slot.inUse; }));
}

int TextSurface::CountPainted(int type) const {
    return int(std::ranges::count_if(m_slots, [&](const Slot& slot) { return slot.type == type && slot.picture; }));
}

int TextSurface::RowsInUse() const {
    int rows = 0;
    for (const Shelf& shelf : m_shelves)
        if (std::ranges::any_of(m_slots, [&](const Slot& slot) {
                return slot.inUse && !slot.area.Empty() && int(slot.area.y - SURFACE.y) == shelf.top;
            }))
            rows += shelf.height;
    return rows;
}

} // namespace brisq
