#include "platform/TextField.h"

#include "platform/Browser.h"
#include "platform/StageFixture.h"
#include "platform/TextLine.h"

namespace brisq {
namespace {

using testing::ElementsAre;

class TextFieldTest : public HeadlessStage {
protected:
    void Type(std::u32string_view text) {
        for (const char32_t character : text)
            app.KeyDown(0, static_cast<int>(character));
    }

    const std::shared_ptr<TextField> field = stage.Add<TextField>(TextFormat{.size = 20});
};

TEST_F(TextFieldTest, AutoSizeKeepsTheChosenEdge) {
    using enum TextField::AutoSize;
    for (const auto& [autoSize, anchor] : {std::pair{LEFT, 0.0}, {CENTER, 0.5}, {RIGHT, 1.0}}) {
        TextField label;
        label.SetAutoSize(autoSize);
        for (const char* text : {"A text that is wider than the box", "Hi"}) {
            label.SetText(text);
            EXPECT_NEAR(label.Width(), label.TextWidth() + 4, 1e-9);
            EXPECT_NEAR(label.x + anchor * label.Width(), anchor * 100, 1e-9);
        }
    }
}

TEST_F(TextFieldTest, WrapsAgainWhenResizedAndScrollsByLines) {
    field->SetWordWrap(true);
    field->SetText("aaaaa bbbbb ccccc ddddd\neeeee");
    field->SetHeight(2 * field->GetLineMetrics(0).height + 4);
    EXPECT_EQ(field->NumLines(), 5);
    EXPECT_EQ(field->MaxScrollV(), 4);

    Log(*field, Event::SCROLL, "scroll");
    field->SetScrollV(99);
    field->SetScrollV(4);
    EXPECT_THAT(log, ElementsAre("scroll"));
    EXPECT_EQ(field->BottomScrollV(), 5);
    app.MouseWheel(1);
    EXPECT_EQ(field->ScrollV(), 3);

    field->SetWidth(500);
    EXPECT_EQ(field->scaleX, 1);
    EXPECT_EQ(field->NumLines(), 2);
    EXPECT_EQ(field->ScrollV(), 1);
}

TEST_F(TextFieldTest, FormatsStayWithTheirCharacters) {
    field->SetText("é\nü\nc");
    const double normal = field->GetLineMetrics(0).height;
    field->SetTextFormat({.size = 40}, 2, 3);
    EXPECT_EQ(field->GetLineMetrics(0).height, normal);
    EXPECT_NEAR(field->GetLineMetrics(1).height, 2 * normal, 1);

    field->ReplaceText(0, 2, "");
    EXPECT_EQ(field->Text(), "ü\nc");
    EXPECT_NEAR(field->GetLineMetrics(0).height, 2 * normal, 1);
    EXPECT_EQ(field->GetLineMetrics(1).height, normal);
}

TEST_F(TextFieldTest, LinesOfTheSameTextEachKeepTheirOwnFormat) {
    field->SetText("x\nx\nx\nx");
    const double normal = field->GetLineMetrics(0).height;
    const auto heights = [&] {
        std::vector<double> lines;
        for (int line = 0; line < field->NumLines(); ++line)
            lines.push_back(std::round(field->GetLineMetrics(line).height / normal));
        return lines;
    };
    field->SetTextFormat({.size = 40}, 4, 5);
    EXPECT_THAT(heights(), ElementsAre(1, 1, 2, 1));
    field->SetTextFormat({.size = 40}, 0, 2);
    EXPECT_THAT(heights(), ElementsAre(2, 1, 2, 1));
    field->ReplaceText(0, 4, "");
    EXPECT_THAT(heights(), ElementsAre(2, 1));
    field->SetTextFormat({.size = 40});
    EXPECT_THAT(heights(), ElementsAre(2, 2));
}

TEST_F(TextFieldTest, OnlyMarkupIsParsedAndBrokenTextIsMended) {
    const std::pair<const char*, const char*> cases[] = {
        {"<b>a</B><br/>b", "a\nb"},
        {"&lt;b&gt; &amp;amp; &#233;&#x4E2D; &bogus;", "<b> &amp; é中 &bogus;"},
        {"1 < 2 </font><img src='x'>", "1 < 2 "},
        {"<font size='99999999999' color=>&#0;&#xD800;&#99999999999;", "\uFFFD\uFFFD\uFFFD"},
    };
    for (const auto& [markup, shown] : cases) {
        field->SetHtmlText(markup);
        EXPECT_EQ(field->Text(), shown);
        field->SetText(markup);
        EXPECT_EQ(field->Text(), markup);
        field->SetHtmlText(TextField::EscapeMarkup(markup));
        EXPECT_EQ(field->Text(), markup);
    }
    field->SetText("a\xFF\xC3");
    EXPECT_EQ(field->Text(), "a\uFFFD\uFFFD");
    EXPECT_EQ(field->Length(), 3);
}

TEST_F(TextFieldTest, OnlyAClickOnTheLinkOpensIt) {
    SetLinkHandler([&](const std::string& address) { log.push_back(address); });
    field->SetHtmlText("WW<a href=\"www.a.example/?x&amp;y\">WW</a>");
    for (const Point point : {Point{10, 10}, {95, 10}, {55, 80}, {55, 10}})
        Click(point.x, point.y);
    SetLinkHandler(nullptr);
    EXPECT_THAT(log, ElementsAre("http://www.a.example/?x&y"));
}

TEST_F(TextFieldTest, AnInputEditsByCharactersUpToItsLimit) {
    field->input = true;
    field->maxChars = 5;
    Type(U"no focus");
    Click(10, 10);
    Type(U"aя中");
    app.KeyDown(KEY_ENTER, KEY_ENTER);
    app.KeyDown(KEY_ARROW_LEFT, 0);
    app.KeyDown(KEY_BACKSPACE, KEY_BACKSPACE);
    Type(U"é");
    EXPECT_EQ(field->Text(), "aé中");
    EXPECT_EQ(field->CaretIndex(), 2);

    app.KeyDown(KEY_HOME, 0, false, true);
    app.KeyDown('X', 0, true);
    app.KeyDown(KEY_END, 0);
    for (int i = 0; i < 3; ++i)
        app.KeyDown('V', 0, true);
    EXPECT_EQ(field->Text(), "中aéaé");

    field->input = false;
    app.KeyDown('A', 0, true);
    app.KeyDown(KEY_DELETE, 127);
    EXPECT_EQ(field->Length(), 5);
}

TEST_F(TextFieldTest, EndStaysOnAWrappedLine) {
    field->input = true;
    field->SetWordWrap(true);
    field->SetText("aaaaa bbbbb");
    Click(3, 10);
    app.KeyDown(KEY_END, 0);
    app.KeyDown(KEY_END, 0);
    EXPECT_EQ(field->CaretIndex(), 5);
}

TEST_F(TextFieldTest, KeysBubbleBeforeTheEditAndFocusEndsOffStage) {
    field->input = true;
    stage.AddEventListener(Event::KEY_DOWN, this, [&] { log.push_back("key at " + field->Text()); });
    Log(*field, Event::FOCUS_IN, "in");
    Log(*field, Event::CHANGE, "change");
    Log(*field, Event::FOCUS_OUT, "out");
    stage.SetFocus(field);
    field->SetText("a");
    Type(U"b");
    field->RemoveFromParent();
    Type(U"c");
    EXPECT_THAT(log, ElementsAre("in", "key at a", "change", "out", "key at ab"));
    EXPECT_EQ(stage.Focus(), nullptr);
}

// The letters' ink, not the box: the layout check measures labels against their plates by it.
TEST_F(TextFieldTest, InkIsWhereTheLettersAreAndCapitalsHaveTheirOwnHeight) {
    field->SetWidth(300);
    field->SetHeight(60);
    field->SetText("Hx");
    const Rect ink = field->InkBounds();
    const double lineHeight = field->GetLineMetrics(0).height;
    EXPECT_GT(ink.x, 2);
    EXPECT_LT(ink.x, 4);
    EXPECT_LT(ink.Right(), field->TextWidth() + 2.5);
    EXPECT_GT(ink.y, 2);
    EXPECT_LT(ink.Bottom(), lineHeight + 2);
    // An "H" of Arial stands about 0.72 of the size high, and the "x" takes no part.
    ASSERT_TRUE(field->CapHeight());
    EXPECT_NEAR(*field->CapHeight(), 0.72 * 20, 1);
    EXPECT_NEAR(ink.height, *field->CapHeight(), 0.5);
    const std::vector<Rect> letters = field->LetterInks();
    ASSERT_EQ(letters.size(), 2U);
    EXPECT_LT(letters[0].Right(), letters[1].x) << "H before x";
    EXPECT_EQ(letters[0].Union(letters[1]), ink);

    field->SetText("xyz");
    EXPECT_FALSE(field->CapHeight());
    EXPECT_GT(field->InkBounds().Bottom(), ink.Bottom()) << "the y descends below the baseline";

    // A line too long for its box puts ink past the box's end; a centred one puts it in the middle.
    field->SetWidth(40);
    field->SetText("A line far wider than forty pixels");
    EXPECT_GT(field->InkBounds().Right(), 60);
    field->SetWidth(300);
    field->SetDefaultTextFormat({.size = 20, .align = TextFormat::CENTER});
    field->SetText("H");
    EXPECT_NEAR(field->InkBounds().x + field->InkBounds().width / 2, 150, 1.5);

    field->SetText("");
    EXPECT_TRUE(field->InkBounds().Empty());
}

TEST(TextLineTest, FacesDifferAndALineIsAsWideAsItsCharacters) {
    const auto width = [](std::string_view text, const char* font, bool bold = false) {
        return TextLine::Measure(text, {.font = font, .size = 20, .bold = bold});
    };
    EXPECT_LT(width("snooker", "Arial Narrow"), width("snooker", "Arial Narrow", true));
    EXPECT_LT(width("snooker", "Arial Narrow", true), width("snooker", "Arial"));
    EXPECT_LT(width("snooker", "Arial"), width("snooker", "Arial Bold"));
    EXPECT_LT(width("snooker", "Arial Bold"), width("snooker", "Arial Black"));
    EXPECT_NEAR(width("AV ", "Arial"), width("A", "Arial") + width("V", "Arial") + width(" ", "Arial"), 0.01);
}

} // namespace
} // namespace brisq
