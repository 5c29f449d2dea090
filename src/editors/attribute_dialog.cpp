/*
 * Gives the attribute dialogs their common frame and routes an attribute code to its dialog. The
 * constructor lays out title, field frame and action labels, and the labels call the virtual Save
 * and Cancel. Derived dialogs add their fields with Bar and Caption. Both opening functions pick a
 * dialog by code and end in ShowAttributeDialog; the one that takes a cell calls FillFromCell
 * before showing.
 */
#include "editors/attribute_dialog.h"

#include "editors/symbol_pictures.h"
#include "editors/editor_trap.h"

#include "widgets/window_links.h"
#include "editors/frmBClass.h"
#include "editors/frmBDir.h"
#include "editors/frmBguilde.h"
#include "editors/frmBniv.h"
#include "editors/frmClassChange.h"
#include "editors/frmKeyOpen.h"
#include "editors/frmMapItem.h"
#include "editors/frmMapKey.h"
#include "editors/frmMapWarp.h"
#include "editors/frmScript.h"
#include "editors/frmShop.h"
#include "editors/frmSign.h"
#include "editors/frmSound.h"
#include "editors/frmportecode.h"
#include "platform/text_encoding.h"
#include "widgets/click_label.h"

#include <QFont>
#include <QScreen>

namespace client {
namespace {

constexpr int kDialogWidth = 320;

ClickLabel* Action(QWidget* parent, const char* name, QString text, QRect at, const QFont& font) {
    auto* label = new ClickLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    label->setGeometry(at);
    label->setCursor(Qt::PointingHandCursor);
    return label;
}

void Colour(QWidget* w, QColor c) {
    w->setAutoFillBackground(true);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, c);
    pal.setColor(QPalette::WindowText, Qt::white);
    w->setPalette(pal);
}

} // namespace

AttributeDialog::AttributeDialog(const char* objectName, std::string_view caption, std::string_view title,
                                 int height, bool borderless) {
    // Everything below the frame follows from its height: with height 100 the action labels sit at
    // y = 146 and the dialog is 174 pixels high. The width is fixed.
    setObjectName(objectName);
    Qt::WindowFlags flags = Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (borderless) flags = Qt::Tool | Qt::FramelessWindowHint;
    setWindowFlags(flags);
    setWindowTitle(ToQString(caption));
    // The literal in the note has blue in its high byte and red in its low one, the reverse of
    // QColor's arguments: 0x404000 is red 0x00, green 0x40, blue 0x40.
    Colour(this, QColor(0x00, 0x40, 0x40)); // &H00404000&

    lblTitle = new QLabel(ToQString(title), this);
    lblTitle->setObjectName("lblTitle");
    lblTitle->setTextFormat(Qt::PlainText);
    QFont titleFont("Verdana");
    titleFont.setPointSizeF(15.75);
    titleFont.setBold(true);
    lblTitle->setFont(titleFont);
    lblTitle->setGeometry(8, 4, kDialogWidth - 16, 30);

    fraFields = new QFrame(this);
    fraFields->setObjectName("fraFields");
    Colour(fraFields, QColor(0x00, 0x80, 0x80)); // &H00808000&
    fraFields->setGeometry(8, 38, kDialogWidth - 16, height);

    // 38 is the top of the frame and 8 the gap under it.
    const int y = 38 + height + 8;
    QFont plain;
    // The check mark and the cross are drawn, not taken from a symbol font.
    lblSaveIcon = Action(this, "lblSaveIcon", {}, QRect(8, y, 20, 20), plain);
    ShowSymbol(lblSaveIcon, Symbol::CheckMark);
    lblSave = Action(this, "lblSave", "Sauvegarder", QRect(30, y, 120, 20), plain);
    lblCancelIcon = Action(this, "lblCancelIcon", {}, QRect(kDialogWidth - 110, y, 20, 20), plain);
    ShowSymbol(lblCancelIcon, Symbol::Cross);
    lblCancel = Action(this, "lblCancel", "Annuler", QRect(kDialogWidth - 88, y, 80, 20), plain);
    // Both may unload the dialog: nothing of it is used after them.
    for (ClickLabel* l : {lblSave, lblSaveIcon})
        connect(l, &ClickLabel::clicked, this, Trapped([this] { Save(); }));
    for (ClickLabel* l : {lblCancel, lblCancelIcon})
        connect(l, &ClickLabel::clicked, this, Trapped([this] { Cancel(); }));
    setFixedSize(kDialogWidth, y + 28);
}

// Makes the bar and its number label as a pair and returns the label through valueLabel, which
// must not be null. A max below min gives a bar fixed at min, so an empty range still works.
QScrollBar* AttributeDialog::Bar(const char* name, int min, int max, int y, QLabel** valueLabel) {
    auto* bar = new QScrollBar(Qt::Horizontal, fraFields);
    bar->setObjectName(name);
    bar->setRange(min, std::max(min, max));
    bar->setGeometry(8, y, 220, 18);
    auto* label = new QLabel(fraFields);
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(236, y, 60, 18);
    // valueChanged fires only when the value changes, so the starting number has to be written by
    // hand; after setRange it lies within the range, which is min whenever min is above 0.
    label->setNum(bar->value());
    connect(bar, &QScrollBar::valueChanged, label, Trapped([label](int v) { label->setNum(v); }));
    *valueLabel = label;
    return bar;
}

// The label is 18 pixels high unless its text has to wrap. In the 304-pixel frame, a caption at x
// = 8 with width 200 has room for 292: a text of 250 is given 250, and one of 400 is wrapped at
// 292.
QLabel* AttributeDialog::Caption(std::string_view text, int x, int y, int width) {
    auto* label = new QLabel(ToQString(text), fraFields);
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(x, y, width, 18);
    // A note longer than its place takes the width of the frame; longer still, it wraps onto the
    // lines below it, up to the bottom of the frame.
    const int room = std::max(width, fraFields->width() - x - 4);
    if (label->sizeHint().width() > width) label->resize(std::min(room, label->sizeHint().width()), 18);
    if (label->sizeHint().width() > room) {
        label->setWordWrap(true);
        // The height stays between one line of 18 pixels and what is left of the frame below y, so
        // a very long note is cut off at the bottom rather than growing the frame.
        label->resize(room, std::max(18, std::min(label->heightForWidth(room), fraFields->height() - y)));
    }
    return label;
}

void ShowAttributeDialog(AttributeDialog& dialog) {
    QWidget* main = &WindowLinks().MainWindow();
    // The window flags are passed along because setParent without them would turn the dialog into
    // a plain child widget inside the main window. Reparenting also hides a widget, so it is done
    // only when the owner differs, and show comes last.
    if (dialog.parentWidget() != main) dialog.setParent(main, dialog.windowFlags());
    // The class-change dialog is centred on the screen, the others on their owner.
    QRect owner = main->frameGeometry();
    // The choice hangs on the object name given to the constructor, so renaming that dialog
    // changes where it opens. Without a screen it is centred on the owner like the others.
    if (dialog.objectName() == "frmClassChange" && main->screen()) owner = main->screen()->geometry();
    dialog.move(owner.center() - QPoint(dialog.width() / 2, dialog.height() / 2));
    dialog.show();
}

// Nothing is filled here apart from the item number; a dialog has to bring its own starting
// values. Codes 2 and 13 share one dialog.
void OpenAttributeDialogOf(uint8_t code) {
    switch (code) {
    case 2:
    case 13: {
        frmMapWarp& d = MapWarpDialog();
        // Passed for both codes, so the question is set explicitly each time: on for 13, off for
        // 2.
        d.ShowQuestion(code == 13);
        ShowAttributeDialog(d);
        break;
    }
    case 3: {
        frmMapItem& d = MapItemDialog();
        d.scrlItem->setValue(1); // always opens on item 1
        ShowAttributeDialog(d);
        break;
    }
    case 5:
        ShowAttributeDialog(KeyDoorDialog());
        break;
    case 6:
        ShowAttributeDialog(DoorSwitchDialog());
        break;
    case 9:
        ShowAttributeDialog(ShopCellDialog());
        break;
    case 10:
        ShowAttributeDialog(ClassBlockDialog());
        break;
    case 12:
        ShowAttributeDialog(SoundCellDialog());
        break;
    case 14:
        ShowAttributeDialog(SignDialog());
        break;
    case 18:
        ShowAttributeDialog(ClassChangeDialog());
        break;
    case 19:
        ShowAttributeDialog(ScriptDialog());
        break;
    case 23:
        ShowAttributeDialog(CodeDoorDialog());
        break;
    case 25:
        ShowAttributeDialog(LevelBlockDialog());
        break;
    case 27:
        ShowAttributeDialog(QuestBlockDialog());
        break;
    case 29:
        ShowAttributeDialog(DirectionBlockDialog());
        break;
    default:
        break; // codes without a dialog
    }
}

// Codes 5, 6, 10, 12, 23 and 29 have a dialog in OpenAttributeDialogOf but end in the default
// here, before any dialog is fetched or shown.
void OpenAttributeDialogWithCell(uint8_t code, const MapCell& cell) {
    AttributeDialog* d = nullptr;
    switch (code) {
    case 2:
    case 13: {
        frmMapWarp& w = MapWarpDialog();
        w.ShowQuestion(code == 13);
        d = &w;
        break;
    }
    case 3:
        d = &MapItemDialog();
        break;
    case 9:
        d = &ShopCellDialog();
        break;
    case 18:
        d = &ClassChangeDialog();
        break;
    case 25:
        d = &LevelBlockDialog();
        break;
    case 27:
        d = &QuestBlockDialog();
        break;
    case 14:
        d = &SignDialog();
        break;
    case 19:
        d = &ScriptDialog();
        break;
    default:
        return;
    }
    // Filled before it is shown, so the dialog appears with the cell's values already in its
    // fields.
    d->FillFromCell(cell);
    ShowAttributeDialog(*d);
}

// Each dialog has its own unload function, so a dialog added to the switches above needs a line
// here as well, or it would outlive the editor.
void UnloadAttributeDialogs() {
    UnloadMapWarpDialog();
    UnloadMapItemDialog();
    UnloadSignDialog();
    UnloadScriptDialog();
    UnloadClassBlockDialog();
    UnloadDirectionBlockDialog();
    UnloadKeyDoorDialog();
    UnloadDoorSwitchDialog();
    UnloadShopCellDialog();
    UnloadSoundCellDialog();
    UnloadClassChangeDialog();
    UnloadCodeDoorDialog();
    UnloadLevelBlockDialog();
    UnloadQuestBlockDialog();
}

// When there is no NUL, find returns npos and substr takes the whole text; "abc", NUL, "xy" gives
// "abc", and a leading NUL gives an empty string.
std::string TextBeforeNull(std::string_view text) {
    return std::string(text.substr(0, text.find('\0')));
}

} // namespace client

#include "core/graphics_counts.h"
#include "core/sheets.h"
#include "platform/surface_view.h"

namespace client {
// Contains is tested first so that the table is never indexed with a number outside it. The else
// branch wipes the box, otherwise the face shown before would stay for a number that has none.
void ShowFacePreview(PictureBox* box, int n) {
    if (FaceSurfaces.Contains(n) && !FaceSurfaces[n].IsNull())
        CopySurfaceToPicture(&FaceSurfaces[n], box, 0, 0);
    else
        box->ClearPicture();
}
} // namespace client
