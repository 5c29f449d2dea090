/*
 * Drives the main window's chat line and checks the messages it sends, the bubble text it shows
 * and the player state it changes. SetUp puts shared globals into a known state and builds the
 * window; the tests then submit text through Enter or EnterQ, which return what the world fixture
 * captured in `sent`. The anti-flood pause, the fake clock and the player's fields carry over from
 * one submission to the next, so the order of sends inside a test matters. The last tests follow
 * the link from the line to the chat window and its player list.
 */
#include "core/definitions.h"
#include "core/sound.h"
#include "panels/enter_world.h"
#include "panels/frmQuorin.h"
#include "panels/chat.h"
#include "panels/listjoueur.h"
#include "widgets/click_label.h"
#include "platform/ini.h"
#include "support/fake_sound.h"
#include "panels/frmInfoBulle.h"
#include "platform/text_encoding.h"
#include "support/world_fixture.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include <memory>

namespace client {
namespace {

using Sent = std::vector<std::string>;

class ChatLine : public test::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        Emoticons.Resize(0, MaxEmoticons);
        // A bare slash marks an unset entry. The "/" case below shows that such an entry is not
        // matched: the line goes out as checkcommands, not as emoticon 0.
        for (auto& e : Emoticons) e = EmoticonEntry{0, "/"};
        // The trailing space is deliberate: " /danse" is typed with a leading space and none at
        // the end, and must still match entry 3.
        Emoticons[3].Command = "/danse ";
        Me().Access = 0;
        Me().MoveKind = 0;
        Me().RequestPending = 0;
        for (auto& p : Me().ChatPartners) p.clear();
        window = std::make_unique<frmQuorin>();
        SetGamePanels(&panels);
        // While this timer runs, "/r" answers are held back, so it is stopped here and only the
        // quiz test starts it again.
        window->Tmrquizz->stop(); // past the first five seconds
    }
    void TearDown() override {
        // `window` does not own the chat window, so that one is unloaded by hand while the main
        // window and the world still exist.
        UnloadChatWindow();
        window.reset();
        WorldTest::TearDown();
    }

    // Types `line` into the chat line and presses Enter; returns what was sent.
    Sent EnterQ(const QString& line) {
        // Emptied first, so that Bubble() afterwards shows only what this submission wrote.
        InfoBulle().txtbox->clear();
        window->txtMyTextBox->setText(line);
        window->txtMyTextBox_KeyDown(13);
        // Box and ChatText must end up empty even when the line was refused, so a refused line has
        // to be typed again.
        EXPECT_TRUE(window->txtMyTextBox->text().isEmpty());
        EXPECT_TRUE(ChatText.empty());
        // Take also empties the record, so the next call returns only its own messages.
        return sent.Take();
    }
    Sent Enter(std::string_view line) { return EnterQ(ToQString(line)); }
    static std::string Bubble() { return FromQString(InfoBulle().txtbox->toPlainText()); }

    std::unique_ptr<frmQuorin> window;
};

TEST_F(ChatLine, EachPrefixAndCommandSendsItsMessage) {
    struct Case {
        std::string line;
        uint8_t access;
        Sent sent;
        std::string bubble;
    };
    // "!" splits at the first space: "!Chloe   " keeps two of its three spaces as the text, while
    // "!Chloe " has no text left and gets the usage hint. "/r" is a case-sensitive prefix that
    // drops three characters, so "/rien" answers "en" and "/R 42" goes out as an ordinary command.
    // The location request needs more than access 1.
    const Case cases[] = {
        {"'a tous", 0, {"broadcastmsg|a tous|$"}, ""},
        {"'   ", 0, {}, ""},
        {"=admins ici", 0, {"adminmsg|admins ici$"}, ""},
        {"=", 0, {}, ""},
        {"\"bonjour monde", 0, {"globalmsg|bonjour monde$"}, ""},
        {"*la guilde", 0, {"guildemsg|la guilde|$"}, ""},
        {"!Chloe salut toi", 0, {"playermsg|Chloe|salut toi|$"}, ""},
        {"!Chloe", 0, {}, "Utiliser: !nomjoueur msgici"},
        {"!Chloe ", 0, {}, "Utiliser: !nomjoueur msgici"},
        {"!Chloe   ", 0, {"playermsg|Chloe|  |$"}, ""},
        {"/r 42", 0, {"repquizz|42$"}, ""},
        {"/rien", 0, {"repquizz|en$"}, ""},
        {"/R 42", 0, {"checkcommands|/R 42|$"}, ""},
        {"/loc", 1, {"checkcommands|/loc|$"}, ""},
        {"/LOC", 2, {"REQUESTLOCATION|$"}, ""},
        {" /danse", 0, {"checkemoticons|3|$"}, ""},
        {"/", 0, {"checkcommands|/|$"}, ""},
        {"/kick Chloe", 0, {"checkcommands|/kick Chloe|$"}, ""},
        {"    ", 0, {}, ""},
        {"bonjour", 0, {"saymsg|bonjour|$"}, ""},
    };
    for (const Case& c : cases) {
        Me().Access = c.access;
        // Without this, the pause started by one guarded channel would refuse the next guarded
        // case.
        window->Cooldown = 0;
        EXPECT_EQ(Enter(c.line), c.sent) << c.line;
        EXPECT_EQ(Bubble(), c.bubble) << c.line;
    }
}

TEST_F(ChatLine, FramingBytesTypedInTheLineNeverSplitAMessage) {
    // 237 is an accented letter the player can type; 0 can come from a paste.
    QString line = ToQString("bon\xEDjour");
    // The line now holds a zero after its first letter and a 237 after "bon"; both must vanish and
    // leave "bonjour".
    line.insert(1, QChar(0));
    EXPECT_EQ(EnterQ(line), (Sent{"saymsg|bonjour|$"}));
    // The accented letter 0xE9 survives, so only the framing bytes are removed, not everything
    // outside ASCII. The pause from the line before does not hold up a quiz answer.
    EXPECT_EQ(EnterQ(ToQString("/r r\xE9ponse\xED")), (Sent{"repquizz|r\xE9ponse$"}));
    // The plain message above started the pause, and private messages obey it.
    window->Cooldown = 0;
    EXPECT_EQ(EnterQ(ToQString("!Chl\xEDoe mot\xEDs")), (Sent{"playermsg|Chloe|mots|$"}));
}

TEST_F(ChatLine, QuizAnswersWaitForTheFirstSeconds) {
    window->Tmrquizz->start();
    EXPECT_EQ(Enter("/r 42"), Sent{});
    // Calling the handler stands in for the timer running out. The early answer was dropped, not
    // queued: the next Enter yields one message, not two.
    window->Tmrquizz_Timer();
    EXPECT_EQ(Enter("/r 42"), (Sent{"repquizz|42$"}));
}

TEST_F(ChatLine, GuardedChannelsShareTheAntiFloodPause) {
    // The first accepted message starts a pause of 2 that covers the other guarded channels too.
    EXPECT_EQ(Enter("bonjour"), (Sent{"saymsg|bonjour|$"}));
    const std::string wait2 = "Protection Anti-Flood, Merci d'attendre 2 secondes avant de pouvoir envoyer un "
                              "nouveau message.";
    EXPECT_EQ(Enter("encore"), Sent{});
    EXPECT_EQ(Bubble(), wait2);
    EXPECT_EQ(Enter("*guilde"), Sent{});
    EXPECT_EQ(Bubble(), wait2);
    // Not guarded: the global and administrator channels go out meanwhile.
    EXPECT_EQ(Enter("\"global"), (Sent{"globalmsg|global$"}));

    // The clock and the timer handler are moved together, one second per step: the pause goes from
    // 2 to 1, still refusing, then to 0.
    clock.Advance(1000);
    window->tmrAntiFlood_Timer();
    EXPECT_EQ(Enter("!Chloe salut"), Sent{});
    EXPECT_EQ(Bubble(), "Protection Anti-Flood, Merci d'attendre 1 secondes avant de pouvoir envoyer un "
                        "nouveau message.");
    clock.Advance(1000);
    window->tmrAntiFlood_Timer();
    EXPECT_EQ(Enter("'annonce"), (Sent{"broadcastmsg|annonce|$"}));
    // The accepted broadcast started the pause afresh.
    EXPECT_EQ(window->Cooldown, 2);
}

TEST_F(ChatLine, PlainTextGoesToThePrivateTabInViewWithoutPause) {
    // The partner's name goes into the message, so it is set before the tab comes into view.
    Me().ChatPartners[2] = "Chloe";
    ChatWindow().Name_Click(2);
    EXPECT_EQ(Enter("salut"), (Sent{"sendchat|salut|Chloe|$"}));
    // Sent with no time passing, which shows that a private tab neither obeys nor starts the
    // pause; the plain message below still passes as well.
    EXPECT_EQ(Enter("ca va"), (Sent{"sendchat|ca va|Chloe|$"}));
    ChatWindow().ChatGlobal_Click();
    EXPECT_EQ(Enter("tous"), (Sent{"saymsg|tous|$"}));
}

TEST_F(ChatLine, RefreshIsRefusedWhileMovingOrWaiting) {
    Me().MoveKind = 1;
    EXPECT_EQ(Enter("/refresh"), Sent{});
    EXPECT_EQ(Bubble(), "Impossible en mouvement");
    Me().MoveKind = 0;
    EXPECT_EQ(Enter("/Refresh"), (Sent{"refresh|$"}));
    EXPECT_TRUE(InputLocked);
    EXPECT_EQ(Me().RequestPending, 1);
    EXPECT_EQ(Me().RequestTick, static_cast<int32_t>(clock.Now()));
    // With the input lock lifted, the request still pending is what refuses the second refresh.
    InputLocked = false;
    EXPECT_EQ(Enter("/refresh"), Sent{});
    EXPECT_EQ(Bubble(), "Veuillez patientez");
}

TEST_F(ChatLine, KeyDownCopiesTheLineBeforeTheKeyActs) {
    window->txtMyTextBox->setText("ab");
    window->txtMyTextBox_KeyDown('C');
    // The copy holds the text as it stood before the key, so the C is not in it.
    EXPECT_EQ(ChatText, "ab");
    EXPECT_EQ(sent.Take(), Sent{});
    EXPECT_FALSE(window->Shape1->isHidden());
}

TEST_F(ChatLine, TypedKeysAndEnterSendTheLine) {
    window->ActivateChatLine();
    QTest::keyClicks(window->txtMyTextBox, "salut");
    EXPECT_EQ(ChatText, "salu"); // each key-down sees the line before its own letter
    QTest::keyClick(window->txtMyTextBox, Qt::Key_Return);
    // The line is empty again when Enter comes up: the game's Enter then picks up what lies there.
    EXPECT_EQ(sent.Take(), (Sent{"saymsg|salut|$", "mapgetitem|$"}));
    EXPECT_TRUE(window->txtMyTextBox->text().isEmpty());
}

TEST_F(ChatLine, PressingTheLineOpensTheChatWindowInChatMode) {
    test::FakeSoundDevice sound;
    // The setting and the file are in place before InitSound, so that the opening effect can be
    // counted below.
    ASSERT_TRUE(PutIniValue("CONFIG", "Sound", "1", "Config/Account.ini"));
    dir.Write("SFX/MENU_Valider.wav", "RIFF");
    ASSERT_TRUE(InitSound());
    window->SetGeometryTwips(1500, 900, 10710, 7290);
    Me().IdleCount = 40;
    // A real press on the line.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(3, 3), window->txtMyTextBox->mapToGlobal(QPointF(3, 3)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window->txtMyTextBox, &press);
    ASSERT_NE(LoadedChatWindow(), nullptr);
    chat& opened = *LoadedChatWindow();
    EXPECT_FALSE(opened.isHidden());
    EXPECT_EQ(Me().ChatActive, 1);
    EXPECT_EQ(Me().IdleCount, 0);
    EXPECT_FALSE(window->txtMyTextBox->isHidden());
    EXPECT_FALSE(window->Shape1->isHidden());
    // Against the main window's lower left corner.
    EXPECT_EQ(opened.pos(), QPoint(TwipsToPixels(window->LeftTwips() + ChatLeftOffset),
                                   TwipsToPixels(window->TopTwips() + window->HeightTwips() - opened.HeightTwips() -
                                                 ChatBottomOffset)));
    // Pressed again while it is open (dimmed by a minimise): brought back to full alpha, not moved.
    SetWindowTransparency(&opened, 100);
    // Shifted by 40 pixels, so that a second placement would show up as a changed position.
    opened.move(opened.pos() + QPoint(40, 0));
    const QPoint moved = opened.pos();
    window->txtMyTextBox_MouseDown();
    EXPECT_DOUBLE_EQ(opened.windowOpacity(), 1.0);
    EXPECT_EQ(opened.pos(), moved);
    // Only the opening sounded.
    EXPECT_EQ(sound.EffectNames(), std::vector<std::string>{"MENU_Valider.wav"});
    CloseSound();

    // Closing only hides the chat window: it stays loaded, while chat mode ends and the line
    // disappears.
    LoadedChatWindow()->Label4_Click();
    EXPECT_TRUE(LoadedChatWindow()->isHidden());
    EXPECT_EQ(Me().ChatActive, 0);
    EXPECT_TRUE(window->txtMyTextBox->isHidden());
}

TEST_F(ChatLine, TheChatWindowsTabsCloseButtonsAndPlayerList) {
    test::FakeSoundDevice sound;
    ASSERT_TRUE(PutIniValue("CONFIG", "Sound", "1", "Config/Account.ini"));
    for (const char* f : {"SFX/MENU_Fermer.wav", "SFX/MENU_Valider.wav"}) dir.Write(f, "RIFF");
    ASSERT_TRUE(InitSound());
    // Tabs count from 1; entry 0 is only padding.
    const char* partners[] = {"", "Ana", "Bea", "Cid"};
    for (int tab = 1; tab <= 3; ++tab) Me().ChatPartners[tab] = partners[tab];
    chat& w = ChatWindow();

    // Each tab's close label asks the server to end that conversation.
    for (ClickLabel* close : {w.Label1, w.Label2, w.Label3}) emit close->clicked();
    EXPECT_EQ(sent.Take(), (Sent{"quitchat|Ana|$", "quitchat|Bea|$", "quitchat|Cid|$"}));

    // A tab click puts only that conversation in view and counts as activity.
    Me().IdleCount = 300;
    Me().ChatActive = 0;
    w.Name_Click(1);
    w.Name_Click(2);
    EXPECT_EQ(Me().IdleCount, 0);
    EXPECT_EQ(Me().ChatActive, 1);
    EXPECT_EQ(w.VisiblePrivateTab(), 2);
    for (QTextEdit* other : {w.txtchat2, w.Tchat1, w.Tchat3}) EXPECT_TRUE(other->isHidden());

    // The player list opens against the window's right edge, then closes again.
    w.MoveTwips(1500, 900);
    w.show();
    // Drops the effects of the clicks above, so that only the list's opening and closing are
    // compared.
    sound.effects.clear();
    w.ChatPrive_Click();
    listjoueur& list = PlayerListWindow();
    EXPECT_TRUE(list.isVisible());
    EXPECT_EQ(list.LeftTwips(), w.LeftTwips() + w.WidthTwips());
    EXPECT_EQ(list.TopTwips(), w.TopTwips());
    // Hidden on purpose, to prove that closing the list brings it back.
    window->Shape1->hide();
    w.ChatPrive_Click();
    EXPECT_FALSE(list.isVisible());
    EXPECT_FALSE(window->Shape1->isHidden());
    EXPECT_EQ(sound.EffectNames(), (std::vector<std::string>{"MENU_Valider.wav", "MENU_Fermer.wav"}));
    // TearDown unloads only the chat window, so the player list has to go here.
    UnloadPlayerListWindow();
    CloseSound();
}

} // namespace
} // namespace client
