// The account windows without a server: account creation, password change by security key and
// character creation. Their refusal chains (box text, nothing sent), the exact messages, the
// portrait table, the class list and how each window comes and goes.
#include "core/definitions.h"
#include "net/dispatch.h"
#include "core/login_messages.h"
#include "platform/ini.h"
#include "platform/text_encoding.h"
#include "screens/FraCle.h"
#include "screens/FraNew.h"
#include "screens/FraNewPers.h"
#include "screens/fraPers.h"
#include "screens/frmMainMenu.h"
#include "core/login_windows.h"
#include "support/scripted_dialogs.h"
#include "support/sent_messages.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>

namespace client {
namespace {

// Joins the parts with zero bytes and ends with a zero byte and 0xED. The separator depends on a
// flag and not on the text so far, so an empty part keeps its place wherever it stands: Wire({"a",
// "", "b"}) gives a, 00, 00, b, 00, ED.
std::string Wire(std::initializer_list<std::string> parts) {
    std::string out;
    bool first = true;
    for (const std::string& p : parts) {
        if (!first) out += '\0';
        out += p;
        first = false;
    }
    return out + std::string("\0\xED", 2);
}

// Runs the windows with no connection: sent collects the messages they would send and dialogs the
// boxes they would show. Handlers are called directly, so results can be checked as soon as they
// return, except for modal windows, which need a timer queued beforehand.
class AccountWindows : public ::testing::Test {
protected:
    void SetUp() override { ClearIniCache(); }
    // The windows reached through the global functions outlive a test body, so they are unloaded
    // here to give the next test new ones.
    void TearDown() override { UnloadLoginRoadWindows(); }

    // The box texts shown since the last call, then forgotten.
    std::vector<std::string> Boxes() {
        std::vector<std::string> texts = dialogs.MessageTexts();
        dialogs.shown.clear();
        return texts;
    }

    test::TempAppFolder dir;
    test::ScriptedDialogs dialogs;
    test::SentMessages sent;
};

// One filling of the creation form and the box it must bring. Texts are single-byte, with \xE9 for
// an accented e. A literal is split after such an escape when the next letter is also a hex digit,
// as in "s\xE9" "curit\xE9", because the escape would otherwise take in the c.
struct AccountCase {
    const char* account;
    const char* password;
    const char* confirmation;
    const char* key;
    const char* refusal; // "" for a silent stop
};

TEST_F(AccountWindows, AccountCreationRefusalsSendNothing) {
    // The rows follow the order of the checks: confirmation, password against key, name, password,
    // key. Each row is meant to pass the checks before its own. In the third, "Abcd " matches
    // "Abcd" once trimmed, so the refusal is the one about the key.
    const AccountCase cases[] = {
        // Password and key both empty: refused as equal even before the name is looked at.
        {"", "", "", "",
         "Le mot de passe doit \xEAtre diff\xE9rent de la cl\xE9 de s\xE9"
         "curit\xE9."},
        {"bobby", "abcd", "abce", "wxyz", "Erreur de confirmation de mot de passe."},
        {"bobby", "Abcd", "Abcd ", "Abcd",
         "Le mot de passe doit \xEAtre diff\xE9rent de la cl\xE9 de s\xE9"
         "curit\xE9."},
        {"   ", "abcd", "abcd", "wxyz", ""},
        {"bob", "abcd", "abcd", "wxyz", "Le nombre de lettres pour le compte est minimum 4 et maximum 24"},
        {"bo by", "abcd", "abcd", "wxyz",
         "Le nom de ton compte ne doit contenir que des lettres et des chiffres."},
        {"b\xE9"
         "bey",
         "abcd", "abcd", "wxyz", "Le nom de ton compte ne doit contenir que des lettres et des chiffres."},
        {"bobby", "abc", "abc", "wxyz",
         "Le nombre de lettres pour le mot de passe est minimum 4 et maximum 24"},
        {"bobby",
         "ab\xE9"
         "d",
         "ab\xE9"
         "d",
         "wxyz", "Ton mot de passe ne doit contenir que des lettres et des chiffres."},
        {"bobby", "ab-d", "ab-d", "wxyz",
         "Ton mot de passe ne doit contenir que des lettres et des chiffres."},
        {"bobby", "abcd", "abcd", "xyz", "Le nombre de lettres pour la cl\xE9 est minimum 4 et maximum 24"},
        {"bobby", "abcd", "abcd", "wx yz", "Ta Cl\xE9 ne doit contenir que des lettres et des chiffres."},
    };
    ShowAccountCreation();
    FraNew* window = AccountCreationWindow();
    ASSERT_NE(window, nullptr);
    // One window serves all the rows, which also shows that a refusal leaves it open and usable.
    for (const AccountCase& c : cases) {
        SCOPED_TRACE(c.account + std::string("/") + c.password + "/" + c.key);
        window->compte->setText(ToQString(c.account));
        window->motdepasse->setText(ToQString(c.password));
        window->confirm->setText(ToQString(c.confirmation));
        window->cledesecurite->setText(ToQString(c.key));
        window->Label8_Click();
        std::vector<std::string> expected;
        // A silent stop must show no box at all, so the expected list stays empty and is not given
        // an empty text.
        if (*c.refusal) expected.push_back(c.refusal);
        EXPECT_EQ(Boxes(), expected);
        EXPECT_TRUE(sent.messages.empty());
        ASSERT_EQ(AccountCreationWindow(), window);
        // The box keeps what was typed, blanks included: the row with three blanks still shows
        // three. Trimming applies to a copy.
        EXPECT_EQ(FromQString(window->compte->text()), c.account);
    }
}

TEST_F(AccountWindows, AccountCreationSendsTrimmedFieldsAndFillsTheLoginBoxes) {
    frmMainMenu& menu = MainMenuWindow();
    // The menu is shown first, so that finding it hidden below proves that opening the creation
    // hid it.
    menu.show();
    ShowAccountCreation();
    FraNew* window = AccountCreationWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(menu.isVisible());
    EXPECT_EQ(window->motdepasse->echoMode(), QLineEdit::Password);
    EXPECT_EQ(window->confirm->echoMode(), QLineEdit::Password);
    EXPECT_EQ(window->cledesecurite->echoMode(), QLineEdit::Normal);
    // Blanks around the name go; a key that differs from the password only in case is accepted;
    // the confirmation is compared trimmed.
    window->compte->setText(" Abcdefghij01234567 ");
    window->motdepasse->setText("abcd ");
    window->confirm->setText("abcd");
    window->cledesecurite->setText("Abcd");
    // Enter in the confirmation box creates, as the button does.
    window->confirm->setFocus();
    QTest::keyClick(window->confirm, Qt::Key_Return);
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(sent.Only(), Wire({"addcompte", "Abcdefghij01234567", "abcd", "Abcd"}));
    // A successful send destroys the window. The local pointer is dangling from here on, so the
    // checks go through the menu and the global function.
    EXPECT_EQ(AccountCreationWindow(), nullptr);
    EXPECT_EQ(FromQString(menu.txtName->text()), "Abcdefghij01234567");
    EXPECT_EQ(FromQString(menu.txtPassword->text()), "abcd");
    // No answer comes in this test, so the wait box raised by the sending is still up.
    EXPECT_TRUE(WaitBoxVisible());
    EXPECT_TRUE(menu.isVisible());
}

TEST_F(AccountWindows, AccountCreationCloseDestroysItAndBringsBackTheLogin) {
    frmMainMenu& menu = MainMenuWindow();
    menu.show();
    ShowAccountCreation();
    FraNew* window = AccountCreationWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->animation->Timerannime[0]->isActive());
    window->compte->setText("bobby");
    // This destroys the window, so the local pointer must not be used after it.
    window->Label1_Click();
    EXPECT_EQ(AccountCreationWindow(), nullptr);
    EXPECT_TRUE(menu.isVisible());
    ShowAccountCreation();
    // An empty name shows that a new window was built, since the earlier one held "bobby".
    EXPECT_EQ(FromQString(AccountCreationWindow()->compte->text()), "");
    EXPECT_TRUE(sent.messages.empty());
}

// Fields are in the order account, key, new password; the message sent has the new password before
// the key.
struct PasswordCase {
    const char* account;
    const char* key;
    const char* password;
    const char* refusal;
};

TEST_F(AccountWindows, PasswordChangeRefusalsSendNothing) {
    const char* const onlyLetters =
        "le nouveau mot de passe de ton compte ne doit contenir que des lettres et des chiffres.";
    // Lengths are taken after trimming. Five characters pass the first length check and four do
    // not: "abcd " counts as 4 and is refused there, while "abcde" passes it and is stopped by the
    // new password's own minimum of 6.
    const PasswordCase cases[] = {
        {"bobby", "abcd", "abcdef", "tes informations doivent contenir plus de 5 caract\xE8res."},
        {"bobby", "abcde", "abcd ", "tes informations doivent contenir plus de 5 caract\xE8res."},
        {"bobby", "abcde", "abcde",
         "Ton nouveau mot de passe doit contenir minimum 6 lettres et maximum 24 lettres"},
        {"bobby", "abcde", "abc-def", onlyLetters},
        {"bobby", "abcde",
         "abc\xE9"
         "def",
         onlyLetters},
        // A key with a blank inside is refused with the new password's text.
        {"bobby", "ab cde", "abcdef", onlyLetters},
        {"  ", "abcde", "abcdef", "Merci de remplir la totalit\xE9 des champs !"},
    };
    // Built on the stack and not through ShowPasswordChange, so there is no modal wait and the
    // handlers can be called in a plain loop.
    FraCle window(nullptr);
    for (const PasswordCase& c : cases) {
        SCOPED_TRACE(c.account + std::string("/") + c.key + "/" + c.password);
        window.login->setText(ToQString(c.account));
        window.clesecu->setText(ToQString(c.key));
        window.motdepasse->setText(ToQString(c.password));
        window.Label8_Click();
        EXPECT_EQ(Boxes(), std::vector<std::string>{c.refusal});
        EXPECT_TRUE(sent.messages.empty());
    }
}

TEST_F(AccountWindows, PasswordChangeSendsTrimmedFieldsAndStaysOpen) {
    FraCle window(nullptr);
    window.show();
    window.login->setText(" bobby ");
    window.clesecu->setText("abcde");
    window.motdepasse->setText("abcdef ");
    EXPECT_EQ(window.motdepasse->echoMode(), QLineEdit::Normal);
    window.clesecu->setFocus();
    // Enter in the key box must do the same as the button.
    QTest::keyClick(window.clesecu, Qt::Key_Return);
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(sent.Only(), Wire({"changementmotdepasse", "bobby", "abcdef", "abcde"}));
    EXPECT_TRUE(window.isVisible());
    // The message carried "abcdef", but the box still has its trailing blank: the texts are left
    // as typed after sending.
    EXPECT_EQ(FromQString(window.motdepasse->text()), "abcdef ");
}

// The close button only hides the modal window, so a later opening shows the same texts with the
// login screen behind it; the account caption destroys it.
TEST_F(AccountWindows, PasswordChangeCloseKeepsTheWindowTheCaptionDestroysIt) {
    frmMainMenu& menu = MainMenuWindow();
    menu.show();
    bool first = false, second = false;
    // Queued first because ShowPasswordChange blocks until the window is hidden or destroyed; the
    // lambda runs inside that wait and must end it.
    QTimer::singleShot(0, [&] {
        FraCle* window = PasswordChangeWindow();
        ASSERT_NE(window, nullptr);
        EXPECT_FALSE(menu.isVisible());
        window->login->setText("bobby");
        // Set once the assertion above has passed. A failed ASSERT returns from the lambda alone,
        // so the test body needs this flag to stop as well.
        first = true;
        window->quitte_Click();
    });
    ShowPasswordChange();
    ASSERT_TRUE(first);
    ASSERT_NE(PasswordChangeWindow(), nullptr);
    EXPECT_FALSE(PasswordChangeWindow()->isVisible());
    EXPECT_TRUE(menu.isVisible());

    QTimer::singleShot(0, [&] {
        FraCle* window = PasswordChangeWindow();
        EXPECT_TRUE(menu.isVisible());
        // The name typed at the first opening is still there, so this is the same window shown
        // again.
        EXPECT_EQ(FromQString(window->login->text()), "bobby");
        second = true;
        // Unlike quitte_Click, this destroys the window, which also ends the modal wait. The
        // pointer is dead afterwards.
        window->Label1_Click();
    });
    ShowPasswordChange();
    ASSERT_TRUE(second);
    EXPECT_EQ(PasswordChangeWindow(), nullptr);
    EXPECT_TRUE(menu.isVisible());
    EXPECT_TRUE(sent.messages.empty());
}

TEST_F(AccountWindows, CharacterCreationRefusalsSendNothing) {
    struct Case {
        const char* temp; // written over the portrait's value; nullptr keeps it
        const char* name;
        const char* refusal;
    } const cases[] = {
        {"-1", "Yann",
         " aucune classe selection\xE9"
         "e"},
        {nullptr, "   ", ""},
        {nullptr, "Ya nn", "le nom de votre compte ne doit contenir que des lettres et des chiffres."},
        {nullptr, "Gok\xFB", "le nom de votre compte ne doit contenir que des lettres et des chiffres."},
        {nullptr, "Go-ku", "le nom de votre compte ne doit contenir que des lettres et des chiffres."},
        {nullptr, " Go ", "Le nom de votre personne doit contenir plus de trois lettres."},
    };
    FraNewPers window(nullptr);
    window.cmbClass->addItem("Guerrier");
    // The click itself stores a value in temp, 0 for portrait 3, so it has to come before the rows
    // that write over that value.
    window.perso_Click(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.temp) PutIniValue("INFO", "temp", c.temp, "Config/Account.ini");
        window.txtname->setText(ToQString(c.name));
        window.Label8_Click();
        std::vector<std::string> expected;
        if (*c.refusal) expected.push_back(c.refusal);
        EXPECT_EQ(Boxes(), expected);
        EXPECT_TRUE(sent.messages.empty());
        // Puts back a valid choice, or the -1 of the first row would make the later rows fail on
        // the missing class before their names were looked at.
        PutIniValue("INFO", "temp", "0", "Config/Account.ini");
    }
    // Three letters pass, and a temp that is no number reads 0.
    PutIniValue("INFO", "temp", "abc", "Config/Account.ini");
    // The shortest name accepted, next to " Go " above, which is trimmed to two letters and
    // refused.
    window.txtname->setText("Gok");
    window.Label8_Click();
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(sent.messages.size(), 1u);
}

// The number sent is the portrait's own, not the value kept in temp; the last portrait clicked is
// the only one shown and framed.
TEST_F(AccountWindows, CharacterCreationPortraits) {
    // The number is what the message carries and temp is what the ini file keeps; the two often
    // differ. Portrait 9 sends 11 while temp holds 2.
    const struct {
        int portrait, number, temp;
    } cases[] = {{9, 11, 2}, {10, 5, 11}, {12, 12, 10}, {3, 0, 0}, {21, 21, 21}};
    // The slot goes out unchanged as the last field of the message, here "3".
    ChosenSlot = 3;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.portrait);
        // Each case needs a new window, since the introduction is only seen before the first
        // portrait is clicked.
        FraNewPers window(nullptr);
        window.cmbClass->addItem("Guerrier");
        window.cmbClass->setCurrentIndex(0);
        EXPECT_FALSE(window.intro->isHidden());
        EXPECT_TRUE(window.creer->isHidden());
        // Another portrait is chosen first, so that the second click has to hide its picture and
        // its frame.
        window.perso_Click(15);
        window.perso_Click(c.portrait);
        EXPECT_TRUE(window.intro->isHidden());
        EXPECT_FALSE(window.creer->isHidden());
        EXPECT_EQ(window.VisiblePortrait(), c.portrait);
        // One frame may be shown, the chosen portrait's. The check uses isHidden because the
        // window itself is never shown, and isVisible would then be false for all its children.
        for (int i = 0; i < kPortraitCount; ++i)
            EXPECT_EQ(window.Shape[i]->isHidden(), i != c.portrait) << i;
        EXPECT_EQ(GetIniValue("INFO", "temp", "Config/Account.ini"), std::to_string(c.temp));
        window.txtname->setText(" Kilian ");
        window.Label8_Click();
        EXPECT_EQ(sent.Only(), Wire({"addachara", "Kilian", std::to_string(c.number), "3"}));
        // Emptied so that the next case again finds a single message.
        sent.messages.clear();
    }
}

// The locked areas lie above the portraits they overlap; the uncovered edges still select.
TEST_F(AccountWindows, CharacterCreationLockedPortraits) {
    // childAt goes by position and stacking order, so the window need not be shown to find which
    // area would take a click.
    FraNewPers window(nullptr);
    // Label1 covers 9120..9615 x 4320..4935 twips of portrait 21 (9000..9720 x 4320..4905).
    EXPECT_EQ(window.childAt(TwipsToPixels(9300), TwipsToPixels(4500)), window.Label1);
    // 9030 lies in the strip from 9000 to 9120, left of Label1, where portrait 21 is uncovered.
    EXPECT_EQ(window.childAt(TwipsToPixels(9030), TwipsToPixels(4500)), window.perso[21]);
    // The same column is probed at two heights: at 5300 the locked area is on top, at 5700
    // portrait 18 is reached.
    EXPECT_EQ(window.childAt(TwipsToPixels(6400), TwipsToPixels(5300)), window.Label5);
    EXPECT_EQ(window.childAt(TwipsToPixels(6400), TwipsToPixels(5700)), window.perso[18]);

    // A portrait and a valid name are set first, so the form is ready to create. The locked area
    // must undo the choice and go back to the introduction.
    window.perso_Click(21);
    window.txtname->setText("Yann");
    // The signal is emitted in place of a handler call, so the connection between the label and
    // its action is tested too.
    window.Label1->clicked();
    EXPECT_EQ(Boxes(), std::vector<std::string>{"Personnage non disponible pour le moment!"});
    EXPECT_FALSE(window.intro->isHidden());
    EXPECT_TRUE(window.creer->isHidden());
    EXPECT_TRUE(sent.messages.empty());
}

// The class list comes from the class table of "classesdata"; a creation unloads the window and
// ends its modal wait.
TEST_F(AccountWindows, CharacterCreationTakesTheClassList) {
    // The "1" after the name is the highest class index, not a count, so two classes follow, 0 and
    // 1, each with a name and seven numbers.
    std::string classes = Wire({"classesdata", "1", "Guerrier", "10", "5", "20", "8", "6", "4", "1", "Mage",
                                "6", "10", "12", "5", "8", "6", "2"});
    // Cuts off the final 0xED, as the handler is given a message without its end byte. The zero
    // byte before it stays.
    HandleServerMessage(classes.substr(0, classes.size() - 1));
    ASSERT_EQ(MaxClassIndex, 1);
    ChosenSlot = 2;
    bool created = false;
    // Must be queued before OpenCharacterCreation, which does not return until the window is gone.
    QTimer::singleShot(0, [&] {
        FraNewPers* window = CharacterCreationWindow();
        ASSERT_NE(window, nullptr);
        ASSERT_EQ(window->cmbClass->count(), 2);
        EXPECT_EQ(window->cmbClass->itemText(0), "Guerrier");
        EXPECT_EQ(window->cmbClass->itemText(1), "Mage");
        // The first class is chosen in advance in a list that stays hidden, so a creation does not
        // depend on a choice made there.
        EXPECT_EQ(window->cmbClass->currentIndex(), 0);
        EXPECT_TRUE(window->cmbClass->isHidden());
        EXPECT_EQ(window->txtname->text(), "");
        window->perso_Click(0);
        window->txtname->setText("Kilian");
        // Set before the last click, because that click unloads the window and lets
        // OpenCharacterCreation return.
        created = true;
        window->Label8_Click();
    });
    OpenCharacterCreation();
    ASSERT_TRUE(created);
    EXPECT_EQ(CharacterCreationWindow(), nullptr);
    // The first "2" is the number of portrait 0, the second is ChosenSlot.
    EXPECT_EQ(sent.Only(), Wire({"addachara", "Kilian", "2", "2"}));
    EXPECT_TRUE(WaitBoxVisible());
}

// Opened before any class table arrived, the creation neither ends the client nor shifts the
// character number.
TEST_F(AccountWindows, CharacterCreationBeforeAnyClassTable) {
    // An upper bound below the lower one leaves the table without entries, while MaxClassIndex
    // still says 0. Filling the list must cope with an index that has no entry behind it. This
    // also removes classes loaded by an earlier test.
    ClassTemplates.Resize(0, -1);
    MaxClassIndex = 0;
    ChosenSlot = 1;
    QTimer::singleShot(0, [&] {
        FraNewPers* window = CharacterCreationWindow();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->cmbClass->count(), 0);
        window->perso_Click(5);
        window->txtname->setText("Kilian");
        window->Label8_Click();
    });
    OpenCharacterCreation();
    // Portrait 5 sends its number 3 as usual: the empty class list has no influence on it.
    EXPECT_EQ(sent.Only(), Wire({"addachara", "Kilian", "3", "1"}));
}

// Closing the creation brings back the character choice as it was.
TEST_F(AccountWindows, CharacterCreationCloseReturnsToTheChoice) {
    // Only the first slot has a character. The other two stay empty, which is why the second
    // button reads "CREER" below.
    std::array<CharacterSlotInfo, 3> entries{};
    entries[0] = {"Yann", "Guerrier", "12"};
    bool closed = false;
    // Two waits are nested here. This timer runs inside ShowCharacterChoice, and the one it queues
    // runs inside OpenCharacterCreation, so each is queued before the call that blocks.
    QTimer::singleShot(0, [&] {
        fraPers* choice = CharacterChoiceWindow();
        ASSERT_NE(choice, nullptr);
        QTimer::singleShot(0, [&] {
            ASSERT_NE(CharacterCreationWindow(), nullptr);
            CharacterCreationWindow()->Label7_Click();
            EXPECT_EQ(CharacterCreationWindow(), nullptr);
            // The choice is fetched anew and not taken from the earlier pointer, so the check
            // holds for whichever window is there after the return.
            fraPers* again = CharacterChoiceWindow();
            ASSERT_NE(again, nullptr);
            EXPECT_TRUE(again->isVisible());
            EXPECT_EQ(again->lblname[0]->text(), "Pseudo : Yann");
            EXPECT_EQ(again->Use[1]->text(), "CREER");
            closed = true;
            // Ends the wait of ShowCharacterChoice; without it the test would not get past that
            // call.
            UnloadCharacterChoice();
        });
        OpenCharacterCreation();
    });
    ShowCharacterChoice(entries);
    EXPECT_TRUE(closed);
    EXPECT_TRUE(sent.messages.empty());
}

} // namespace
} // namespace client
