#include "panels/frmfusionobjet.h"

#include "panels/frmQuorin.h"
#include "net/framing.h"
#include "panels/frminfo.h"
#include "panels/social_controls.h"
#include "platform/window_slot.h"
#include "widgets/form_pictures.h"

#include <QEvent>

namespace client {
namespace {
WindowSlot<frmfusionobjet> g_window;
}

frmfusionobjet::frmfusionobjet() : PlayerWindow("frmfusionobjet") {
    SetGeometryTwips(0, 0, 6000, 4500);
    setAutoFillBackground(true);
    setPalette(QPalette(QColor(60, 48, 36)));
    SetAlpha(245);
    EnableDrag();
    Label2 = MakeSpot(this, this, "Label2", 1800, 3600, 2400, 480, &frmfusionobjet::Label2_Click);
    Label4 = new QLabel(this);
    Label4->setObjectName("Label4");
    Label4->setGeometry(TwipsToPixels(2400), TwipsToPixels(1200), TwipsToPixels(1200), TwipsToPixels(1200));
    // Without tracking, a label reports moves only while a button is held, and the note would not
    // appear on a mere pass of the mouse.
    Label4->setMouseTracking(true);
    Label4->installEventFilter(this);
    Label1 = MakeSpot(this, this, "Label1", 5520, 60, 420, 360, &frmfusionobjet::Label1_Click);
    ApplyFormPictures(this);
}

// Watches Label4's moves without a label subclass. The event is always passed on to the base
// class, so the label still receives its moves unless the base stops them.
bool frmfusionobjet::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Label4 && event->type() == QEvent::MouseMove) Label4_MouseMove();
    return PlayerWindow::eventFilter(watched, event);
}

void frmfusionobjet::Label2_Click() {
    SendMessage("fusionradarsupreme");
}

void frmfusionobjet::Label4_MouseMove() {
    ShowInfoNote(this, "Bien jouer mec");
}

void frmfusionobjet::Label1_Click() {
    UnloadFusionWindow();
}

frmfusionobjet& FusionWindow() {
    return g_window.Get();
}
frmfusionobjet* LoadedFusionWindow() {
    return g_window.Loaded();
}
void UnloadFusionWindow() {
    g_window.Unload();
}

void OpenFusionWindow() {
    frmfusionobjet& fusion = FusionWindow();
    fusion.SetAlpha(245);
    fusion.ShowOwned(&MainGameWindow());
}

} // namespace client
