/*
 * Turns a left press on the tiny counter window, or a click on its number, into OpenQuestLog. The
 * number itself is not written here; the window only builds the label and is made by its slot when
 * first asked for.
 */
#include "panels/QueteIcone.h"

#include "panels/FrmPlayer.h"
#include "panels/FrmQuetes.h"
#include "panels/item_boxes.h"
#include "platform/plain_text.h"
#include "platform/window_slot.h"

#include <QMouseEvent>

namespace client {
namespace {

WindowSlot<QueteIcone> g_window;

} // namespace

QueteIcone::QueteIcone() : PlayerWindow("QueteIcone") {
    SetGeometryTwips(0, 0, 270, 270);
    // A caption keeps its press: one click on the number opens the log once, not also through the
    // window's own press.
    auto* number = new ActionLabel(this, "");
    number->setObjectName("lblnum");
    // The label leaves a border of 2 pixels on each side, where a press lands on the window itself
    // and goes through mousePressEvent.
    number->setGeometry(2, 2, TwipsToPixels(270) - 4, TwipsToPixels(270) - 4);
    number->setAlignment(Qt::AlignCenter);
    number->onClick = [this] { lblnum_Click(); };
    // The "e" after \xE9 is written \x65 because a hex escape swallows every hex digit that
    // follows it.
    SetPlainToolTip(number, "Nombre de qu\xEAtes non termin\xE9\x65s");
    lblnum = number;
}

void QueteIcone::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) Form_MouseDown();
    PlayerWindow::mousePressEvent(event);
}

void QueteIcone::Form_MouseDown() {
    OpenQuestLog();
}
void QueteIcone::lblnum_Click() {
    OpenQuestLog();
}

QueteIcone& QuestCounterWindow() {
    return g_window.Get();
}
QueteIcone* LoadedQuestCounterWindow() {
    return g_window.Loaded();
}
void UnloadQuestCounterWindow() {
    g_window.Unload();
}

void ShowQuestCounter() {
    QueteIcone& counter = QuestCounterWindow();
    counter.SetAlpha(240);
    counter.SetSkin("Themes/D/36.yrk");
    counter.ShowOwned(&PlayerHudWindow());
}

} // namespace client
