/*
 * Shows a short read-only note centred on its owner and takes it away again after a few seconds.
 * ShowInfoNote fills the single shared window and shows it; Timer1 hides it, while the close label
 * unloads it.
 */
#include "panels/frminfo.h"

#include "platform/text_encoding.h"
#include "platform/window_slot.h"

namespace client {
namespace {
WindowSlot<frminfo> g_window;
}

frminfo::frminfo() : PlayerWindow("frminfo") {
    setWindowTitle("frminfo");
    SetGeometryTwips(0, 0, 4200, 1800);
    SetLayered(false);
    setAutoFillBackground(true);
    setPalette(QPalette(QColor(40, 32, 24)));
    info = new QPlainTextEdit(this);
    info->setObjectName("info");
    info->setReadOnly(true);
    info->setGeometry(TwipsToPixels(120), TwipsToPixels(120), TwipsToPixels(3960), TwipsToPixels(1140));
    Label1 = new ClickLabel("Fermer", this);
    Label1->setObjectName("Label1");
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setGeometry(TwipsToPixels(1500), TwipsToPixels(1380), TwipsToPixels(1200), TwipsToPixels(300));
    Label1->setCursor(Qt::PointingHandCursor);
    connect(Label1, &ClickLabel::clicked, this, &frminfo::Label1_Click);
    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(5000);
    connect(Timer1, &QTimer::timeout, this, &frminfo::Timer1_Timer);
    Timer1->start();
}

// The timer repeats from construction and ShowInfoNote does not restart it, so a note stays for
// five seconds at most.
void frminfo::Timer1_Timer() {
    if (isVisible()) hide();
}

void frminfo::Label1_Click() {
    UnloadNoteWindow();
}

frminfo& NoteWindow() {
    return g_window.Get();
}
frminfo* LoadedNoteWindow() {
    return g_window.Loaded();
}
void UnloadNoteWindow() {
    g_window.Unload();
}

void ShowInfoNote(QWidget* owner, std::string_view text) {
    InfoNoteText = std::string(text);
    frminfo& note = NoteWindow();
    note.info->setPlainText(ToQString(text));
    // An owner at x = 100 and 400 wide has its centre at 299; a note 280 wide then goes to 299 -
    // 140 = 159. Without an owner the note keeps its place.
    if (owner) {
        const QRect frame = owner->geometry();
        note.move(frame.center() - QPoint(note.width() / 2, note.height() / 2));
    }
    note.ShowOwned(owner);
}

} // namespace client
