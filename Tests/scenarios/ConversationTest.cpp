#include "platform/Sound.h"
#include "support/Client.h"
#include "support/Peer.h"
#include "velmo/comms/Shell.h"
#include "velmo/display/iM/CIMBarObj.h"
#include "velmo/display/iM/CIMCtrl.h"
#include "velmo/display/iM/CIMObj.h"
#include "velmo/display/profile/CLobbyProfileDisp.h"
#include "velmo/display/widgets/CColorPicker.h"
#include "velmo/general/CCommonCtrl.h"
#include "velmo/general/CLobbyCtrl.h"
#include "velmo/gui/CChatEdit.h"
#include "velmo/gui/CSendEdit.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace brisq::test {

using testing::ElementsAre;
using testing::EndsWith;
using testing::StartsWith;

class Conversation : public testing::Test {
protected:
    Conversation() { client.LogIn(); }

    static CIMCtrl& Im() { return *Main::commonCtrl->imCtrl; }
    static Point OnTab(int slot, double share) {
        const CIMBarObj& tab = *Im().imBarObj[slot];
        return {tab.x + share * tab.width, tab.y + tab.height / 2};
    }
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
    client.Practise();
    client.Click(OnTab(0, 0.3));
    EXPECT_TRUE(window.visible);
    client.Capture("im-at-table");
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

} // namespace brisq::test
