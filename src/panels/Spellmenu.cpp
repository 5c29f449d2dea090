/*
 * Keeps three things in step: the technique list, the six values in MacroSpell and the icons that
 * show them in this window and on the macro bar. A chosen line is resolved to a technique through
 * ChosenSpell, slot changes go through SetMacroSlot, and a call to Macro then saves all six. The
 * close caption does not destroy the window at once but parks it in g_retired, since its own
 * handler is still running.
 */
#include "panels/Spellmenu.h"

#include "core/definitions.h"
#include "panels/enter_world.h"
#include "core/fixed_text.h"
#include "platform/numbers.h"
#include "core/picture_file.h"
#include "core/play_state.h"
#include "core/player_table.h"
#include "core/sound.h"
#include "net/framing.h"
#include "panels/hud_windows.h"
#include "platform/dialogs.h"
#include "platform/ini.h"
#include "platform/plain_text.h"
#include "platform/text_encoding.h"
#include "platform/window_slot.h"

#include <QPointer>

namespace client {
namespace {

WindowSlot<Spellmenu> g_window;
// A window closed by its own caption is forgotten at once and destroyed at the next close, never
// under the handler that closed it.
QPointer<Spellmenu> g_retired;

constexpr int kDescLength = 150;

bool IsSpell(int32_t spell) {
    return spell >= 1 && SpellTemplates.Contains(spell);
}

// `menu` may be null when the techniques window is not loaded. The macro bar is made by HudWindow
// if needed, so its icon is set in either case.
void ApplyMacroIcon(Spellmenu* menu, int n, const QImage& icon) {
    if (menu) menu->pic[n]->SetPicture(icon);
    HudWindow<SpellMacro>().pic[n]->SetPicture(icon);
}

ActionLabel* MakeAction(QWidget* parent, const char* name, int x, int y, int w, int h) {
    ActionLabel* label = new ActionLabel(parent, "");
    label->setObjectName(name);
    label->setGeometry(x, y, w, h);
    return label;
}

} // namespace

Spellmenu::Spellmenu() : PlayerWindow("Spellmenu") {
    SetGeometryTwips(0, 0, 5025, 4230);
    SetAlpha(255);
    SetSkin("Themes/D/28.yrk");
    EnableDrag();

    lstSpells = new QListWidget(this);
    lstSpells->setObjectName("lstSpells");
    lstSpells->setGeometry(10, 24, 150, 168);
    // Clearing the list reports row -1, which is not a choice and must not reach the handler.
    connect(lstSpells, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0) lstSpells_Click();
    });
    picSpellIcone = new PictureBox(this);
    picSpellIcone->setObjectName("picSpellIcone");
    picSpellIcone->setGeometry(170, 24, 48, 48);
    txtDesc = MakeTextBox(this);
    txtDesc->setObjectName("txtDesc");
    txtDesc->setGeometry(170, 80, 155, 88);

    // The six slots in a row, each with its "put" caption above and its "clear" caption below.
    ActionLabel** assign[7] = {nullptr, &Label1, &Label3, &Label4, &Label5, &Label6, &Label7};
    // Label2 is the close caption, so the "put" captions skip that number: slot 2 uses Label3 and
    // Label9, slot 6 uses Label7 and Label13.
    ActionLabel** clear[7] = {nullptr, &Label8, &Label9, &Label10, &Label11, &Label12, &Label13};
    const char* assignNames[7] = {"", "Label1", "Label3", "Label4", "Label5", "Label6", "Label7"};
    const char* clearNames[7] = {"", "Label8", "Label9", "Label10", "Label11", "Label12", "Label13"};
    for (int n = 1; n <= 6; ++n) {
        const int x = 10 + (n - 1) * 44;
        pic[n] = new PictureBox(this);
        pic[n]->setObjectName(QStringLiteral("pic%1").arg(n));
        pic[n]->setGeometry(x, 214, 32, 32);
        *assign[n] = MakeAction(this, assignNames[n], x, 198, 32, 14);
        (*assign[n])->onClick = [this, n] { AssignSlot(n); };
        *clear[n] = MakeAction(this, clearNames[n], x, 248, 32, 14);
        (*clear[n])->onClick = [this, n] { ClearSlot(n); };
    }
    Label14 = MakeAction(this, "Label14", 230, 172, 95, 18);
    SetPlainToolTip(Label14, "Oublier cette comp\xE9tence ?");
    Label14->onClick = [this] { Label14_Click(); };
    Label2 = MakeAction(this, "Label2", 305, 2, 28, 18);
    Label2->onClick = [this] { Label2_Click(); };

    // Slots may have been filled before this window existed, so their icons are caught up here.
    // `this` is passed directly rather than looked up in g_window, as the window is still being
    // built.
    for (int n = 1; n <= 6; ++n)
        if (MacroSpell[n] > 0) ApplyMacroIcon(this, n, SpellIcon(MacroSpell[n]));
}

// Position is set before showing. With the main window's left at 3000 twips and this window 5025
// wide, the left edge goes to 3000 + 100 + 5025 = 8125.
void Spellmenu::ToggleBeside(PlayerWindow& main) {
    if (isVisible()) {
        hide();
        PlaySfx("MENU_Fermer.wav");
        return;
    }
    PlaySfx("MENU_Valider.wav");
    MoveTwips(main.LeftTwips() + 100 + WidthTwips(), main.TopTwips() + 550);
    ShowOwned(&main);
}

void Spellmenu::ShowSpellList(const std::vector<std::string>& entries) {
    lstSpells->clear();
    for (const std::string& entry : entries) {
        // List items are plain text; the entry number leads the line.
        QListWidgetItem* item = new QListWidgetItem(ToQString(entry));
        // The leading number, not the row, identifies the entry: "12 : Name" stores 12 even on the
        // first row. Anything outside 1 to 50 stores 0, which ChosenSpell treats as no entry.
        const double number = Val(entry);
        item->setData(Qt::UserRole, number >= 1 && number <= 50 ? static_cast<int>(number) : 0);
        lstSpells->addItem(item);
    }
    // Selecting the row fires currentRowChanged, which fills the icon and description, so the
    // items must already carry their data.
    if (lstSpells->count() > 0) lstSpells->setCurrentRow(0);
}

// The line keeps only the entry number, and the technique is read from Spells on each call. If the
// line holds 3 and Spells[3] is 17, the result is 17 as long as template 17 exists; if that entry
// has been emptied since the list was made, it is 0.
int32_t Spellmenu::ChosenSpell() const {
    const QListWidgetItem* line = lstSpells->currentItem();
    if (!line || !Characters.Contains(LocalSlot)) return 0;
    const int entry = line->data(Qt::UserRole).toInt();
    if (entry < 1 || entry > 50) return 0;
    const int32_t spell = Characters[LocalSlot].Spells[entry];
    return IsSpell(spell) ? spell : 0;
}

void Spellmenu::lstSpells_Click() {
    const int32_t spell = ChosenSpell();
    picSpellIcone->SetPicture(SpellIcon(spell));
    txtDesc->setPlainText(spell > 0 ? ToQString(SpellTemplates[spell].Desc.substr(0, kDescLength)) : QString());
}

// The slot is set before Macro, which saves whatever MacroSpell holds at that moment. Other slots
// are not checked, so one technique may sit in several.
void Spellmenu::AssignSlot(int n) {
    const int32_t spell = ChosenSpell();
    if (spell < 1) return;
    PlaySfx("MENU_Valider.wav");
    SetMacroSlot(n, spell);
    Macro();
}

// Reads MacroSpell[n] before any range check, so n must be 1 to 6. An empty slot makes no sound
// and causes no save.
void Spellmenu::ClearSlot(int n) {
    if (MacroSpell[n] <= 0) return;
    PlaySfx("MENU_Fermer.wav");
    SetMacroSlot(n, 0);
    Macro();
}

// The number is copied before the question is asked, so the answer applies to the technique named
// in it even if the selection changes meanwhile. Every slot holding it is emptied: with 17 in
// slots 2 and 5, both are cleared, each with its own sound and save.
void Spellmenu::Label14_Click() {
    const int32_t spell = ChosenSpell();
    if (spell < 1) return;
    const std::string question = "Veux-tu vraiment oublier " + TrimSpaces(SpellTemplates[spell].Name) + "?";
    if (MsgBox(question, MsgButtons::YesNo, MsgIcon::Question, "Demande") != MsgResult::Yes) return;
    // Sending yields, so the window may be gone afterwards: nothing below touches it.
    SendMessage("forgetspell", {spell});
    for (int n = 1; n <= 6; ++n) {
        if (MacroSpell[n] != spell) continue;
        PlaySfx("MENU_Fermer.wav");
        SetMacroSlot(n, 0);
        Macro();
    }
}

void Spellmenu::Label2_Click() {
    Spellmenu* w = g_window.Loaded();
    // A window that has already been retired is no longer the loaded one and stops here. This also
    // ensures that the delete below never hits the window whose handler is running.
    if (w != this) return;
    delete g_retired.data();
    hide();
    g_retired = this;
    g_window = WindowSlot<Spellmenu>(); // a fresh window is made on next use
    PlaySfx("MENU_Fermer.wav");
}

Spellmenu& SpellMenuWindow() {
    return g_window.Get();
}
Spellmenu* LoadedSpellMenuWindow() {
    return g_window.Loaded();
}
// Destroys the retired window too, if there is one; the QPointer is null once that window is gone,
// and deleting null does nothing.
void UnloadSpellMenuWindow() {
    g_window.Unload();
    delete g_retired.data();
}

// An emptied slot is written as 0, replacing the technique saved before; slot 3 holding 17 becomes
// "macro" = 17 in section MAC3.
void Macro() {
    if (!Characters.Contains(LocalSlot)) return;
    const std::optional<std::string> file = MacroFileOf(TrimSpaces(PlayerNameOf(LocalSlot)));
    if (!file) return;
    // The six slots in one rewrite of the file: never some of the new ones beside old ones.
    std::string sections[6], values[6];
    IniWrite writes[6];
    for (int n = 1; n <= 6; ++n) {
        sections[n - 1] = "MAC" + std::to_string(n);
        values[n - 1] = IntText(MacroSpell[n]);
        writes[n - 1] = {sections[n - 1], "macro", values[n - 1]};
    }
    PutIniValues(writes, *file);
}

QImage SpellIcon(int32_t spell) {
    if (!IsSpell(spell)) return LoadPictureFile("Game Data/P/rien.png", false);
    return LoadPictureFile("Game Data/P/grande" + IntText(SpellTemplates[spell].Icon) + ".png", false);
}

// Changes memory and icons only; callers that want the change kept call Macro afterwards. An n
// outside 1 to 6 is ignored.
void SetMacroSlot(int n, int32_t spell) {
    if (n < 1 || n > 6) return;
    MacroSpell[n] = spell;
    ApplyMacroIcon(g_window.Loaded(), n, SpellIcon(spell));
}

void SetMacroSlotTip(int n, std::string_view text) {
    if (n < 1 || n > 6) return;
    if (Spellmenu* menu = g_window.Loaded()) SetPlainToolTip(menu->pic[n], text);
    SetPlainToolTip(HudWindow<SpellMacro>().pic[n], text);
}

} // namespace client
