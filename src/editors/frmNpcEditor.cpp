// The NPC editor window, its fill from the record and its save.
#include "editors/frmNpcEditor.h"
#include "editors/editor_trap.h"

#include "core/definitions.h"
#include "core/fixed_text.h"
#include "core/game_text.h"
#include "core/graphics_counts.h"
#include "core/limits.h"
#include "platform/numbers.h"
#include "core/sheets.h"
#include "editors/editing_exchange.h"
#include "editors/editor_widgets.h"
#include "core/record_upload.h"
#include "platform/plain_text.h"
#include "platform/text_encoding.h"
#include "platform/window_slot.h"

#include <QCloseEvent>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace client {
namespace {

// The one editor window. Loaded gives null while there is none, so code that may run without a
// window goes through it; only FillNpcEditor uses Get.
WindowSlot<frmNpcEditor> g_window;
// True while the fill puts the record into the controls: only the user's changes write through.
bool g_filling = false;

constexpr int kFaceSize = 96;
constexpr int kSpriteSourceX = 128; // the preview frame: facing down, standing
// The Count, Rows and Max values here are the highest bar positions, themselves included: with 12,
// the logo bar runs from 0 to 12 and offers 13 rows.
constexpr int kLogoRows = 12;
constexpr int kSpriteCount = 1000;
constexpr int kStatMax = 5000;
constexpr int kWholeMax = 32767;
constexpr int kDropAmountMax = 10000;
constexpr int kBlockQuestMax = 1000;
constexpr int kArrowMax = 500;
// SaveNpcEditor compares with this value but writes the text "5" into the box, and the constructor
// starts the box at "5" too; the three have to change together.
constexpr int kSpawnSecsLeast = 5;
constexpr const char* kNoName = "Sans Nom";
constexpr const char* kNoQuest = "aucune";

// The order is fixed: each value is at once the row in cmbBehavior, the index in
// kBehaviourCaptions and the number stored in the record's Behavior. Inserting one in the middle
// would give existing records another behaviour.
enum Behaviour { kAttackOnSight, kAttackWhenAttacked, kFriend, kSeller, kGuard, kQuestGiver, kScripted };

// The labels are placed by hand, without a layout, so each new text has to resize its label or a
// longer one would be cut off.
void SetCaption(QLabel* label, std::string_view text) {
    SetLabelText(label, text);
    label->adjustSize();
}

// A bar and the label that shows its value, kept together.
QLabel* ValueLabel(QScrollBar* bar, const char* name) {
    // The label starts with the bar's present value and sits 6 pixels to its right: a bar at x 130
    // and 150 wide puts it at 286.
    QLabel* label = MakeCaption(bar->parentWidget(), name, std::to_string(bar->value()), bar->x() + bar->width() + 6,
                            bar->y());
    // The label is the context of the connection, so the connection ends with the label and the
    // captured pointer is not used after it is gone.
    QObject::connect(bar, &QScrollBar::valueChanged, label,
                     Trapped([label](int v) { SetCaption(label, std::to_string(v)); }));
    return label;
}

// The name may be null: the quest block rows pass none and set a numbered name afterwards.
QCheckBox* Box(QWidget* parent, const char* name, std::string_view caption, int x, int y) {
    auto* box = new QCheckBox(ToQString(caption), parent);
    box->setObjectName(name);
    box->move(x, y);
    box->adjustSize();
    return box;
}

QLineEdit* Edit(QWidget* parent, const char* name, int x, int y, int width, std::string_view text = {}) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setGeometry(x, y, width, 22);
    edit->setText(ToQString(text));
    return edit;
}

std::string Text(const QLineEdit* box) {
    return FromQString(box->text());
}

// The leading number of a box (0 when there is none), as a whole number; a number beyond the
// 32-bit range is taken as its nearest end rather than failing the save.
int32_t BoxNumber(const QLineEdit* box) {
    // Rounding is to the nearest whole number, halves to the even one by default: 2.5 gives 2 and
    // 3.5 gives 4.
    const double v = std::nearbyint(Val(Text(box)));
    // NaN passes through clamp unchanged, and converting it to an integer is undefined, so it is
    // caught first.
    if (std::isnan(v)) return 0;
    // The clamp comes before the cast because casting a double outside the range is undefined as
    // well: 3000000000 becomes 2147483647.
    return static_cast<int32_t>(std::clamp(v, static_cast<double>(std::numeric_limits<int32_t>::min()),
                                           static_cast<double>(std::numeric_limits<int32_t>::max())));
}

int32_t Ticked(const QCheckBox* box) {
    return box->isChecked() ? 1 : 0;
}

// The record the window was filled from; none when the table no longer holds it.
NpcTemplate* EditedRecord() {
    // The table is asked again on each call, since its limits can change while the window is open.
    // Callers use the pointer at once and do not keep it.
    const frmNpcEditor* w = g_window.Loaded();
    return w && NpcTemplates.Contains(w->RecordNumber) ? &NpcTemplates[w->RecordNumber] : nullptr;
}

// The record a drop or money control writes through to; none while the fill runs.
NpcTemplate* WriteThroughRecord() {
    return g_filling ? nullptr : EditedRecord();
}

std::string QuestLabel(int32_t quest) {
    // Three outcomes: 0 reads "aucune", a known quest gives its trimmed name, and a number the
    // table does not hold gives an empty label.
    if (quest == 0) return kNoQuest;
    return QuestTemplates.Contains(quest) ? TrimSpaces(QuestTemplates[quest].Name) : std::string();
}

// One caption for each Behaviour, in the same order: the constructor adds them in turn, so row 5
// is the quest giver.
const char* const kBehaviourCaptions[] = {
    "Attaque au premier signe", "Attaque si attaqu\xE9", "Ami", "Vendeur", "Garde", "Donneur de qu\xEAtes",
    "Scipt Case",
};

} // namespace

// Lays out all controls at fixed positions, then connects the reactions. It shows no record:
// FillNpcEditor does that afterwards, and may do it again on the same window for another record.
frmNpcEditor::frmNpcEditor() {
    SetupEditorWindow(this, "frmNpcEditor", "Editeur de PNJs", 960, 640);

    // ---- general group ----
    auto* general = new QGroupBox(ToQString("Informations G\xE9n\xE9rales"), this);
    general->setGeometry(8, 8, 330, 620);
    MakeCaption(general, "Label1", "Nom du PNJ :", 8, 22);
    txtName = Edit(general, "txtName", 110, 20, 200);
    // The same 20 characters SaveNpcEditor fits the name to.
    txtName->setMaxLength(20);
    MakeCaption(general, "Label2", "Attitude :", 8, 50);
    cmbBehavior = new QComboBox(general);
    cmbBehavior->setObjectName("cmbBehavior");
    cmbBehavior->setGeometry(110, 48, 200, 22);
    for (const char* caption : kBehaviourCaptions) cmbBehavior->addItem(ToQString(caption));
    MakeCaption(general, "Label3", "Apparence :", 8, 80);
    scrlSprite = MakeBar(general, "scrlSprite", 0, kSpriteCount, 8, 98, 150);
    lblSprite = ValueLabel(scrlSprite, "lblSprite");
    picSprite = new PictureBox(general);
    picSprite->setObjectName("picSprite");
    picSprite->setGeometry(220, 80, kCharacterFrameWidth, kCharacterFrameHeight);
    bigcheck = Box(general, "bigcheck", "Big Sprite", 8, 120);

    // y is the running top of the next row in this group. Each stat row moves it down by 26, so
    // the first bar stands at 150 and the second at 176; a row added here pushes down all that
    // follows.
    int y = 150;
    // The bar and label arrive as references to the members, because they are created in here and
    // the members must point to them afterwards.
    auto stat = [&](const char* captionName, std::string_view caption, QScrollBar*& bar, const char* name,
                    QLabel*& label, const char* labelName, int max) {
        MakeCaption(general, captionName, caption, 8, y);
        bar = MakeBar(general, name, 0, max, 130, y, 150);
        label = ValueLabel(bar, labelName);
        y += 26;
    };
    // The range is stored in a single byte on save, so this limit has to stay at 255 or below.
    stat("Label4", "Distance de vision:", scrlRange, "scrlRange", lblRange, "lblRange", 30);
    SetPlainToolTip(scrlRange, "Distance en case ou le PNJ va aider les autres PNJ a ce d\xE9" "fendre");
    stat("Label5", "D\xE9g\xE2ts Poings:", scrlSTR, "scrlSTR", lblSTR, "lblSTR", kStatMax);
    stat("Label6", "D\xE9g\xE2ts Fl\xE8" "ches:", scrlSPEED, "scrlSPEED", lblSPEED, "lblSPEED", kStatMax);
    stat("Label7", "D\xE9" "fense :", scrlDEF, "scrlDEF", lblDEF, "lblDEF", kStatMax);
    stat("Label8", "Points de Magie :", scrlMAGI, "scrlMAGI", lblMAGI, "lblMAGI", kStatMax);
    SetPlainToolTip(scrlMAGI, "Points de Magie du PNJ (sert pour envoy\xE9 une fl\xE8" "che)");
    MakeCaption(general, "Label9", "/!\\Mettre des points de MAGIE si la case fl\xE8" "che est coch\xE9" "e", 8, y);
    y += 22;
    stat("Label10", "Points de Vie :", StartHP, "StartHP", lblStartHP, "lblStartHP", kWholeMax);
    stat("Label11", "EXP donn\xE9" "e :", ExpGive, "ExpGive", lblExpGive, "lblExpGive", kWholeMax);

    invi = Box(general, "invi", "Npc invincible", 8, y);
    SetPlainToolTip(invi, "Si cette case est coch\xE9" "e le PNJ ne pourat pas \xEAtre tuer");
    vol = Box(general, "vol", "PNJ D\xE9" "cors", 170, y);
    y += 24;
    cachehp = Box(general, "cachehp", "Cache VIE", 8, y);
    cachename = Box(general, "cachename", "Cache NOM", 170, y);
    y += 24;
    StopCorp = Box(general, "StopCorp", "Annule Attaque", 8, y);
    StopVelsor = Box(general, "StopVelsor", "Annule velsor", 170, y);
    y += 30;
    MakeCaption(general, "Label12", "Logo :", 8, y);
    logo1 = MakeBar(general, "logo1", 0, kLogoRows, 60, y, 150);
    logocount = ValueLabel(logo1, "logocount");
    picGuild = new PictureBox(general);
    picGuild->setObjectName("picGuild");
    picGuild->setGeometry(260, y - 8, kNpcLogoSize, kNpcLogoSize);
    y += 40;

    // Shown for the scripted behaviour and hidden for the others; cmbBehavior_Click switches it.
    fraScript = new QGroupBox(general);
    fraScript->setObjectName("fraScript");
    fraScript->setGeometry(4, y, 320, 60);
    MakeCaption(fraScript, "Label13", "Case Scripter :", 8, 8);
    scrollscript = MakeBar(fraScript, "scrollscript", 0, 1000, 8, 30, 200);
    numeroscript = MakeCaption(fraScript, "numeroscript", "Case: Aucune", 216, 30);

    // ---- projectile and dialogue ----
    Frame2 = new QGroupBox(this);
    Frame2->setObjectName("Frame2");
    Frame2->setGeometry(346, 8, 290, 110);
    Checkboss = Box(Frame2, "Checkboss", "Fl\xE8" "che", 8, 10);
    SetPlainToolTip(Checkboss, "Le PNJ peut lancer une fl\xE8" "che si case coch\xE9" "e");
    // The bar starts at 1, so there is no position for "no arrow"; whether the NPC shoots is held
    // by Checkboss alone.
    scrlArrow = MakeBar(Frame2, "scrlArrow", 1, kArrowMax, 8, 40, 140);
    lblArrow = MakeCaption(Frame2, "lblArrow", "Num\xE9ro de la fl\xE8" "che : 1", 156, 40);
    MakeCaption(Frame2, "Label14", "1 chance sur...", 8, 72);
    Textchance = Edit(Frame2, "Textchance", 100, 70, 60, "0");
    MakeCaption(Frame2, "Label15", "d'envoyer une fl\xE8" "che", 166, 72);

    MakeCaption(this, "Label16", "Discussion (S'affiche si PNJ, Ami, Garde ou Qu\xEAte)", 346, 126);
    txtAttackSay = new QPlainTextEdit(this);
    txtAttackSay->setObjectName("txtAttackSay");
    txtAttackSay->setGeometry(346, 146, 290, 80);
    QLabel* note = MakeCaption(this, "Label17", "/!\\Le Symbole $ indique le pseudo du joueur dans le message.", 346, 230);
    // The note wraps under the speech box rather than running into the next column.
    note->setWordWrap(true);
    note->resize(txtAttackSay->width(), note->heightForWidth(txtAttackSay->width()));
    MakeCaption(this, "Label19", "Faces :", 346, 256);
    scrollface = MakeBar(this, "scrollface", 0, LastFacePicture, 346, 276, 140);
    lblfaces = ValueLabel(scrollface, "lblfaces");
    picfaces = new PictureBox(this);
    picfaces->setObjectName("picfaces");
    picfaces->setGeometry(530, 256, kFaceSize, kFaceSize);

    // ---- quest blocks ----
    FrameCache = new QGroupBox(this);
    FrameCache->setObjectName("FrameCache");
    FrameCache->setGeometry(346, 360, 290, 200);
    // Rows count from 0 here but from 1 in the object names and in the record: row 0 is
    // "bloquequete1" and QuestBlocks[1].
    for (int i = 0; i < 5; ++i) {
        const std::string n = std::to_string(i + 1);
        const int ry = 10 + i * 36;
        bloquequete[i] = Box(FrameCache, nullptr, "Bloque qu\xEAte " + n, 8, ry);
        bloquequete[i]->setObjectName(QString::fromStdString("bloquequete" + n));
        lblBlockCaption[i] = MakeCaption(FrameCache, nullptr, "Quete " + n + " :", 130, ry);
        scrlbloquequete[i] = MakeBar(FrameCache, nullptr, 0, kBlockQuestMax, 8, ry + 18, 150);
        scrlbloquequete[i]->setObjectName(QString::fromStdString("scrlbloquequete" + n));
        lblbloquequete[i] = MakeCaption(FrameCache, nullptr, "0", 164, ry + 18);
        lblBlockName[i] = MakeCaption(FrameCache, nullptr, kNoQuest, 200, ry + 18);
        connect(scrlbloquequete[i], &QScrollBar::valueChanged, this, Trapped([this, i] { RefreshBlockRow(i); }));
        connect(bloquequete[i], &QCheckBox::toggled, this, Trapped([this, i] { RefreshBlockRow(i); }));
        // No signal has fired yet, so the row is refreshed once by hand; as the box starts
        // unticked, this greys out its bar and labels.
        RefreshBlockRow(i);
    }
    SetPlainToolTip(bloquequete[0], "Le bloque qu\xEAte v\xE9rifie si le joueur a fait la qu\xEAte indiqu\xE9" "e");

    // ---- "Divers" ----
    auto* misc = new QGroupBox(ToQString("Divers"), this);
    misc->setGeometry(644, 8, 308, 590);
    MakeCaption(misc, "Label20", "Temps entre chaque r\xE9" "apparition :", 8, 22);
    txtSpawnSecs = Edit(misc, "txtSpawnSecs", 220, 20, 70, "5");
    chkDay = Box(misc, "chkDay", "Jour", 8, 46);
    SetPlainToolTip(chkDay, "Si cette case est coch\xE9" "e le PNJ appara\xEEtras le jour");
    chkNight = Box(misc, "chkNight", "Nuit", 80, 46);
    SetPlainToolTip(chkNight, "Si cette case est coch\xE9" "e le PNJ appara\xEEtras la nuit");
    // The two boxes are hidden but still carry data: the fill ticks them from NpcValue and the
    // save turns them back into it. Removing them would need another way to keep that value.
    chkDay->hide();
    chkNight->hide();
    static const char* const kNumNames[] = {"scrlNum", "scrlNum2", "scrlNum3"};
    static const char* const kValueNames[] = {"scrlValue", "scrlValue2", "scrlValue3"};
    static const char* const kChanceNames[] = {"txtChance", "txtChance2", "txtChance3"};
    // Drop i of the window is Drops[i + 1] of the record, here, in the fill and in the save.
    for (int i = 0; i < 3; ++i) {
        const int dy = 50 + i * 92;
        MakeCaption(misc, nullptr, "Objet" + std::to_string(i + 1) + " :", 8, dy);
        MakeCaption(misc, nullptr, "Num\xE9ro :", 70, dy);
        lblNum[i] = MakeCaption(misc, nullptr, "0", 130, dy);
        lblItemName[i] = MakeCaption(misc, nullptr, "", 170, dy);
        scrlNum[i] = MakeBar(misc, kNumNames[i], 0, MaxItems, 8, dy + 18, 280);
        MakeCaption(misc, nullptr, "Valeur :", 8, dy + 40);
        scrlValue[i] = MakeBar(misc, kValueNames[i], 0, kDropAmountMax, 70, dy + 40, 170);
        lblValue[i] = ValueLabel(scrlValue[i], nullptr);
        MakeCaption(misc, nullptr, "1 chance de l'avoir sur...", 8, dy + 64);
        txtChance[i] = Edit(misc, kChanceNames[i], 170, dy + 62, 80, "0");
        SetPlainToolTip(txtChance[i], "Chance pour le joueur d'avoir l'objet quand il tue le PNJ");

        // The drop controls write through to the record at once.
        connect(scrlNum[i], &QScrollBar::valueChanged, this, Trapped([this, i](int v) {
            if (NpcTemplate* r = WriteThroughRecord()) r->Drops[i + 1].Item = v;
            RefreshItemLabel(i);
        }));
        connect(scrlValue[i], &QScrollBar::valueChanged, this, Trapped([i](int v) {
            if (NpcTemplate* r = WriteThroughRecord()) r->Drops[i + 1].Value = v;
        }));
        // textChanged also fires when the program sets the text, which is why the fill has to
        // block the write. An emptied box stores 0.
        connect(txtChance[i], &QLineEdit::textChanged, this, Trapped([this, i] {
            if (NpcTemplate* r = WriteThroughRecord()) r->Drops[i + 1].Chance = BoxNumber(txtChance[i]);
        }));
    }
    MakeCaption(misc, "Label21", "Droppe Argent entre Min et Max 5 (1 chance sur 3)", 8, 330);
    MakeCaption(misc, "Label22", "Min :", 8, 352);
    Text1 = Edit(misc, "Text1", 50, 350, 90, "0");
    MakeCaption(misc, "Label23", "Max :", 150, 352);
    Text2 = Edit(misc, "Text2", 192, 350, 90, "0");
    // Money goes to NpcExtra: the minimum in entry 1, the maximum in entry 2. Nothing here
    // compares the two.
    connect(Text1, &QLineEdit::textChanged, this, Trapped([this] {
        if (NpcTemplate* r = WriteThroughRecord()) r->NpcExtra[1] = BoxNumber(Text1);
    }));
    connect(Text2, &QLineEdit::textChanged, this, Trapped([this] {
        if (NpcTemplate* r = WriteThroughRecord()) r->NpcExtra[2] = BoxNumber(Text2);
    }));

    fraShop = new QGroupBox(ToQString("Espace Vente"), misc);
    fraShop->setObjectName("fraShop");
    fraShop->setGeometry(4, 380, 300, 64);
    MakeCaption(fraShop, "Label24", ".Choix Magasin.", 8, 20);
    scrollvente = MakeBar(fraShop, "scrollvente", 1, MaxShops, 8, 40, 120);
    numrovente = MakeCaption(fraShop, "numrovente", "", 134, 40);
    connect(scrollvente, &QScrollBar::valueChanged, this, Trapped([this] { RefreshShopLabel(); }));

    for (int i = 0; i < 5; ++i) {
        const std::string n = std::to_string(i + 1);
        const int qy = 452 + i * 26;
        lblQuestCaption[i] = MakeCaption(misc, nullptr, "Quete " + n + " :", 8, qy);
        // Position 0 means no quest and shows "aucune".
        scrlquete[i] = MakeBar(misc, nullptr, 0, MaxQuests, 70, qy, 120);
        scrlquete[i]->setObjectName(QString::fromStdString("scrlquete" + n));
        lblquete[i] = MakeCaption(misc, nullptr, "0", 196, qy);
        lblQuestName[i] = MakeCaption(misc, nullptr, kNoQuest, 226, qy);
        connect(scrlquete[i], &QScrollBar::valueChanged, this, Trapped([this, i] { RefreshQuestLabel(i); }));
    }

    // ---- buttons ----
    const EditorButtonPair save = MakeSaveLabels(this, "Label18", "Label31", 346, 600, [] { SaveNpcEditor(); });
    const EditorButtonPair cancel = MakeCancelLabels(this, "Label29", "Label30", 500, 600, [] { CloseNpcEditor(); });
    Label18 = save.caption, Label31 = save.icon;
    Label29 = cancel.caption, Label30 = cancel.icon;

    // ---- reactions ----
    connect(cmbBehavior, qOverload<int>(&QComboBox::activated), this, Trapped([this] { cmbBehavior_Click(); }));
    // clicked, not toggled: setChecked does not emit it, so the fill can tick the box without
    // running invi_Click, and code that wants the effect of a click has to call it.
    connect(invi, &QCheckBox::clicked, this, Trapped([this] { invi_Click(); }));
    connect(scrlSprite, &QScrollBar::valueChanged, this, Trapped([this] { DrawSprite(); }));
    connect(bigcheck, &QCheckBox::toggled, this, Trapped([this] { DrawSprite(); }));
    // Once the bar moves, its own value counts and the remembered face is dropped. The fill moves
    // the bar too, so it has to set KeptFace after that.
    connect(scrollface, &QScrollBar::valueChanged, this, Trapped([this] {
        KeptFace.reset();
        DrawFace();
    }));
    connect(logo1, &QScrollBar::valueChanged, this, Trapped([this] { DrawLogo(); }));
    connect(scrollscript, &QScrollBar::valueChanged, this, Trapped([this] { UpdateScriptLabel(); }));
    connect(scrlArrow, &QScrollBar::valueChanged, this, Trapped([this](int v) {
        SetCaption(lblArrow, "Num\xE9ro de la fl\xE8" "che : " + std::to_string(v));
    }));

    // Load: the previews, the logo row at 0.
    DrawSprite();
    DrawFace();
    // The bar already stands at 0, so this emits nothing and the logo is drawn by the next call.
    logo1->setValue(0);
    DrawLogo();
}

// Each sprite number is one row of the sheet: sprite 3 starts at three times
// kCharacterFrameHeight. A big sprite comes from another sheet and is wider, but the row height is
// the same.
void frmNpcEditor::DrawSprite() {
    const bool big = bigcheck->isChecked();
    picSprite->resize(big ? kBigNpcFrameSize : kCharacterFrameWidth, kCharacterFrameHeight);
    CopySurfaceToPicture(big ? &BigNpcSheet : &NpcSheet, picSprite, kSpriteSourceX,
                         scrlSprite->value() * kCharacterFrameHeight);
}

void frmNpcEditor::DrawFace() {
    const int face = scrollface->value();
    // Without a picture for this number the box is cleared, so that the previous face does not
    // stay on show.
    if (FaceSurfaces.Contains(face)) CopySurfaceToPicture(&FaceSurfaces[face], picfaces, 0, 0);
    else picfaces->ClearPicture();
}

void frmNpcEditor::DrawLogo() {
    CopySurfaceToPicture(&NpcLogoSheet, picGuild, 0, logo1->value() * kNpcLogoSize);
}

// For a scripted NPC the bar's value is the case itself. For the others 0 stands for none and the
// label shows one less: at 5 it reads "Case:5" when scripted and "Case:4" otherwise. The save
// stores the plain bar value either way.
void frmNpcEditor::UpdateScriptLabel() {
    const int value = scrollscript->value();
    if (cmbBehavior->currentIndex() == kScripted) SetCaption(numeroscript, "Case:" + std::to_string(value));
    else if (value == 0) SetCaption(numeroscript, "Case: Aucune");
    else SetCaption(numeroscript, "Case:" + std::to_string(value - 1));
}

void frmNpcEditor::RefreshQuestLabel(int i) {
    const int q = scrlquete[i]->value();
    SetCaption(lblquete[i], std::to_string(q));
    SetCaption(lblQuestName[i], QuestLabel(q));
}

// An unticked box only greys out its row. The quest number stays on the bar, and the save stores
// it along with a Flag of 0.
void frmNpcEditor::RefreshBlockRow(int i) {
    const int q = scrlbloquequete[i]->value();
    SetCaption(lblbloquequete[i], std::to_string(q));
    SetCaption(lblBlockName[i], QuestLabel(q));
    const bool on = bloquequete[i]->isChecked();
    scrlbloquequete[i]->setEnabled(on);
    lblbloquequete[i]->setEnabled(on);
    lblBlockName[i]->setEnabled(on);
}

void frmNpcEditor::RefreshItemLabel(int i) {
    const int item = scrlNum[i]->value();
    SetCaption(lblNum[i], std::to_string(item));
    QPalette palette = lblItemName[i]->palette();
    // Starts from the window's own text colour, because the label may still have the colour of the
    // item shown before. This palette is applied only when the label is emptied; a known item sets
    // its own colour below.
    palette.setColor(QPalette::WindowText, this->palette().color(QPalette::WindowText));
    if (item == 0 || !ItemTemplates.Contains(item)) {
        SetCaption(lblItemName[i], "");
        lblItemName[i]->setPalette(palette);
        return;
    }
    const ItemTemplate& t = ItemTemplates[item];
    SetLabelColour(lblItemName[i], t.NameColour);
    SetCaption(lblItemName[i], TrimSpaces(t.Name));
}

void frmNpcEditor::RefreshShopLabel() {
    const int shop = scrollvente->value();
    const std::string name = ShopTemplates.Contains(shop) ? ShopTemplates[shop].Name : std::string();
    SetCaption(numrovente, "Magasin:" + std::to_string(shop) + " : " + name);
}

// Only visibility changes; the bars keep their values while hidden.
void frmNpcEditor::ShowQuestBars(bool shown) {
    for (int i = 0; i < 5; ++i) {
        lblQuestCaption[i]->setVisible(shown);
        scrlquete[i]->setVisible(shown);
        lblquete[i]->setVisible(shown);
        lblQuestName[i]->setVisible(shown);
    }
}

void frmNpcEditor::bloquequetetrue() {
    for (int i = 0; i < 5; ++i) {
        bloquequete[i]->show();
        lblBlockCaption[i]->show();
        scrlbloquequete[i]->show();
        lblbloquequete[i]->show();
        lblBlockName[i]->show();
    }
}

// Unticks and hides the five rows and also clears their flags in the record at once, without
// waiting for a save. The fill reaches this through cmbBehavior_Click before it reads the flags,
// so for behaviours other than the quest giver the boxes come up unticked. The quest numbers are
// not touched.
void frmNpcEditor::bloquequetefalse() {
    NpcTemplate* r = EditedRecord();
    for (int i = 0; i < 5; ++i) {
        bloquequete[i]->setChecked(false);
        bloquequete[i]->hide();
        lblBlockCaption[i]->hide();
        scrlbloquequete[i]->hide();
        lblbloquequete[i]->hide();
        lblBlockName[i]->hide();
        if (r) r->QuestBlocks[i + 1].Flag = 0;
    }
}

void frmNpcEditor::invi_Click() {
    // The direction is taken from whether StartHP is enabled, not from the box, so the two must be
    // kept in step: ticked goes with disabled. Turning it off sets the bar to 0, and turning it on
    // again brings back the record's HP, not the value last seen on the bar.
    if (StartHP->isEnabled()) {
        StartHP->setEnabled(false);
        StartHP->setValue(0);
    } else {
        StartHP->setEnabled(true);
        if (const NpcTemplate* r = EditedRecord()) SetBarValue(StartHP, r->HP);
    }
}

// Shows the panels that belong to the chosen behaviour and hides the rest. It runs on the user's
// choice and in each fill. With no row selected (index -1) only the script label is refreshed and
// the panels stay as they were.
void frmNpcEditor::cmbBehavior_Click() {
    const int behaviour = cmbBehavior->currentIndex();
    if (behaviour != kScripted) UpdateScriptLabel();
    // Ticking the box from the choice has the effect of a click on it.
    auto tickInvincible = [this] {
        // invi_Click switches back and forth, so calling it for a box already ticked would enable
        // StartHP again.
        if (invi->isChecked()) return;
        invi->setChecked(true);
        invi_Click();
    };
    switch (behaviour) {
    case kQuestGiver: {
        bloquequetetrue();
        Frame2->hide();
        FrameCache->show();
        tickInvincible();
        fraScript->hide();
        fraShop->hide();
        ShowQuestBars(true);
        // The bars are loaded from the record, so choosing this behaviour again drops quest
        // changes not yet saved. Without a record they go to 0.
        const NpcTemplate* r = EditedRecord();
        const int32_t quests[5] = {r ? r->Quest1 : 0, r ? r->Quest2 : 0, r ? r->Quest3 : 0, r ? r->Quest4 : 0,
                                   r ? r->Quest5 : 0};
        for (int i = 0; i < 5; ++i) {
            SetBarRange(scrlquete[i], 0, MaxQuests);
            SetBarValue(scrlquete[i], quests[i]);
            // A bar emits nothing when its value does not change, so the label is refreshed
            // explicitly.
            RefreshQuestLabel(i);
        }
        break;
    }
    case kScripted:
        bloquequetefalse();
        Frame2->hide();
        FrameCache->show();
        tickInvincible();
        fraShop->hide();
        fraScript->show();
        SetCaption(numeroscript, "Case :" + std::to_string(scrollscript->value()));
        // Only a quest giver has quests: the five bars are hidden, and the save leaves the record's.
        ShowQuestBars(false);
        break;
    case kSeller:
        bloquequetefalse();
        Frame2->hide();
        FrameCache->show();
        tickInvincible();
        fraScript->hide();
        fraShop->show();
        SetBarRange(scrollvente, 1, MaxShops);
        // The label is empty after construction and the bar may not have moved, so the text is set
        // here.
        RefreshShopLabel();
        ShowQuestBars(false);
        break;
    case kFriend:
    case kGuard:
        FrameCache->show();
        bloquequetefalse();
        Frame2->hide();
        fraShop->hide();
        fraScript->hide();
        tickInvincible();
        ShowQuestBars(false);
        break;
    // Unlike the other behaviours, these two leave the invincible box alone: a seller turned into
    // an attacker stays ticked until the user clears it.
    case kAttackOnSight:
    case kAttackWhenAttacked:
        bloquequetefalse();
        Frame2->show();
        FrameCache->hide();
        fraShop->hide();
        fraScript->hide();
        ShowQuestBars(false);
        break;
    default: break;
    }
}

void frmNpcEditor::closeEvent(QCloseEvent* event) {
    // The close procedure destroys the window; Qt must not go on with a deleted widget.
    event->ignore();
    // The call is queued, so it runs after this handler has returned. With the window as its
    // context it is dropped if the window is destroyed before then.
    QMetaObject::invokeMethod(this, Trapped([] { CloseNpcEditor(); }), Qt::QueuedConnection);
}

frmNpcEditor* LoadedNpcEditorWindow() {
    return g_window.Loaded();
}

// Puts record number into the window, making the window if needed. The number must be in the
// table: it is used here without the Contains check made elsewhere. The behaviour is set early
// because its handler ticks boxes, clears flags and changes StartHP, which the later lines then
// set from the record.
void FillNpcEditor(int32_t number) {
    NpcTemplate& r = NpcTemplates[number];
    frmNpcEditor& w = g_window.Get();
    w.RecordNumber = number;

    w.txtName->setText(ToQString(TrimSpaces(r.Name)));
    SetMultiLineText(w.txtAttackSay, TrimSpaces(r.AttackSay));
    SetBarValue(w.scrlSprite, r.Sprite);
    w.txtSpawnSecs->setText(ToQString(std::to_string(r.SpawnSecs)));

    // A behaviour beyond the list, such as 9 with seven rows, selects nothing, and the save then
    // leaves it as it is.
    w.cmbBehavior->setCurrentIndex(r.Behavior < w.cmbBehavior->count() ? r.Behavior : -1);
    w.cmbBehavior_Click();

    SetBarValue(w.scrlRange, r.Range);
    SetBarValue(w.scrlSTR, r.STR);
    SetBarValue(w.scrlDEF, r.DEF);
    SetBarValue(w.scrlSPEED, r.SPEED);
    SetBarValue(w.scrlMAGI, r.MAGI);
    w.bigcheck->setChecked(r.BigSprite != 0);

    // A named record with 0 HP is shown with 1, a nameless one with 0. An invincible NPC is stored
    // with 0 and so shows 1 on a disabled bar, but is saved as 0 again.
    SetBarValue(w.StartHP, (r.HP == 0 && !TrimSpaces(r.Name).empty()) ? 1 : r.HP);
    SetBarValue(w.ExpGive, r.Exp);

    // Copied before any control is touched, so that what is shown does not depend on what the
    // controls' signals do to the record.
    const NpcDrop drops[3] = {r.Drops[1], r.Drops[2], r.Drops[3]};
    const int32_t moneyMin = r.NpcExtra[1], moneyMax = r.NpcExtra[2];
    // The lines up to the reset set controls that write through. Without the flag each one would
    // write to the record in the middle of the fill.
    g_filling = true;
    SetBarValue(w.scrollscript, r.ScriptCase);
    for (int i = 0; i < 3; ++i) {
        // The limits can change after the window was built, so the range is set again before the
        // value.
        SetBarRange(w.scrlNum[i], 0, MaxItems);
        SetBarValue(w.scrlNum[i], drops[i].Item);
        w.RefreshItemLabel(i);
        SetBarValue(w.scrlValue[i], drops[i].Value);
        w.txtChance[i]->setText(ToQString(std::to_string(drops[i].Chance)));
    }
    w.Text1->setText(ToQString(std::to_string(moneyMin)));
    w.Text2->setText(ToQString(std::to_string(moneyMax)));
    g_filling = false;
    SetBarRange(w.scrollvente, 1, MaxShops);
    SetBarValue(w.scrollvente, r.ShopNum);
    w.RefreshShopLabel();
    SetBarValue(w.logo1, r.LogoRow);

    SetBarRange(w.scrollface, 0, LastFacePicture);
    SetBarValue(w.scrollface, r.Face);
    // A face the bar cannot show (no such picture here) is saved as it was unless the bar is moved.
    w.KeptFace = r.Face < 0 || r.Face > LastFacePicture ? std::optional<int32_t>(r.Face) : std::nullopt;

    // NpcValue 0 means day and night, 1 day only and 2 night only; any other value leaves both
    // boxes unticked.
    w.chkDay->setChecked(r.NpcValue == 0 || r.NpcValue == 1);
    w.chkNight->setChecked(r.NpcValue == 0 || r.NpcValue == 2);

    // Comes after cmbBehavior_Click, which ticks this box for the five behaviours that do not
    // attack: the record has the last word. StartHP follows on the next line because setChecked
    // does not run invi_Click.
    w.invi->setChecked(r.Invincible == 1);
    w.StartHP->setEnabled(r.Invincible != 1);
    w.vol->setChecked(r.Decor == 1);
    w.cachehp->setChecked(r.HideHP == 1);
    w.cachename->setChecked(r.HideName == 1);
    w.StopCorp->setChecked(r.CancelAttack == 1);
    w.StopVelsor->setChecked(r.CancelVelsor == 1);
    w.Checkboss->setChecked(r.CanShoot == 1);

    w.DrawSprite();
    const int32_t quests[5] = {r.Quest1, r.Quest2, r.Quest3, r.Quest4, r.Quest5};
    for (int i = 0; i < 5; ++i) {
        SetBarRange(w.scrlquete[i], 0, MaxQuests);
        SetBarValue(w.scrlquete[i], quests[i]);
        SetBarValue(w.scrlbloquequete[i], r.QuestBlocks[i + 1].QuestNum);
        w.bloquequete[i]->setChecked(r.QuestBlocks[i + 1].Flag == 1);
        // Refreshed by hand because a bar or box that already had this value sends no signal, for
        // instance when the next record has the same quest.
        w.RefreshQuestLabel(i);
        w.RefreshBlockRow(i);
    }

    // The bar has no position below 1, so a record without a projectile shows 1.
    SetBarValue(w.scrlArrow, r.ProjectileNum < 1 ? 1 : r.ProjectileNum);
    w.Textchance->setText(ToQString(std::to_string(r.ShotChance)));
    // The label depends on the behaviour as well as on the bar, so it may have to change even if
    // the bar did not move.
    w.UpdateScriptLabel();

    ShowEditorWindow(&w, Placement::CentreOnScreen);
}

// Copies the controls into the record, uploads it and closes the window. The user's drop and money
// changes are already in the record by then; the other fields mostly arrive only here.
void SaveNpcEditor() {
    frmNpcEditor* w = g_window.Loaded();
    if (!w) return;
    const int32_t n = w->RecordNumber;
    // A record the table no longer holds (the limits changed meanwhile) is not sent.
    if (!NpcTemplates.Contains(n)) return RefuseMissingRecord(n);
    NpcTemplate& r = NpcTemplates[n];
    // An empty box counts as 0 and is raised to 5 too. The box itself is corrected, because
    // SpawnSecs is read from it further down.
    if (Val(Text(w->txtSpawnSecs)) < kSpawnSecsLeast) w->txtSpawnSecs->setText("5");

    for (int i = 0; i < 5; ++i) {
        r.QuestBlocks[i + 1].Flag = Ticked(w->bloquequete[i]);
        r.QuestBlocks[i + 1].QuestNum = w->scrlbloquequete[i]->value();
    }
    r.LogoRow = w->logo1->value();

    // A name of spaces only counts as empty and becomes "Sans Nom".
    const std::string name = TrimSpaces(Text(w->txtName));
    r.Name = FitText(name.empty() ? kNoName : name, 20);
    r.AttackSay = MultiLineText(w->txtAttackSay);
    r.Sprite = w->scrlSprite->value();
    r.SpawnSecs = BoxNumber(w->txtSpawnSecs);
    // A behaviour the list cannot show stays as the record had it.
    if (w->cmbBehavior->currentIndex() >= 0) r.Behavior = static_cast<uint8_t>(w->cmbBehavior->currentIndex());
    r.Range = static_cast<uint8_t>(w->scrlRange->value());
    r.STR = w->scrlSTR->value();
    r.DEF = w->scrlDEF->value();
    r.SPEED = w->scrlSPEED->value();
    r.MAGI = w->scrlMAGI->value();
    r.BigSprite = Ticked(w->bigcheck);

    // The box decides, not the bar: an invincible NPC is stored with 0 HP whatever the bar shows.
    r.HP = w->invi->isChecked() ? 0 : w->StartHP->value();
    r.Exp = w->ExpGive->value();
    r.Face = w->KeptFace.value_or(w->scrollface->value());
    // The quest bars are a quest giver's only; hidden, they do not overwrite the record's quests.
    if (r.Behavior == kQuestGiver) {
        // The test above reads the Behavior just stored, so this block has to stay below that
        // assignment.
        r.Quest1 = w->scrlquete[0]->value();
        r.Quest2 = w->scrlquete[1]->value();
        r.Quest3 = w->scrlquete[2]->value();
        r.Quest4 = w->scrlquete[3]->value();
        r.Quest5 = w->scrlquete[4]->value();
    }
    // Shop and script case are taken from their bars for every behaviour, even while their panels
    // are hidden.
    r.ShopNum = w->scrollvente->value();
    r.ScriptCase = w->scrollscript->value();
    for (int i = 0; i < 3; ++i) {
        r.Drops[i + 1].Item = w->scrlNum[i]->value();
        r.Drops[i + 1].Value = w->scrlValue[i]->value();
        r.Drops[i + 1].Chance = BoxNumber(w->txtChance[i]);
    }
    r.NpcExtra[1] = BoxNumber(w->Text1);
    r.NpcExtra[2] = BoxNumber(w->Text2);

    // If neither box is ticked no branch applies and NpcValue keeps its old value, so a value the
    // boxes cannot express survives a save.
    const bool day = w->chkDay->isChecked(), night = w->chkNight->isChecked();
    if (day && night) r.NpcValue = 0;
    else if (day) r.NpcValue = 1;
    else if (night) r.NpcValue = 2;

    r.Invincible = Ticked(w->invi);
    r.Decor = Ticked(w->vol);
    r.HideHP = Ticked(w->cachehp);
    r.HideName = Ticked(w->cachename);
    r.CancelAttack = Ticked(w->StopCorp);
    r.CancelVelsor = Ticked(w->StopVelsor);
    r.CanShoot = Ticked(w->Checkboss);
    r.ProjectileNum = w->scrlArrow->value();
    r.ShotChance = BoxNumber(w->Textchance);

    // Sent by number, so all fields have to be in the record before this call.
    UploadNpc(n);
    // Cleared before the list is asked for: the answer may come while the request is being sent,
    // and it sets the flag again.
    EditingNpcs = false;
    // The last step, since w may not outlive the close.
    CloseNpcEditor();
}

void UnloadNpcEditor() {
    g_window.Unload();
}

} // namespace client
