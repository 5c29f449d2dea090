// The technique editor window, its fill from the record, its animation preview and its save.
#include "editors/frmSpellEditor.h"
#include "editors/editor_trap.h"

#include "core/definitions.h"
#include "core/fixed_text.h"
#include "core/graphics_counts.h"
#include "core/limits.h"
#include "platform/numbers.h"
#include "core/picture_file.h"
#include "core/sheets.h"
#include "core/sound.h"
#include "editors/editing_exchange.h"
#include "editors/editor_widgets.h"
#include "core/record_upload.h"
#include "platform/clock.h"
#include "platform/plain_text.h"
#include "platform/text_encoding.h"
#include "platform/window_slot.h"

#include <QCloseEvent>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace client {
namespace {

// Holds the one technique editor window. FillSpellEditor makes it on first use through Get();
// SaveSpellEditor uses Loaded() and does nothing when there is no window.
WindowSlot<frmSpellEditor> g_window;

constexpr int kIconCount = 100;
constexpr int kCostMax = 1000;
constexpr int kValueMax = 10000;
constexpr int kRangeMax = 30;
constexpr int kLastFrame = 10; // frames 0..10 of a row
constexpr size_t kDescWidth = 150;
constexpr const char* kSoundFolder = "SFX";

// The values are both the positions in cmbType and the numbers stored in SpellTemplate::Type.
// Reordering them would change the meaning of saved records; kAddHp is 0 and kTeleport 9.
enum SpellType { kAddHp, kAddMp, kLowerHp, kLowerMp, kScripted, kBuff, kDebuff, kParalysis, kShield, kTeleport };

// One caption for each SpellType, in the same order, because the constructor adds them by position
// and the chosen position is saved as the type.
const char* const kTypeCaptions[] = {
    "Ajout HP", "Ajout MP", "Dimi HP", "Dimi MP", "Sort script\xE9", "BUFF", "DEBUFF", "Paralysie",
    "BOUCLIER ANTI-SORT", "T\xE9l\xE9portation",
};

// The text and the tooltip of Label4, which tells what scrlVitalMod stands for under the chosen
// type.
struct MainCaption {
    const char* caption;
    const char* tip;
};
constexpr MainCaption kVitalCaption{"Modifie les points de :",
                                    "Modifie les points correspondants aux types de cette valeur"};
MainCaption MainCaptionOf(int type) {
    switch (type) {
    // The literals here are split after some escapes because a hex escape takes all hex digits
    // that follow: "\xE9" joined to "cuter" would be read as the escape E9C.
    case kScripted: return {"Num\xE9ro de la case :", "Num\xE9ro de la case de script qui va s'ex\xE9" "cuter"};
    case kBuff:
        return {"Dur\xE9" "e du gain(seconde) :",
                "Nombre de seconde(s) que va dur\xE9" "e le gain de points de caract\xE9ristique"};
    case kDebuff:
        return {"Dur\xE9" "e de la perte(seconde) :",
                "Nombre de seconde(s) que va dur\xE9" "e la perte de points de caract\xE9ristique"};
    case kParalysis: return {"Temps de paralysie(seconde) :", "Nombre de seconde(s) que va dur\xE9" "e la paralysie"};
    case kShield:
        return {"Temps de prot\xE9" "ction(seconde) :",
                "Nombre de seconde(s) que va dur\xE9" "e le bouclier contre les sorts"};
    default: return kVitalCaption;
    }
}

// The labels are placed without a layout, so a longer text would be cut off at the old size if the
// label were not resized.
void SetCaption(QLabel* label, std::string_view text) {
    SetLabelText(label, text);
    label->adjustSize();
}

QLineEdit* Edit(QWidget* parent, const char* name, int x, int y, int width) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setGeometry(x, y, width, 22);
    return edit;
}

std::string Text(const QLineEdit* box) {
    return FromQString(box->text());
}

// The leading number of a box (0 when there is none), as a whole number; a number beyond the
// 32-bit range is taken as its nearest end rather than failing the save.
int32_t BoxNumber(const QLineEdit* box) {
    const double v = std::nearbyint(Val(Text(box)));
    // A NaN would pass through clamp unchanged, and casting it to an integer is undefined, so it
    // is caught first.
    if (std::isnan(v)) return 0;
    // The clamp comes before the cast because casting a double outside the 32-bit range is
    // undefined. 3000000000 becomes 2147483647.
    return static_cast<int32_t>(std::clamp(v, static_cast<double>(std::numeric_limits<int32_t>::min()),
                                           static_cast<double>(std::numeric_limits<int32_t>::max())));
}

std::string LevelText(int level) {
    return level == 0 ? std::string("Administrateur Seulement") : std::to_string(level);
}

std::string CyclesText(int n) {
    return "Cycle Animation " + std::to_string(n) + " " + "Fois";
}

} // namespace

// Builds the controls, then connects them, then loads the preview, the sounds and the icon. The
// bars are made before their signals are connected, so each label is given the text of its bar's
// minimum by hand: "1" for the icon, "Temps: 40" for the frame time.
frmSpellEditor::frmSpellEditor() {
    SetupEditorWindow(this, "frmSpellEditor", "Editeur de Comp\xE9tences", 640, 520);

    MakeCaption(this, "Label1", ".Nom :", 8, 10);
    txtName = Edit(this, "txtName", 8, 28, 200);
    txtName->setMaxLength(20);
    MakeCaption(this, "Label2", ".Description :", 8, 56);
    // QPlainTextEdit has no length limit of its own, so a long description can be typed here; the
    // save cuts it to kDescWidth.
    txtDesc = new QPlainTextEdit(this);
    txtDesc->setObjectName("txtDesc");
    txtDesc->setGeometry(8, 74, 300, 70);
    MakeCaption(this, "Label3", "Classe Requise :", 8, 152);
    cmbClassReq = new QComboBox(this);
    cmbClassReq->setObjectName("cmbClassReq");
    cmbClassReq->setGeometry(8, 170, 200, 22);
    chkArea = new QCheckBox(ToQString("Effet de Zone? (Attention au r\xE9glage \"distance\")"), this);
    chkArea->setObjectName("chkArea");
    chkArea->move(8, 198);
    chkArea->adjustSize();

    MakeCaption(this, "Label5", ".Niveau Requis:", 8, 226);
    scrlLevelReq = MakeBar(this, "scrlLevelReq", 0, MaxLevel, 8, 244, 160);
    lblLevelReq = MakeCaption(this, "lblLevelReq", LevelText(0), 174, 244);
    MakeCaption(this, "Label6", ".PM Requis:", 8, 268);
    scrlCost = MakeBar(this, "scrlCost", 0, kCostMax, 8, 286, 160);
    lblCost = MakeCaption(this, "lblCost", "0", 174, 286);
    MakeCaption(this, "Label7", "Icone :", 8, 310);
    HScroll2 = MakeBar(this, "HScroll2", 1, kIconCount, 8, 328, 160);
    lblIcon = MakeCaption(this, "lblIcon", "1", 174, 328);
    picSpellIco = new PictureBox(this);
    picSpellIco->setObjectName("picSpellIco");
    picSpellIco->setGeometry(220, 300, 64, 64);

    MakeCaption(this, "Label8", ".Type de Sort :", 330, 10);
    cmbType = new QComboBox(this);
    cmbType->setObjectName("cmbType");
    cmbType->setGeometry(330, 28, 200, 22);
    for (const char* caption : kTypeCaptions) cmbType->addItem(ToQString(caption));
    Label4 = MakeCaption(this, "Label4", kVitalCaption.caption, 330, 56);
    SetPlainToolTip(Label4, kVitalCaption.tip);
    scrlVitalMod = MakeBar(this, "scrlVitalMod", 0, kValueMax, 330, 74, 160);
    lblVitalMod = MakeCaption(this, "lblVitalMod", "0", 496, 74);
    Label10 = MakeCaption(this, "Label10", "Nombre de points gagner :", 330, 98);
    HScroll1 = MakeBar(this, "HScroll1", 0, kValueMax, 330, 116, 160);
    Label9 = MakeCaption(this, "Label9", "0", 496, 116);
    MakeCaption(this, "Label11", "Distance:", 330, 140);
    scrlRange = MakeBar(this, "scrlRange", 1, kRangeMax, 330, 158, 160);
    SetPlainToolTip(scrlRange, "Distance en cases de l'effet du sort ");
    lblRange = MakeCaption(this, "lblRange", "1", 496, 158);

    Frame2 = new QGroupBox(this);
    Frame2->setObjectName("Frame2");
    Frame2->setGeometry(330, 182, 300, 50);
    MakeCaption(Frame2, "Label12", "MAP :", 8, 18);
    TXTmap = Edit(Frame2, "TXTmap", 50, 14, 50);
    MakeCaption(Frame2, "Label13", "X :", 110, 18);
    TXTx = Edit(Frame2, "TXTx", 134, 14, 50);
    MakeCaption(Frame2, "Label14", "Y :", 194, 18);
    TXTy = Edit(Frame2, "TXTy", 218, 14, 50);

    lstSound = new QListWidget(this);
    lstSound->setObjectName("lstSound");
    lstSound->setGeometry(330, 240, 300, 90);

    CheckSpell = new QCheckBox(ToQString("BigSpells"), this);
    CheckSpell->setObjectName("CheckSpell");
    CheckSpell->move(8, 372);
    CheckSpell->adjustSize();
    scrlSpellAnim = MakeBar(this, "scrlSpellAnim", 0, LastSpellSheet, 8, 398, 160);
    lblSpellAnim = MakeCaption(this, "lblSpellAnim", "Anim: 0", 174, 398);
    scrlSpellTime = MakeBar(this, "scrlSpellTime", 40, 500, 8, 422, 160);
    SetPlainToolTip(scrlSpellTime, "Intervalle de l'animation plus le chiffre et grand plus l'animation est lente");
    lblSpellTime = MakeCaption(this, "lblSpellTime", "Temps: 40", 174, 422);
    scrlSpellDone = MakeBar(this, "scrlSpellDone", 1, 10, 8, 446, 160);
    SetPlainToolTip(scrlSpellDone, "Nombre de fois que l'animation va se r\xE9p\xE9ter");
    lblSpellDone = MakeCaption(this, "lblSpellDone", CyclesText(1), 174, 446);
    picSpell = new PictureBox(this);
    picSpell->setObjectName("picSpell");
    picSpell->setGeometry(330, 340, kSpellFrameSize, kSpellFrameSize);
    Command1 = new QPushButton(ToQString("Actualiser"), this);
    Command1->setObjectName("Command1");
    Command1->setGeometry(440, 340, 100, 24);

    // Both actions end by closing the window, so their callbacks capture nothing of it.
    const EditorButtonPair save = MakeSaveLabels(this, "Label18", "Label31", 330, 486, [] { SaveSpellEditor(); });
    const EditorButtonPair cancel =
        MakeCancelLabels(this, "Label29", "Label30", 480, 486, [] { CloseSpellEditor(); });
    Label18 = save.caption, Label31 = save.icon;
    Label29 = cancel.caption, Label30 = cancel.icon;

    // activated() fires for a user's choice but not for setCurrentIndex(), so the fill has to call
    // cmbType_Click itself.
    connect(cmbType, qOverload<int>(&QComboBox::activated), this, Trapped([this] { cmbType_Click(); }));
    // clicked() is not fired by setChecked(). The fill therefore sets the sheet range and the
    // preview size itself, and avoids the reset to sheet 0 that this handler makes.
    connect(CheckSpell, &QCheckBox::clicked, this, Trapped([this] { CheckSpell_Click(); }));
    // Timer1 keeps running after the last cycle, so setting the count to 0 is enough to play the
    // animation again.
    connect(Command1, &QPushButton::clicked, this, Trapped([this] { CyclesPlayed = 0; }));
    connect(scrlLevelReq, &QScrollBar::valueChanged, this, Trapped([this](int v) { SetCaption(lblLevelReq, LevelText(v)); }));
    connect(scrlCost, &QScrollBar::valueChanged, this, Trapped([this](int v) { SetCaption(lblCost, std::to_string(v)); }));
    connect(HScroll2, &QScrollBar::valueChanged, this, Trapped([this](int v) {
        SetCaption(lblIcon, std::to_string(v));
        DrawIcon();
    }));
    connect(scrlVitalMod, &QScrollBar::valueChanged, this,
            Trapped([this](int v) { SetCaption(lblVitalMod, std::to_string(v)); }));
    connect(HScroll1, &QScrollBar::valueChanged, this, Trapped([this](int v) { SetCaption(Label9, std::to_string(v)); }));
    connect(scrlRange, &QScrollBar::valueChanged, this, Trapped([this](int v) { SetCaption(lblRange, std::to_string(v)); }));
    connect(scrlSpellAnim, &QScrollBar::valueChanged, this, Trapped([this](int v) {
        SetCaption(lblSpellAnim, "Anim: " + std::to_string(v));
        CyclesPlayed = 0;
    }));
    connect(scrlSpellTime, &QScrollBar::valueChanged, this, Trapped([this](int v) {
        SetCaption(lblSpellTime, "Temps: " + std::to_string(v));
        CyclesPlayed = 0;
    }));
    connect(scrlSpellDone, &QScrollBar::valueChanged, this, Trapped([this](int v) {
        SetCaption(lblSpellDone, CyclesText(v));
        CyclesPlayed = 0;
    }));
    // itemClicked needs a real click, so selecting the record's sound during the fill plays
    // nothing.
    connect(lstSound, &QListWidget::itemClicked, this, Trapped([](QListWidgetItem* item) {
        if (item) PlaySfx(FromQString(item->text()));
    }));

    Timer1 = new QTimer(this);
    // Frames can change only on a tick, about every 50 ms. With scrlSpellTime at 40 nearly each
    // tick moves on one frame; at 500 it takes ten ticks or more.
    Timer1->setInterval(50);
    connect(Timer1, &QTimer::timeout, this, Trapped([this] { Timer1_Timer(); }));

    // Load: the small preview, the sound list, the icon of the current icon value.
    ResizePreview();
    FillSoundList(lstSound, kSoundFolder);
    DrawIcon();
    Timer1->start();
}

// The bar's value is part of the file name: 7 loads "Game Data/P/grande7.png".
void frmSpellEditor::DrawIcon() {
    const QImage icon = LoadPictureFile("Game Data/P/grande" + std::to_string(HScroll2->value()) + ".png", false);
    picSpellIco->SetPicture(icon);
}

// The preview must have the size of one frame of the chosen sheet kind, the same size Timer1_Timer
// uses to find a frame in the sheet.
void frmSpellEditor::ResizePreview() {
    const int size = CheckSpell->isChecked() ? kBigSpellFrameSize : kSpellFrameSize;
    picSpell->resize(size, size);
}

// Fits the controls to the type selected in cmbType. The second bar with its two labels is hidden
// first, and only the buff and debuff cases show it again. With no type selected (-1) nothing else
// changes.
void frmSpellEditor::cmbType_Click() {
    HScroll1->hide();
    Label10->hide();
    Label9->hide();
    const int type = cmbType->currentIndex();
    switch (type) {
    case kAddHp:
    case kAddMp:
    case kLowerHp:
    case kLowerMp:
        Frame2->hide();
        SetCaption(Label4, kVitalCaption.caption);
        SetPlainToolTip(Label4, kVitalCaption.tip);
        chkArea->setEnabled(true);
        break;
    case kScripted:
    case kParalysis:
    case kShield: {
        const MainCaption c = MainCaptionOf(type);
        SetCaption(Label4, c.caption);
        SetPlainToolTip(Label4, c.tip);
        Frame2->hide();
        // Disabling the box does not untick it: its state stays and is saved with the record.
        chkArea->setEnabled(false);
        break;
    }
    case kBuff:
    case kDebuff: {
        const MainCaption c = MainCaptionOf(type);
        SetCaption(Label4, c.caption);
        SetPlainToolTip(Label4, c.tip);
        SetCaption(Label10, type == kBuff ? "Nombre de points gagner :" : "Nombre de points perdu :");
        HScroll1->show();
        Label10->show();
        Label9->show();
        Frame2->hide();
        chkArea->setEnabled(false);
        break;
    }
    case kTeleport:
        // The destination boxes are shown for this type alone, but the save writes their three
        // numbers for every type.
        Frame2->show();
        chkArea->setEnabled(false);
        break;
    default: break;
    }
}

void frmSpellEditor::CheckSpell_Click() {
    // The two kinds of sheet have different last numbers, so the bar's range follows the box
    // before the sheet is set back to 0.
    SetBarRange(scrlSpellAnim, 0, CheckSpell->isChecked() ? LastBigSpellSheet : LastSpellSheet);
    ResizePreview();
    scrlSpellAnim->setValue(0);
    // Needed although the bar's handler does the same: if the bar already stood at 0, setValue(0)
    // reports no change and the preview would not start again.
    CyclesPlayed = 0;
}

// One step of the preview: count a finished cycle, move to the next frame if its time is up, then
// draw. CyclesPlayed at the value of scrlSpellDone means finished, and the last picture then
// stays.
void frmSpellEditor::Timer1_Timer() {
    // Testing for equality works because a change of scrlSpellDone sets the count to 0, so it
    // climbs to the bar's value from below.
    if (CyclesPlayed == scrlSpellDone->value()) return;
    // Frame has passed the end of the row: with kLastFrame at 10, reaching 11 counts one cycle and
    // starts again at 0.
    if (Frame > kLastFrame) {
        ++CyclesPlayed;
        Frame = 0;
    }
    const uint32_t now = GetTickCount();
    if (now - LastFrameTick > static_cast<uint32_t>(scrlSpellTime->value())) {
        // The next wait is measured from this tick, so after a delay the preview moves on by one
        // frame and does not skip ahead to catch up.
        LastFrameTick = now;
        ++Frame;
    }
    const bool big = CheckSpell->isChecked();
    const int sheet = scrlSpellAnim->value();
    const Table<Surface>& sheets = big ? BigSpellSheets : SpellSheets;
    // A sheet number without a loaded picture draws nothing and leaves the old picture, while the
    // frames and cycles above go on counting.
    if (!sheets.Contains(sheet) || sheets[sheet].IsNull()) return;
    const int size = big ? kBigSpellFrameSize : kSpellFrameSize;
    // The frames lie side by side in the top row, so frame 3 begins at x = 3 * size.
    CopySurfaceToPicture(&sheets[sheet], picSpell, Frame * size, 0);
}

void frmSpellEditor::closeEvent(QCloseEvent* event) {
    // The close procedure destroys the window; Qt must not go on with a deleted widget.
    event->ignore();
    QMetaObject::invokeMethod(this, Trapped([] { CloseSpellEditor(); }), Qt::QueuedConnection);
}

frmSpellEditor* LoadedSpellEditorWindow() {
    return g_window.Loaded();
}

// Puts the record into the controls, making the window if needed. The number must be one that
// SpellTemplates holds. Where a bar can't show a value, the value it ends up with is what a later
// save writes.
void FillSpellEditor(int32_t number) {
    SpellTemplate& r = SpellTemplates[number];
    frmSpellEditor& w = g_window.Get();
    w.RecordNumber = number;

    // The icon bar begins at 1, so a record with icon 0 shows icon 1 and is saved with it.
    SetBarValue(w.HScroll2, r.Icon == 0 ? 1 : r.Icon);

    w.cmbClassReq->clear();
    w.cmbClassReq->addItem(ToQString("Toutes les classes"));
    // Position 0 means all classes, so class c stands at position c + 1, and that position is what
    // ClassReq holds: class 2 is stored as 3. A class absent from the table still gets an empty
    // line, to keep the later positions right.
    for (long c = 0; c <= MaxClassIndex; ++c)
        w.cmbClassReq->addItem(ToQString(ClassTemplates.Contains(c) ? TrimSpaces(ClassTemplates[c].Name) : ""));

    w.txtName->setText(ToQString(TrimSpaces(r.Name)));
    // A stored number the list has no line for selects nothing (-1), which the save takes as a
    // sign to keep the record's value.
    w.cmbClassReq->setCurrentIndex(r.ClassReq >= 0 && r.ClassReq < w.cmbClassReq->count() ? r.ClassReq : -1);
    // Set again on each fill because MaxLevel may differ from what it was when the window was
    // made; the range must come before the value, which would otherwise be held to the old limit.
    SetBarRange(w.scrlLevelReq, 0, MaxLevel);
    SetBarValue(w.scrlLevelReq, r.LevelReq);
    // Written directly because a bar that already stands at the value reports no change.
    SetCaption(w.lblLevelReq, LevelText(w.scrlLevelReq->value()));

    w.cmbType->setCurrentIndex(r.Type >= 0 && r.Type < w.cmbType->count() ? r.Type : -1);
    // Reads the selected type, so it must follow setCurrentIndex().
    w.cmbType_Click();

    SetBarValue(w.scrlVitalMod, r.VitalMod);
    SetBarValue(w.HScroll1, r.SpareValue);
    SetBarValue(w.scrlCost, r.Cost);
    SelectListEntry(w.lstSound, r.Sound);

    // The range bar begins at 1. The 0 is replaced in the local record itself, so it stays
    // replaced even if the window is cancelled.
    if (r.Range == 0) r.Range = 1;
    SetBarValue(w.scrlRange, r.Range);

    w.CheckSpell->setChecked(r.BigSpell == 1);
    // Comes before the sheet number is set: a big sheet numbered above the last small one would be
    // cut down to the old range.
    SetBarRange(w.scrlSpellAnim, 0, r.BigSpell == 1 ? LastBigSpellSheet : LastSpellSheet);
    w.ResizePreview();

    SetBarValue(w.scrlSpellAnim, r.AnimSheet);
    SetBarValue(w.scrlSpellTime, r.AnimFrameMs);
    SetBarValue(w.scrlSpellDone, r.AnimFrames);
    w.chkArea->setChecked(r.AreaEffect == 1);

    w.TXTmap->setText(ToQString(std::to_string(r.WarpMap)));
    w.TXTx->setText(ToQString(std::to_string(r.WarpX)));
    w.TXTy->setText(ToQString(std::to_string(r.WarpY)));
    SetMultiLineText(w.txtDesc, TrimSpaces(r.Desc));

    ShowEditorWindow(&w, Placement::CentreOnScreen);
}

// Copies the controls into the local record, sends it and closes the window. Each control must be
// read before CloseSpellEditor, which destroys them.
void SaveSpellEditor() {
    frmSpellEditor* w = g_window.Loaded();
    if (!w) return;
    const int32_t n = w->RecordNumber;
    // A record the table no longer holds (the limits changed meanwhile) is not sent.
    if (!SpellTemplates.Contains(n)) return RefuseMissingRecord(n);
    SpellTemplate& r = SpellTemplates[n];
    r.Name = FitText(TrimSpaces(Text(w->txtName)), 20);
    // A list position the list could not show stays as the record had it.
    if (w->cmbClassReq->currentIndex() >= 0) r.ClassReq = w->cmbClassReq->currentIndex();
    r.LevelReq = w->scrlLevelReq->value();
    if (w->cmbType->currentIndex() >= 0) r.Type = w->cmbType->currentIndex();
    r.VitalMod = w->scrlVitalMod->value();
    r.SpareValue = w->HScroll1->value();
    r.Cost = w->scrlCost->value();
    // Without a selected line the record keeps the sound it had.
    if (const QListWidgetItem* item = w->lstSound->currentItem()) r.Sound = FromQString(item->text());
    // The cast loses nothing, as the bar runs from 1 to kRangeMax, 30.
    r.Range = static_cast<uint8_t>(w->scrlRange->value());
    r.Icon = w->HScroll2->value();
    r.BigSpell = w->CheckSpell->isChecked() ? 1 : 0;
    r.AnimSheet = w->scrlSpellAnim->value();
    r.AnimFrameMs = w->scrlSpellTime->value();
    r.AnimFrames = w->scrlSpellDone->value();
    r.AreaEffect = w->chkArea->isChecked() ? 1 : 0;
    // An empty or non-numeric box is stored as 0.
    r.WarpMap = BoxNumber(w->TXTmap);
    r.WarpX = BoxNumber(w->TXTx);
    r.WarpY = BoxNumber(w->TXTy);
    // The cut comes before the trim, so spaces left at the end by the cut go too: if the 150th
    // character is a space after a word, 149 are stored. A shorter text is taken whole.
    r.Desc = TrimSpaces(MultiLineText(w->txtDesc).substr(0, kDescWidth));

    UploadSpell(n);
    CloseSpellEditor();
}

void UnloadSpellEditor() {
    g_window.Unload();
}

} // namespace client
