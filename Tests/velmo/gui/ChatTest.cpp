#include "support/Client.h"
#include "support/Crowd.h"
#include "support/Peer.h"
#include "velmo/display/iM/CIMCtrl.h"
#include "velmo/display/render/CRenderEngine.h"
#include "velmo/display/render/CRenderSprite.h"
#include "velmo/display/render/CRenderText.h"
#include "velmo/general/CCommonCtrl.h"
#include "velmo/gui/CChatField.h"
#include "velmo/gui/CSendField.h"
#include "velmo/gui/CTextFieldEx.h"
#include "velmo/util/Utf8.h"

#include <gmock/gmock.h>

namespace brisq::test {
namespace {

using testing::ElementsAre;

/// A message broken into lines one character at a time: the widths of a line's characters, the space after its
/// last word included, stay below the width. Lines between the first and the last begin with the space before them.
std::vector<std::string> BrokenCharacterByCharacter(const std::string& text, double width) {
    std::vector<std::string> lines;
    std::vector<size_t> starts; // Of each character, in bytes.
    for (std::string_view rest = text; !rest.empty(); utf8::Next(rest))
        starts.push_back(text.size() - rest.size());
    starts.push_back(text.size());
    const auto piece = [&](size_t from, size_t to) { return text.substr(starts[from], starts[to] - starts[from]); };
    size_t start = 0, lastFit = 0;
    double lineWidth = 0;
    for (size_t i = 0; i + 1 < starts.size(); ++i) {
        const std::string c = piece(i, i + 1);
        lineWidth += Main::renderEngine->GetCharWidth(c);
        if (c != " " && i + 2 < starts.size())
            continue;
        if (lineWidth < width) {
            lastFit = i;
        } else if (lastFit > start) {
            lines.push_back(piece(start, lastFit));
            start = lastFit;
            lineWidth = 0;
            i = lastFit;
        }
    }
    lines.push_back(piece(lines.empty() ? 0 : start + 1, starts.size() - 1));
    return lines;
}

const CRenderText* DrawnText(const std::string& text) {
    const CRenderText* found = nullptr;
    for (const RenderHandle* handle : Main::renderEngine->DrawnHandles())
        if (const auto* drawn = dynamic_cast<const CRenderText*>(handle); drawn && drawn->str == text) {
            EXPECT_FALSE(found) << "twice: " << text;
            found = drawn;
        }
    return found;
}

class Chat : public testing::Test {
protected:
    Chat() {
        client.LogIn();
        Main::commonCtrl->ReCreateChat();
        History().Resize();
        Input().Resize();
    }

    static CChatField& History() { return *Main::commonCtrl->chatEdit; }
    static CSendField& Input() { return *Main::commonCtrl->sendEdit; }

    /// The messages since the last call.
    static std::vector<std::string> TakeMessages() {
        std::vector<std::string> texts;
        for (const auto& message : History().Messages())
            texts.push_back(message.text);
        Main::commonCtrl->chatEdit = std::make_unique<CChatField>(0, 0, 400, 200);
        return texts;
    }

    void Hear(int room, const std::string& uid, const std::string& text) {
        client.Receive(wire::RoomLine{room, uid, text, "ffffff"});
    }

    Client client;
};

TEST_F(Chat, NamesASpeakerOnceUntilSomethingComesBetween) {
    client.Receive(wire::UserPresent{MakeUser(0, "Ada")});
    Hear(0, "Ada", "one");
    ChatLine("plain notice", "990000");
    Hear(-1, "Ada", "two");
    Hear(996, "Ada", "another room");
    Hear(0, "Ada", "three");
    Hear(998, "server", "notice");
    Hear(0, "Ada", "four");
    EXPECT_THAT(TakeMessages(), ElementsAre("Ada says:", " - one", "plain notice", " - two", "Ada says:", " - three",
                                            "** notice **", "Ada says:", " - four"));
}

TEST_F(Chat, TheGuestRestrictionDropsGuestsButNotTheServer) {
    wire::UserDetails guest = MakeUser(0, "Guest7");
    guest.loginType = LOGIN_GUEST;
    client.Receive(wire::UserGroup{{guest, MakeUser(1, "Ada")}});
    Main::commonCtrl->SetMessageRestriction(Main::MESSAGE_RESTRICTION_GUESTS);
    Main::commonCtrl->SetMessageRestriction(3);

    Hear(0, "Guest7", "no");
    Hear(0, "stranger", "no");
    client.Receive(wire::InstantMessage{client.Uid(), "Guest7", "no", "000000"});
    Hear(0, "Ada", "yes");
    Hear(999, "server", "yes");
    EXPECT_THAT(TakeMessages(), ElementsAre("Ada says:", " - yes", "** Server Broadcast: yes **"));
    EXPECT_EQ(Main::commonCtrl->imCtrl->GetIdx("Guest7"), -1);
}

TEST_F(Chat, InstantMessagesOpenAWindowOnlyWhenThereIsOneToOpen) {
    const CIMCtrl& conversations = *Main::commonCtrl->imCtrl;
    client.Receive(wire::InstantMessage{"a", "b", "not ours", "000000"});
    client.Receive(wire::InstantMessage{client.Uid(), "b", "", "MUTED"});
    client.Receive(wire::InstantMessage{"b", client.Uid(), "", "MUTED"});
    EXPECT_EQ(conversations.GetIdx("b"), -1);
    EXPECT_THAT(TakeMessages(), ElementsAre("You are muted. Please contact us to resolve this."));

    for (int i = 0; i <= CIMCtrl::MAX_IMS; ++i) {
        const std::string uid = std::to_string(i);
        client.Receive(wire::UserPresent{MakeUser(i, uid)});
        client.Receive(wire::InstantMessage{client.Uid(), uid, "hello", "000000"});
        EXPECT_EQ(conversations.GetIdx(uid), i < CIMCtrl::MAX_IMS ? i : -1);
    }
}

TEST_F(Chat, KeepsThePlayersPlaceAndOnlyTheNewestLines) {
    for (int i = 0; i < 100; ++i)
        ChatLine(fmt::format("line {}", i), "ffffff");
    EXPECT_EQ(History().Messages().size(), size_t{CChatField::MAX_LINES});
    EXPECT_TRUE(client.FindText("line 99"));

    const double barX = History().width + 20;
    client.Drag({barX, History().y + History().height - 5}, {barX, 0});
    EXPECT_TRUE(client.FindText("line 79"));
    ChatLine("quiet", "ffffff", {.bScrollToEnd = false});
    EXPECT_FALSE(client.FindText("quiet"));
    ChatLine("loud", "ffffff");
    EXPECT_TRUE(client.FindText("loud"));
}

TEST_F(Chat, ALinkOnAWrappedLineOpens) {
    client.AddPeer("Ada").Say(std::string(90, 'x') + " www.brisq.example/news");
    const auto line = client.FindText("www.brisq.example/news");
    ASSERT_TRUE(line);
    client.Click({line->Right() + 20, Client::Centre(*line).y});
    client.Click(Client::Centre(*line));
    EXPECT_THAT(client.openedLinks, ElementsAre("http://www.brisq.example/news"));
}

TEST_F(Chat, TheInputTakesPrintableKeysWhileItHasTheFocus) {
    Peer& ada = client.AddPeer("Ada");
    client.Type("unfocused");
    client.ClickText("Say: ");
    client.Type("\n");
    client.Key(KEY_BACKSPACE, KEY_BACKSPACE);
    client.Type("hé!?");
    client.Key(KEY_ARROW_LEFT);
    client.Key(KEY_BACKSPACE, KEY_BACKSPACE);
    client.Type("\n");
    client.Settle();
    ASSERT_EQ(ada.Received<wire::RoomLine>().size(), 1U);
    EXPECT_EQ(ada.Received<wire::RoomLine>()[0].msg, "h!");

    client.Type(std::string(80, 'w') + "end");
    EXPECT_EQ(Input().Text().size(), 83U);
    const auto texts = client.Texts();
    const auto shown = std::ranges::find_if(texts, [](const std::string& text) { return text.ends_with("wend"); });
    ASSERT_NE(shown, texts.end());
    EXPECT_LE(client.FindText(*shown)->Right(), Input().width);

    Input().Destroy();
    Input().Destroy();
    client.Type("\n");
    EXPECT_EQ(client.Sent<wire::RoomLineRequest>().size(), 1U);
}

TEST_F(Chat, LinesStandTwentyApartAtScaleOneAndBreakWhereTheirWidthReachesTheAreaLessItsInsets) {
    const std::string message =
        "Anyone for a frame of six reds? I will be at table 4 for the next half hour, race to three, bet $0.50 and "
        "no pushing, then off for tea and back later tonight for the weekly ranks. Café crème first! Whoever wins buys "
        "the next round, whoever loses racks the balls, and anyone watching keeps quiet while the black is on its spot "
        "and the cue ball sits tight on the top cushion.";
    const struct {
        int width, height;
        bool atTable;
    } screens[] = {{1200, 800, false}, {1920, 1080, false}, {900, 700, false},
                   {1200, 800, true},  {1920, 1080, true},  {900, 700, true}};
    for (const auto& screen : screens) {
        if (screen.atTable && Main::commonCtrl->InLobby())
            client.Practise();
        client.Resize(screen.width, screen.height);
        Main::commonCtrl->ReCreateChat();
        History().Resize();
        Input().Resize();
        ChatLine(message, "ffffff");
        client.Step();
        const CChatField& chat = History();
        const auto where = testing::Message()
                           << screen.width << "x" << screen.height << (screen.atTable ? " table" : "");

        // The text stands 3 in, and keeps as much from the right end.
        const std::vector<std::string> expected = BrokenCharacterByCharacter(message, chat.width - 2 * 3);
        ASSERT_GT(expected.size(), 1U) << where;
        ASSERT_GE(chat.Lines().size(), expected.size()) << where;
        const auto first = chat.Lines().end() - std::ssize(expected);
        std::vector<std::string> wrapped;
        for (auto line = first; line != chat.Lines().end(); ++line)
            wrapped.push_back(line->text);
        EXPECT_EQ(wrapped, expected) << where;

        // The history shows its end, its letters a pixel or more inside the area, the first line's tops as the last
        // line's descenders.
        const Rect area{chat.x, chat.y, chat.width, chat.height};
        const CRenderText* top = DrawnText(chat.Lines()[chat.StartLine()].text);
        ASSERT_TRUE(top) << where;
        EXPECT_LE(chat.y - top->y, 1) << where;
        for (int i = std::max<int>(chat.StartLine(), first - chat.Lines().begin()); i < std::ssize(chat.Lines()); ++i) {
            const CRenderText* text = DrawnText(chat.Lines()[i].text);
            ASSERT_TRUE(text) << where << " line " << i;
            EXPECT_EQ(text->sx, 1.0) << where;
            EXPECT_EQ(text->sy, 1.0) << where;
            EXPECT_EQ(text->x, chat.x + 3) << where;
            EXPECT_EQ(text->y, top->y + 20 * (i - chat.StartLine())) << where << " line " << i;
            for (const CRenderText::Letter& letter : text->Letters())
                EXPECT_TRUE(area.Inflated(-1, -1).Contains(letter.ink.x, letter.ink.y) &&
                            area.Inflated(-1, -1).Contains(letter.ink.Right(), letter.ink.Bottom()))
                    << where << " line " << i
                    << fmt::format(": ({}, {}) to ({}, {})", letter.ink.x, letter.ink.y, letter.ink.Right(),
                                   letter.ink.Bottom());
        }
        client.Capture(fmt::format("chat-{}x{}{}", screen.width, screen.height, screen.atTable ? "-table" : ""));
    }
}

TEST_F(Chat, OverTheTableItsLinesAndBarGoForAWhileButNotItsBackground) {
    Main::g_bContrlType = Main::CONTROL_TYPE_MOBILE;
    client.Practise();
    ChatLine("first", "ffffff");
    const auto drawn = [](const char* tile) {
        const auto handles = Main::renderEngine->DrawnHandles();
        return std::ranges::count_if(handles, [&](const RenderHandle* handle) {
            const auto* sprite = dynamic_cast<const CRenderSprite*>(handle);
            return sprite && sprite->image == tile;
        });
    };
    ASSERT_EQ(drawn("greybox_mo.png"), 1);
    ASSERT_EQ(drawn("scrollbartrans_bg.png"), 2) << "track and grip";
    client.Step(CChatField::SHOWTIME_TOTAL - 1);
    client.Capture("chat-over-table");
    EXPECT_TRUE(client.FindText("first"));
    client.Step(2);
    EXPECT_FALSE(client.FindText("first"));
    EXPECT_EQ(drawn("scrollbartrans_bg.png"), 0);
    EXPECT_EQ(drawn("greybox_mo.png"), 1);
    ChatLine("second", "ffffff");
    EXPECT_TRUE(client.FindText("first"));
    EXPECT_EQ(drawn("scrollbartrans_bg.png"), 2);
}

TEST_F(Chat, ThePlainTextViewWrapsByCountAndScrolls) {
    CTextFieldEx view(100, 200, 400, 3 * 26);
    view.AddLine("<b>aaaa bbbb</b> cccc dddd eeee fff <i", true);
    view.AddLine("mg>last", true);
    view.AddLine("<kept>");
    EXPECT_THAT(view.Lines(), ElementsAre("aaaa bbbb cccc ", "dddd eeee fff ", "", "last", "<kept>"));
    client.Step();
    client.Capture("text-view");
    EXPECT_FALSE(client.FindText("aaaa bbbb cccc "));

    view.MouseDown(480, 270);
    view.MouseMove(480, 0);
    EXPECT_TRUE(client.FindText("aaaa bbbb cccc "));
    view.Resize(2000, 200);
    EXPECT_EQ(view.Lines().size(), 3U);
    view.Destroy();
    EXPECT_FALSE(client.FindText("last"));
}

} // namespace
} // namespace brisq::test
