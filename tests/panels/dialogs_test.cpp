// The death window's countdown and buttons, the tournament dialog's checks, the VIP shop (its page
// address, purchases, panels and credits), the note window's self-hiding, the fusion and picture
// windows: the exact bytes each sends and what each shows.
#include "panels/frmQuorin.h"
#include "dialogs_fixture.h"
#include "platform/paths.h"
#include "platform/text_encoding.h"
#include "sample_folder.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QUrl>

#include <functional>

namespace client {
namespace {

using Strings = std::vector<std::string>;

class Dialogs : public test::DialogGame {};

std::string LabelText(const QLabel* label) {
    return FromQString(label->text());
}

// ---- death window -----------------------------------------------------------------------------------

TEST_F(Dialogs, DeathCountdownSendsRespawnOnceAfterShowingZeroAndIsReadyForTheNextDeath) {
    // The tick handler is called directly, so the test needs no real seconds. The label starts at
    // 10: ten ticks show 9 down to 0, and only the eleventh sends the request.
    frmQuorin& main = MainGameWindow();
    EXPECT_FALSE(main.DeathWindowVisible());
    // The second round fails if the first left the label, the timer or the window in a used state.
    for (int death = 0; death < 2; ++death) {
        SCOPED_TRACE(death);
        // The arguments are top and then left, in twips, while the position checked below is
        // (left, top) in pixels.
        main.ShowDeathWindow(main.TopTwips() + 4460, main.LeftTwips() + 3000);
        FrmMort& w = DeathWindow();
        ASSERT_TRUE(main.DeathWindowVisible());
        EXPECT_EQ(w.pos(),
                  QPoint(TwipsToPixels(main.LeftTwips() + 3000), TwipsToPixels(main.TopTwips() + 4460)));
        EXPECT_EQ(w.parentWidget(), &main);
        EXPECT_TRUE(w.TimeRespawn->isActive());
        EXPECT_EQ(w.TimeRespawn->interval(), 1000);
        for (int left = 9; left >= 0; --left) {
            w.TimeRespawn_Timer();
            EXPECT_EQ(LabelText(w.TimeRespaw), std::to_string(left));
        }
        EXPECT_TRUE(sent.Take().empty());
        w.TimeRespawn_Timer(); // the tick after 0
        EXPECT_EQ(sent.Take(), Strings{"respawn$"});
        // Sending also resets the label and stops the timer, so an unanswered request is not
        // repeated every second.
        EXPECT_EQ(LabelText(w.TimeRespaw), "10");
        EXPECT_FALSE(w.TimeRespawn->isActive());
    }
}

TEST_F(Dialogs, GettingUpHidesTheDeathWindowAndResetsItsCountdown) {
    // The fixture's TearDown clears this hook again, so it does not reach into later tests.
    OnLocalPlayerGetsUp = ResetDeathWindow;
    // Storing the sprite is what drives the state: the knocked-out sprite locks the input, and
    // storing another one afterwards unlocks it and runs the hook.
    StorePlayerSprite(LocalSlot, kKnockedOutSprite);
    EXPECT_TRUE(InputLocked);
    ShowDeathWindowAt(100, 100);
    FrmMort& w = DeathWindow();
    for (int i = 0; i < 4; ++i)
        w.TimeRespawn_Timer();
    // Four ticks from 10 leave 6, so the 10 checked below can only come from a reset.
    EXPECT_EQ(LabelText(w.TimeRespaw), "6");
    StorePlayerSprite(LocalSlot, 3);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(LabelText(w.TimeRespaw), "10");
    EXPECT_FALSE(w.TimeRespawn->isActive());
    EXPECT_FALSE(InputLocked);
    EXPECT_FALSE(InputLocked2);
    // The player got up before the countdown ended, so no respawn request may follow.
    EXPECT_TRUE(sent.Take().empty());
}

TEST_F(Dialogs, DeathWindowButtonsSendTheirRequests) {
    // The window is created but not shown here; the buttons send their requests without a running
    // countdown.
    FrmMort& w = DeathWindow();
    const struct {
        void (FrmMort::*click)();
        const char* bytes;
    } cases[] = {
        {&FrmMort::Respawn_Click, "respawn$"},
        {&FrmMort::kolvanormal_Click, "resurection|$"},
        {&FrmMort::kolvaextreme_Click, "resurectionfull|$"},
    };
    for (const auto& c : cases) {
        (w.*c.click)();
        EXPECT_EQ(sent.Take(), Strings{c.bytes});
    }
}

// ---- tournament -------------------------------------------------------------------------------------

TEST_F(Dialogs, TournamentChecksCountAndPriceBeforeCreating) {
    const std::string priceBox =
        "Le prix d'inscription doit \xEAtre compris entre 0 et un million de tavos !";
    // List index i stands for 2 to the power i + 1 entrants: 0 sends 2, 1 sends 4, 2 sends 8 and 3
    // sends 16. Index -1 means nothing chosen, and its valid price of 100 shows that the missing
    // count alone raises the first box. The price limits are inclusive, so 1000000 passes and
    // 1000000.5 does not. A number followed by letters is refused, while surrounding blanks pass
    // and are sent.
    const struct {
        int index;
        const char* price;
        std::string box;   // "" when none
        const char* bytes; // nullptr when nothing is sent
    } cases[] = {
        {-1, "100", "Erreur !", nullptr},
        {0, "1000000", "", "tournoicreation|2|1000000|$"},
        {3, "0", "", "tournoicreation|16|0|$"},
        {1, " 12 ", "", "tournoicreation|4| 12 |$"}, // sent as typed
        {2, "2.5", "", "tournoicreation|8|2.5|$"},
        {1, "1000001", priceBox, nullptr},
        {1, "1000000.5", priceBox, nullptr},
        {1, "-1", priceBox, nullptr},
        {1, "", priceBox, nullptr},
        {1, "abc", priceBox, nullptr},
        {1, "12abc", priceBox, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.index) + " '" + c.price + "'");
        // The window is opened afresh for each case because an accepted case unloads it. The
        // unload at the end of the loop does the same for refused ones.
        ShowTournamentWindow();
        frmTournoi& w = TournamentWindow();
        ASSERT_EQ(w.cmbNbr->count(), 4);
        w.cmbNbr->setCurrentIndex(c.index);
        w.Prix->setText(ToQString(c.price));
        // The list of shown boxes keeps growing unless cleared, and each case compares the whole
        // of it.
        dialogs.shown.clear();
        w.TournoiOK_Click();
        EXPECT_EQ(dialogs.MessageTexts(), c.box.empty() ? Strings{} : Strings{c.box});
        EXPECT_EQ(sent.Take(), c.bytes ? Strings{c.bytes} : Strings{});
        // A refused entry leaves the window open, so the player can correct it.
        EXPECT_EQ(LoadedTournamentWindow() == nullptr, c.bytes != nullptr); // unloaded once sent
        UnloadTournamentWindow();
    }
}

TEST_F(Dialogs, TournamentDialogOpensOverTheMainWindowAndClosesWithoutSending) {
    ShowTournamentWindow();
    frmTournoi& w = TournamentWindow();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.parentWidget(), &MainGameWindow());
    EXPECT_EQ(FromQString(w.Prix->text()), "0");
    EXPECT_EQ(w.Prix->maxLength(), 13);
    // No count is preselected, so pressing OK straight away runs into the index -1 case tested
    // above.
    EXPECT_EQ(w.cmbNbr->currentIndex(), -1);
    w.fermer_Click();
    EXPECT_EQ(LoadedTournamentWindow(), nullptr);
    EXPECT_TRUE(sent.Take().empty());
}

// Creating unloads the window and with it the price box that is still handling the key. The work
// is therefore put off until the event loop runs, after the key's delivery has returned.
TEST_F(Dialogs, EnterInThePriceBoxCreatesOnceTheKeyIsDone) {
    ShowTournamentWindow();
    frmTournoi& w = TournamentWindow();
    w.cmbNbr->setCurrentIndex(1);
    w.Prix->setText("250");
    w.Prix->setFocus();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(w.Prix, &enter);
    EXPECT_NE(LoadedTournamentWindow(), nullptr); // still there while the key is delivered
    // This runs the postponed creation. The reference w must not be used after it, because the
    // window is gone.
    QCoreApplication::processEvents();
    EXPECT_EQ(sent.Take(), Strings{"tournoicreation|4|250|$"});
    EXPECT_EQ(LoadedTournamentWindow(), nullptr);
}

// ---- VIP shop ---------------------------------------------------------------------------------------

TEST_F(Dialogs, VipPageAddressKeepsTheNameInsideTheQuery) {
    // The host setting may carry surrounding blanks, a port and one trailing slash. Anything else
    // beside scheme and host is refused with an empty address: a missing or foreign scheme, a
    // path, a query, a fragment, a user name or a double slash. The player's name is
    // percent-encoded byte by byte in the client's single-byte text, so É becomes %C9 and not the
    // two bytes of UTF-8, and a typed % becomes %25.
    const struct {
        const char* host;
        const char* name;
        const char* address; // "" when refused
    } cases[] = {
        {"https://shop.example.org", "Moi", "https://shop.example.org/vip/boutique/index.php?name=Moi"},
        {" http://shop.example.org:8080/ ", "Moi",
         "http://shop.example.org:8080/vip/boutique/index.php?name=Moi"},
        {"https://shop.example.org", "a b&c=d#e/../x?y",
         "https://shop.example.org/vip/boutique/index.php?name=a%20b%26c%3Dd%23e%2F..%2Fx%3Fy"},
        {"https://shop.example.org", "@evil.example\\%2F",
         "https://shop.example.org/vip/boutique/index.php?name=%40evil.example%5C%252F"},
        {"https://shop.example.org", "\xC9l\xE9onore",
         "https://shop.example.org/vip/boutique/index.php?name=%C9l%E9onore"},
        {"https://shop.example.org", "", "https://shop.example.org/vip/boutique/index.php?name="},
        {"", "Moi", ""},
        {"shop.example.org", "Moi", ""},
        {"ftp://shop.example.org", "Moi", ""},
        {"javascript:alert(1)", "Moi", ""},
        {"file:///etc/passwd", "Moi", ""},
        {"https://shop.example.org/other", "Moi", ""},
        {"https://shop.example.org?x=1", "Moi", ""},
        {"https://shop.example.org#top", "Moi", ""},
        {"https://user@shop.example.org", "Moi", ""},
        {"https://shop.example.org//", "Moi", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.host) + " / " + c.name);
        const std::string address = VipShopAddress(c.host, c.name);
        EXPECT_EQ(address, c.address);
        // A refused setting leaves nothing to parse, so the URL checks apply to accepted addresses
        // only.
        if (address.empty()) continue;
        // StrictMode makes QUrl reject a malformed address. The default tolerant mode would repair
        // it and hide an encoding mistake.
        const QUrl url(QString::fromLatin1(address.c_str()), QUrl::StrictMode);
        ASSERT_TRUE(url.isValid());
        // These hold for names containing @, /, ? and # too: such characters stay data in the
        // query and change neither host, path nor fragment.
        EXPECT_EQ(url.host(), "shop.example.org");
        EXPECT_EQ(url.path(), "/vip/boutique/index.php");
        EXPECT_TRUE(url.fragment().isEmpty());
        EXPECT_TRUE(IsWebAddress(address));
    }
}

TEST_F(Dialogs, VipShopLoadsOnceAsksForCreditsAndOpensThePageOnlyWhenCreditsAreAskedFor) {
    // The setting has to be in place before the first ShowVipShop, because loading the window
    // already visits the page.
    ASSERT_TRUE(PutIniValue("VIP", "host", "https://shop.example.org", "Config/VIP.ini"));
    // The credits are set before the window exists, so the labels must pick up the stored value
    // when it loads.
    SetVipCredits("35");
    const frmQuorin& main = MainGameWindow();
    ShowVipShop();
    // The second call finds the window loaded: it plays the sound again but sends no second credit
    // request.
    ShowVipShop();
    frmVIP& shop = VipShopWindow();
    EXPECT_EQ(sent.Take(), Strings{"refreshcredit$"}); // the load only
    EXPECT_EQ(Sounds(), (Strings{"MENU_Valider.wav", "MENU_Valider.wav"}));
    EXPECT_EQ(shop.pageEnCour, 1);
    EXPECT_TRUE(shop.isVisible());
    EXPECT_EQ(shop.pos(), QPoint(TwipsToPixels(main.LeftTwips() + 10), TwipsToPixels(main.TopTwips() + 10)));
    for (QLabel* label : shop.credit)
        EXPECT_EQ(LabelText(label), "35");
    const std::string page = "https://shop.example.org/vip/boutique/index.php?name=Moi";
    EXPECT_EQ(shop.WebBrowser1->Address(), page);
    EXPECT_TRUE(web.opened.empty()); // loading the hidden page opens no browser

    // With the window loaded, a new value reaches its labels at once, without a reload.
    SetVipCredits("12");
    for (QLabel* label : shop.credit)
        EXPECT_EQ(LabelText(label), "12");

    shop.credits_Click(); // shows the page already visited
    EXPECT_TRUE(shop.Pagecredits->isVisibleTo(&shop));
    EXPECT_TRUE(web.opened.empty());
    // Unlike credits_Click, which only shows the panel, this one hands the address to the web
    // opener, which the fixture replaces with a recorder.
    shop.OpenCreditsPage();
    EXPECT_EQ(web.opened, Strings{page});
    EXPECT_EQ(FromQString(shop.WebBrowser1->text()), page);
    shop.refreshcredit_Click();
    EXPECT_EQ(sent.Take(), Strings{"refreshcredit$"});
}

TEST_F(Dialogs, VipPanelsShowOneAtATime) {
    ShowVipShop();
    frmVIP& w = VipShopWindow();
    // The order of this array fixes the order of names in the result, as in "Page1 Pagecredits".
    QWidget* panels[] = {w.Page1, w.Page2, w.Page3, w.Picture1, w.Picture2, w.Pagecredits};
    // Names the panels that would show inside the window, joined by blanks, so one string
    // comparison also catches a panel left open by mistake.
    auto shown = [&] {
        std::string out;
        for (QWidget* p : panels)
            if (p->isVisibleTo(&w)) out += (out.empty() ? "" : " ") + FromQString(p->objectName());
        return out;
    };
    EXPECT_EQ(shown(), "Picture1");
    // The steps depend on their order: each starts from the panels the previous one left.
    // StepPage(1) gives Page2 because the step before it chose Page1.
    const struct {
        std::function<void()> action;
        const char* shown;
    } steps[] = {
        {[&] { w.ShowCatalogue(w.Picture2); }, "Picture2"}, // Label14
        {[&] { w.ShowCatalogue(w.Page1); }, "Page1"},       // boutique
        {[&] { w.StepPage(1); }, "Page2"},                  // lblPageSuivante
        {[&] { w.StepPage(1); }, "Page3"},
        {[&] { w.StepPage(1); }, "Page3"},                  // no page after the last
        {[&] { w.StepPage(-1); }, "Page2"},                 // lblPagePrecedente
        {[&] { w.ShowCatalogue(w.Picture1); }, "Picture1"}, // Label7 / Label13
        {[&] { w.OpenCreditsPage(); }, "Pagecredits"},      // Label6 / lblAcheterCredit
        {[&] { w.lblBoutique_Click(); }, "Page1"},
        {[&] { w.credits_Click(); }, "Page1 Pagecredits"}, // shown over the catalogue
        {[&] { w.Label2_Click(); }, ""},
    };
    for (const auto& s : steps) {
        s.action();
        EXPECT_EQ(shown(), s.shown);
    }
    // isHidden reads the browser's own flag, whatever its parents do. Closing the panels leaves
    // that flag alone, and going back to the catalogue sets it.
    EXPECT_FALSE(w.WebBrowser1->isHidden());
    w.lblBoutique_Click();
    EXPECT_TRUE(w.WebBrowser1->isHidden());
}

TEST_F(Dialogs, VipBonusIsBoughtOnlyAfterYes) {
    // Sections are numbered from 1 and buttons from 0, so button 0 takes its name from section 1
    // and sends vipachat|1, and button 15 uses section 16.
    ASSERT_TRUE(PutIniValue("1", "nom", "Force C\xE9leste", "Config/VIP.ini"));
    ASSERT_TRUE(PutIniValue("16", "nom", "Vitesse Divine", "Config/VIP.ini"));
    ShowVipShop();
    // Discards the credit request sent by the load, so the first case sees only its own bytes.
    sent.Take();
    frmVIP& w = VipShopWindow();
    // Section 5 has no name here, so button 4 asks with the bare title "Bonus: ". Its answer is
    // No, and nothing may be sent.
    const struct {
        int index;
        MsgResult answer;
        const char* title;
        Strings bytes;
    } cases[] = {
        {0, MsgResult::Yes, "Bonus: Force C\xE9leste", {"vipachat|1$"}},
        {15, MsgResult::Yes, "Bonus: Vitesse Divine", {"vipachat|16$"}},
        {4, MsgResult::No, "Bonus: ", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        dialogs.shown.clear();
        dialogs.messageAnswers = {c.answer};
        w.lblAchat_Click(c.index);
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(dialogs.shown[0].text, "Es-tu certains de vouloir acheter ce bonus?");
        EXPECT_EQ(dialogs.shown[0].title, c.title);
        EXPECT_EQ(dialogs.shown[0].buttons, MsgButtons::YesNo);
        EXPECT_EQ(sent.Take(), c.bytes);
    }
}

TEST_F(Dialogs, VipShopHidesOrUnloads) {
    ShowVipShop();
    // Empties the record of the opening sound, so the last check sees just the two closing sounds.
    Sounds();
    VipShopWindow().Hide_Click();
    // Hiding keeps the window loaded, while Label4_Click unloads it; both play the same sound.
    ASSERT_NE(LoadedVipShopWindow(), nullptr);
    EXPECT_FALSE(VipShopWindow().isVisible());
    VipShopWindow().Label4_Click();
    EXPECT_EQ(LoadedVipShopWindow(), nullptr);
    EXPECT_EQ(Sounds(), (Strings{"MENU_Fermer.wav", "MENU_Fermer.wav"}));
}

// ---- ranking ----------------------------------------------------------------------------------------

TEST_F(Dialogs, RankingColumnsAndColours) {
    Classement& w = RankingWindow();
    // Labels are indexed by place, but the columns do not run in that order: 1 to 10 stand on the
    // left, 21 to 30 in the middle and 11 to 20 on the right. In each column the first three rows
    // are yellow, grey and orange and the lower ones white, so place 11 is yellow like place 1.
    const struct {
        int place, column, row;
        QColor colour;
    } cases[] = {
        {1, 0, 0, QColor(255, 255, 0)},  {2, 0, 1, QColor(192, 192, 192)},
        {3, 0, 2, QColor(255, 128, 0)},  {4, 0, 3, Qt::white},
        {11, 2, 0, QColor(255, 255, 0)}, {20, 2, 9, Qt::white},
        {21, 1, 0, QColor(255, 255, 0)}, {23, 1, 2, QColor(255, 128, 0)},
        {30, 1, 9, Qt::white},
    };
    // The grid is measured from the labels themselves: 21 is the next column's first row and 2 the
    // next row. The test therefore holds no pixel sizes, and the cases check that the other labels
    // follow the same steps.
    const int left = w.Label1[1]->x(), top = w.Label1[1]->y();
    const int columnStep = w.Label1[21]->x() - left, rowStep = w.Label1[2]->y() - top;
    ASSERT_GT(columnStep, 0);
    ASSERT_GT(rowStep, 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.place);
        const QLabel* label = w.Label1[c.place];
        EXPECT_EQ(LabelText(label), "-");
        EXPECT_EQ(label->pos(), QPoint(left + c.column * columnStep, top + c.row * rowStep));
        EXPECT_EQ(label->palette().color(QPalette::WindowText), c.colour);
    }
    // The text must appear with its tags. Under QLabel's default AutoText it would be taken for
    // rich text and shown in bold.
    SetRankingText(5, "<b>Zo</b>");
    EXPECT_EQ(LabelText(w.Label1[5]), "<b>Zo</b>");
    EXPECT_EQ(w.Label1[5]->textFormat(), Qt::PlainText);
    ShowRankingWindow();
    Sounds();
    w.Label2_Click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(Sounds(), Strings{"MENU_Fermer.wav"});
}

// ---- note, fusion and picture windows ---------------------------------------------------------------

TEST_F(Dialogs, NoteHidesItselfAtTheFirstFiveSecondTickWhileShown) {
    ShowInfoNote(&MainGameWindow(), "Bien jouer mec");
    frminfo& note = NoteWindow();
    EXPECT_EQ(note.Timer1->interval(), 5000);
    EXPECT_TRUE(note.Timer1->isActive());
    EXPECT_TRUE(note.isVisible());
    EXPECT_EQ(FromQString(note.info->toPlainText()), "Bien jouer mec");
    EXPECT_TRUE(note.info->isReadOnly());
    note.Timer1_Timer();
    EXPECT_FALSE(note.isVisible());
    // The timer is not stopped by hiding, so ticks keep coming to a hidden note and must change
    // nothing.
    note.Timer1_Timer(); // hidden: nothing
    EXPECT_FALSE(note.isVisible());
    EXPECT_TRUE(note.Timer1->isActive());
    // The same window is reused for the next text, which also has to stay literal and not be read
    // as HTML.
    ShowInfoNote(&MainGameWindow(), "<i>encore</i>");
    EXPECT_EQ(FromQString(note.info->toPlainText()), "<i>encore</i>");
    EXPECT_TRUE(note.isVisible());
    note.Timer1_Timer();
    EXPECT_FALSE(note.isVisible());
    note.Label1_Click();
    EXPECT_EQ(LoadedNoteWindow(), nullptr);
}

TEST_F(Dialogs, FusionWindowFusesShowsItsNoteAndCloses) {
    OpenFusionWindow();
    frmfusionobjet& w = FusionWindow();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.Alpha(), 245);
    EXPECT_EQ(w.parentWidget(), &MainGameWindow());
    w.Label2_Click();
    EXPECT_EQ(sent.Take(), Strings{"fusionradarsupreme|$"});
    // The note is triggered by moving over Label4 with no button held, so a plain move event is
    // enough.
    QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), w.Label4->mapToGlobal(QPointF(3, 3)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w.Label4, &move);
    ASSERT_NE(LoadedNoteWindow(), nullptr);
    EXPECT_TRUE(NoteWindow().isVisible());
    // The note's parent is the fusion window and not the main one. Closing the owner therefore
    // deletes the note, and LoadedNoteWindow has to report null afterwards instead of a stale
    // pointer.
    EXPECT_EQ(NoteWindow().parentWidget(), &w);
    EXPECT_EQ(FromQString(NoteWindow().info->toPlainText()), "Bien jouer mec");
    w.Label1_Click();
    EXPECT_EQ(LoadedFusionWindow(), nullptr);
    EXPECT_EQ(LoadedNoteWindow(), nullptr); // it went with its owner
}

// Makes a square red PNG in memory. The size is the useful part: the test recognises a loaded file
// by its width.
QByteArray PngOf(int size) {
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

TEST_F(Dialogs, PictureWindowShowsTheFrameAndThePictureOfItsNumber) {
    dir.Write("Themes/Pic/3.png", PngOf(40).toStdString());
    dir.Write("Game Data/L/3.png", PngOf(20).toStdString());
    // This file lies one level above Themes/Pic, exactly where the number "../x" would lead. Its
    // width of 30 must never turn up.
    dir.Write("Themes/x.png", PngOf(30).toStdString());
    const struct {
        const char* number;
        int frame, picture; // picture sizes shown, 0 for none
    } cases[] = {{"3", 40, 20}, {"7", 0, 0}, {"../x", 0, 0}, {"..", 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        ShowPhoto(c.number);
        photo& w = HudWindow<photo>();
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(w.parentWidget(), &MainGameWindow());
        EXPECT_TRUE(w.Picture1->isVisibleTo(&w));
        // An empty picture has width 0, which is how the cases express that none was loaded.
        EXPECT_EQ(w.Picphoto->Picture().width(), c.frame);
        EXPECT_EQ(w.Picture1->Picture().width(), c.picture);
        // A missing or refused picture leaves an empty window and raises no message box.
        EXPECT_TRUE(dialogs.shown.empty());
    }
    HudWindow<photo>().FermePhoto_Click();
    EXPECT_EQ(LoadedHudWindow<photo>(), nullptr);
}

TEST_F(Dialogs, SampleFolderSkinsAndShopSettings) {
    ASSERT_TRUE(tools::WriteSampleFolder(dir.path()));
    // Both caches may hold results from before the folder was written, including lookups that
    // found nothing, so they are emptied before anything reads the new files.
    ClearIniCache();
    ClearSkinCache();
    EXPECT_EQ(DeathWindow().Skin().size(), DeathWindow().size());
    ShowPhoto("1");
    photo& picture = HudWindow<photo>();
    EXPECT_EQ(picture.Skin().size(), picture.size());
    EXPECT_FALSE(picture.Picphoto->Picture().isNull());
    EXPECT_FALSE(picture.Picture1->Picture().isNull());
    EXPECT_EQ(VipShopAddress(), "https://shop.example.org/vip/boutique/index.php?name=Moi");
    for (int n = 1; n <= 16; ++n)
        EXPECT_FALSE(GetIniValue(std::to_string(n), "nom", "Config/VIP.ini").empty()) << n;
    EXPECT_EQ(GetIniValue("5", "nom", "Config/VIP.ini"), "Cristal RS");
    // The skins belong to this test's folder, so they are dropped before another test can draw
    // with them.
    ClearSkinCache();
}

} // namespace
} // namespace client
