// The projectile editor window and its fill, save and unload.
#include "editors/frmEditArrows.h"
#include "editors/editor_trap.h"

#include "core/definitions.h"
#include "platform/numbers.h"
#include "core/sheets.h"
#include "core/sound.h"
#include "editors/editing_exchange.h"
#include "core/admin_senders.h"
#include "core/record_upload.h"
#include "platform/plain_text.h"
#include "platform/text_encoding.h"
#include "platform/window_slot.h"

#include <QCloseEvent>
#include <QFrame>

namespace client {
namespace {

// Builds the window for one projectile record, fills it from ArrowTemplates and copies it back on
// save. The free functions share g_window: the fill creates or reuses the window, while the save
// does nothing unless one is loaded. RecordNumber, set by the fill, ties the window to its record.
// Moving a control refreshes only captions and the preview, so apart from the zeros the fill
// replaces, the record stays as it was until SaveArrowEditor.
WindowSlot<frmEditArrows> g_window;

constexpr int kMaxArrowPicture = 100;
constexpr int kMaxArrowRange = 30;
constexpr int kMaxArrowCost = 10000;
// The preview shows the frame of the fourth column of the picture's row.
constexpr int kPreviewColumnX = 96;

} // namespace

frmEditArrows::frmEditArrows() {
    // Literals are split after escapes such as \xC9 because a hexadecimal escape takes in
    // following hex digits: joined, the "d" of "diteur" would become part of the number.
    SetupEditorWindow(this, "frmEditArrows",
                      "\xC9"
                      "diteur de fl\xEA"
                      "che",
                      330, 390);

    Label1 = MakeCaption(this, "Label1", "Nom:", 8, 10);
    txtName = new QLineEdit(this);
    txtName->setObjectName("txtName");
    txtName->setGeometry(60, 8, 260, 22);

    lblArrow = MakeCaption(this, "lblArrow",
                           "Image de la fl\xE8"
                           "che :",
                           8, 40);
    scrlArrow = MakeBar(this, "scrlArrow", 1, kMaxArrowPicture, 8, 58, 220);
    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::Box);
    frame->setGeometry(260, 40, 44, 44);
    SetPlainToolTip(frame, "Apparence de la fl\xE8"
                           "che");
    picArrows = new PictureBox(frame);
    picArrows->setObjectName("picArrows");
    picArrows->setGeometry(6, 6, kProjectileFrameSize, kProjectileFrameSize);
    CheckArrows = new QCheckBox(ToQString("Grande Fl\xE8"
                                          "che"),
                                this);
    CheckArrows->setObjectName("CheckArrows");
    CheckArrows->move(8, 84);

    lblRange = MakeCaption(this, "lblRange",
                           "Port\xE9"
                           "e (nombre de cases) :",
                           8, 112);
    scrlRange = MakeBar(this, "scrlRange", 1, kMaxArrowRange, 8, 130, 220);

    Label37 = MakeCaption(this, "Label37", "Consomation points de Magie :", 8, 158);
    ScrollCONSOKI = MakeBar(this, "ScrollCONSOKI", 0, kMaxArrowCost, 8, 176, 220);
    Label38 = MakeCaption(this, "Label38", "0", 236, 176);

    Label3 = MakeCaption(this, "Label3", "SON SFX :", 8, 204);
    lstSound = new QListWidget(this);
    lstSound->setObjectName("lstSound");
    lstSound->setGeometry(8, 222, 312, 120);
    FillSoundList(lstSound, "SFX");

    save = MakeSaveLabels(this, "Label32", "Label40", 8, 356, [] { SaveArrowEditor(); });
    cancel = MakeCancelLabels(this, "Label2", "Label39", 200, 356, [] { CloseArrowEditor(); });

    // Qt sends valueChanged only when the value really changes, so the label keeps its first text
    // until the bar moves.
    connect(scrlArrow, &QScrollBar::valueChanged, this, Trapped([this](int value) {
        SetLabelText(lblArrow, "Fl\xEA"
                               "che : " +
                                   std::to_string(value));
        lblArrow->adjustSize();
        DrawPreview();
    }));
    connect(scrlRange, &QScrollBar::valueChanged, this, Trapped([this](int value) {
        SetLabelText(lblRange, "Port\xE9"
                               "e : " +
                                   std::to_string(value));
        lblRange->adjustSize();
    }));
    connect(ScrollCONSOKI, &QScrollBar::valueChanged, this, Trapped([this](int value) {
        Label38->setText(QString::number(value));
        Label38->adjustSize();
    }));
    connect(CheckArrows, &QCheckBox::clicked, this, Trapped([this] { DrawPreview(); }));
    // itemClicked comes from the mouse alone, so the selection made by the fill plays nothing.
    connect(lstSound, &QListWidget::itemClicked, this, Trapped([](QListWidgetItem* item) {
        if (item && item->text() != "Aucun") PlaySfx(FromQString(item->text()));
    }));
}

// The bar value is used directly as the row: picture 5 is copied from x 96, y 160 with 32-pixel
// frames. As the bar starts at 1, row 0 of the sheet is not offered.
void frmEditArrows::DrawPreview() {
    const Surface& sheet = CheckArrows->isChecked() ? BeamSheet : ProjectileSheet;
    CopySurfaceToPicture(&sheet, picArrows, kPreviewColumnX, scrlArrow->value() * kProjectileFrameSize);
}

void frmEditArrows::closeEvent(QCloseEvent* event) {
    // The window is destroyed by the close procedure; Qt must not go on with a deleted widget.
    event->ignore();
    // Queued, so the close runs from the event loop once this handler has returned.
    QMetaObject::invokeMethod(this, Trapped([] { CloseArrowEditor(); }), Qt::QueuedConnection);
}

frmEditArrows* LoadedArrowEditorWindow() {
    return g_window.Loaded();
}

void FillArrowEditor(int32_t number) {
    ArrowTemplate& a = ArrowTemplates[number];
    frmEditArrows& w = g_window.Get();
    w.RecordNumber = number;
    SetBarRange(w.scrlArrow, 1, kMaxArrowPicture);
    if (a.Pic == 0) a.Pic = 1;
    SetBarValue(w.scrlArrow, a.Pic);
    w.txtName->setText(ToQString(a.Name));
    SelectListEntry(w.lstSound, a.Sound);
    SetBarValue(w.ScrollCONSOKI, a.Cost);
    if (a.Range == 0) a.Range = 1;
    SetBarValue(w.scrlRange, a.Range);
    w.CheckArrows->setChecked(a.Big != 0);
    // setChecked sends no clicked signal, and a bar already at the stored picture sends no
    // valueChanged, so the preview has to be drawn here.
    w.DrawPreview();
    ShowEditorWindow(&w, Placement::CentreOnScreen);
}

void SaveArrowEditor() {
    frmEditArrows* w = g_window.Loaded();
    if (!w) return;
    const int32_t n = w->RecordNumber;
    // Tested before any write: a window without an existing record number changes nothing.
    if (!ArrowTemplates.Contains(n)) return RefuseMissingRecord(n);
    ArrowTemplate& a = ArrowTemplates[n];
    a.Pic = w->scrlArrow->value();
    // The bar ends at 30, so the cast loses nothing; a maximum above 255 would wrap.
    a.Range = static_cast<uint8_t>(w->scrlRange->value());
    a.Name = FromQString(w->txtName->text());
    a.Cost = w->ScrollCONSOKI->value();
    // With no entry selected (a stored sound the folder no longer holds) the sound stays as it was.
    if (QListWidgetItem* item = w->lstSound->currentItem()) a.Sound = FromQString(item->text());
    a.Big = w->CheckArrows->isChecked() ? 1 : 0;
    // The upload gets only the number, so the record must be complete by now. The window goes
    // last, and w must not be used after that.
    UploadArrow(n);
    RequestArrowEditor();
    CloseArrowEditor();
}

void UnloadArrowEditor() {
    g_window.Unload();
}

} // namespace client
