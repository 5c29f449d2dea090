// The emoticon editor window and its fill, save and unload.
#include "editors/frmEmoticonEditor.h"
#include "editors/editor_trap.h"

#include "core/definitions.h"
#include "core/fixed_text.h"
#include "core/limits.h"
#include "core/sheets.h"
#include "editors/editing_exchange.h"
#include "core/record_upload.h"
#include "platform/dialogs.h"
#include "platform/plain_text.h"
#include "platform/text_encoding.h"
#include "platform/window_slot.h"

#include <QCloseEvent>
#include <QFrame>

namespace client {
namespace {

WindowSlot<frmEmoticonEditor> g_window;

// Frame n is read n frame widths from the left edge of the sheet, and n runs from 1 to 12, so the
// leftmost column is not part of the preview.
constexpr int kPreviewFrames = 12;

std::string CommandText(const frmEmoticonEditor& w) {
    return FromQString(w.txtCommand->text());
}

} // namespace

frmEmoticonEditor::frmEmoticonEditor() {
    SetupEditorWindow(this, "frmEmoticonEditor",
                      "\xC9"
                      "diteur d'\xE9moticone",
                      260, 170);

    Label1 = MakeCaption(this, "Label1", "Emoticone :", 8, 10);
    SetPlainToolTip(Label1, "Num\xE9ros de l'\xE9moticon");
    scrlEmoticon = MakeBar(this, "scrlEmoticon", 0, MaxEmoticons, 8, 28, 150);
    SetPlainToolTip(scrlEmoticon, "Num\xE9ros de l'\xE9moticon");
    lblEmoticon = MakeCaption(this, "lblEmoticon", "0", 166, 28);

    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::Box);
    frame->setGeometry(200, 8, 44, 44);
    SetPlainToolTip(frame, "Apparence de l'\xE9moticon");
    picEmoticons = new PictureBox(frame);
    picEmoticons->setObjectName("picEmoticons");
    picEmoticons->setGeometry(6, 6, kEmoticonFrameSize, kEmoticonFrameSize);

    Label3 = MakeCaption(this, "Label3", "Commande :", 8, 62);
    txtCommand = new QLineEdit(this);
    txtCommand->setObjectName("txtCommand");
    txtCommand->setMaxLength(15);
    txtCommand->setGeometry(8, 80, 236, 22);
    txtCommand->setText("/");

    save = MakeSaveLabels(this, "Label32", "Label40", 8, 130, [] { SaveEmoticonEditor(); });
    cancel = MakeCancelLabels(this, "Label2", "Label39", 150, 130, [] { CloseEmoticonEditor(); });

    Timer1 = new QTimer(this);
    Timer1->setInterval(108);
    connect(Timer1, &QTimer::timeout, this, Trapped([this] { Timer1_Timer(); }));
    connect(txtCommand, &QLineEdit::textChanged, this, Trapped([this] { txtCommand_Change(); }));
    connect(scrlEmoticon, &QScrollBar::valueChanged, this, Trapped([this] { scrlEmoticon_Change(); }));
    Timer1->start();
}

void frmEmoticonEditor::Timer1_Timer() {
    // Counts 1, 2, up to 12 and then starts again at 1; 0 does not come up.
    Frame = static_cast<uint8_t>(Frame >= kPreviewFrames ? 1 : Frame + 1);
    CopySurfaceToPicture(&EmoticonSheet, picEmoticons, Frame * kEmoticonFrameSize,
                         scrlEmoticon->value() * kEmoticonFrameSize);
}

// Keeps the slash in front whatever is typed or pasted: an empty text becomes "/", "hello" becomes
// "/hello" and "/hi" is left alone. Without the early return, each text set here would call this
// handler again and gain one more slash.
void frmEmoticonEditor::txtCommand_Change() {
    const std::string text = CommandText(*this);
    if (!text.empty() && text.front() == '/') return;
    // Setting the text runs this again, and it then begins with "/".
    if (TrimSpaces(text).empty()) {
        txtCommand->setText("/");
    } else {
        txtCommand->setText(ToQString("/" + text));
        txtCommand->setCursorPosition(static_cast<int>(txtCommand->text().size()));
    }
}

// Writes the number alone. The picture needs no call, because Timer1_Timer reads the bar at each
// tick and so shows the new row within about 108 ms.
void frmEmoticonEditor::scrlEmoticon_Change() {
    lblEmoticon->setText(QString::number(scrlEmoticon->value()));
    lblEmoticon->adjustSize();
}

void frmEmoticonEditor::closeEvent(QCloseEvent* event) {
    // The window is destroyed by the close procedure; Qt must not go on with a deleted widget.
    event->ignore();
    // The queued call runs after the close event has returned, and Qt drops it if the window is
    // gone by then.
    QMetaObject::invokeMethod(this, Trapped([] { CloseEmoticonEditor(); }), Qt::QueuedConnection);
}

frmEmoticonEditor* LoadedEmoticonEditorWindow() {
    return g_window.Loaded();
}

void FillEmoticonEditor(int32_t number) {
    const EmoticonEntry& e = Emoticons[number];
    frmEmoticonEditor& w = g_window.Get();
    w.RecordNumber = number;
    SetBarRange(w.scrlEmoticon, 0, MaxEmoticons);
    SetBarValue(w.scrlEmoticon, e.Pic);
    // Called by hand because the bar sends no signal when the new value equals the old one.
    w.scrlEmoticon_Change();
    // An entry without a command gives an empty text, which txtCommand_Change turns into "/".
    w.txtCommand->setText(ToQString(TrimSpaces(e.Command)));
    ShowEditorWindow(&w, Placement::CentreOnOwner);
}

void SaveEmoticonEditor() {
    frmEmoticonEditor* w = g_window.Loaded();
    if (!w) return;
    const int32_t edited = w->RecordNumber;
    // The number dates from the filling of the window; the table may have changed since, so it is
    // looked up before the entry is touched.
    if (!Emoticons.Contains(edited)) return RefuseMissingRecord(edited);
    const std::string command = TrimSpaces(CommandText(*w));
    // Several emoticons may go without a command, so "/" alone is not compared with the others.
    if (command != "/") {
        for (int32_t i = 0; i <= MaxEmoticons; ++i) {
            // The entry's own command is skipped, or saving it unchanged would be refused. Spaces
            // at the ends do not count in the comparison, but upper and lower case do.
            if (i != edited && Emoticons.Contains(i) && TrimSpaces(Emoticons[i].Command) == command) {
                MsgBox("Cette commande est d\xE9j\xE0 utilis\xE9"
                       "e!",
                       MsgButtons::Ok);
                return;
            }
        }
    }
    EmoticonEntry& e = Emoticons[edited];
    e.Pic = w->scrlEmoticon->value();
    // The lone slash is stored as an empty command, the reverse of what happens when the window is
    // filled.
    e.Command = command == "/" ? std::string() : CommandText(*w);
    UploadEmoticon(edited);
    CloseEmoticonEditor();
}

void UnloadEmoticonEditor() {
    g_window.Unload();
}

} // namespace client
