#include "panels/panel_links.h"

#include "panels/frmQuorin.h"
#include "core/player_table.h"
#include "widgets/player_window.h"
#include "platform/text_encoding.h"

namespace client {

void HideWindowNamed(std::string_view name) {
    if (QWidget* w = LoadedWindow(name)) w->hide();
}

bool WindowNamedVisible(std::string_view name) {
    QWidget* w = LoadedWindow(name);
    return w && w->isVisible();
}

void HideMainWindowControl(std::string_view name) {
    if (frmQuorin* main = LoadedMainGameWindow())
        if (auto* control = main->findChild<QWidget*>(ToQString(name))) control->hide();
}

} // namespace client
