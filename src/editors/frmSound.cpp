/*
 * Lists the sound files of a folder for several editor windows, and runs the dialog that chooses
 * the sound of a map cell. A target number picks the list to fill: 1 is this dialog's own, 3 to 5
 * are looked up by window name, and a window that isn't loaded is passed over. The dialog takes
 * its first choice from PendingAttribute.SoundFile, and saving writes the selected line back
 * there.
 */
#include "editors/frmSound.h"
#include "editors/editor_trap.h"

#include "core/sound.h"
#include "editors/editor_widgets.h"
#include "editors/map_editing.h"
#include "platform/events.h"
#include "platform/paths.h"
#include "widgets/player_window.h"
#include "platform/text_encoding.h"
#include "platform/window_slot.h"


namespace client {
namespace {
WindowSlot<frmSound> g_window;

QListWidget* SoundListOf(int target) {
    if (target == 1) return SoundCellDialog().lstSound;
    const char* window = target == 3   ? "frmEditArrows"
                         : target == 4 ? "frmItemEditor"
                         : target == 5 ? "frmSpellEditor"
                                       : nullptr;
    if (!window) return nullptr;
    QWidget* w = LoadedWindow(window);
    return w ? w->findChild<QListWidget*>("lstSound") : nullptr;
}
} // namespace

// The sound-cell dialog lists what the editors list: one listing of the sound folder for all.
std::vector<std::string> SoundFileNames(std::string_view folder) {
    std::vector<std::string> names = ListSoundFiles(folder);
    // The listing called above puts "Aucun" first, so it has at least one entry to erase.
    names.erase(names.begin()); // "Aucun"
    return names;
}

void ListSoundFiles(std::string_view folder, int target) {
    std::string path(folder);
    if (path.empty() || (path.back() != '\\' && path.back() != '/')) path += '/';
    QListWidget* list = SoundListOf(target);
    if (!list) return;
    list->clear();
    list->addItem(ToQString("Aucun"));
    for (const std::string& name : SoundFileNames(path))
        list->addItem(ToQString(name));
}

frmSound::frmSound() : AttributeDialog("frmSound", "Attribut de Son", ".Jouer un Son.", 160) {
    unload = UnloadSoundCellDialog;
    lstSound = new QListWidget(fraFields);
    lstSound->setObjectName("lstSound");
    lstSound->setGeometry(8, 8, 288, 144);
    connect(lstSound, &QListWidget::currentTextChanged, this, Trapped([](const QString& text) {
        // The text is empty when the list loses its current line, as on a clear.
        if (!text.isEmpty()) PlaySfx(FromQString(text));
    }));
}

// Filled once the dialog exists (the list fill finds it through its slot).
void FillSoundDialog(frmSound& d) {
    ListSoundFiles("SFX\\", 1);
    // Selecting the stored name fires currentTextChanged, so the sound is also played as the
    // dialog opens.
    const QString wanted = ToQString(PendingAttribute.SoundFile);
    for (int i = 0; i < d.lstSound->count(); ++i)
        if (d.lstSound->item(i)->text() == wanted) d.lstSound->setCurrentRow(i);
}

void frmSound::Save() {
    QListWidgetItem* item = lstSound->currentItem();
    // The line's text is stored as it stands, so choosing "Aucun" stores "Aucun"; no selection
    // stores an empty name.
    PendingAttribute.SoundFile = item ? FromQString(item->text()) : std::string();
    Close();
}
// The dialog closes by saving only.
void frmSound::Cancel() {}
// The cell is not read: FillSoundDialog selects from PendingAttribute.
void frmSound::FillFromCell(const MapCell&) {}

frmSound& SoundCellDialog() {
    // The fill comes back here through SoundListOf(1), so it must run only for a new window that
    // the slot already holds; otherwise it would call itself without end.
    return g_window.Get([](frmSound& d) { FillSoundDialog(d); });
}
frmSound* LoadedSoundCellDialog() {
    return g_window.Loaded();
}
void UnloadSoundCellDialog() {
    g_window.Unload();
}

} // namespace client
