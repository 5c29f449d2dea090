// The quest editor window and its fill, type choice, dungeon pick, save and unload.
#include "editors/frmEditeurQuetes.h"
#include "editors/editor_trap.h"
#include "editors/editor_widgets.h"

#include "core/definitions.h"
#include "core/fixed_text.h"
#include "widgets/window_links.h"
#include "core/game_view_mouse.h"
#include "core/graphics_counts.h"
#include "core/limits.h"
#include "platform/numbers.h"
#include "core/player_table.h"
#include "core/sheets.h"
#include "editors/editing_exchange.h"
#include "editors/frmIndex.h"
#include "core/admin_senders.h"
#include "core/record_upload.h"
#include "platform/dialogs.h"
#include "platform/plain_text.h"
#include "platform/text_encoding.h"
#include "platform/window_slot.h"

#include <QCloseEvent>

#include <cmath>
#include <optional>

namespace client {
namespace {

// Edits one quest record through a window whose requirement group changes with the quest type.
// FillQuestEditor loads the record with Init off and turns it on at the end; from then on, another
// choice in the type list clears the requirements in the local record. The bars of types 1 and 4
// write into the record's steps as they move, while the other boxes wait for SaveQuestEditor. For
// a dungeon's end, defxy_Click hides the window and sets QuestPickMode, and the
// QuestPositionPicked hook, installed by the constructor and removed by the destructor, fills the
// boxes and shows the window again.
WindowSlot<frmEditeurQuetes> g_window;

constexpr int kFaceSize = 96;
constexpr int kMaxTimeShort = 1800;
constexpr int kMaxTimeLong = 5000;
constexpr int kMaxAmount = 5000;
constexpr int kMaxLevel = 30000;
constexpr int kMaxRewardQty = 1000;
constexpr int kMaxDungeonCoordinate = 30;

// The position in this table is the quest type: the list is filled in this order, its row is
// stored as Type, and the switches in the fill and the save use the same numbers. Reordering the
// names would change the meaning of stored quests.
constexpr const char* kTypeNames[kQuestTypeCount] = {
    "Aucun",
    "R\351cup\351rer un Objet", // octal escapes: a hexadecimal one would swallow the "c"
    "Apporter un objet a un PNJ",
    "Parler \xE0 un PNJ",
    "Tuer Un Monstre",
    "Finir un donjon",
    "Etre Level XX Minimum",
};

constexpr std::string_view kItemPrefix = "Num\xE9ro de l'objet : ";
constexpr std::string_view kGivenItemPrefix = "Num\xE9ro de l'objet donn\xE9 : ";
constexpr std::string_view kNpcPrefix = "Num\xE9ro du PNJ : ";
constexpr std::string_view kExpMessage = "Les points d'exp\xE9riences doivent \xEAtre en chiffre!";
constexpr std::string_view kCasesMessage = "Entrez un chiffre sup\xE9rieur \xE0 z\xE9ro SVP!";

std::string Text(const QLineEdit* box) {
    return FromQString(box->text());
}
std::string Text(const QPlainTextEdit* box) {
    return MultiLineText(box);
}

std::string ItemName(int n) {
    return ItemTemplates.Contains(n) ? ItemTemplates[n].Name : std::string();
}
std::string NpcName(int n) {
    return NpcTemplates.Contains(n) ? NpcTemplates[n].Name : std::string();
}

void SetCaption(QLabel* label, std::string_view text) {
    SetLabelText(label, text);
    label->adjustSize();
}

// "<prefix><n>" and, with a name, " : <name>".
std::string NumberCaption(std::string_view prefix, int n, const std::string* name) {
    std::string text = std::string(prefix) + std::to_string(n);
    if (name) text += " : " + *name;
    return text;
}

// The leading number of a box as a 32-bit value; none when it does not fit.
std::optional<int32_t> LeadingInt32(std::string_view text) {
    // nearbyint follows the current rounding mode; in the default one a half goes to the even
    // neighbour, so 2.5 gives 2 and 3.5 gives 4.
    const double v = std::nearbyint(Val(text));
    // Written as a negated range test so that NaN, which fails both comparisons, is refused as
    // well. The test must come before the cast, which is undefined for a double outside the 32-bit
    // range.
    if (!(v >= -2147483648.0 && v <= 2147483647.0)) return std::nullopt;
    return static_cast<int32_t>(v);
}

// Null when no window is loaded or when its number names no record, as in an editor opened by
// PickQuestPoint. The step functions and the save go through here, so such a window cannot write
// into a quest.
QuestTemplate* EditedQuest() {
    const frmEditeurQuetes* w = g_window.Loaded();
    return w && QuestTemplates.Contains(w->RecordNumber) ? &QuestTemplates[w->RecordNumber] : nullptr;
}

QPlainTextEdit* MakeTextArea(QWidget* parent, const char* name, std::string_view text, int x, int y, int w,
                             int h) {
    auto* box = new QPlainTextEdit(parent);
    box->setObjectName(name);
    box->setGeometry(x, y, w, h);
    box->setPlainText(ToQString(text));
    return box;
}

QLineEdit* MakeBox(QWidget* parent, const char* name, int maxLength, int x, int y, int w) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    // A maxLength of 0 means no limit of our own: Qt's default length stays.
    if (maxLength > 0) box->setMaxLength(maxLength);
    box->setGeometry(x, y, w, 22);
    return box;
}

} // namespace

// 125 gives "125s (2min5s)"; zero and below read "Infini", since 0 stands for no time limit.
std::string QuestTimeCaption(int seconds) {
    std::string text = "Temps pour r\xE9"
                       "aliser la qu\xEAte : ";
    if (seconds <= 0) return text + "Infini";
    return text + std::to_string(seconds) + "s (" + std::to_string(seconds / 60) + "min" +
           std::to_string(seconds % 60) + "s)";
}

frmEditeurQuetes::frmEditeurQuetes() {
    SetupEditorWindow(this, "frmEditeurQuetes", "Editeur de Quetes", 900, 640);

    // Common group: name, type, texts and face.
    Frame1 = new QGroupBox(this);
    Frame1->setObjectName("Frame1");
    Frame1->setGeometry(8, 8, 430, 624);
    MakeCaption(Frame1, "Label1", "Nom de la qu\xEAte :", 8, 20);
    nom = MakeBox(Frame1, "nom", static_cast<int>(kQuestNameWidth), 130, 18, 290);
    MakeCaption(Frame1, "Label3", "Type de la qu\xEAte :", 8, 48);
    tpe = new QListWidget(Frame1);
    tpe->setObjectName("tpe");
    tpe->setGeometry(130, 46, 290, 112);
    for (const char* name : kTypeNames)
        tpe->addItem(ToQString(name));
    MakeCaption(Frame1, "Label4", "Message description de qu\xEAte :", 8, 166);
    description = MakeTextArea(Frame1, "description", "Exemple : tu dois faire ceci !", 8, 184, 412, 70);
    MakeCaption(Frame1, "Label5", "/!\\Le Symbole $ indique le pseudo du joueur dans le message.", 8, 258);
    MakeCaption(Frame1, "Label6", "Message + Face en cas de r\xE9ussite de la qu\xEAte :", 8, 280);
    newrep =
        MakeTextArea(Frame1, "newrep", "Exemple : Bravo, tu as r\xE9ussi la qu\xEAte !", 8, 298, 300, 96);
    face = new PictureBox(Frame1);
    face->setObjectName("face");
    face->setGeometry(316, 298, kFaceSize, kFaceSize);
    scroll = MakeBar(Frame1, "scroll", 0, LastFacePicture, 316, 400, 70);
    lblscroll = MakeCaption(Frame1, "lblscroll", "0", 392, 400);
    MakeCaption(Frame1, "Label7",
                "Message au moment de la r\xE9"
                "compense + fin qu\xEAte :",
                8, 426);
    reponse = MakeTextArea(Frame1, "reponse",
                           "Exemple : Bravo, voici ta r\xE9"
                           "compense",
                           8, 444, 412, 96);

    // One group per type; they share one place and at most one is in view.
    auto group = [this](int type) {
        auto* g = new QGroupBox(ToQString("Caract\xE9ristiques :"), this);
        g->setObjectName(QString("frtp%1").arg(type));
        g->setGeometry(446, 8, 446, 200);
        // Types 3 and 5 allow up to 5000 seconds (83min20s), the others 1800 (30min0s).
        const int maxTime = (type == 3 || type == 5) ? kMaxTimeLong : kMaxTimeShort;
        tempr[type] = MakeBar(g, "tempr", 0, maxTime, 8, 170, 250);
        tp[type] = MakeCaption(g, "tp", QuestTimeCaption(0), 8, 150);
        frtp[type] = g;
        g->hide();
        return g;
    };
    QGroupBox* g1 = group(1);
    indo = MakeBar(g1, "indo", 1, kQuestStepCount, 8, 120, 100);
    // A child hidden explicitly stays hidden when its group is shown, so ShowTypeGroup does not
    // bring this bar into view. It still selects the step that numo and quant write to.
    indo->hide();
    lblnumo = MakeCaption(g1, "lblnumo", kItemPrefix, 8, 24);
    numo = MakeBar(g1, "numo", 1, MaxItems, 8, 42, 300);
    quant = MakeBar(g1, "quant", 0, kMaxAmount, 8, 70, 300);
    quant->hide();

    QGroupBox* g2 = group(2);
    lblnumod = MakeCaption(g2, "lblnumod", kGivenItemPrefix, 8, 24);
    numod = MakeBar(g2, "numod", 1, MaxItems, 8, 42, 300);
    lblnumpnj = MakeCaption(g2, "lblnumpnj", kNpcPrefix, 8, 70);
    numpnj = MakeBar(g2, "numpnj", 1, MaxNpcs, 8, 88, 300);
    reppnj = MakeBox(g2, "reppnj", 0, 8, 116, 300);
    reppnj->hide();

    QGroupBox* g3 = group(3);
    lblnumepnj = MakeCaption(g3, "lblnumepnj", kNpcPrefix, 8, 24);
    numepnj = MakeBar(g3, "numepnj", 1, MaxNpcs, 8, 42, 300);

    QGroupBox* g4 = group(4);
    indpnj = MakeBar(g4, "indpnj", 1, kQuestStepCount, 8, 120, 100);
    indpnj->hide();
    lblnumopnj = MakeCaption(g4, "lblnumopnj", kNpcPrefix, 8, 24);
    numopnj = MakeBar(g4, "numopnj", 1, MaxNpcs, 8, 42, 300);
    lblnbt = MakeCaption(g4, "lblnbt", "", 8, 70);
    nbt = MakeBar(g4, "nbt", 0, kMaxAmount, 8, 88, 300);

    QGroupBox* g5 = group(5);
    MakeCaption(g5, "Label8",
                "Coordonn\xE9"
                "e en X de la fin du donjon :",
                8, 24);
    // Qt cuts text longer than the maximum, whether typed or set by code: coordinates keep two
    // characters, the map number four.
    xd = MakeBox(g5, "xd", 2, 300, 22, 40);
    MakeCaption(g5, "Label9",
                "Coordonn\xE9"
                "e en Y de la fin du donjon :",
                8, 52);
    yd = MakeBox(g5, "yd", 2, 300, 50, 40);
    MakeCaption(g5, "Label10", "Numeros de la carte du donjon :", 8, 80);
    carted = MakeBox(g5, "carted", 4, 300, 78, 60);
    for (QLineEdit* box : {xd, yd, carted})
        SetPlainToolTip(box, "Coordonner X");
    defxy = new QPushButton(ToQString("D\xE9"
                                      "finir..."),
                            g5);
    defxy->setObjectName("defxy");
    defxy->setGeometry(300, 108, 100, 26);
    SetPlainToolTip(defxy, "D\xE9"
                           "finir les Coordon\xE9"
                           "es sur la carte");

    QGroupBox* g6 = group(6);
    lblnbxp = MakeCaption(g6, "lblnbxp", "", 8, 24);
    nbxp = MakeBar(g6, "nbxp", 1, kMaxLevel, 8, 42, 300);

    // Rewards.
    auto* rewards = new QGroupBox(ToQString("R\xE9"
                                            "compense"),
                                  this);
    rewards->setObjectName("Frame2");
    rewards->setGeometry(446, 216, 446, 370);
    MakeCaption(rewards, "Label11", "Points d'exp\xE9rience gagn\xE9s : ", 8, 24);
    rexp = MakeBox(rewards, "rexp", 10, 200, 22, 120);
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        // Each reward takes 92 pixels: the blocks start at 56, 148 and 240, and the last bar, at
        // 302, ends above the script line at 334.
        const int y = 56 + i * 92;
        lblro[i] = MakeCaption(rewards, ("lblro" + n).c_str(), "", 8, y);
        ro[i] = MakeBar(rewards, ("ro" + n).c_str(), 1, MaxItems, 8, y + 18, 300);
        lblrq[i] = MakeCaption(rewards, ("lblrq" + n).c_str(), "", 8, y + 44);
        rq[i] = MakeBar(rewards, ("rq" + n).c_str(), 0, kMaxRewardQty, 8, y + 62, 300);
    }
    lblcases = MakeCaption(rewards, "lblcases", "", 8, 334);
    cases = MakeBox(rewards, "cases", 0, 330, 332, 100);

    save = MakeSaveLabels(this, "Label2", "Label31", 456, 600, [] { SaveQuestEditor(); });
    cancel = MakeCancelLabels(this, "Label29", "Label30", 700, 600, [] { UnloadQuestEditor(); });

    // Loading: no type, no group, captions from the bars as they stand.
    Init = false;
    tpe->setCurrentRow(0);
    SetBarMaxima();
    RefreshCaptions();

    connect(tpe, &QListWidget::currentRowChanged, this, Trapped([this] { tpe_Click(); }));
    connect(defxy, &QPushButton::clicked, this, Trapped([this] { defxy_Click(); }));
    // The type is captured by value, so each bar keeps the number of its own caption after the
    // loop ends.
    for (int type = 1; type < kQuestTypeCount; ++type)
        connect(tempr[type], &QScrollBar::valueChanged, this,
                Trapped([this, type](int v) { SetCaption(tp[type], QuestTimeCaption(v)); }));
    // Besides the caption, this stores the item number as StepA of the step selected by indo. It
    // runs for moves made by code as well, so RecordNumber and the step bar must already be right
    // when numo is set.
    connect(numo, &QScrollBar::valueChanged, this, Trapped([this](int v) {
        const std::string name = ItemName(v);
        SetCaption(lblnumo, NumberCaption(kItemPrefix, v, &name));
        WriteStep(indo, true, v);
    }));
    connect(quant, &QScrollBar::valueChanged, this, Trapped([this](int v) { WriteStep(indo, false, v); }));
    // Choosing another step shows its stored pair. LoadStep moves numo and quant, whose handlers
    // then write the same step, because indo already holds the new number.
    connect(indo, &QScrollBar::valueChanged, this, Trapped([this] { LoadStep(indo, numo, quant); }));
    connect(numod, &QScrollBar::valueChanged, this, Trapped([this](int v) {
        const std::string name = ItemName(v);
        SetCaption(lblnumod, NumberCaption(kGivenItemPrefix, v, &name));
    }));
    connect(numpnj, &QScrollBar::valueChanged, this, Trapped([this](int v) {
        const std::string name = NpcName(v);
        SetCaption(lblnumpnj, NumberCaption(kNpcPrefix, v, &name));
    }));
    connect(numepnj, &QScrollBar::valueChanged, this, Trapped([this](int v) {
        const std::string name = NpcName(v);
        SetCaption(lblnumepnj, NumberCaption(kNpcPrefix, v, &name));
    }));
    connect(numopnj, &QScrollBar::valueChanged, this, Trapped([this](int v) {
        const std::string name = NpcName(v);
        SetCaption(lblnumopnj, NumberCaption(kNpcPrefix, v, &name));
        WriteStep(indpnj, true, v);
    }));
    // The kill count goes into StepB of the step selected by indpnj, beside the NPC that numopnj
    // stores in StepA.
    connect(nbt, &QScrollBar::valueChanged, this, Trapped([this](int v) {
        SetCaption(lblnbt, "Nombre de fois qu'il faut le tuer : " + std::to_string(v));
        WriteStep(indpnj, false, v);
    }));
    connect(indpnj, &QScrollBar::valueChanged, this, Trapped([this] { LoadStep(indpnj, numopnj, nbt); }));
    connect(nbxp, &QScrollBar::valueChanged, this, Trapped([this](int v) {
        SetCaption(lblnbxp, "Level minimum que le Joueur doit avoir : " + std::to_string(v));
    }));
    for (int i = 0; i < 3; ++i) {
        connect(ro[i], &QScrollBar::valueChanged, this, Trapped([this, i](int v) {
            const std::string name = ItemName(v);
            SetCaption(lblro[i],
                       NumberCaption("Num\xE9ro de l'objet" + std::to_string(i + 1) + " : ", v, &name));
        }));
        connect(rq[i], &QScrollBar::valueChanged, this, Trapped([this, i](int v) {
            SetCaption(lblrq[i],
                       "Quantit\xE9s de l'objet" + std::to_string(i + 1) + " : " + std::to_string(v));
        }));
    }
    connect(scroll, &QScrollBar::valueChanged, this, Trapped([this] { DrawFace(); }));
    // textChanged also fires for setText, so the check runs on a stored value while the window is
    // being filled too. It only warns; the text stays, and the save makes its own test.
    connect(rexp, &QLineEdit::textChanged, this, Trapped([this] {
        if (IsNumericText(Text(rexp))) return;
        MsgBox(kExpMessage);
        rexp->setFocus();
    }));
    connect(cases, &QLineEdit::textChanged, this, Trapped([this] {
        if (Val(Text(cases)) < 0) MsgBox(kCasesMessage);
        SetCaption(lblcases, "Case scripter \xE0 \xE9x\xE9"
                             "cuter : " +
                                 Text(cases));
    }));

    // The hook looks the window up on each call instead of capturing this. It shows and raises the
    // window because defxy_Click has hidden it, and it leaves QuestPickMode alone, so a further
    // pick simply replaces the three values.
    EditorHooks().QuestPositionPicked = [](int32_t column, int32_t row, int32_t map) {
        frmEditeurQuetes* w = g_window.Loaded();
        if (!w) return;
        w->xd->setText(QString::number(column));
        w->yd->setText(QString::number(row));
        w->carted->setText(QString::number(map));
        w->show();
        w->raise();
    };
}

void PickQuestPoint(int32_t column, int32_t row) {
    // With only the quest list open, the pick brings up an empty quest editor holding the point, so
    // the press shows where it went; that editor names no record, and its save is refused as such.
    if (!g_window.Loaded()) {
        // Get builds the window, and its constructor installs the hook used below; this has to
        // happen before the hook is read. Init is still off in a new window, so selecting the type
        // here clears no record.
        frmEditeurQuetes& w = g_window.Get();
        // The point is a dungeon's end: the group that holds its boxes is the one shown.
        w.tpe->setCurrentRow(kDungeonQuestType);
        ShowEditorWindow(&w, Placement::CentreOnOwner);
    }
    if (const auto& picked = EditorHooks().QuestPositionPicked) picked(column, row, PlayerMapOf(LocalSlot));
}

// The hook lives exactly as long as the window; once it is empty, PickQuestPoint skips the call.
frmEditeurQuetes::~frmEditeurQuetes() {
    EditorHooks().QuestPositionPicked = nullptr;
}

void frmEditeurQuetes::LoadStep(QScrollBar* step, QScrollBar* first, QScrollBar* second) {
    QuestTemplate* q = EditedQuest();
    if (!q || !q->Steps.Contains(step->value())) return;
    // Read both before either bar moves: moving a bar writes into the step.
    const QuestStep s = q->Steps[step->value()];
    // The first bar starts at 1, so an unset StepA of 0 is shown as 1, while the second accepts 0.
    // If the first bar moves to reach that 1, its handler stores 1 in the step.
    SetBarValue(first, s.StepA > 0 ? s.StepA : 1);
    SetBarValue(second, s.StepB > 0 ? s.StepB : 0);
}

// Writes one half of the selected step straight into the local record: StepA when first is true,
// otherwise StepB. This happens before any save, and UnloadQuestEditor does not undo it. Without
// an edited quest, or with a step outside the table, nothing is written.
void frmEditeurQuetes::WriteStep(QScrollBar* step, bool first, int value) {
    QuestTemplate* q = EditedQuest();
    if (!q || !q->Steps.Contains(step->value())) return;
    QuestStep& s = q->Steps[step->value()];
    (first ? s.StepA : s.StepB) = value;
}

// Reads the item, NPC and face counts again, so a reused window follows their present values
// rather than those it was built with.
void frmEditeurQuetes::SetBarMaxima() {
    for (QScrollBar* bar : {numo, numod, ro[0], ro[1], ro[2]})
        SetBarRange(bar, 1, MaxItems);
    for (QScrollBar* bar : {numpnj, numepnj, numopnj})
        SetBarRange(bar, 1, MaxNpcs);
    SetBarRange(scroll, 0, LastFacePicture);
}

// Rewrites the captions from the bars' present values, because a bar set to the value it already
// has sends no signal. With nullptr the requirement captions show the number alone; the name is
// added when the bar moves. The reward captions carry the name at once.
void frmEditeurQuetes::RefreshCaptions() {
    for (int type = 1; type < kQuestTypeCount; ++type)
        SetCaption(tp[type], QuestTimeCaption(tempr[type]->value()));
    SetCaption(lblnumo, NumberCaption(kItemPrefix, numo->value(), nullptr));
    SetCaption(lblnumod, NumberCaption(kGivenItemPrefix, numod->value(), nullptr));
    SetCaption(lblnumpnj, NumberCaption(kNpcPrefix, numpnj->value(), nullptr));
    SetCaption(lblnumepnj, NumberCaption(kNpcPrefix, numepnj->value(), nullptr));
    SetCaption(lblnumopnj, NumberCaption(kNpcPrefix, numopnj->value(), nullptr));
    SetCaption(lblnbt, "Nombre de fois qu'il faut le tuer : " + std::to_string(nbt->value()));
    SetCaption(lblnbxp, "Level minimum que le Joueur doit avoir : " + std::to_string(nbxp->value()));
    for (int i = 0; i < 3; ++i) {
        const std::string name = ItemName(ro[i]->value());
        SetCaption(lblro[i], NumberCaption("Num\xE9ro de l'objet" + std::to_string(i + 1) + " : ",
                                           ro[i]->value(), &name));
        SetCaption(lblrq[i], "Quantit\xE9s de l'objet" + std::to_string(i + 1) + " : " +
                                 std::to_string(rq[i]->value()));
    }
    SetCaption(lblcases, "Case scripter a \xE9x\xE9"
                         "cuter : " +
                             Text(cases));
    SetCaption(lblscroll, std::to_string(scroll->value()));
}

void frmEditeurQuetes::ShowTypeGroup(int type) {
    // The groups lie on top of each other, so all are hidden before one is shown. Type 0, and -1
    // for an empty selection, leave the place blank.
    for (int t = 1; t < kQuestTypeCount; ++t)
        frtp[t]->hide();
    if (type > 0 && type < kQuestTypeCount) frtp[type]->show();
}

void frmEditeurQuetes::DrawFace() {
    SetCaption(lblscroll, std::to_string(scroll->value()));
    // A number without a loaded face clears the picture; otherwise the previous face would stay
    // beside the new number.
    if (FaceSurfaces.Contains(scroll->value()))
        CopySurfaceToPicture(&FaceSurfaces[scroll->value()], face, 0, 0);
    else
        face->ClearPicture();
}

void frmEditeurQuetes::tpe_Click() {
    // Runs only for a choice made after the fill. While Init is off the row is set from the record
    // itself, and clearing then would wipe the targets about to be shown.
    if (Init && QuestTemplates.Contains(RecordNumber)) ClearQuestRequirements(RecordNumber);
    ShowTypeGroup(tpe->currentRow());
}

// Clears the view for picking: the index window and the editor are hidden, not closed, so what has
// been typed is kept. The main window gets the focus so that the next press can land on the map.
void frmEditeurQuetes::defxy_Click() {
    if (QWidget* picker = LoadedIndexWindow()) picker->hide();
    QuestPickMode = true;
    hide();
    if (QWidget* main = WindowLinks().LoadedMainWindow()) {
        main->show();
        main->activateWindow();
        main->setFocus();
    }
}

void frmEditeurQuetes::closeEvent(QCloseEvent* event) {
    // The window is destroyed by the unload; Qt must not go on with a deleted widget.
    event->ignore();
    // Queued, so the unload runs from the event loop after this handler has returned.
    QMetaObject::invokeMethod(this, Trapped([] { UnloadQuestEditor(); }), Qt::QueuedConnection);
}

frmEditeurQuetes* LoadedQuestEditorWindow() {
    return g_window.Loaded();
}

void FillQuestEditor(int32_t number) {
    QuestTemplate& q = QuestTemplates[number];
    // A name of spaces only marks an unused entry. It is reset before any field is read, so the
    // window shows the reset values and not leftovers.
    if (TrimSpaces(q.Name).empty()) ResetQuest(number);
    frmEditeurQuetes& w = g_window.Get();
    // Set before any bar moves: their handlers write steps into the quest named by RecordNumber,
    // and with the old number a reused window would change the quest it held before.
    w.RecordNumber = number;

    w.Init = false;
    w.SetBarMaxima();
    w.nom->setText(ToQString(TrimSpaces(q.Name)));
    // A type outside the list selects no row; the save recognises this by the row -1.
    w.tpe->setCurrentRow(q.Type >= 0 && q.Type < kQuestTypeCount ? q.Type : -1);

    SetMultiLineText(w.description, TrimSpaces(q.Description));
    SetMultiLineText(w.reponse, TrimSpaces(q.Answer));
    SetBarValue(w.ro[0], q.RewardItem1);
    SetBarValue(w.ro[1], q.RewardItem2);
    SetBarValue(w.ro[2], q.RewardItem3);
    SetBarValue(w.rq[0], q.RewardQty1);
    SetBarValue(w.rq[1], q.RewardQty2);
    SetBarValue(w.rq[2], q.RewardQty3);
    w.rexp->setText(QString::number(q.RewardExp));
    w.cases->setText(QString::number(q.Cases));
    SetMultiLineText(w.newrep, TrimSpaces(q.FinalText));
    SetBarValue(w.scroll, q.Face);
    // Needed even after the bar was set: if the face number did not change, no signal has drawn
    // it.
    w.DrawFace();

    if (q.Type >= 1 && q.Type < kQuestTypeCount) {
        // Called directly because the list sends currentRowChanged only when the row differs from
        // the one already selected.
        w.ShowTypeGroup(q.Type);
        SetBarValue(w.tempr[q.Type], q.TimeLimit);
        const int32_t t1 = q.Target1, t2 = q.Target2, t3 = q.Target3;
        switch (q.Type) {
        case 1:
            // The step bar goes first. Moving it loads that step, and the item and quantity set
            // next are written into it; with t1 = 3, t2 = 12 and t3 = 5, step 3 ends with StepA 12
            // and StepB 5. Set last, it would leave those values in the step selected before.
            SetBarValue(w.indo, t1);
            SetBarValue(w.numo, t2);
            SetBarValue(w.quant, t3);
            break;
        case 2:
            SetBarValue(w.numod, t1);
            SetBarValue(w.numpnj, t2);
            w.reppnj->setText(ToQString(TrimSpaces(q.NpcReply)));
            break;
        case 3:
            SetBarValue(w.numepnj, t1);
            break;
        case 4:
            // Same order as type 1: select the step, then set the NPC and the count that belong to
            // it.
            SetBarValue(w.indpnj, t1);
            SetBarValue(w.numopnj, t2);
            SetBarValue(w.nbt, t3);
            break;
        case 5:
            w.xd->setText(QString::number(t1));
            w.yd->setText(QString::number(t2));
            w.carted->setText(QString::number(t3));
            break;
        case 6:
            SetBarValue(w.nbxp, t1);
            break;
        }
        // These types keep their requirements in the targets and use no steps, so the whole table
        // gets one fixed value.
        if (q.Type == 2 || q.Type == 3 || q.Type == 5 || q.Type == 6) {
            for (long i = q.Steps.lower(); i <= q.Steps.upper(); ++i)
                q.Steps[i] = QuestStep{1, 1, 1, {}};
        }
    }

    w.RefreshCaptions();
    w.SetBarMaxima();
    w.setWindowTitle(ToQString("Editeur de Qu\xEAtes : " + std::to_string(number)));
    ShowEditorWindow(&w, Placement::CentreOnOwner);
    // Last of all: from here on, a change of type counts as the user's and clears the
    // requirements.
    w.Init = true;
}

void SaveQuestEditor() {
    frmEditeurQuetes* w = g_window.Loaded();
    // Picking ends even if no window is loaded or the save is refused below; another pick then has
    // to start from the button again.
    QuestPickMode = false;
    if (!w) return;
    // Both coordinates are tested whatever the type, so a leftover value in the hidden dungeon
    // group can stop the save too. 30 passes, 31 is refused.
    if (Val(Text(w->xd)) > kMaxDungeonCoordinate) {
        MsgBox("Veuillez mettre des coordonn\xE9"
               "es en X en chiffre et inf\xE9rieur \xE0 30");
        return;
    }
    if (Val(Text(w->yd)) > kMaxDungeonCoordinate) {
        MsgBox("Veuillez mettre des coordonn\xE9"
               "es en Y en chiffre et inf\xE9rieur \xE0 30");
        return;
    }
    // Numbers that do not fit the record are refused here rather than cut or wrapped.
    const std::optional<int32_t> exp = LeadingInt32(Text(w->rexp));
    if (!exp) {
        MsgBox(kExpMessage);
        w->rexp->setFocus();
        return;
    }
    const std::optional<int32_t> script = LeadingInt32(Text(w->cases));
    // These three are converted for any type but used only by type 5, where a number that does not
    // fit becomes 0 instead of stopping the save.
    const std::optional<int32_t> x = LeadingInt32(Text(w->xd));
    const std::optional<int32_t> y = LeadingInt32(Text(w->yd));
    const std::optional<int32_t> map = LeadingInt32(Text(w->carted));
    if (!script) {
        MsgBox(kCasesMessage);
        return;
    }
    // All refusals come before the first assignment below, so a refused save leaves no
    // half-written record.
    QuestTemplate* q = EditedQuest();
    if (!q) return RefuseMissingRecord(w->RecordNumber);
    const int32_t n = w->RecordNumber;

    q->Name = FitText(Text(w->nom), kQuestNameWidth);
    q->Description = Text(w->description);
    q->Answer = Text(w->reponse);
    q->FinalText = Text(w->newrep);
    q->Face = w->scroll->value();

    // No list entry selected (a type the list does not know): the type and its targets stay.
    const int type = w->tpe->currentRow();
    if (type >= 0) {
        // Type 0 has no time bar, so the stored limit is left as it is.
        if (type > 0) q->TimeLimit = w->tempr[type]->value();
        q->Type = type;
        auto targets = [q](int32_t a, int32_t b, int32_t c) {
            q->Target1 = a;
            q->Target2 = b;
            q->Target3 = c;
        };
        switch (type) {
        case 1:
            targets(w->indo->value(), w->numo->value(), w->quant->value());
            break;
        case 2:
            targets(w->numod->value(), w->numpnj->value(), 0);
            break;
        case 3:
            targets(w->numepnj->value(), 0, 0);
            break;
        case 4:
            targets(w->indpnj->value(), w->numopnj->value(), w->nbt->value());
            break;
        case 5:
            targets(x.value_or(0), y.value_or(0), map.value_or(0));
            break;
        case 6:
            targets(w->nbxp->value(), 0, 0);
            break;
        // Type 0 has no requirements, and the targets are not touched here.
        default:
            break;
        }
        // Only type 2 has a reply; any other type empties it, so no text remains from an earlier
        // choice.
        q->NpcReply = type == 2 ? Text(w->reppnj) : std::string();
        // Types 1 and 4 are left out because their bars have already written the steps; resetting
        // them here would lose those edits.
        if (type == 2 || type == 3 || type == 5 || type == 6) {
            for (long i = q->Steps.lower(); i <= q->Steps.upper(); ++i)
                q->Steps[i] = QuestStep{1, 0, 0, {}};
        }
    }

    q->RewardExp = *exp;
    q->RewardItem1 = w->ro[0]->value();
    q->RewardItem2 = w->ro[1]->value();
    q->RewardItem3 = w->ro[2]->value();
    q->RewardQty1 = w->rq[0]->value();
    q->RewardQty2 = w->rq[1]->value();
    q->RewardQty3 = w->rq[2]->value();
    q->Cases = *script;

    UploadQuest(n);
    // Cleared before the list is asked for: the answer may come while the request is being sent,
    // and it sets the flag again.
    QuestPickMode = false;
    EditingQuests = false;
    RequestQuestEditor();
    // Unloads the slot directly: UnloadQuestEditor would clear EditingQuests once more and undo an
    // answer already received.
    g_window.Unload();
}

// Used by both the cancel labels and the window's close button. It leaves the two modes and drops
// the window without writing to the record or sending anything.
void UnloadQuestEditor() {
    QuestPickMode = false;
    EditingQuests = false;
    g_window.Unload();
}

} // namespace client
