/*
 * Builds the map properties window and carries values between its widgets and the map record that
 * EditedMap returns. InitMPr copies the record into the widgets and remembers the zone kind, music
 * and NPC numbers as they were; Save_Click copies back, using a remembered value where a list has
 * no selection. Until then, what the user picks or types lives in the widgets alone.
 * OpenMapProperties shows the window and refills it each time, because saving and cancelling
 * merely hide it.
 */
#include "editors/frmMapProperties.h"
#include "editors/editor_trap.h"
#include "editors/editor_widgets.h"

#include "core/definitions.h"
#include "core/fixed_text.h"
#include "widgets/window_links.h"
#include "core/game_view_mouse.h"
#include "core/limits.h"
#include "platform/numbers.h"
#include "core/sound.h"
#include "core/world_map.h"
#include "editors/frmCpnjmouv.h"
#include "editors/map_editing.h"
#include "platform/paths.h"
#include "platform/plain_text.h"
#include "widgets/player_window.h"
#include "platform/text_encoding.h"
#include "platform/window_slot.h"
#include "widgets/click_label.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace client {
namespace {

WindowSlot<frmMapProperties> g_window;

// The order matters: an entry's position is the Moral value stored in the map, so 0 is the hostile
// zone and 2 the combat zone. The accented letters are single bytes that ToQString converts.
const char* const kMoralNames[] = {"Zone Hostile, PvP + Perte XP", "Zone s\xFBr, PvP Off",
                                   "Zone Combat, PvP On sans perte XP"};

QLabel* Caption(QWidget* parent, std::string_view text, int x, int y, int w, int h = 18) {
    QLabel* label = MakeLabel(parent, text);
    label->setGeometry(x, y, w, h);
    return label;
}

QGroupBox* Group(QWidget* parent, std::string_view title, int x, int y, int w, int h) {
    auto* g = new QGroupBox(ToQString(title), parent);
    g->setGeometry(x, y, w, h);
    return g;
}

QLineEdit* EdgeBox(QWidget* parent, const char* name, int x, int y) {
    auto* box = new QLineEdit(QStringLiteral("0"), parent);
    box->setObjectName(name);
    box->setAlignment(Qt::AlignCenter);
    box->setGeometry(x, y, 90, 22);
    return box;
}

QPushButton* Button(QWidget* parent, const char* name, std::string_view caption, int x, int y, int w) {
    auto* b = new QPushButton(ToQString(caption), parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    b->setGeometry(x, y, w, 22);
    return b;
}

ClickLabel* ClickCaption(QWidget* parent, const char* name, const QString& text, int x, int y, int w) {
    auto* l = new ClickLabel(parent);
    l->setObjectName(name);
    l->setTextFormat(Qt::PlainText);
    l->setText(text);
    l->setCursor(Qt::PointingHandCursor);
    l->setGeometry(x, y, w, 22);
    return l;
}

// A neighbouring map typed in a box: the number the text starts with, 0 when there is none or
// when it does not fit a map number.
int32_t EdgeMapNumber(const QString& text) {
    // The limits lie half a unit outside the int32 range, so the value is tested before it is
    // rounded: 2147483647.4 still rounds to 2147483647, while 3000000000 gives 0 instead of
    // overflowing.
    const double v = Val(FromQString(text));
    if (!std::isfinite(v) || v <= -2147483648.5 || v >= 2147483647.5) return 0;
    return RoundToInt32(v);
}

// The four-iterator std::equal also compares lengths, so a prefix does not match a longer name.
// Only A to Z are folded; accented bytes must be identical.
bool SameIgnoringAsciiCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        auto low = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        return low(x) == low(y);
    });
}


// Expects a name already passed through ProperCase, as ListMusicFiles does, since the endings are
// compared exactly, in lower case. The length test comes first because size() - 4 would wrap on a
// shorter name and substr would throw.
bool IsListedMusic(std::string_view name) {
    if (name.size() < 4) return false;
    const std::string_view ending = name.substr(name.size() - 4);
    for (const char* e : {".mid", ".mp3", ".wma", ".ogg", ".wav"})
        if (ending == e) return true;
    return false;
}

void ShowMainWindow() {
    if (QWidget* q = WindowLinks().LoadedMainWindow()) q->show();
}

} // namespace

// Only creates, places and connects the widgets; no map is read here, so InitMPr has to run before
// the contents mean anything. Each widget is given a parent, which deletes it along with the
// window.
frmMapProperties::frmMapProperties() {
    setObjectName("frmMapProperties");
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(ToQString("Propri\xE9t\xE9s de la Carte"));
    // At 15 twips to a pixel this is 810 by 634, just enough for the NPC group, which ends at x
    // 802 and y 624.
    setFixedSize(TwipsToPixels(12150), TwipsToPixels(9510));

    Caption(this, ".Propri\xE9t\xE9s de la Carte.", 8, 6, 300, 20);
    lblSave = ClickCaption(this, "lblSave", ToQString("Sauvegarder"), 560, 6, 110);
    imgSave = ClickCaption(this, "imgSave", QString(QChar(0x2714)), 536, 6, 20);
    lblCancel = ClickCaption(this, "lblCancel", ToQString("Annuler"), 720, 6, 80);
    imgCancel = ClickCaption(this, "imgCancel", QString(QChar(0x2716)), 696, 6, 20);

    QGroupBox* name = Group(this, "Nom de la carte :", 8, 34, 380, 56);
    txtName = new QLineEdit(name);
    txtName->setObjectName("txtName");
    txtName->setMaxLength(static_cast<int>(kMapNameWidth));
    txtName->setGeometry(10, 22, 360, 22);

    QGroupBox* global = Group(this, ".Globale", 8, 98, 380, 120);
    // The literal is split after \xE9 because the following "c" is a hexadecimal digit and would
    // be read as part of the escape.
    Caption(global,
            "Sp\xE9"
            "cialit\xE9 de la carte :",
            10, 22, 360);
    cmbMoral = new QComboBox(global);
    cmbMoral->setObjectName("cmbMoral");
    for (const char* m : kMoralNames)
        cmbMoral->addItem(ToQString(m));
    cmbMoral->setGeometry(10, 42, 360, 22);
    CheckAureole =
        new QCheckBox(ToQString("Afficher Aur\xE9ole au dessus des joueurs sur cette MAP?"), global);
    CheckAureole->setObjectName("CheckAureole");
    CheckAureole->setGeometry(10, 76, 360, 22);

    QGroupBox* edges = Group(this, ".T\xE9l\xE9portation bords de la Carte", 8, 226, 380, 150);
    Caption(edges, "Nord(Haut) :", 10, 26, 150);
    txtUp = EdgeBox(edges, "txtUp", 170, 24);
    Caption(edges, "Sud(Bas) :", 10, 56, 150);
    txtDown = EdgeBox(edges, "txtDown", 170, 54);
    Caption(edges, "Ouest(Gauche) :", 10, 86, 150);
    txtLeft = EdgeBox(edges, "txtLeft", 170, 84);
    Caption(edges, "Est(Droite) :", 10, 116, 150);
    txtRight = EdgeBox(edges, "txtRight", 170, 114);

    QGroupBox* music = Group(this, ".Musique de la carte", 8, 384, 380, 240);
    SetPlainToolTip(music, "Musique entendue par les joueurs qui sont sur la carte");
    lstMusic = new QListWidget(music);
    lstMusic->setObjectName("lstMusic");
    lstMusic->setGeometry(10, 22, 360, 180);
    cmdPlay = Button(music, "cmdPlay", "Jouer", 10, 208, 100);
    cmdStop = Button(music, "cmdStop", "Stop", 120, 208, 100);

    QGroupBox* npcs = Group(this, ".PNJs sur la MAP :", 396, 34, 406, 590);
    // Row i shows slot i + 1. The first row has no copy button, as no slot lies above it; row 1
    // holds Copy[0] and plus[2]. Rows are 34 pixels apart, so the last one starts at 498 and the
    // clear button below at 532.
    for (int i = 0; i < kMapNpcListCount; ++i) {
        const int y = 22 + i * 34;
        cmbNpc[i] = new QComboBox(npcs);
        cmbNpc[i]->setObjectName(QStringLiteral("cmbNpc%1").arg(i));
        cmbNpc[i]->setGeometry(10, y, 230, 22);
        if (i > 0) {
            Copy[i - 1] = Button(npcs, "", "Copier", 246, y, 70);
            Copy[i - 1]->setObjectName(QStringLiteral("Copy%1").arg(i - 1));
        }
        plus[i + 1] = Button(npcs, "", "Plus...", 322, y, 74);
        plus[i + 1]->setObjectName(QStringLiteral("plus%1").arg(i + 1));
    }
    cmdClearNpcs = Button(npcs, "cmdClearNpcs", "Retirer les PNJ de la carte", 10, 22 + 15 * 34, 386);

    for (ClickLabel* l : {lblSave, imgSave})
        connect(l, &ClickLabel::clicked, this, Trapped([this] { Save_Click(); }));
    for (ClickLabel* l : {lblCancel, imgCancel})
        connect(l, &ClickLabel::clicked, this, Trapped([this] { Cancel_Click(); }));
    connect(cmdPlay, &QPushButton::clicked, this, Trapped([this] { Play_Click(); }));
    connect(cmdStop, &QPushButton::clicked, this, Trapped([this] { Stop_Click(); }));
    connect(cmdClearNpcs, &QPushButton::clicked, this, Trapped([this] { ClearNpcs_Click(); }));
    for (int k = 0; k < kMapNpcListCount - 1; ++k)
        connect(Copy[k], &QPushButton::clicked, this, Trapped([this, k] { Copy_Click(k); }));
    for (int n = 1; n <= kMapNpcListCount; ++n)
        connect(plus[n], &QPushButton::clicked, this, Trapped([this, n] { plus_Click(n); }));
    for (QLineEdit* box : {txtName, txtUp, txtDown, txtLeft, txtRight})
        box->installEventFilter(this);
}

// Selects the whole text when one of the boxes gains focus, so typing replaces the old value. The
// event is passed on, not consumed, and the box still handles its own focus.
bool frmMapProperties::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn)
        if (auto* box = qobject_cast<QLineEdit*>(watched)) box->selectAll();
    return QWidget::eventFilter(watched, event);
}

// Without an edited map it returns at once and leaves the widgets as they were. Otherwise it
// overwrites everything shown, including edits left over from a cancelled session.
void frmMapProperties::InitMPr() {
    WorldMap* map = EditedMap();
    if (!map) return;
    txtName->setText(ToQString(TrimSpaces(map->Name)));
    txtUp->setText(ToQString(IntText(map->Up)));
    txtDown->setText(ToQString(IntText(map->Down)));
    txtLeft->setText(ToQString(IntText(map->Left)));
    txtRight->setText(ToQString(IntText(map->Right)));
    heldMoral_ = map->Moral;
    // With three entries, a stored 2 selects the last one, while a stored 3 selects nothing and
    // survives in heldMoral_ for Save_Click.
    cmbMoral->setCurrentIndex(map->Moral < cmbMoral->count() ? map->Moral : -1);

    // The list must be rebuilt before a row is looked for. Its names went through ProperCase and
    // the record's may be cased differently, hence the comparison that ignores case. A song absent
    // from the folder selects no row, and heldMusic_ keeps its name.
    ListMusicFiles("Music/");
    heldMusic_ = map->Music;
    const std::string music = TrimSpaces(map->Music);
    lstMusic->setCurrentRow(-1);
    for (int i = 0; i < lstMusic->count(); ++i)
        if (SameIgnoringAsciiCase(FromQString(lstMusic->item(i)->text()), music)) {
            lstMusic->setCurrentRow(i);
            break;
        }

    CheckAureole->setChecked(map->ShowAureole != 0);
    // Written to the record itself while filling, so the flag is cleared even if the window is
    // then cancelled.
    map->ExtraFlagD = 0;

    // An NPC number without a template still gets an entry, with an empty name. Skipping it would
    // shift the later entries and break the rule that index equals NPC number.
    QStringList entries{ToQString("Pas de PNJ")};
    for (int32_t n = 1; n <= MaxNpcs; ++n) {
        const std::string npcName =
            NpcTemplates.Contains(n) ? TrimSpaces(NpcTemplates[n].Name) : std::string();
        entries << ToQString(IntText(n) + " : " + npcName);
    }
    for (int i = 0; i < kMapNpcListCount; ++i) {
        cmbNpc[i]->clear();
        cmbNpc[i]->addItems(entries);
        // The lists and heldNpcs_ count from 0 but the record's slots from 1, so list 0 belongs to
        // Npcs[1].
        const int32_t npc = map->Npcs[i + 1];
        heldNpcs_[i] = npc;
        cmbNpc[i]->setCurrentIndex(npc >= 0 && npc < cmbNpc[i]->count() ? npc : -1);
    }
    update();
    StopMusicPlayback();
}

// Adds a missing trailing slash so that path + entry names a file inside the folder; an empty
// folder stays empty. "Aucune" goes in before the sorted names and therefore stays at row 0.
void frmMapProperties::ListMusicFiles(std::string_view folder) {
    std::string path(folder);
    if (!path.empty() && path.back() != '/' && path.back() != '\\') path += '/';
    lstMusic->clear();
    lstMusic->addItem(QStringLiteral("Aucune"));
    std::vector<std::string> names;
    for (const std::string& entry : ListAppFolder(path)) {
        // Only the files of the folder: a sub-folder named like a song is no music.
        std::error_code ec;
        // With the error_code overload, an entry that cannot be examined counts as not regular and
        // is skipped instead of throwing.
        if (!std::filesystem::is_regular_file(AppPath(path + entry), ec)) continue;
        std::string name = ProperCase(entry.substr(0, entry.find('\0')));
        if (IsListedMusic(name)) names.push_back(std::move(name));
    }
    // Directory order is not fixed on every file system: list by name.
    std::sort(names.begin(), names.end());
    for (const std::string& name : names)
        lstMusic->addItem(ToQString(name));
}

std::string frmMapProperties::SelectedMusic() const {
    const QListWidgetItem* item = lstMusic->currentItem();
    return item && lstMusic->currentRow() >= 0 ? FromQString(item->text()) : std::string();
}

// When there is no edited map nothing is written, but the window still closes.
void frmMapProperties::Save_Click() {
    if (WorldMap* map = EditedMap()) {
        map->Name = FitText(FromQString(txtName->text()), kMapNameWidth);
        map->Up = EdgeMapNumber(txtUp->text());
        map->Down = EdgeMapNumber(txtDown->text());
        map->Left = EdgeMapNumber(txtLeft->text());
        map->Right = EdgeMapNumber(txtRight->text());
        // An index of -1 means the stored kind had no entry, so the held value is written back
        // instead of being cast to 255.
        map->Moral =
            static_cast<uint8_t>(cmbMoral->currentIndex() >= 0 ? cmbMoral->currentIndex() : heldMoral_);
        // The row is tested here because SelectedMusic returns an empty string when nothing is
        // selected, which would erase the stored name. Choosing "Aucune" stores that word.
        map->Music = lstMusic->currentRow() >= 0 ? SelectedMusic() : heldMusic_;
        map->ShowAureole = CheckAureole->isChecked() ? 1 : 0;
        map->ExtraFlagD = 0;
        for (int n = 1; n <= kMapNpcListCount; ++n) {
            const int index = cmbNpc[n - 1]->currentIndex();
            map->Npcs[n] = index >= 0 ? index : heldNpcs_[n - 1];
        }
    }
    StopMusicPlayback();
    hide();
    ShowMainWindow();
}

// The edits are dropped simply by not copying them to the record; the next InitMPr replaces them.
void frmMapProperties::Cancel_Click() {
    StopMusicPlayback();
    hide();
}

void frmMapProperties::closeEvent(QCloseEvent* event) {
    // The close box unloads the window; it is deleted once the close has returned (the deletion
    // belongs to this window: it never reaches a window of the same kind loaded after this one).
    event->ignore();
    // Unlike saving or cancelling, the close box starts the map's music again, taken from the
    // record and not from the row selected in the list.
    RunEditorAction([this] {
        hide();
        if (const WorldMap* map = EditedMap(); map && !TrimSpaces(map->Music).empty())
            StartMusicPlayback(TrimSpaces(map->Music));
        ShowMainWindow();
        QTimer::singleShot(0, this, Trapped([] { UnloadMapPropertiesWindow(); }));
    });
}

// Both the index and the held number must be copied. If slot 1 holds a number with no entry, its
// index is -1 and slot 2 becomes -1 too; without the second line a save would then write slot 2's
// own old number.
void frmMapProperties::Copy_Click(int k) {
    if (k < 0 || k >= kMapNpcListCount - 1) return;
    cmbNpc[k + 1]->setCurrentIndex(cmbNpc[k]->currentIndex());
    heldNpcs_[k + 1] = heldNpcs_[k];
}

// Index 0 is "Pas de PNJ", so a later save writes 0 to every slot. The held numbers can stay, as
// they are used only for an index of -1.
void frmMapProperties::ClearNpcs_Click() {
    for (QComboBox* list : cmbNpc)
        list->setCurrentIndex(0);
}

// Passes the slot number, not the NPC number, and does not first write the list's current choice
// to the record.
void frmMapProperties::plus_Click(int n) {
    if (n < 1 || n > kMapNpcListCount) return;
    OpenNpcMovementEditor(n);
}

void frmMapProperties::Play_Click() {
    StopMusicPlayback();
    StartMusicPlayback(SelectedMusic());
}

void frmMapProperties::Stop_Click() {
    StopMusicPlayback();
}

frmMapProperties& MapPropertiesWindow() {
    return g_window.Get([](frmMapProperties&) { StopMusicPlayback(); });
}

frmMapProperties* LoadedMapPropertiesWindow() {
    return g_window.Loaded();
}

void UnloadMapPropertiesWindow() {
    g_window.Unload();
}

void OpenMapProperties() {
    frmMapProperties& w = MapPropertiesWindow();
    QWidget* owner = &WindowLinks().MainWindow();
    // Reparenting hides a widget, so this comes before show() and is skipped when the owner is
    // already right. The flags are passed again because setParent without them would clear the
    // window flags and embed the widget in the main window.
    if (w.parentWidget() != owner) w.setParent(owner, w.windowFlags());
    w.show();
    w.InitMPr();
}

} // namespace client
