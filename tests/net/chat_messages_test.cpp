/*
 * Runs server messages through Dispatch and checks what they leave in the chat window, the notice
 * window, the speech balloons, the sound device and the outgoing messages. Most tests hand over
 * the message as ready-made parts; one sends raw text over a socket while a real message box is
 * open. The windows, player tables, settings and dialog provider are shared by the whole program,
 * so the fixture sets them up before each test and unloads the chat window afterwards. Prompts get
 * special care, because further messages can arrive and be handled before the first answer is
 * given.
 */
#include "support/dispatch_parts.h"
#include "core/limits.h"
#include "core/sound.h"
#include "platform/ini.h"
#include "platform/process.h"
#include "core/player_table.h"
#include "net/dispatch.h"
#include "core/login_messages.h"
#include "panels/chat.h"
#include "panels/frmInfoBulle.h"
#include "platform/clock.h"
#include "platform/text_encoding.h"
#include "platform/web_links.h"
#include "support/fake_sound.h"
#include "support/scripted_dialogs.h"
#include "support/server_fixture.h"
#include "support/sent_messages.h"
#include "support/temp_folder.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QTextBlock>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>

namespace client {
namespace {

using namespace std::string_literals;
using Parts = std::vector<std::string>;
using Sent = std::vector<std::string>;

using test::Dispatch;

// One shown line: its text, colour and weight.
struct Line {
    std::string text;
    // Red, green and blue in the low 24 bits with no alpha, so plain red is 0xFF0000.
    QRgb colour;
    bool bold;
    // Compares text, colour and weight together, which lets a test compare whole vectors of lines
    // in one expectation.
    bool operator==(const Line&) const = default;
};
// googletest finds this through the type's namespace, so a failed comparison prints readable lines
// with the colour in hexadecimal.
std::ostream& operator<<(std::ostream& os, const Line& l) {
    return os << '"' << l.text << "\" #" << std::hex << l.colour << (l.bold ? " bold" : "");
}

// The non-empty lines of a box, each with the format of its first character.
std::vector<Line> Lines(QTextEdit* box) {
    std::vector<Line> out;
    for (QTextBlock b = box->document()->begin(); b.isValid(); b = b.next()) {
        // An empty QTextDocument still has one block, so without this an unused box would count as
        // one line. It also ensures that the block has a first fragment to read below.
        if (b.text().isEmpty()) continue;
        const QTextCharFormat f = b.begin().fragment().charFormat();
        // QColor::rgb() fills the top byte with an opaque alpha. The mask drops it, so white comes
        // out as 0xFFFFFF and not 0xFFFFFFFF.
        out.push_back({FromQString(b.text()), f.foreground().color().rgb() & 0xFFFFFFu, f.fontWeight() == QFont::Bold});
    }
    return out;
}

class RecordingOpener : public WebOpener {
public:
    std::vector<std::string> opened;
    // Copies the address into a string, because the view may not outlive the call.
    void Open(std::string_view address) override { opened.emplace_back(address); }
};

// Fixture with a small player table, where slot 1 is the local player "Moi". The members are built
// before SetUp and destroyed after TearDown, so the fake sound device still exists when CloseSound
// runs.
class ChatMessages : public ::testing::Test {
protected:
    test::TempAppFolder dir;
    test::FakeSoundDevice sound;
    test::SentMessages sent;
    FakeClock clock{5000};

    void SetUp() override {
        RestoreDefaultLimits();
        // Set after the defaults are restored and before the tables are sized. With four players,
        // slot 5 is the first one out of range, which the balloon cases rely on.
        MaxPlayers = 4;
        SizeLimitTables();
        LocalSlot = 1;
        StorePlayerName(1, "Moi");
        // The character table is global, so partners from an earlier test would make a tab look
        // taken.
        for (auto& p : Characters[1].ChatPartners) p.clear();
        ClearIniCache();
        ASSERT_TRUE(PutIniValue("CONFIG", "Sound", "1", "Config/Account.ini"));
        for (const char* f : {"SFX/msg.wav", "SFX/MENU_Fermer.wav", "SFX/MENU_Valider.wav"}) dir.Write(f, "RIFF");
        ASSERT_TRUE(InitSound());
    }
    void TearDown() override {
        UnloadChatWindow();
        CloseSound();
    }
    // Returns the effects played since the last call and forgets them. The names are taken before
    // the list is cleared.
    std::vector<std::string> Sounds() {
        auto names = sound.EffectNames();
        sound.effects.clear();
        return names;
    }
};

TEST_F(ChatMessages, ChatLinesReachTheCommonChannelInTheirColour) {
    // These lengths sit around the 50-character line width: 50 stays on one line, 51 leaves a
    // single "b" on a second, and 100 gives two full lines.
    const std::string fifty(50, 'a'), fiftyOne = fifty + "b", hundred = fifty + std::string(50, 'c');
    struct Case {
        Parts message;
        std::vector<Line> lines;
    };
    const Case cases[] = {
        {{"saymsg", "salut", "12"}, {{"salut", 0xFF0000, true}}},
        {{"globalmsg", fifty, "15"}, {{fifty, 0xFFFFFF, true}}},
        {{"playermsg", fiftyOne, "7"}, {{fifty, 0xC0C0C0, true}, {"b", 0xC0C0C0, true}}},
        {{"mapmsg", hundred, "0"}, {{fifty, 0, true}, {std::string(50, 'c'), 0, true}}},
        {{"adminmsg", "<b>x</b> <img src=\"Themes/D/4.yrk\">", "9"},
         {{"<b>x</b> <img src=\"Themes/D/4.yrk\">", 0x0000FF, true}}},
    };
    for (const Case& c : cases) {
        // Drops the lines of the previous case, so each comparison sees just the lines of its own
        // message.
        UnloadChatWindow();
        Dispatch(c.message);
        EXPECT_EQ(Lines(ChatWindow().txtchat2), c.lines) << c.message[0];
    }
    // The markup stayed text: no image, no other weight.
    EXPECT_EQ(ChatWindow().txtchat2->toHtml().contains("<img"), false);
}

TEST_F(ChatMessages, ChatBoxesKeepOnlyTheNewestLines) {
    // Sends 150 lines more than the history holds, so both the common box and the private box have
    // to discard old ones.
    const int sentLines = ChatHistoryLines + 150;
    Dispatch({"openchat1", "Chloe"});
    for (int i = 0; i < sentLines; ++i) {
        Dispatch({"saymsg", "ligne " + std::to_string(i), "15"});
        Dispatch({"sendchat1", "mot " + std::to_string(i), "Chloe"});
    }
    chat& w = ChatWindow();
    for (QTextEdit* box : {w.txtchat2, w.Tchat1}) {
        EXPECT_LE(box->document()->blockCount(), ChatHistoryLines);
        const std::vector<Line> lines = Lines(box);
        // Lines skips empty blocks, so up to two of the permitted blocks may hold no text.
        ASSERT_GE(lines.size(), size_t(ChatHistoryLines - 2));
        // What is left is the newest lines, in order, without a gap.
        const std::string prefix = box == w.txtchat2 ? "ligne " : "Chloe: mot ";
        // Number of the oldest line that should remain. If 350 lines were sent and 199 kept, it is
        // 151, and the box must run from 151 to 349.
        const int first = sentLines - static_cast<int>(lines.size());
        for (size_t k = 0; k < lines.size(); ++k)
            ASSERT_EQ(lines[k].text, prefix + std::to_string(first + static_cast<int>(k))) << k;
    }
}

TEST_F(ChatMessages, ABadColourOrBalloonSlotEndsInTheReceptionBox) {
    // Colour 16 is one past the highest, 15. For balloons, slots 0, 5 and -1 lie outside 1 to 4,
    // and the last message has no slot at all.
    const Parts cases[] = {
        {"saymsg", "x", "16"}, {"mapmsg2", "x", "0"}, {"mapmsg2", "x", "5"}, {"mapmsg2", "x", "-1"}, {"mapmsg2", "x"},
    };
    for (const Parts& message : cases) {
        test::ScriptedDialogs dialogs;
        TestExitGuard exits;
        // Emptied before each case, so any text found afterwards was written by the refused
        // message.
        for (int slot = 1; slot <= MaxPlayers; ++slot) SpeechBalloons[slot].Text.clear();
        EXPECT_THROW(Dispatch(message), ProcessExit) << message[0] << " " << message.back();
        // The failure state is shared, so it is reset before the next case dispatches its own bad
        // message.
        ClearReceptionFailure();
        EXPECT_EQ(dialogs.shown.size(), 1u);
        for (int slot = 1; slot <= MaxPlayers; ++slot) EXPECT_EQ(SpeechBalloons[slot].Text, "");
    }
}

TEST_F(ChatMessages, NoticesAndBalloons) {
    // The tags must come back as typed. If the box took them as markup, toPlainText would return
    // just the word between them.
    Dispatch({"msgbull", "<i>Bienvenue</i>"});
    EXPECT_EQ(FromQString(InfoBulle().txtbox->toPlainText()), "<i>Bienvenue</i>");
    Dispatch({"mapmsg2", "coucou", "3"});
    EXPECT_EQ(SpeechBalloons[3].Text, "coucou");
    EXPECT_EQ(SpeechBalloons[3].SetTick, 5000);
}

TEST_F(ChatMessages, PrivateTabsOpenFillAndClose) {
    Dispatch({"openchat2", "Chloe"});
    chat& w = ChatWindow();
    EXPECT_EQ(Characters[1].ChatPartners[2], "Chloe");
    EXPECT_EQ(FromQString(w.TabName(2)->text()), "Chloe");
    // isHidden looks at the widget's own flag, so the check does not depend on the chat window
    // being on screen.
    EXPECT_FALSE(w.bouton2->isHidden());
    // The tab is in use: another partner is refused.
    Dispatch({"openchat2", "Victor"});
    EXPECT_EQ(Characters[1].ChatPartners[2], "Chloe");

    // Discards the sounds made by opening the tab, so the next check covers the incoming line
    // alone.
    Sounds();
    Dispatch({"sendchat2", "  salut  ", "Chloe"});
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"msg.wav"})); // tab not in view: it lights up
    w.Name_Click(2);
    Dispatch({"sendchat2", "re", " Moi "});
    EXPECT_EQ(Sounds(), std::vector<std::string>{});
    // The message text loses its outer blanks, while the name keeps its own, as in " Moi : re".
    // The partner's line is white and the local player's grey.
    EXPECT_EQ(Lines(w.Tchat2), (std::vector<Line>{{"Chloe: salut", 0xFFFFFF, true}, {" Moi : re", 0xC0C0C0, true}}));

    // Closing the tab in view frees the partner's place, empties the box and brings the common
    // channel back.
    Dispatch({"quit2"});
    EXPECT_TRUE(Characters[1].ChatPartners[2].empty());
    EXPECT_TRUE(w.bouton2->isHidden());
    EXPECT_TRUE(w.Tchat2->isHidden());
    EXPECT_FALSE(w.txtchat2->isHidden());
    EXPECT_TRUE(w.Tchat2->toPlainText().isEmpty());
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"MENU_Fermer.wav"}));
}

TEST_F(ChatMessages, ClosingAnotherTabKeepsTheConversationInView) {
    Dispatch({"openchat1", "Chloe"});
    Dispatch({"openchat3", "Kilian"});
    chat& w = ChatWindow();
    w.Name_Click(1);
    // Tab 3 closes while tab 1 is in view, so the return to the common channel must not happen
    // here.
    Dispatch({"quit3"});
    EXPECT_EQ(w.VisiblePrivateTab(), 1);
    EXPECT_TRUE(w.txtchat2->isHidden());
}

TEST_F(ChatMessages, PromptSendsTheAnswerAndTheNumberBack) {
    test::ScriptedDialogs dialogs;
    GameTitle = "Titre";
    dialogs.messageAnswers = {MsgResult::Yes, MsgResult::No};
    Dispatch({"prompt", " Accepter ? ", "12abc"});
    Dispatch({"prompt", "Encore ?", "7"});
    // Yes is sent as 6 and No as 7, followed by the number from the question. "12abc" is read as
    // 12.
    EXPECT_EQ(sent.Take(), (Sent{"prompt|6|12|$", "prompt|7|7|$"}));
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[0].text, "Accepter ?");
    EXPECT_EQ(dialogs.shown[0].title, "Titre");
}

// Boxes that let messages arrive while they are open, as the real box's own event loop does: the
// first question's box receives the messages in `during`; every box then answers from `answers`.
class ReentrantDialogs final : public DialogProvider {
public:
    ReentrantDialogs() { SetDialogProvider(this); }
    // Leaves no provider set; an earlier one is not put back.
    ~ReentrantDialogs() override { SetDialogProvider(nullptr); }
    std::vector<Parts> during;
    std::deque<MsgResult> answers;
    std::vector<std::string> questions;
    int open = 0, deepest = 0;
    MsgResult MsgBox(std::string_view text, MsgButtons, MsgIcon, std::string_view) override {
        questions.emplace_back(text);
        deepest = std::max(deepest, ++open);
        std::vector<Parts> arriving;
        // Empties the list before dispatching. A prompt among these messages calls MsgBox again,
        // and that inner call must find nothing left to deliver, or it would repeat without end.
        arriving.swap(during);
        for (const Parts& message : arriving) Dispatch(message);
        --open;
        // Taken after the nested messages have run, so the innermost box gets the first answer.
        // There must be one answer for each box, since front() on an empty deque is undefined.
        const MsgResult answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::optional<std::string> InputBox(std::string_view, std::string_view, std::string_view) override {
        return std::nullopt;
    }
    std::optional<uint32_t> ChooseColor(uint32_t) override { return std::nullopt; }
};

TEST_F(ChatMessages, MessagesAndASecondPromptRunWhileAPromptIsOpen) {
    ReentrantDialogs boxes;
    boxes.during = {{"saymsg", "pendant", "15"}, {"prompt", "Et celle-ci ?", "2"}};
    boxes.answers = {MsgResult::No, MsgResult::Yes}; // the inner box is answered first
    Dispatch({"prompt", "Premiere ?", "1"});
    EXPECT_EQ(boxes.questions, (std::vector<std::string>{"Premiere ?", "Et celle-ci ?"}));
    EXPECT_EQ(boxes.deepest, 2); // the second box opened on top of the first
    // The inner question, number 2, gets No and leaves first as 7; the outer one, number 1, then
    // gets Yes and leaves as 6.
    EXPECT_EQ(sent.Take(), (Sent{"prompt|7|2|$", "prompt|6|1|$"}));
    EXPECT_EQ(Lines(ChatWindow().txtchat2), (std::vector<Line>{{"pendant", 0xFFFFFF, true}}));
}

// The same with the program's own boxes: a chat line and a second question come in over the socket
// while the first box's event loop runs. The second box opens on top of the first and is answered
// first, so its answer leaves first.
TEST_F(ChatMessages, ARealBoxServesTheSocketWhileItWaits) {
    test::ConnectedServer server("127.0.22.1", 31221);
    ASSERT_TRUE(server.ok());
    GameTitle = "Titre";
    auto openBox = [](const char* text) -> QMessageBox* {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible() && box->text() == text) return box;
        return nullptr;
    };
    enum class Step { First, Second, BackToFirst, Done } step = Step::First;
    std::vector<Line> linesWhileOpen;
    std::vector<std::string> titles;
    QElapsedTimer deadline;
    deadline.start();
    // Plays the user. Dispatch does not return while the box is open, so the steps run from this
    // timer inside the box's own event loop.
    QTimer driver;
    QObject::connect(&driver, &QTimer::timeout, [&] {
        if (deadline.elapsed() > 10000) { // a box that never came: end the test instead of hanging
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) box->reject();
            return;
        }
        switch (step) {
        case Step::First:
            if (QMessageBox* box = openBox("Premiere ?")) {
                titles.push_back(FromQString(box->windowTitle()));
                // Two messages in one send, each ended by "$". The question arrives with blanks
                // around it and the number as "2x"; the box shows it trimmed and the answer
                // carries 2.
                server.server.Send("saymsg|pendant|15|$prompt| Et celle-ci ? |2x|$");
                step = Step::Second;
            }
            break;
        case Step::Second:
            if (QMessageBox* box = openBox("Et celle-ci ?")) {
                // Read while both boxes are open, which proves that the chat line did not wait for
                // an answer.
                linesWhileOpen = Lines(ChatWindow().txtchat2);
                EXPECT_TRUE(sent.messages.empty());
                box->button(QMessageBox::No)->click();
                step = Step::BackToFirst;
            }
            break;
        case Step::BackToFirst:
            // The first box stays visible beneath the second, so the second must be gone before
            // the first is answered.
            if (!openBox("Et celle-ci ?"))
                if (QMessageBox* box = openBox("Premiere ?")) {
                    EXPECT_EQ(sent.messages.size(), 1u); // the inner answer left before the outer box closed
                    box->button(QMessageBox::Yes)->click();
                    step = Step::Done;
                }
            break;
        case Step::Done: break;
        }
    });
    // Has to start before Dispatch, which blocks until the first box closes.
    driver.start(10);
    Dispatch({"prompt", "Premiere ?", "1"});
    driver.stop();
    EXPECT_EQ(step, Step::Done);
    EXPECT_EQ(titles, std::vector<std::string>{"Titre"});
    EXPECT_EQ(linesWhileOpen, (std::vector<Line>{{"pendant", 0xFFFFFF, true}}));
    // The messages in their raw form: a zero byte after each part and 0xED at the end. The
    // literals are split so that "\0" does not join the digit after it into one octal escape.
    EXPECT_EQ(sent.messages, (std::vector<std::string>{"prompt\0" "7\0" "2\0\xED"s, "prompt\0" "6\0" "1\0\xED"s}));
}

TEST_F(ChatMessages, LanceOpensOnlyWebAddresses) {
    RecordingOpener opener;
    SetWebOpener(&opener);
    // Only the http and https addresses may reach the opener, and outer blanks are removed first.
    // Program names, paths, other schemes and the empty text are dropped without ending the
    // program.
    for (const char* address : {"https://exemple.fr/news", "http://exemple.fr", "C:\\Windows\\notepad.exe",
                                "Updater.exe", "file:///etc/passwd", "javascript:alert(1)", "", " https://exemple.fr/blancs  "})
        Dispatch({"lance", address});
    // The opener is a local object, so the program must let go of its address before the test
    // returns.
    SetWebOpener(nullptr);
    EXPECT_EQ(opener.opened, (std::vector<std::string>{"https://exemple.fr/news", "http://exemple.fr",
                                                       "https://exemple.fr/blancs"}));
}

} // namespace
} // namespace client
