#include "velmo/display/render/CRenderEngine.h"

#include "ManifestResources.h"
#include "platform/Application.h"
#include "platform/AssetLibrary.h"
#include "platform/Browser.h"
#include "platform/Stage.h"
#include "platform/TileBatch.h"
#include "support/Allocations.h"
#include "velmo/display/render/CRenderSprite.h"
#include "velmo/display/render/CRenderText.h"
#include "velmo/display/render/FontEngineEx.h"
#include "velmo/display/render/HueColorMatrixFilter.h"
#include "velmo/display/render/TextSurface.h"
#include "velmo/display/render/TextureLayout.h"
#include "velmo/display/widgets/CButtonRender.h"
#include "velmo/util/Utf8.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <map>

namespace brisq::test {

class RenderEngine : public testing::Test {
protected:
    static constexpr uint32_t STAGE = 0x808080, RED = 0xFF0000, GREEN = 0x00FF00, BLUE = 0x0000FF;

    RenderEngine() {
        ManifestResources::init();
        app.GetStage().color = STAGE;
        engine = app.GetStage().Add<CRenderEngine>();
        Load("lobby");
    }

    void Load(const std::string& atlas) {
        const std::string path = "img/tilesets/tileset_" + atlas;
        engine->LoadTileSet(path + ".png", AssetLibrary::GetText(path + ".plist"));
    }

    int AddPlainTile(const std::string& name, uint32_t color) {
        return engine->AddProfileImage(name, BitmapData(4, 4, 0xFF000000 | color));
    }

    uint32_t PixelAt(int x, int y) {
        engine->Process();
        return app.Screenshot()->GetPixel(x, y);
    }

    /// The columns in which anything is drawn.
    std::pair<int, int> InkSpan() {
        engine->Process();
        const auto picture = app.Screenshot();
        int first = picture->Width(), last = -1;
        for (int y = 0; y < picture->Height(); ++y)
            for (int x = 0; x < picture->Width(); ++x)
                if (picture->GetPixel(x, y) != STAGE)
                    first = std::min(first, x), last = std::max(last, x);
        return {first, last};
    }

    Application app{{.width = 400, .height = 100}, Application::Mode::OFFSCREEN};
    std::shared_ptr<CRenderEngine> engine;
};

TEST_F(RenderEngine, ATextKeepsNoMoreOfAServersEndlessNameThanALineCouldShow) {
    std::string name;
    for (int i = 0; i < 20000; ++i)
        name += "Wé"; // Three bytes, two characters.
    CRenderText line(name, 10, 30, 1, 1, 1, ALIGN_LEFT, FONT_SET_CHAT, 0, -1, {{"https://brisq.example", 1, 39000}});
    EXPECT_EQ(utf8::Length(line.str), 1000);
    EXPECT_TRUE(name.starts_with(line.str));
    line.AddToRender();
    engine->Process();
    line.UpdateText("Ada " + name);
    EXPECT_EQ(utf8::Length(line.str), 1000);
    EXPECT_TRUE(line.str.starts_with("Ada WéWé"));
    line.UpdateText("short");
    EXPECT_EQ(line.str, "short");
}

TEST_F(RenderEngine, DrawsByLayerAndThenInTheOrderAdded) {
    AddPlainTile("red", RED), AddPlainTile("green", GREEN), AddPlainTile("blue", BLUE);
    CRenderSprite upper("blue", 10, 10, 3), first("red", 20, 20, 2), second("green", 20, 20, 2);
    for (CRenderSprite* tile : {&upper, &first, &second, &first})
        tile->AddToRender();
    EXPECT_EQ(PixelAt(5, 5), BLUE);
    EXPECT_EQ(PixelAt(15, 15), GREEN);

    first.UpdateTile("blue");
    EXPECT_EQ(PixelAt(15, 15), GREEN) << "a new image keeps its place";
    first.RemoveFromRender();
    first.AddToRender();
    EXPECT_EQ(PixelAt(15, 15), BLUE);
}

TEST_F(RenderEngine, ATileTurnsClockwiseAboutItsCornerAndLeavesWithItsHandle) {
    AddPlainTile("red", RED);
    {
        CRenderSprite bar("red", 20, 5, 0);
        bar.SetScale(2, 2);
        bar.SetPosition(50, 10);
        bar.SetRotation(std::numbers::pi / 2);
        EXPECT_EQ(PixelAt(45, 45), STAGE) << "setters alone draw nothing";
        bar.AddToRender();
        EXPECT_EQ(PixelAt(45, 45), RED);
        EXPECT_EQ(PixelAt(70, 15), STAGE);
    }
    EXPECT_EQ(PixelAt(45, 45), STAGE);
}

TEST_F(RenderEngine, HandlesOutliveAClearAndAChangeOfAtlas) {
    CRenderSprite table("table1699x900.png", 400, 100, 0);
    auto stale = std::make_unique<CRenderSprite>("box.png", 10, 10, 0);
    table.AddToRender();
    stale->AddToRender();
    EXPECT_EQ(PixelAt(150, 30), STAGE) << "the lobby's atlas has no table";

    engine->RemoveAllTiles();
    Load("game");
    EXPECT_FALSE(table.IsDrawn());
    EXPECT_FALSE(table.MouseDown(150, 30));
    table.AddToRender();
    stale.reset();
    EXPECT_NE(PixelAt(150, 30), STAGE) << "an old handle takes no other tile with it";
}

TEST_F(RenderEngine, TheClothIsTintedFromItsUntintedPictureAndTheRailIsNot) {
    Load("game");
    CRenderSprite table("table1699x900.png", 1699, 900, 0);
    table.AddToRender();
    const uint32_t cloth = PixelAt(300, 90), rail = PixelAt(300, 12);

    HueColorMatrixFilter hue;
    hue.set_Hue(100);
    engine->UpdateTableCloth({}, hue.get_Filter());
    const uint32_t tinted = PixelAt(300, 90);
    EXPECT_GT(tinted & 0xFF, tinted >> 8 & 0xFF) << "green has turned to blue";
    EXPECT_EQ(PixelAt(300, 12), rail);
    engine->UpdateTableCloth({}, {});
    EXPECT_EQ(PixelAt(300, 90), cloth);
}

TEST_F(RenderEngine, AMisnamedStateIsKnownBeforeItIsShown) {
    CRenderSprite button("box.png", 10, 10, 0, "boxx_mo.png", "boxx_off.png"), plain("box.png", 10, 10, 0);
    button.AddToRender();
    plain.AddToRender();
    engine->Process();
    EXPECT_THAT(engine->UnknownTiles(), testing::ElementsAre("boxx_mo.png", "boxx_off.png"));
}

/// How far apart two colours are for the eye: from 1, alike, to 21, black on white.
double Contrast(uint32_t a, uint32_t b) {
    const auto luminance = [](uint32_t colour) {
        const auto linear = [&](int shift) {
            const double value = (colour >> shift & 0xFF) / 255.0;
            return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(16) + 0.7152 * linear(8) + 0.0722 * linear(0);
    };
    const double first = luminance(a), second = luminance(b);
    const auto [darker, lighter] = std::minmax(first, second);
    return (lighter + 0.05) / (darker + 0.05);
}

TEST_F(RenderEngine, EveryCharacterMapReadsOnTheChatAndOnThePlayerRows) {
    // What the guidelines for the web ask of small text, met by the tenth of the line's box that stands out most.
    constexpr double LEGIBLE = 4.5, SHARE = 0.1;
    const struct {
        const char* tile;
        int lookOnIt;
    } grounds[] = {{"greybox_mo.png", 0},
                   {"tableplayerlistbg.png", CHARMAP_ON_LIGHT},
                   {"starterpackplayerbg.png", CHARMAP_ON_LIGHT}};
    for (const auto& ground : grounds) {
        CRenderSprite back(ground.tile, 400, 100, 0);
        back.AddToRender();
        for (int map = CHARMAP_WHITE; map <= CHARMAP_SYSTEM; ++map) {
            CRenderText line("Wolfgang: 147 lvl 5", 10, 30, 0.9, 0.9, 1, ALIGN_LEFT, FONT_SET_CHAT);
            line.AddToRenderEx(map | ground.lookOnIt, TEXT_OBJECT_SMALL);
            engine->Process();
            const auto shot = app.Screenshot();
            const uint32_t plain = shot->GetPixel(390, 90);
            std::vector<double> contrasts;
            for (int y = int(line.y + line.th * 0.2); y < int(line.y + line.th * 0.8); ++y)
                for (int x = int(line.x); x < int(line.x + line.tw); ++x)
                    contrasts.push_back(Contrast(shot->GetPixel(x, y), plain));
            const auto standing = contrasts.begin() + std::ptrdiff_t(contrasts.size() * SHARE);
            std::nth_element(contrasts.begin(), standing, contrasts.end(), std::greater<>());
            EXPECT_GE(*standing, LEGIBLE) << "character map " << map << " on " << ground.tile;
        }
    }
}

TEST_F(RenderEngine, TheSmallGlyphsAreNarrowAndHoldAllOfAscii) {
    const auto sets = nlohmann::json::parse(AssetLibrary::GetText("img/tilesets/font_arialnarrow.json")).at("sets");
    const auto small =
        std::ranges::find_if(sets, [](const nlohmann::json& set) { return set.at("id") == int(FONT_SET_SMALL); });
    ASSERT_NE(small, sets.end());
    EXPECT_EQ(small->at("height"), 26);
    std::u32string characters = U"\u00b0";
    for (char32_t c = ' '; c <= '~'; ++c)
        characters += c;
    for (const char32_t c : characters) {
        const std::string code = std::to_string(unsigned(c));
        EXPECT_TRUE(small->at("advances").contains(code)) << code;
        for (const auto& strike : small->at("strikes"))
            EXPECT_TRUE(c == ' ' || strike.at("glyphs").contains(code)) << code << " at " << strike.at("scale");
    }

    // The seat button of the default window: its label fits whole in its plate at full size, not squeezed sideways.
    CButtonRender stand("STAND", 78, 27, 15, 4);
    engine->Process();
    const auto drawn = engine->DrawnHandles();
    const auto label = std::ranges::find_if(drawn, [](const RenderHandle* handle) {
        const auto* text = dynamic_cast<const CRenderText*>(handle);
        return text && text->str == "STAND";
    });
    ASSERT_NE(label, drawn.end());
    const auto& text = dynamic_cast<const CRenderText&>(**label);
    EXPECT_EQ(text.sx, text.sy);
    EXPECT_EQ(text.sy, 1);
    EXPECT_LE(text.tw, 78 - 2 * 3);
    EXPECT_LE(text.th, 27);
}

TEST_F(RenderEngine, TheChatsLettersKeepWithinItsTwentyPixelLinesAtScaleOne) {
    constexpr int PITCH = 20, TOP = 20;
    for (const char* text : {"gjpqy_", "Hbdlk147", "ÅÉÖgj", "[|]@"}) {
        for (const int row : {0, 1}) {
            CRenderText line(text, 10, TOP + row * PITCH, 1, 1, 0, ALIGN_LEFT, FONT_SET_CHAT);
            line.AddToRenderEx();
            engine->Process();
            const auto shot = app.Screenshot();
            for (int y = 0; y < shot->Height(); ++y)
                for (int x = 0; x < shot->Width(); ++x)
                    if (shot->GetPixel(x, y) != STAGE) {
                        ASSERT_GE(y, line.y) << text;
                        ASSERT_LT(y, line.y + PITCH) << text;
                    }
        }
    }
}

TEST_F(RenderEngine, ProfileCellsRunOutAndComeBack) {
    for (int i = 0; i < 128; ++i)
        ASSERT_EQ(AddPlainTile(std::to_string(i), RED), i);
    EXPECT_EQ(AddPlainTile("late", BLUE), -1);
    engine->RemoveProfileImage(77);
    EXPECT_EQ(AddPlainTile("late", BLUE), 77);
    EXPECT_EQ(engine->GetProfileImage("late")->GetPixel(64, 64), BLUE);
    EXPECT_EQ(engine->GetProfileImage("77")->Width(), 64) << "the placeholder";
}

TEST_F(RenderEngine, TextIsAsWideAsItSaysInEveryFormAndAlignment) {
    const struct {
        const char* text;
        bool asObject;
        int align;
        double left;
    } cases[] = {{"HELLO 147", false, ALIGN_LEFT, 0},
                 {"HELLO 147", true, ALIGN_RIGHT, 1},
                 {"Жора 斯诺克", true, ALIGN_CENTER, 0.5},
                 {"Жора 斯诺克", false, ALIGN_CENTER, 0.5}};
    for (const auto& c : cases) {
        CRenderText text("x", 200, 10, 1.2, 1.2, 0, c.align, FONT_SET_SMALL);
        c.asObject ? text.AddToRenderEx() : text.AddToRender();
        text.UpdateText(c.text);
        const auto [first, last] = InkSpan();
        EXPECT_NEAR(first, 200 - c.left * text.tw, 4) << c.text;
        EXPECT_NEAR(last, 200 + (1 - c.left) * text.tw, 4) << c.text;
        EXPECT_DOUBLE_EQ(text.th, 1.2 * 26);
    }
    const CRenderText bare("ab", 0, 0, 1, 1, 0, ALIGN_LEFT, FONT_SET_CHAT),
        spaced("ab ", 0, 0, 1, 1, 0, ALIGN_LEFT, FONT_SET_CHAT);
    EXPECT_DOUBLE_EQ(spaced.tw, bare.tw + engine->GetCharWidth(" "));
    EXPECT_EQ(bare.th, 24);
}

TEST_F(RenderEngine, TextSlotsAreRecycledAndAnOverWideTextStaysInItsOwn) {
    CRenderText neighbour("I", 10, 10, 1, 1, 0);
    neighbour.AddToRenderEx(CHARMAP_WHITE, TEXT_OBJECT_LARGE);
    const auto span = InkSpan();

    for (int i = 0; i < 500; ++i) {
        {
            // A line wider than any slot takes several of its own.
            const bool wide = i % 50 == 0;
            CRenderText line(std::string(wide ? 400 : 3, 'W') + std::to_string(i), 0, 200, 1, 1, 0);
            line.AddToRenderEx(CHARMAP_WHITE, TEXT_OBJECT_LARGE);
            engine->Process();
            const int inUse = engine->GetTotalTextObjectsActive(TEXT_OBJECT_LARGE);
            ASSERT_TRUE(wide ? inUse > 2 : inUse == 2) << i << ": " << inUse;
        }
        ASSERT_EQ(engine->GetTotalTextObjectsActive(TEXT_OBJECT_LARGE), 1) << i;
    }
    EXPECT_EQ(InkSpan(), span);

    engine->InitAllTextObjects();
    EXPECT_FALSE(neighbour.IsDrawn());
    EXPECT_EQ(engine->GetTotalTextObjectsActive(TEXT_OBJECT_LARGE), 0);
}

TEST_F(RenderEngine, AWordWiderThanAnySlotShowsTheLettersOfAShortOneAsFarAsItsClipReaches) {
    // The first letters of the line are the same whether it ends just past the clip or far beyond any slot.
    const Rect clip{10, 0, 370, 100};
    const auto shown = [&](const std::string& text) {
        CRenderText line(text, clip.x + 3, 30, 1, 1, 1, ALIGN_LEFT, FONT_SET_CHAT);
        line.SetClip(clip);
        line.AddToRenderEx();
        engine->Process();
        return app.Screenshot();
    };
    for (const char letter : {'A', 'W', 'x'}) {
        SCOPED_TRACE(letter);
        const int reaching = int(clip.width / engine->GetCharWidth(std::string(1, letter))) + 2;
        const auto expected = shown(std::string(reaching, letter));
        const auto whole = shown(std::string(200, letter));
        // Painted in one piece or in another, letters may differ in a level of their smoothing.
        const auto apart = [](uint32_t a, uint32_t b) {
            int most = 0;
            for (int shift = 0; shift < 24; shift += 8)
                most = std::max(most, std::abs(int(a >> shift & 0xFF) - int(b >> shift & 0xFF)));
            return most > 8;
        };
        int differing = 0;
        for (int y = 0; y < expected->Height(); ++y)
            for (int x = 0; x < expected->Width(); ++x)
                differing += apart(whole->GetPixel(x, y), expected->GetPixel(x, y));
        EXPECT_EQ(differing, 0);
    }
}

TEST_F(RenderEngine, ATextWiderThanAnySlotIsPaintedInStripsAtItsFullSize) {
    TileBatch texture(TextureLayout::WIDTH, TextureLayout::HEIGHT);
    TextSurface surface(texture);
    const std::string word(600, 'W');
    const struct {
        double scale, from, to;
    } cases[] = {{1, 0, 560}, {1, 0, 2800}, {1, 900, 2300}, {2.5, 0, 1300}, {0.5, 3000, 7000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.scale << " " << c.from << " " << c.to);
        const auto strips = surface.AcquireText({word, CHARMAP_WHITE, c.scale, c.scale, TextSurface::CHAT},
                                                TEXT_OBJECT_SMALL, c.from, c.to);
        ASSERT_FALSE(strips.empty());
        EXPECT_LE(strips.front().offset, c.from);
        EXPECT_GE(strips.back().offset + strips.back().width, c.to);
        for (size_t i = 0; i < strips.size(); ++i) {
            const TextSurface::Strip& strip = strips[i];
            EXPECT_EQ(strip.slot->squeezeX, 1) << i;
            EXPECT_EQ(strip.slot->picture->text, word.substr(strip.begin, strip.end - strip.begin)) << i;
            EXPECT_NEAR(strip.width, surface.Measure(strip.slot->picture->text, TextSurface::CHAT), 1e-6) << i;
            if (i > 0) {
                EXPECT_EQ(strip.begin, strips[i - 1].end) << i;
                EXPECT_NEAR(strip.offset, strips[i - 1].offset + strips[i - 1].width, 1e-9) << i;
            }
        }
        for (const TextSurface::Strip& strip : strips)
            surface.Release(*strip.slot);
        // The strips are kept and found again, unpainted.
        const auto again = surface.AcquireText({word, CHARMAP_WHITE, c.scale, c.scale, TextSurface::CHAT},
                                               TEXT_OBJECT_SMALL, c.from, c.to);
        ASSERT_EQ(again.size(), strips.size());
        for (size_t i = 0; i < strips.size(); ++i)
            EXPECT_EQ(again[i].slot, strips[i].slot) << i;
        for (const TextSurface::Strip& strip : again)
            surface.Release(*strip.slot);
    }

    // Once the widest slots are taken, narrower ones hold the strips.
    std::vector<TextSurface::Strip> taken;
    for (int line = 0; line < 20; ++line) {
        const std::string text = std::to_string(line) + word;
        const auto strips =
            surface.AcquireText({text, CHARMAP_WHITE, 1, 1, TextSurface::CHAT}, TEXT_OBJECT_SMALL, 0, 2800);
        ASSERT_FALSE(strips.empty()) << line;
        EXPECT_GE(strips.back().offset + strips.back().width, 2800) << line;
        for (const TextSurface::Strip& strip : strips)
            EXPECT_EQ(strip.slot->squeezeX, 1) << line;
        taken.insert(taken.end(), strips.begin(), strips.end());
    }
    EXPECT_EQ(surface.CountInUse(TEXT_OBJECT_LARGE), TextSurface::Capacity(TEXT_OBJECT_LARGE));
}

// At the scale of a large window's picture, texts are painted as large as they are shown, however many come and go:
// kept pictures give up their room to new ones, and those in use never share theirs.
TEST_F(RenderEngine, AtEveryPixelScaleTextsArePaintedAtTheirFullSizeApart) {
    TileBatch texture(TextureLayout::WIDTH, TextureLayout::HEIGHT);
    TextSurface surface(texture);
    const char* const words[] = {"Tourney Room", "$0.00", "Snooker, Bet: $0.10 - PUBLIC", "Alice"};
    for (const double scale : {1.0, 1.8, 2.7}) {
        SCOPED_TRACE(scale);
        surface.SetPixelScale(scale);
        std::vector<TextSurface::Slot*> shown;
        for (int i = 0; i < 600; ++i) {
            const auto lettering = i % 2 ? TextSurface::PLAIN : TextSurface::CHAT;
            const std::string text = std::to_string(i) + words[i % std::size(words)];
            TextSurface::Slot* slot = surface.Acquire({text, CHARMAP_WHITE, scale, scale, lettering}, i % 3);
            ASSERT_NE(slot, nullptr) << text;
            EXPECT_EQ(slot->squeezeX, 1) << text;
            EXPECT_EQ(slot->squeezeY, 1) << text;
            EXPECT_EQ(slot->painted.height, std::floor(TextSurface::Height(lettering) * scale) + 1) << text;
            EXPECT_EQ(slot->area.Union(TextureLayout::TEXT), TextureLayout::TEXT) << text;
            if (i % 15 == 0)
                shown.push_back(slot);
            else
                surface.Release(*slot);
        }
        for (size_t i = 0; i < shown.size(); ++i)
            for (size_t j = i + 1; j < shown.size(); ++j)
                ASSERT_FALSE(shown[i]->area.Intersects(shown[j]->area))
                    << shown[i]->picture->text << " and " << shown[j]->picture->text;
        for (TextSurface::Slot* slot : shown)
            surface.Release(*slot);
    }
}

// At scale 1 a slot paints each of its texts in the same room, whatever was painted before, so that a screen of the
// default window draws its texts the same each time; a picture of a larger scale that is still in use keeps its room.
TEST_F(RenderEngine, AtScaleOneASlotPaintsInTheSameRoomWhateverCameBefore) {
    TileBatch texture(TextureLayout::WIDTH, TextureLayout::HEIGHT);
    TextSurface surface(texture);
    const auto acquire = [&](const std::string& text) {
        TextSurface::Slot* slot = surface.Acquire({text, CHARMAP_WHITE, 1, 1, TextSurface::PLAIN}, TEXT_OBJECT_LARGE);
        EXPECT_NE(slot, nullptr) << text;
        return slot;
    };
    std::map<TextSurface::Slot*, Rect> first;
    for (int i = 0; i < 20; ++i)
        first[acquire(std::to_string(i) + " has joined table " + std::string(i % 7, 'W'))] = {};
    for (auto& [slot, area] : first) {
        area = slot->area;
        surface.Release(*slot);
    }
    int again = 0;
    for (int i = 0; i < TextSurface::Capacity(TEXT_OBJECT_LARGE); ++i) {
        TextSurface::Slot* slot = acquire(std::string(i % 5 + 1, 'M') + std::to_string(i));
        if (const auto earlier = first.find(slot); earlier != first.end()) {
            EXPECT_EQ(slot->area, earlier->second) << slot->picture->text;
            ++again;
        }
    }
    EXPECT_EQ(again, std::ssize(first));

    TextSurface mixed(texture);
    mixed.SetPixelScale(1.8);
    const TextSurface::Slot* large = mixed.Acquire({"Tourney Room", CHARMAP_WHITE, 1.8, 1.8}, TEXT_OBJECT_TINY);
    ASSERT_NE(large, nullptr);
    mixed.SetPixelScale(1);
    for (int i = 0; i < 60; ++i) {
        const TextSurface::Slot* slot = mixed.Acquire({std::to_string(i), CHARMAP_WHITE, 1, 1}, TEXT_OBJECT_TINY);
        ASSERT_NE(slot, nullptr) << i;
        EXPECT_FALSE(slot->area.Intersects(large->area)) << i;
    }
}

// When the texts in use fill the surface at a large window's scale, the next ones are painted as small as at scale 1
// and drawn stretched to their size, whole; once room is given back, a text is painted at its full size again.
TEST_F(RenderEngine, TextsBeyondTheSurfacesRoomArePaintedSmallerAndWhole) {
    TileBatch texture(TextureLayout::WIDTH, TextureLayout::HEIGHT);
    TextSurface surface(texture);
    constexpr double SCALE = 3;
    surface.SetPixelScale(SCALE);
    // Each line is nearly as wide as the surface at this scale, and so takes a shelf of its own.
    std::string word;
    while (surface.Measure("00" + word + "WW", TextSurface::CHAT) * SCALE + 4 <= TextureLayout::TEXT.width)
        word += "W";
    const auto line = [&](int i) {
        return TextSurface::Picture{std::to_string(i) + word, CHARMAP_WHITE, SCALE, SCALE, TextSurface::CHAT};
    };
    const double to = surface.Measure(line(10).text, TextSurface::CHAT);
    const int fullRows = int(std::ceil((std::floor(TextSurface::Height(TextSurface::CHAT) * SCALE) + 2) / 4) * 4);
    const int fitting = int(TextureLayout::TEXT.height) / fullRows, lines = fitting + 2;
    ASSERT_LE(lines, TextSurface::Capacity(TEXT_OBJECT_LARGE));

    std::vector<TextSurface::Strip> shown;
    for (int i = 0; i < lines; ++i) {
        SCOPED_TRACE(i);
        const auto strips = surface.AcquireText(line(10 + i), TEXT_OBJECT_LARGE, 0, to);
        ASSERT_EQ(strips.size(), 1U);
        const TextSurface::Slot& slot = *strips[0].slot;
        EXPECT_EQ(slot.picture->text, line(10 + i).text);
        EXPECT_EQ(slot.squeezeY, i < fitting ? 1 : 1 / SCALE);
        EXPECT_NEAR(slot.painted.height / slot.squeezeY, TextSurface::Height(TextSurface::CHAT) * SCALE, SCALE);
        for (const TextSurface::Strip& other : shown)
            ASSERT_FALSE(slot.area.Intersects(other.slot->area)) << other.slot->picture->text;
        shown.push_back(strips[0]);
    }
    surface.Release(*shown.front().slot);
    surface.Release(*shown.back().slot);
    const auto again = surface.AcquireText(line(10 + lines - 1), TEXT_OBJECT_LARGE, 0, to);
    ASSERT_EQ(again.size(), 1U);
    EXPECT_EQ(again[0].slot->squeezeY, 1);
}

TEST_F(RenderEngine, LinksAreCountedInCharactersAndTimedTextsLeave) {
    std::vector<std::string> opened;
    SetLinkHandler([&](const std::string& url) { opened.push_back(url); });
    CRenderText line("éééé www.a.example x", 0, 0, 1, 1, 0, ALIGN_LEFT, FONT_SET_CHAT, 0, 3,
                     {{"www.a.example", 5, 18}});
    line.AddToRenderEx();
    const double start = engine->GetCharWidth("éééé ");
    EXPECT_FALSE(line.MouseDown(start - 1, 5));
    EXPECT_TRUE(line.MouseDown(start + 1, 5));
    EXPECT_FALSE(line.MouseDown(line.tw - 1, 5));
    EXPECT_THAT(opened, testing::ElementsAre("http://www.a.example"));
    SetLinkHandler(nullptr);

    FontEngineEx label;
    label.Create("Game Starting", 0, 0, 7, ALIGN_LEFT, 3);
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(engine->DrawnHandles().size(), 2u);
        line.Process();
        label.Process();
    }
    EXPECT_THAT(engine->DrawnHandles(), testing::IsEmpty());
}

TEST_F(RenderEngine, AFrameIsOneDrawCallAndAQuietOneAllocatesNothing) {
    CRenderSprite header("bq_header.jpg", 400, 100, 0);
    CRenderText glyphs("glyphs", 0, 0, 1, 1, 4), object("object", 0, 50, 1, 1, 9);
    header.AddToRender();
    glyphs.AddToRender();
    object.AddToRenderEx();
    EXPECT_GT(CountAllocations([&] { engine->Process(); }), 0);
    app.Draw();
    EXPECT_EQ(app.DrawCalls(), 1);

    EXPECT_EQ(CountAllocations([&] { engine->Process(); }), 0);
    header.SetPosition(1, 1);
    EXPECT_EQ(CountAllocations([&] { engine->Process(); }), 0) << "nor does one in which a tile only moved";
}

} // namespace brisq::test
