#include "platform/Sound.h"
#include "support/Client.h"
#include "support/Club.h"
#include "support/Peer.h"
#include "support/Placement.h"
#include "velmo/comms/Shell.h"
#include "velmo/display/iM/CIMBarObj.h"
#include "velmo/display/iM/CIMCtrl.h"
#include "velmo/display/iM/CIMObj.h"
#include "velmo/display/playerList/CPlayerList.h"
#include "velmo/display/profile/CListProfileDisp.h"
#include "velmo/display/profile/CLobbyProfileDisp.h"
#include "velmo/display/render/CRenderEngine.h"
#include "velmo/display/render/CRenderSprite.h"
#include "velmo/display/widgets/CButton.h"
#include "velmo/display/widgets/CColorPicker.h"
#include "velmo/general/CCommonCtrl.h"
#include "velmo/general/CLobbyCtrl.h"
#include "velmo/gui/CChatEdit.h"
#include "velmo/gui/CSendEdit.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <stdexcept>

namespace brisq::test {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

namespace {

CIMCtrl& Im() {
    return *Main::commonCtrl->imCtrl;
}

Point OnTab(int slot, double share) {
    const CIMBarObj& tab = *Im().imBarObj[slot];
    return {tab.x + share * tab.width, tab.y + tab.height / 2};
}

/// The plate of the tab in this slot is drawn, and above the bar's strip, which shares its layer.
bool TabAboveBar(int slot) {
    const CIMBarObj& tab = *Im().imBarObj[slot];
    const auto drawn = Main::renderEngine->DrawnHandles();
    const auto at = [&](std::string_view image, double x, double y) {
        return std::ranges::find_if(drawn, [&](const RenderHandle* handle) {
            const auto* sprite = dynamic_cast<const CRenderSprite*>(handle);
            return sprite && sprite->image == image && sprite->x == x && sprite->y == y;
        });
    };
    const auto strip = at("scrollbar_mo.png", Im().x, Im().y), plate = at("scrollbartrans_bg.png", tab.x, tab.y);
    return strip != drawn.end() && plate != drawn.end() && strip < plate;
}

} // namespace

class Conversation : public testing::Test {
protected:
    Conversation() { client.LogIn(); }

    void Whisper(Peer& peer, const std::string& text) {
        peer.Send(wire::InstantMessageRequest{client.Uid(), text, "204080"});
    }

    Client client;
};

TEST_F(Conversation, BeginsWithABlinkingTabAndCarriesLinesBothWays) {
    Peer& alice = client.AddPeer("Alice");
    int chimes = 0;
    Sound::SetObserver([&](std::string_view path, double) { chimes += path == "sfx/im_new.ogg"; });
    Whisper(alice, "Fancy a frame?");
    Sound::SetObserver(nullptr);
    EXPECT_EQ(chimes, 1);
    Whisper(alice, "Best of three");
    CIMObj& window = *Im().imObj[0];
    EXPECT_FALSE(window.visible);
    EXPECT_TRUE(client.RunUntil([] { return Im().imBarObj[0]->IsLit(); }, 31));
    client.Capture("im-blinking");

    client.Click(OnTab(0, 0.3));
    EXPECT_TRUE(window.visible);
    client.Step(31);
    EXPECT_FALSE(Im().imBarObj[0]->IsLit());
    EXPECT_THAT(window.chatEdit->Text(), EndsWith("\nAlice says:\n - Fancy a frame?\n - Best of three\n"));

    Main::commonCtrl->colorPicker->UpdateColor(0xFFFFFF, false);
    EXPECT_LT(window.sendEdit->DefaultTextFormat().color, 0x808080u) << "White on white cannot be read.";
    client.Click(*window.sendEdit);
    client.Type("\nYes please\n");
    client.Settle();
    EXPECT_EQ(alice.Received<wire::InstantMessage>().back().msg, "Yes please");
    EXPECT_EQ(client.Sent<wire::InstantMessageRequest>().size(), 1u);
    EXPECT_TRUE(client.Sent<wire::RoomLineRequest>().empty());
    EXPECT_THAT(window.chatEdit->Text(), EndsWith(" says:\n - Yes please\n"));
    client.Type("Still typing");
    client.Capture("im-window");

    // The window's cross only hides it, and the conversation follows the player to a table.
    client.ClickPicture("img/cross.png");
    EXPECT_FALSE(window.visible);
    client.Resize(1366, 768);
    EXPECT_TRUE(TabAboveBar(0));
    client.Practise();
    EXPECT_TRUE(TabAboveBar(0));
    client.Click(OnTab(0, 0.3));
    EXPECT_TRUE(window.visible);
    client.Capture("im-at-table");
}

/// Conversations in a window of the size given, which is also its size at start-up.
class ConversationTab : public testing::TestWithParam<std::pair<int, int>> {
protected:
    ConversationTab() : client({.width = GetParam().first, .height = GetParam().second}) { client.LogIn(); }

    Client client;
};

INSTANTIATE_TEST_SUITE_P(Conversation, ConversationTab, testing::Values(std::pair{1200, 800}, std::pair{1920, 1080}));

TEST_P(ConversationTab, PutsItsNameAtItsCornerAndNarrowsOnlyALongOneShortOfTheCross) {
    Im().CreateIM(client.AddPeer("Alice").uid, false);
    Im().CreateIM(client.AddPeer("WWWWWWWWWWWWWW").uid, false);
    client.Step();
    const CIMBarObj& tab = *Im().imBarObj[0];
    const double side = 30 * Main::gameScaleY;
    const Rect plate{tab.x, tab.y, 150 * Main::gameScaleBaseY, side};
    const struct {
        const char* part;
        std::optional<Rect> drawn;
        Rect expected;
    } parts[] = {
        {"plate", client.FindTile("scrollbartrans_bg.png", plate), plate},
        {"cross", client.FindTile("cross.png", plate), {plate.Right() - side, plate.y, side, side}},
        // As one text object at scale 1, whose line is 26 high.
        {"name", client.FindText("Alice", plate), {tab.x + 2, tab.y, client.FindText("Alice")->width, 26}},
    };
    for (const auto& part : parts)
        EXPECT_TRUE(DrawnAt(part.drawn, part.expected)) << part.part;

    // At scale 1 this one would run 56 pixels on under the cross at 1200 x 800, and 13 at 1920 x 1080.
    const CIMBarObj& second = *Im().imBarObj[1];
    const Rect secondPlate{second.x, second.y, second.width, second.height};
    const std::optional<Rect> name = client.FindText("WWWWWWWWWWW..", secondPlate);
    const std::optional<Rect> cross = client.FindTile("cross.png", secondPlate);
    ASSERT_TRUE(name && cross);
    EXPECT_LE(name->Right(), cross->x);
    EXPECT_EQ(name->y, second.y);
    client.Capture(fmt::format("im-tabs-{}x{}", GetParam().first, GetParam().second));
}

TEST_F(Conversation, ATabsBlinkGoesOnInThePhaseWhereTheLastAlertLeftIt) {
    Im().CreateIM(client.AddPeer("Alice").uid, false);
    CIMBarObj& tab = *Im().imBarObj[0];
    const auto steps = [&](bool alert, int count) {
        tab.bNewMessageAlert = alert;
        const Rect plate{tab.x, tab.y, tab.width, tab.height};
        std::string looks;
        for (int i = 0; i < count; ++i) {
            tab.Process();
            looks += client.FindTile("buttonbg.png", plate)            ? 'A'
                     : client.FindTile("scrollbartrans_bg.png", plate) ? '-'
                                                                       : '?';
        }
        return looks;
    };
    EXPECT_EQ(steps(true, 3), "A-A");
    EXPECT_EQ(steps(false, 2), "--");
    EXPECT_EQ(steps(true, 3), "-A-");
    EXPECT_EQ(steps(false, 1), "-");
    EXPECT_EQ(steps(true, 2), "A-");
}

TEST_F(Conversation, WindowDragsByItsTitleAndScrollsByItsThumb) {
    client.AddPeer("Alice");
    Im().CreateIM("Alice", true);
    CIMObj& window = *Im().imObj[0];
    const auto at = [&](double x, double y) { return window.LocalToGlobal({x, y}); };

    const Point start{window.x, window.y};
    client.Drag(at(200, 150), at(260, 190));
    client.Drag(at(425, 150), at(425, 100)); // A thumb that fills its track.
    EXPECT_EQ((Point{window.x, window.y}), start);
    client.Drag(at(300, 10), at(340, 70));
    EXPECT_EQ((Point{window.x, window.y}), (Point{start.x + 40, start.y + 60}));

    for (int line = 0; line < 40; ++line)
        Im().Message(0, fmt::format("Line {}", line), "000000", 18);
    const int bottom = window.chatEdit->ScrollV();
    EXPECT_EQ(bottom, window.chatEdit->MaxScrollV());
    client.Capture("im-full");
    client.Drag(at(425, 265), at(425, 61));
    EXPECT_EQ(window.chatEdit->ScrollV(), 1);

    // A release outside the window ends the drag too.
    client.Drag(at(425, 65), at(700, 500));
    client.MoveTo(at(425, 65));
    client.Step();
    EXPECT_EQ(window.chatEdit->ScrollV(), bottom);
}

TEST_F(Conversation, SevenSlotsArePackedAndReused) {
    for (int slot = 0; slot < CIMCtrl::MAX_IMS; ++slot)
        EXPECT_EQ(Im().CreateIM(client.AddPeer(fmt::format("Long-named player {}", slot)).uid, true), slot);
    Whisper(client.AddPeer("Eighth"), "Hello?");
    EXPECT_EQ(Im().GetIdx("Eighth"), -1);
    EXPECT_EQ(Im().CreateIM("Long-named player 2", true), -1);
    EXPECT_EQ(Im().GetIMObjIdxTop(), 2);
    client.Step();
    client.Capture("im-seven");

    EXPECT_LT(OnTab(6, 0.9).x, Main::lobbyCtrl->lobbyProfileDisp->x);
    client.Click(OnTab(1, 0.92));
    EXPECT_FALSE(Im().GetUID(1));
    ASSERT_TRUE(Im().imBarObj[2]);
    EXPECT_EQ(Im().imBarObj[2]->x, OnTab(0, 1).x);
    EXPECT_EQ(Im().CreateIM("Eighth", false), 1);
}

TEST_F(Conversation, APartnerCanNeitherInjectALinkNorGrowItWithoutLimit) {
    const std::string uid = "x'><a href='http://evil.example";
    client.AddPeer("<b>Mallory", uid);
    Im().CreateIM(uid, true);
    client.ClickText("<b>Mallory");
    EXPECT_THAT(client.openedLinks, ElementsAre(Main::settings.socialSite +
                                                "/profile.php?id=x%27%3E%3Ca%20href%3D%27http%3A%2F%2Fevil.example"));

    std::string flood;
    for (int line = 1; line <= CIMObj::MAX_LINES + 5; ++line)
        flood += fmt::format("é{}\n", line);
    Im().Message(0, flood + "last", "000000", 18);
    EXPECT_THAT(Im().imObj[0]->chatEdit->Text(), StartsWith("é7\n"));
}

TEST_F(Conversation, TextFieldsCanStandInForTheLobbyChat) {
    const auto history = Main::_contentLayer->Add<CChatEdit>(0, 0, 500, 200);
    for (int line = 0; line < 60; ++line)
        history->AppendText(fmt::format("Line {}\n", line));
    history->AddScrollBar();
    EXPECT_EQ(history->Width(), 460);
    history->MouseDown(480, 5);
    history->MouseMove(480, 900);
    history->MouseUp();
    EXPECT_GE(history->BottomScrollV(), 60);
    history->Resize();
    history->RemoveScrollBar();
    EXPECT_EQ(history->Width(), 500);

    const auto line = Main::_contentLayer->Add<CSendEdit>(0, 0, 100, 20);
    line->Init(CSendEdit::Target::LOBBY, 0, 0);
    line->Resize();
    Stage::Current().SetFocus(line);
    client.Type(std::string(CSendEdit::MAX_CHARACTERS + 1, 'a'));
    line->EnterText();
    EXPECT_EQ(client.Sent<wire::RoomLineRequest>().at(0).msg, std::string(CSendEdit::MAX_CHARACTERS, 'a'));
}

namespace {

int& Chimes() {
    static int chimes = 0; // Each client counts in its own process.
    return chimes;
}

/// One client's side of its conversation with a partner.
struct Side {
    bool open = false, visible = false, lit = false;
    int chimes = 0, scrollV = 0, maxScrollV = 0;
    float x = 0, y = 0;
    std::string history;

    void Fields(auto& io) { io(open, visible, lit, chimes, scrollV, maxScrollV, x, y, history); }
};

Side SideOf(const char* partner) {
    Side side{.chimes = Chimes()};
    const int slot = Im().GetIdx(partner);
    if (slot == -1)
        return side;
    const CIMObj& window = *Im().imObj[slot];
    side.open = true;
    side.visible = window.visible;
    side.lit = Im().imBarObj[slot]->IsLit();
    side.scrollV = window.chatEdit->ScrollV();
    side.maxScrollV = window.chatEdit->MaxScrollV();
    side.x = static_cast<float>(window.x);
    side.y = static_cast<float>(window.y);
    side.history = window.chatEdit->Text();
    return side;
}

/// The row of the user of that name, marked as blocked or not.
std::optional<Rect> FindRow(Client& client, const char* name) {
    const CPlayerList& list = *Main::commonCtrl->playerList;
    const Rect area{list.x, list.y, list.m_width, list.m_height};
    const std::optional<Rect> row = client.FindText(name, area);
    return row ? row : client.FindText(fmt::format("{} [B]", name), area);
}

Point RowOf(Client& client, const char* name) {
    const auto row = FindRow(client, name);
    if (!row)
        throw std::runtime_error(fmt::format("{} is not in the player list.", name));
    return Client::Centre(*row);
}

void Say(Client& client, const char* partner, const char* text) {
    client.Click(*Im().imObj.at(Im().GetIdx(partner))->sendEdit);
    client.Type(text);
}

/// Opens the partner's profile pop-up at the table, unless it is open: a press on one of its buttons closes it.
void OpenProfile(Client& client, const char* partner) {
    if (Main::commonCtrl->listProfileDisp)
        return;
    client.Step(30); // Not a double press, which would open a conversation.
    client.Click(RowOf(client, partner));
}

void PressInProfile(Client& client, const char* partner, std::shared_ptr<CButton> CListProfileDisp::*button) {
    OpenProfile(client, partner);
    client.Click(*(*Main::commonCtrl->listProfileDisp.*button));
}

/// The labels of the partner's profile pop-up.
std::string PopUpButtons(Client& client, const char* partner) {
    OpenProfile(client, partner);
    const auto& popUp = Main::commonCtrl->listProfileDisp;
    if (!popUp)
        return "";
    std::string labels = popUp->block_btn->LabelText();
    if (popUp->invite_btn->visible)
        labels += " Invite";
    return labels;
}

} // namespace

/// Two clients, each in a process of its own, talk through the local lobby.
class TwoClients : public Club {
protected:
    Side Sees(Member& member, const char* partner) {
        return member.Do([partner](Client&) { return SideOf(partner); });
    }
};

TEST_F(TwoClients, TalkLookEachOtherUpInviteAndBlock) {
    for (Member* member : {&ann, &bob})
        member->Do([](Client&) {
            Sound::SetObserver([](std::string_view path, double) { Chimes() += path == "sfx/im_new.ogg"; });
        });

    // A double press on a row of the lobby's list opens the conversation, ready for typing.
    Until("Bob's row", [&] { return ann.Do([](Client& client) { return FindRow(client, "Bob").has_value(); }); });
    ann.Do([](Client& client) {
        const Point row = RowOf(client, "Bob");
        client.Click(row);
        client.Click(row);
        Say(client, "Bob", "Fancy a frame?\n");
    });
    EXPECT_TRUE(Sees(ann, "Bob").visible);
    Until("Bob's tab", [&] { return Sees(bob, "Ann").open; });
    Side bobs = Sees(bob, "Ann");
    EXPECT_FALSE(bobs.visible);
    EXPECT_EQ(bobs.chimes, 1);
    Until("the blink", [&] { return Sees(bob, "Ann").lit; });
    Until("the blink's other half", [&] { return !Sees(bob, "Ann").lit; });
    bob.Do([](Client& client) { client.Capture("im-two-blinking"); });

    bob.Do([](Client& client) {
        client.Click(OnTab(Im().GetIdx("Ann"), 0.3));
        Say(client, "Ann", "Best of three?\n");
    });
    Run(2);
    bobs = Sees(bob, "Ann");
    EXPECT_TRUE(bobs.visible);
    EXPECT_FALSE(bobs.lit) << "The tab blinks on after the window was opened.";
    EXPECT_THAT(bobs.history, HasSubstr("\nAnn says:\n - Fancy a frame?\n"));
    Until("Bob's answer", [&] { return Sees(ann, "Bob").history.ends_with("\nBob says:\n - Best of three?\n"); });
    EXPECT_EQ(Sees(ann, "Bob").chimes, 0) << "Ann's window was on top.";

    // Ann talks on; Bob scrolls back with the thumb and moves the window by its title.
    ann.Do([](Client& client) {
        for (int line = 1; line <= 30; ++line)
            client.Type(fmt::format("Line {}\n", line));
    });
    Until("the last line", [&] { return Sees(bob, "Ann").history.ends_with(" - Line 30\n"); });
    bobs = Sees(bob, "Ann");
    EXPECT_EQ(bobs.scrollV, bobs.maxScrollV);
    EXPECT_GT(bobs.maxScrollV, 10);
    EXPECT_THAT(bobs.history, HasSubstr("\nAnn says:\n - Line 1\n - Line 2\n")) << "One header for a run of lines.";
    bob.Do([](Client& client) {
        const CIMObj& window = *Im().imObj.at(Im().GetIdx("Ann"));
        const auto at = [&](double x, double y) { return window.LocalToGlobal({x, y}); };
        client.Drag(at(425, 265), at(425, 61));
        client.Drag(at(300, 10), at(340, 70));
        client.Capture("im-two-scrolled");
    });
    const Side moved = Sees(bob, "Ann");
    EXPECT_EQ(moved.scrollV, 1);
    EXPECT_EQ(moved.x, bobs.x + 40);
    EXPECT_EQ(moved.y, bobs.y + 60);
    ann.Do([](Client& client) { client.Capture("im-two-ann"); });

    // At a table each looks the other up. Ann invites Bob, who watches, to play.
    ann.ClickPicture("img/cross.png");
    EXPECT_FALSE(Sees(ann, "Bob").visible);
    ann.Join(0, 0);
    Until("Ann's table", [&] { return ann.view.tableIdx == 0; });
    bob.Join(0, -1);
    Until("Bob's seat", [&] { return bob.view.tableIdx == 0; });
    EXPECT_TRUE(Sees(ann, "Bob").open);
    EXPECT_FALSE(Sees(bob, "Ann").visible) << "The window followed Bob to the table.";
    const std::string annsButtons = ann.Do([](Client& client) {
        const std::string buttons = PopUpButtons(client, "Bob");
        client.Capture("im-two-profile");
        return buttons;
    });
    EXPECT_EQ(annsButtons, "Block Invite");
    ann.Do([](Client& client) { PressInProfile(client, "Bob", &CListProfileDisp::invite_btn); });
    Until("the invitation", [&] { return bob.Shows("Invites you to Table #1"); });
    bob.Do([](Client& client) { client.Capture("im-two-invited"); });
    bob.ClickText("No");

    // Bob blocks Ann: neither her lines nor her invitations reach him, until he unblocks her.
    const auto pressBlock = [](Client& client) { PressInProfile(client, "Ann", &CListProfileDisp::block_btn); };
    bob.Do(pressBlock);
    Until("the block",
          [&] { return bob.Do([](Client& client) { return PopUpButtons(client, "Ann"); }) == "UnBlock Invite"; });
    EXPECT_THAT(bob.Chat(), HasSubstr("Blocked"));
    ann.Do([](Client& client) {
        Im().ShowIM("Bob");
        Say(client, "Bob", "Hello?\n");
        PressInProfile(client, "Bob", &CListProfileDisp::invite_btn);
    });
    Until("Ann's own copy", [&] { return Sees(ann, "Bob").history.ends_with(" - Hello?\n"); });
    Run(2);
    EXPECT_THAT(Sees(bob, "Ann").history, Not(HasSubstr("Hello?")));
    EXPECT_FALSE(bob.Shows("Invites you to Table #1"));

    bob.Do(pressBlock);
    Until("the unblock",
          [&] { return bob.Do([](Client& client) { return PopUpButtons(client, "Ann"); }) == "Block Invite"; });
    ann.Do([](Client& client) { Say(client, "Bob", "Hello again\n"); });
    Until("the line after the unblock", [&] { return Sees(bob, "Ann").history.ends_with(" - Hello again\n"); });
    EXPECT_THAT(bob.Chat(), HasSubstr("UnBlocked"));

    // Bob sits down. Once their game has started, there is nothing to invite him to.
    bob.ClickText("SIT");
    Until("Bob's seat", [&] { return bob.view.seat == 1 && ann.Shows("Click 'Start'"); });
    ann.ClickPicture("img/cross.png"); // The conversation lies over the start button.
    PressStart();
    const std::string duringTheGame = ann.Do([](Client& client) { return PopUpButtons(client, "Bob"); });
    EXPECT_EQ(duringTheGame, "Block");
}

} // namespace brisq::test
