#include "editors/frmMapReport.h"
#include "editors/editor_trap.h"

#include "widgets/window_links.h"
#include "platform/numbers.h"
#include "core/play_state.h"
#include "core/player_table.h"
#include "net/framing.h"
#include "core/map_upload.h"
#include "core/text_windows.h"
#include "platform/dialogs.h"
#include "widgets/player_window.h"
#include "platform/text_encoding.h"
#include "platform/window_slot.h"

namespace client {
namespace {

WindowSlot<frmMapReport> g_window;

constexpr const char* kStandOnTheMap = "Tu dois te trouver sur la map que tu souhaites copi\xE9"
                                      "e.";

bool Ask(std::string_view question) {
    return MsgBox(question, MsgButtons::YesNo, MsgIcon::Question, "Demande") == MsgResult::Yes;
}

} // namespace

frmMapReport::frmMapReport() {
    setObjectName("frmMapReport");
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Liste des Cartes"));
    const int width = TwipsToPixels(5175), height = TwipsToPixels(4440);
    setFixedSize(width, height);

    lstIndex = new QListWidget(this);
    lstIndex->setObjectName("lstIndex");
    lstIndex->setGeometry(6, 6, width - 12, height - 44);
    auto button = [this, height](const char* name, const char* caption, int x, int w) {
        auto* b = new QPushButton(ToQString(caption), this);
        b->setObjectName(name);
        b->setAutoDefault(false);
        b->setGeometry(x, height - 32, w, 26);
        return b;
    };
    const int third = (width - 24) / 3;
    cmdWarp = button("cmdWarp", "S'y rendre !", 6, third);
    cmdCopy = button("cmdCopy", "Copier", 12 + third, third);
    cmdPaste = button("cmdPaste", "Coller", 18 + 2 * third, third);

    connect(cmdWarp, &QPushButton::clicked, this, Trapped([this] { Warp_Click(); }));
    connect(lstIndex, &QListWidget::itemDoubleClicked, this, Trapped([this] { Warp_Click(); }));
    connect(cmdCopy, &QPushButton::clicked, this, Trapped([this] { Copy_Click(); }));
    connect(cmdPaste, &QPushButton::clicked, this, Trapped([this] { Paste_Click(); }));
}

int32_t frmMapReport::SelectedMap() const {
    const QListWidgetItem* item = lstIndex->currentItem();
    return item && item->isSelected() ? lstIndex->row(item) + 1 : 0;
}

void frmMapReport::Warp_Click() {
    SendMessage("WARPTO", {SelectedMap()});
}

void frmMapReport::Copy_Click() {
    const int32_t map = SelectedMap();
    if (map != 0 && map == PlayerMapOf(LocalSlot)) {
        CopiedMap = map;
        ShowInfoBubble("Map N\xB0" + IntText(map) +
                       " Copi\xE9"
                       "e !");
        return;
    }
    ShowInfoBubble(kStandOnTheMap);
    if (Ask("Veux-tu y \xEAtre t\xE9l\xE9port\xE9?")) SendMessage("WARPTO", {map});
}

// The upload sends the map the administrator stands on: it is the copied map only while they
// stand on it, so a paste from anywhere else would overwrite the target with another map.
static bool StandsOnCopiedMap() {
    if (PlayerMapOf(LocalSlot) == CopiedMap) return true;
    ShowInfoBubble(kStandOnTheMap);
    return false;
}

void frmMapReport::Paste_Click() {
    if (CopiedMap == 0) return;
    // Without a chosen row there is no map to overwrite.
    const int32_t target = SelectedMap();
    if (target == 0) return;
    if (!StandsOnCopiedMap()) return;
    if (!Ask("Veux-tu vraiment \xE9"
             "craser cette MAP?"))
        return;
    // The box ran a nested loop: a warp or a new list may have come meanwhile.
    if (CopiedMap == 0 || !StandsOnCopiedMap()) return;
    // The upload closes this list first; nothing of the window is used after it.
    UploadMapAs(target);
}

frmMapReport* LoadedMapReportWindow() {
    return g_window.Loaded();
}

void UnloadMapReportWindow() {
    UnloadMapReport = nullptr;
    g_window.Unload();
}

void PlaceMapReport() {
    frmMapReport* report = LoadedMapReportWindow();
    if (!report) return;
    const QRect main = WindowLinks().MainWindow().frameGeometry();
    report->move(main.x() - report->frameGeometry().width(),
                 main.y() + main.height() - report->frameGeometry().height());
    FitOnScreen(report);
}

void ShowMapReport() {
    // The map editor asks for the list as it opens: the first answer makes the list, which then
    // takes the place the editor gives it.
    const bool made = LoadedMapReportWindow() == nullptr;
    frmMapReport& w = g_window.Get();
    QWidget* owner = &WindowLinks().MainWindow();
    if (w.parentWidget() != owner) w.setParent(owner, w.windowFlags());
    w.lstIndex->clear();
    for (const std::string& line : MapReportLines)
        w.lstIndex->addItem(ToQString(line));
    // The map upload closes the list. It may do so from the list's own paste button, and it yields
    // while it sends, so the window is emptied and hidden rather than destroyed under that button.
    UnloadMapReport = [] {
        if (frmMapReport* report = LoadedMapReportWindow()) {
            report->lstIndex->clear();
            report->hide();
        }
    };
    w.show();
    if (made && MapEditing) PlaceMapReport();
}

} // namespace client
