/*
 * Shows speech either whole, through ShowTextWindow, or letter by letter. For the second way
 * StartNpcTyping or ContinueNpcTyping puts the text into the local player's record and sets
 * NpcTextTyping, and RevealNpcText then has to be called repeatedly, each call adding at most one
 * step once the interval has passed. The progress lives in that record rather than in the window,
 * which only displays the part reached so far. The typing functions do not show the window;
 * PlaceTextWindow does.
 */
#include "panels/FrmtxtQ.h"

#include "panels/frmQuorin.h"
#include "core/player_table.h"
#include "core/sheets.h"
#include "core/sound.h"
#include "panels/FrmQuetes.h"
#include "panels/npc_text.h"
#include "platform/clock.h"
#include "platform/plain_text.h"
#include "platform/text_encoding.h"
#include "platform/window_slot.h"

#include <QTextCursor>

namespace client {
namespace {

WindowSlot<FrmtxtQ> g_window;

constexpr int kWidthTwips = 7800, kHeightTwips = 1800;
constexpr int kFaceSize = 96;
constexpr int32_t kTypingInterval = 40;

int32_t Now() {
    return static_cast<int32_t>(GetTickCount());
}

// Spaces only, as the typewriter measures its text.
std::string_view TrimmedView(std::string_view t) {
    // "  Oui " becomes "Oui", and a text of spaces alone becomes empty. The result points into the
    // caller's characters, so it must not outlive them.
    const size_t first = t.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return t.substr(first, t.find_last_not_of(' ') - first + 1);
}

void FocusMainWindow() {
    if (frmQuorin* main = LoadedMainGameWindow()) main->activateWindow();
}

} // namespace

FrmtxtQ::FrmtxtQ() : PlayerWindow("FrmtxtQ") {
    SetGeometryTwips(0, 0, kWidthTwips, kHeightTwips);
    txtQ = new QLabel(this);
    txtQ->setObjectName("txtQ");
    txtQ->setGeometry(0, 0, TwipsToPixels(kWidthTwips), TwipsToPixels(kHeightTwips));
    txtQ->setPixmap(LoadSkin("Themes/D/43.yrk"));
    // The background covers the whole window and would receive the mouse presses itself, so
    // dragging is attached to it.
    EnableDrag(txtQ);

    picfaces = new PictureBox(this);
    picfaces->setObjectName("picfaces");
    picfaces->setGeometry(12, 12, kFaceSize, kFaceSize);

    // Children made after the background lie above it; created earlier, they would be hidden
    // behind the skin.
    TxtQ2 = MakeTextBox(this);
    TxtQ2->setObjectName("TxtQ2");
    TxtQ2->setGeometry(120, 12, 370, kFaceSize);

    Label18522 = new ActionLabel(this, "");
    Label18522->setObjectName("Label18522");
    Label18522->setGeometry(496, 4, 20, 20);
    Label18522->onClick = [this] { Label18522_Click(); };
}

void FrmtxtQ::Label18522_Click() {
    hide();
    PlaySfx("MENU_Fermer.wav");
}

void FrmtxtQ::SetText(std::string_view text) {
    TxtQ2->setPlainText(ToQString(text));
}

std::string FrmtxtQ::Text() const {
    return FromQString(TxtQ2->toPlainText());
}

FrmtxtQ& NpcTextWindow() {
    return g_window.Get();
}
FrmtxtQ* LoadedNpcTextWindow() {
    return g_window.Loaded();
}
void UnloadNpcTextWindow() {
    g_window.Unload();
}

void PlaceTextWindow() {
    frmQuorin& main = MainGameWindow();
    FrmtxtQ& w = NpcTextWindow();
    // For a main window at top 0 and 9000 high, with this one 1800 high, the result is 6200.
    const int top = main.TopTwips() + main.HeightTwips() - w.HeightTwips() - 1000;
    const int left = main.LeftTwips() + main.WidthTwips() / 2 - w.WidthTwips() / 2;
    w.MoveTwips(left, top);
    w.SetAlpha(255);
    w.ShowOwned(&main);
}

void ShowNpcTextFace(int face) {
    FrmtxtQ& w = NpcTextWindow();
    if (FaceSurfaces.Contains(face))
        CopySurfaceToPicture(&FaceSurfaces[face], w.picfaces, 0, 0);
    else
        w.picfaces->ClearPicture();
}

bool NpcTextWindowVisible() {
    const FrmtxtQ* w = LoadedNpcTextWindow();
    return w && w->isVisible();
}

void HideNpcTextWindow() {
    if (FrmtxtQ* w = LoadedNpcTextWindow()) w->hide();
}

void ShowTextWindow(int32_t /*slot*/, std::string_view text) {
    PlaceTextWindow();
    // Showing the text window may activate it, so the main window is activated afterwards and gets
    // the keyboard back.
    FocusMainWindow();
    HideQuestLog();
    NpcTextWindow().SetText(text);
}

void StartNpcTyping(std::string_view text) {
    CharacterState& me = Characters[LocalSlot];
    me.NpcText = std::string(text);
    me.NpcTextTick = Now();
    me.NpcTextInterval = kTypingInterval;
    me.NpcTextShown = 0;
    NpcTextWindow().SetText({});
    me.NpcTextTyping = -1;
}

// Unlike StartNpcTyping, this leaves the count of shown characters, the tick and the interval
// alone. If typing was at 5 characters, the next step shows the first 6 of the new text.
void ContinueNpcTyping(std::string_view text) {
    CharacterState& me = Characters[LocalSlot];
    me.NpcText = std::string(text);
    NpcTextWindow().SetText({});
    me.NpcTextTyping = -1;
}

void RevealNpcText() {
    if (!Characters.Contains(LocalSlot)) return;
    CharacterState& me = Characters[LocalSlot];
    if (me.NpcTextTyping == 0) return;
    const int32_t now = Now();
    // The sum is made in 64 bits because tick plus interval could overflow an int32_t near its
    // upper limit.
    if (static_cast<int64_t>(now) <= static_cast<int64_t>(me.NpcTextTick) + me.NpcTextInterval) return;
    ++me.NpcTextShown;
    me.NpcTextTick = now;
    const std::string_view text = TrimmedView(me.NpcText);
    const size_t shown = static_cast<size_t>(me.NpcTextShown);
    FrmtxtQ& w = NpcTextWindow();
    // The count is 1-based, so the newest character is at shown - 1. In "Oui $ !" the fifth step
    // meets the mark: "Oui ", the name and " !" are joined, and the count is set to 8, past the
    // length of 7, which ends the typing below.
    if (shown <= text.size() && text[shown - 1] == '$') {
        // The name takes the mark's place and the rest shows at once (later marks stay as they are).
        std::string full(text.substr(0, shown - 1));
        full += PlayerNameOf(LocalSlot);
        full += text.substr(shown);
        w.SetText(full);
        me.NpcTextShown = static_cast<int32_t>(text.size()) + 1;
    } else {
        w.SetText(text.substr(0, std::min(shown, text.size())));
    }
    // Typing ends one step after the last character: "Oui" is complete at step 3 and step 4 clears
    // the state. An empty text ends at its first step.
    if (static_cast<size_t>(me.NpcTextShown) > text.size()) {
        me.NpcTextShown = 0;
        me.NpcTextTyping = 0;
    }
}

} // namespace client
