/*
 * Edits the route of one NPC slot of the edited map: a start, two further points, and the random,
 * round and still settings. OpenNpcMovementEditor sets the slot, loads the window from the route
 * and installs PathPointPick, through which a click on the game view reaches PointPicked and fills
 * the boxes chosen by defxy_Click. The ticks constrain one another through their handlers, and
 * ApplyEnabling then greys what no longer applies. The route itself changes only in Save_Click.
 * Save, cancel and the close box all end pick mode and unload the window.
 */
#include "editors/frmCpnjmouv.h"
#include "editors/editor_trap.h"

#include "widgets/window_links.h"
#include "core/game_view_mouse.h"
#include "core/limits.h"
#include "platform/numbers.h"
#include "core/player_table.h"
#include "core/world_map.h"
#include "editors/frmMapProperties.h"
#include "editors/map_editing.h"
#include "platform/dialogs.h"
#include "platform/plain_text.h"
#include "widgets/player_window.h"
#include "platform/text_encoding.h"
#include "platform/window_slot.h"
#include "widgets/click_label.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QScreen>
#include <QSignalBlocker>
#include <QTimer>

#include <optional>

namespace client {
namespace {

WindowSlot<frmCpnjmouv> g_window;

// Indexed by ChosenDir, so the order must match the button array in the constructor: haut 0, bas
// 1, gauche 2, droite 3.
const char* const kDirectionTexts[] = {"Direction : Haut", "Direction : Bas", "Direction : Gauche",
                                       "Direction : Droite"};

QLabel* Caption(QWidget* parent, std::string_view text, int px, int py, int w) {
    QLabel* label = MakeLabel(parent, text);
    label->setGeometry(px, py, w, 20);
    return label;
}

// Two characters still let "45" or letters through, so the range is checked on saving, by
// Coordinate.
QLineEdit* CoordinateBox(QWidget* parent, const QString& name, int px, int py, std::string_view tip) {
    auto* box = new QLineEdit(QStringLiteral("0"), parent);
    box->setObjectName(name);
    box->setMaxLength(2);
    box->setAlignment(Qt::AlignCenter);
    box->setGeometry(px, py, 36, 20);
    SetPlainToolTip(box, tip);
    return box;
}

QCheckBox* Tick(QWidget* parent, const char* name, std::string_view caption, int px, int py, int w,
                std::string_view tip) {
    auto* box = new QCheckBox(ToQString(caption), parent);
    box->setObjectName(name);
    box->setGeometry(px, py, w, 20);
    SetPlainToolTip(box, tip);
    return box;
}

QPushButton* Button(QWidget* parent, const char* name, std::string_view caption, int px, int py, int w,
                    std::string_view tip = {}) {
    auto* b = new QPushButton(ToQString(caption), parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    b->setGeometry(px, py, w, 22);
    if (!tip.empty()) SetPlainToolTip(b, tip);
    return b;
}

ClickLabel* ClickCaption(QWidget* parent, const char* name, const QString& text, int px, int py, int w) {
    auto* l = new ClickLabel(parent);
    l->setObjectName(name);
    l->setTextFormat(Qt::PlainText);
    l->setText(text);
    l->setCursor(Qt::PointingHandCursor);
    l->setGeometry(px, py, w, 22);
    return l;
}

// The coordinate a box holds, when it can be stored: a whole cell from 0 to 30.
std::optional<uint8_t> Coordinate(const QLineEdit* box) {
    const double v = Val(FromQString(box->text()));
    // Written as a negated range test so that a NaN would be refused too. "30" passes and "31"
    // does not; the test comes before the narrowing to a byte.
    if (!(v >= 0 && v <= 30)) return std::nullopt;
    return RoundToByte(v);
}

// Slots count from 1 and index NpcRoutes directly. Null means no edited map or a slot out of
// range: Form_Load then shows a default route and Save_Click writes nothing.
NpcRoute* EditedRoute() {
    WorldMap* map = EditedMap();
    if (!map || PathNpcSlot < 1 || PathNpcSlot > kMapNpcSlotCount) return nullptr;
    return &map->NpcRoutes[PathNpcSlot];
}

void CentreOnScreen(QWidget* w) {
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        w->move(area.center() - QPoint(w->width() / 2, w->height() / 2));
    }
}

} // namespace

frmCpnjmouv::frmCpnjmouv() {
    setObjectName("frmCpnjmouv");
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(ToQString("Editer les mouvements du PNJ de la Carte"));
    setFixedSize(TwipsToPixels(5805), TwipsToPixels(6000));

    Caption(this, ".Mouvements PNJ.", 8, 4, 200);

    auto* start = new QGroupBox(ToQString("Position de d\xE9part du PNJ"), this);
    start->setGeometry(6, 26, 375, 96);
    // The literals are cut after \xE9 because a hex escape swallows every hex digit that follows:
    // in one piece, the "e" of "es" would become part of the character number.
    psh = Tick(start, "psh", "Au hasard", 8, 20, 110,
               "Les Coordon\xE9"
               "es seront d\xE9"
               "finit au hasard");
    lblX = Caption(start, "X :", 124, 20, 24);
    x[0] = CoordinateBox(start, "x0", 148, 20, "Coordonner X");
    lblY = Caption(start, "Y :", 194, 20, 24);
    y[0] = CoordinateBox(start, "y0", 218, 20, "Coordonner Y");
    defxy[0] = Button(start, "defxy",
                      "D\xE9"
                      "finir...",
                      264, 19, 100,
                      "D\xE9"
                      "finir les Coordon\xE9"
                      "es sur la carte");
    th = Tick(start, "th", "Tout au hasard", 8, 46, 180,
              "Toutes les Coordon\xE9"
              "es seront d\xE9"
              "finit au hasard");
    imob = Tick(start, "imob", "Immobile", 8, 70, 180,
                "Le pnj ne bougera pas si cette option est coch\xE9"
                "e");

    auto* moves = new QGroupBox(ToQString("Mouvements du PNJ"), this);
    moves->setGeometry(6, 126, 375, 160);
    mvh = Tick(moves, "mvh", "Au hasard", 8, 20, 110,
               "Les Coordon\xE9"
               "es seront d\xE9"
               "finit au hasard");
    boucle = Tick(moves, "boucle", "Le PNJ fait une Ronde", 124, 20, 240,
                  "Le PNJ fera le chemin de fa\xE7on \xE0 faire une boucle c'est-\xE0-dire tourner autour "
                  "d'un block par exemple ");
    lblPoint[0] = Caption(moves, "Direction du 1er mouvement en X :", 8, 46, 240);
    x[1] = CoordinateBox(moves, "x1", 250, 46, "Coordonner X vers ou va se diriger le PNJ");
    lblPoint[1] = Caption(moves, "Direction du 1er mouvement en Y :", 8, 68, 240);
    y[1] = CoordinateBox(moves, "y1", 250, 68, "Coordonner Y ou va se diriger le PNJ");
    defxy[1] = Button(moves, "defxy1",
                      "D\xE9"
                      "finir...",
                      292, 56, 76);
    lblPoint[2] = Caption(moves, "Direction du 2e mouvement en X :", 8, 100, 240);
    x[2] = CoordinateBox(moves, "x2", 250, 100, "Coordonner X ou va se diriger le PNJ");
    lblPoint[3] = Caption(moves, "Direction du 2e mouvement en Y :", 8, 122, 240);
    y[2] = CoordinateBox(moves, "y2", 250, 122, "Coordonner Y ou va se diriger le PNJ");
    defxy[2] = Button(moves, "defxy2",
                      "D\xE9"
                      "finir...",
                      292, 110, 76);

    auto* direction = new QGroupBox(ToQString("Direction du PNJ"), this);
    direction->setGeometry(6, 290, 375, 74);
    SetPlainToolTip(direction, "Direction du PNJ si il est immobile");
    haut = Button(direction, "haut", "Haut", 8, 20, 84);
    bas = Button(direction, "bas", "Bas", 98, 20, 84);
    gauche = Button(direction, "gauche", "Gauche", 188, 20, 84);
    droite = Button(direction, "droite", "Droite", 278, 20, 84);
    dirok = Caption(direction, "Direction : ...", 8, 46, 300);
    dirok->setObjectName("dirok");

    lblSave = ClickCaption(this, "lblSave", ToQString("Sauvegarder"), 36, 372, 110);
    imgSave = ClickCaption(this, "imgSave", QString(QChar(0x2714)), 12, 372, 20);
    lblCancel = ClickCaption(this, "lblCancel", ToQString("Annuler"), 250, 372, 80);
    imgCancel = ClickCaption(this, "imgCancel", QString(QChar(0x2716)), 226, 372, 20);

    // "Tout au hasard" follows the two random ticks: it goes on once both are on and off as soon
    // as one goes off. Its own handler then clears both, so with all three on, unticking psh also
    // clears mvh. The nested calls end because setChecked emits nothing when the state is
    // unchanged.
    connect(psh, &QCheckBox::toggled, this, Trapped([this](bool on) {
        if (!on)
            th->setChecked(false);
        else if (mvh->isChecked())
            th->setChecked(true);
        ApplyEnabling();
    }));
    connect(mvh, &QCheckBox::toggled, this, Trapped([this](bool on) {
        if (on && imob->isChecked()) {
            // A still character has no movement: the tick is undone.
            mvh->setChecked(false);
            return;
        }
        if (!on)
            th->setChecked(false);
        else if (psh->isChecked())
            th->setChecked(true);
        ApplyEnabling();
    }));
    // Ticking this while imob is on ends with all three random ticks off: psh goes on, mvh goes on
    // and is undone by its own handler, whose nested call unticks th, and that clears psh again.
    connect(th, &QCheckBox::toggled, this, Trapped([this](bool on) {
        psh->setChecked(on);
        mvh->setChecked(on);
        ApplyEnabling();
    }));
    connect(imob, &QCheckBox::toggled, this, Trapped([this](bool on) {
        // The mirror of the rule in the mvh handler: whichever of the two ticks came first stays.
        // The nested call made by the undo has already run ApplyEnabling.
        if (on && mvh->isChecked()) {
            imob->setChecked(false);
            return;
        }
        ApplyEnabling();
    }));
    connect(boucle, &QCheckBox::toggled, this, Trapped([this] { ApplyEnabling(); }));
    // The point index is shared by x, y, defxy and PathPointIndex: 0 is the start, 1 and 2 the two
    // points of the movement.
    for (int point = 0; point < 3; ++point)
        connect(defxy[point], &QPushButton::clicked, this, Trapped([this, point] { defxy_Click(point); }));
    const std::array<QPushButton*, 4> directions{haut, bas, gauche, droite};
    for (int dir = 0; dir < 4; ++dir)
        connect(directions[dir], &QPushButton::clicked, this, Trapped([this, dir] { Direction_Click(dir); }));
    for (ClickLabel* l : {lblSave, imgSave})
        connect(l, &ClickLabel::clicked, this, Trapped([this] { Save_Click(); }));
    for (ClickLabel* l : {lblCancel, imgCancel})
        connect(l, &ClickLabel::clicked, this, Trapped([this] { Cancel_Click(); }));
    ApplyEnabling();
}

// Works from the ticks alone, so it can run after any change, in any order. Greyed boxes keep
// their text, and Save_Click still reads and checks them: a random start does not excuse a bad
// start coordinate.
void frmCpnjmouv::ApplyEnabling() {
    const bool randomStart = psh->isChecked() || th->isChecked();
    const bool still = imob->isChecked();
    const bool fixedMoves = !mvh->isChecked() && !th->isChecked() && !still;
    for (QWidget* w : {static_cast<QWidget*>(lblX), static_cast<QWidget*>(lblY), static_cast<QWidget*>(x[0]),
                       static_cast<QWidget*>(y[0]), static_cast<QWidget*>(defxy[0])})
        w->setEnabled(!randomStart);
    for (QWidget* w : {static_cast<QWidget*>(boucle), static_cast<QWidget*>(x[1]),
                       static_cast<QWidget*>(y[1]), static_cast<QWidget*>(x[2]), static_cast<QWidget*>(y[2]),
                       static_cast<QWidget*>(defxy[1]), static_cast<QWidget*>(defxy[2])})
        w->setEnabled(fixedMoves);
    for (QLabel* l : lblPoint)
        l->setEnabled(fixedMoves);
    mvh->setEnabled(!still);
    for (QPushButton* b : {haut, bas, gauche, droite})
        b->setEnabled(still);
}

void frmCpnjmouv::Form_Load() {
    const NpcRoute* route = EditedRoute();
    // Stands in when there is no route to edit, so the code below needs no null test.
    const NpcRoute none;
    const NpcRoute& r = route ? *route : none;
    const uint8_t values[3][2] = {{r.StartX, r.StartY}, {r.Point1X, r.Point1Y}, {r.Point2X, r.Point2Y}};
    for (int point = 0; point < 3; ++point) {
        x[point]->setText(ToQString(IntText(values[point][0])));
        y[point]->setText(ToQString(IntText(values[point][1])));
    }
    {
        // The ticks are set as stored; the rules between them do not run on a load.
        const QSignalBlocker b1(psh), b2(mvh), b3(th), b4(imob), b5(boucle);
        mvh->setChecked(r.RandomMove != 0);
        psh->setChecked(r.RandomStart != 0);
        boucle->setChecked(r.Round != 0);
        // The route has no field for th; it is worked out from the two stored flags, which is why
        // mvh and psh are set before it.
        th->setChecked(mvh->isChecked() && psh->isChecked());
        // A stored route with both a random movement and a still direction loads as random, since
        // the two ticks exclude each other.
        imob->setChecked(r.StillDir != 0 && !mvh->isChecked());
    }
    ApplyEnabling();
    // StillDir is the direction plus one, 0 meaning not still: a stored 3 gives 2, "Gauche".
    // Without one the choice starts at 1, "Bas".
    ChosenDir = r.StillDir != 0 ? r.StillDir - 1 : 1;
    SlotNpcNum = 0;
    // The slot counts from 1 and the lists of the properties window from 0. Without that window,
    // or for a slot beyond its lists, SlotNpcNum stays 0 and Direction_Click leaves its label
    // alone.
    if (frmMapProperties* properties = LoadedMapPropertiesWindow();
        properties && PathNpcSlot >= 1 && PathNpcSlot <= kMapNpcListCount)
        SlotNpcNum = properties->cmbNpc[PathNpcSlot - 1]->currentIndex();
}

// Clears the way to the map: the properties window is hidden, not unloaded, so its unsaved edits
// survive. The next click on the game view fills the boxes of this point.
void frmCpnjmouv::defxy_Click(int point) {
    if (QWidget* properties = LoadedMapPropertiesWindow()) properties->hide();
    if (QWidget* q = WindowLinks().LoadedMainWindow()) {
        q->show();
        q->activateWindow();
    }
    PathPointIndex = point;
}

void frmCpnjmouv::Direction_Click(int dir) {
    if (dir < 0 || dir > 3) return;
    ChosenDir = dir;
    // The direction is kept either way; only the label depends on an NPC being set for the slot.
    if (SlotNpcNum > 0) SetLabelText(dirok, kDirectionTexts[dir]);
}

void frmCpnjmouv::PointPicked(int32_t column, int32_t row) {
    // A position beyond the map's edge names no cell of the route.
    if (column < 0 || column > MaxMapX || row < 0 || row > MaxMapY) return;
    // The index is not reset after a pick, so another click on the map replaces the same point
    // until a different "Définir..." button is pressed.
    if (PathPointIndex < 0 || PathPointIndex > 2) return;
    x[PathPointIndex]->setText(ToQString(IntText(column)));
    y[PathPointIndex]->setText(ToQString(IntText(row)));
    activateWindow();
    raise();
}

// Reads all three points before writing any, so a refused coordinate leaves the route untouched
// and the window open for correction.
void frmCpnjmouv::Save_Click() {
    std::array<uint8_t, 3> px{}, py{};
    for (int point = 0; point < 3; ++point) {
        const auto cx = Coordinate(x[point]);
        if (!cx) {
            MsgBox("Veuillez mettre des coordonn\xE9"
                   "es en X en chiffre et inf\xE9rieur \xE0 30",
                   MsgButtons::Ok, MsgIcon::None);
            return;
        }
        const auto cy = Coordinate(y[point]);
        if (!cy) {
            MsgBox("Veuillez mettre des coordonn\xE9"
                   "es en Y en chiffre et inf\xE9rieur \xE0 30",
                   MsgButtons::Ok, MsgIcon::None);
            return;
        }
        px[point] = *cx;
        py[point] = *cy;
    }
    if (NpcRoute* route = EditedRoute()) {
        route->StartX = px[0], route->StartY = py[0];
        route->Point1X = px[1], route->Point1Y = py[1];
        route->Point2X = px[2], route->Point2Y = py[2];
        route->RandomMove = mvh->isChecked() ? 1 : 0;
        route->RandomStart = psh->isChecked() ? 1 : 0;
        route->Round = boucle->isChecked() ? 1 : 0;
        // Stored plus one to keep 0 for a character that moves: "Haut" is saved as 1 and "Droite"
        // as 4.
        route->StillDir = imob->isChecked() ? static_cast<uint8_t>(ChosenDir + 1) : 0;
    }
    PathPickMode = false;
    UnloadNpcMovementEditor(); // nothing of this window is used below
    if (QWidget* q = WindowLinks().LoadedMainWindow()) q->show();
    // "Définir..." hid the properties window: it comes back with the focus and the edits it holds
    // (opening it again from the editor would refill it from the map and lose them).
    if (frmMapProperties* properties = LoadedMapPropertiesWindow()) {
        properties->show();
        properties->raise();
        properties->activateWindow();
    }
}

void frmCpnjmouv::Cancel_Click() {
    // Nothing has to be undone in the route, as the boxes and ticks were never written to it.
    UnloadNpcMovementEditor(); // nothing of this window is used below
    PathPickMode = false;
    if (frmMapProperties* properties = LoadedMapPropertiesWindow()) properties->show();
}

void frmCpnjmouv::closeEvent(QCloseEvent* event) {
    // The close box cancels; the window is deleted once the close has returned (the deletion
    // belongs to this window: it never reaches a window of the same kind loaded after this one).
    event->ignore();
    // The window is only hidden here and stays loaded until the timer fires, so pick mode and the
    // hook are cleared at once; otherwise a click on the map could still reach it.
    RunEditorAction([this] {
        hide();
        PathPickMode = false;
        PathPointPick = nullptr;
        if (frmMapProperties* properties = LoadedMapPropertiesWindow()) properties->show();
        QTimer::singleShot(0, this, Trapped([] { UnloadNpcMovementEditor(); }));
    });
}

frmCpnjmouv* LoadedNpcMovementEditor() {
    return g_window.Loaded();
}

// Leaves PathPickMode as it is: OpenNpcMovementEditor turns it on before calling here, and the
// closing paths turn it off themselves.
void UnloadNpcMovementEditor() {
    PathPointPick = nullptr;
    g_window.Unload();
}

// A slot out of range returns before anything changes, so an editor already open stays as it was.
void OpenNpcMovementEditor(int32_t slot) {
    if (slot < 1 || slot > kMapNpcSlotCount) return;
    PathPickMode = true;
    PathNpcSlot = slot;
    // An editor still open for another slot holds that slot's values: it is loaded afresh.
    UnloadNpcMovementEditor();
    // Form_Load finds its route through PathNpcSlot, which must therefore be set by now.
    frmCpnjmouv& w = g_window.Get([](frmCpnjmouv& editor) { editor.Form_Load(); });
    w.setWindowTitle(ToQString("Editer les mouvement du PNJ" + IntText(slot) + " de la Carte" +
                               IntText(PlayerMapOf(LocalSlot))));
    // Looks the editor up on each click instead of holding a pointer to it. True means the editor
    // took the click, even when PointPicked ignored a cell beyond the map; false means no editor
    // was there or picking was off.
    PathPointPick = [](int32_t column, int32_t row) {
        if (frmCpnjmouv* editor = LoadedNpcMovementEditor(); editor && PathPickMode) {
            editor->PointPicked(column, row);
            return true;
        }
        return false;
    };
    CentreOnScreen(&w);
    w.show();
    w.activateWindow();
    w.setFocus();
}

} // namespace client
