/*
 * Lists the records of one kind and turns clicks on a line into requests to edit, copy, paste or
 * delete that record. FillIndexList opens the window and writes the lines; from then on a line's
 * position plus one is the number sent or changed. The handlers read the selected line into
 * EditIndex and find the kind from the editing flags. Copy and paste share EditorCopySource, where
 * 0 means that nothing is copied. Paste and delete ask first, and look the record up again after
 * the answer.
 */
#include "editors/frmIndex.h"
#include "editors/editor_trap.h"

#include "core/definitions.h"
#include "core/fixed_text.h"
#include "widgets/window_links.h"
#include "platform/numbers.h"
#include "net/framing.h"
#include "core/login_messages.h"
#include "core/record_upload.h"
#include "core/text_windows.h"
#include "platform/dialogs.h"
#include "platform/paths.h"
#include "platform/text_encoding.h"
#include "platform/window_slot.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

#include <cmath>
#include <initializer_list>
#include <optional>

namespace client {
namespace {

WindowSlot<frmIndex> g_window;

using Kind = EditorKind;

// The order given decides when more than one editing flag is set. With no flag set there is no
// kind, and the callers then do nothing.
std::optional<Kind> FirstKindSet(std::initializer_list<Kind> order) {
    for (Kind k : order)
        if (EditingFlag(k)) return k;
    return std::nullopt;
}

bool Ask(std::string_view question) {
    return MsgBox(question, MsgButtons::YesNo, MsgIcon::Question, "Demande") == MsgResult::Yes;
}

const char* EditRequestName(Kind kind) {
    switch (kind) {
    case Kind::Items: return "EDITITEM";
    case Kind::Npcs: return "EDITNPC";
    case Kind::Shops: return "EDITSHOP";
    case Kind::Spells: return "EDITSPELL";
    case Kind::Emoticons: return "EDITEMOTICON";
    case Kind::Arrows: return "EDITARROW";
    case Kind::Quests: break;
    }
    return "EDITQUETES";
}

const char* DeleteQuestion(Kind kind) {
    switch (kind) {
    case Kind::Items: return "Veux-tu vraiment supprimer l'item : ";
    case Kind::Npcs: return "Veux-tu vraiment supprimer le PNJ : ";
    case Kind::Shops: return "Veux-tu vraiment supprimer la Magasin : ";
    case Kind::Spells: return "Veux-tu vraiment supprimer la comp\xE9tence : ";
    // The text is split after \xE8 because the c that follows is a hex digit too and would be read
    // as part of the escape.
    case Kind::Arrows: return "Veux-tu vraiment supprimer la fl\xE8" "che : ";
    case Kind::Emoticons: return "";
    case Kind::Quests: break;
    }
    return "Veux-tu vraiment supprimer la qu\xEAte : ";
}

constexpr const char* kNoEmoticonCopy = "Le copier-coller ne fonctionne pas pour les Emoticones";

void CentreOnScreen(QWidget* w) {
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        w->move(area.center() - QPoint(w->width() / 2, w->height() / 2));
    }
}

} // namespace

// Quest 12 gives quetes/quete12.ztq and spell 4 gives spells/spells4.ztg. Emoticons and arrows
// give an empty path, which Command1_Click takes as no file to remove.
std::string RecordFilePath(Kind kind, int32_t number) {
    const char* folder = nullptr;
    const char* stem = nullptr;
    const char* extension = nullptr;
    switch (kind) {
    case Kind::Quests: folder = "quetes", stem = "quete", extension = ".ztq"; break;
    case Kind::Items: folder = "items", stem = "item", extension = ".zto"; break;
    case Kind::Npcs: folder = "pnjs", stem = "npc", extension = ".ztp"; break;
    case Kind::Shops: folder = "shops", stem = "shop", extension = ".ztm"; break;
    case Kind::Spells: folder = "spells", stem = "spells", extension = ".ztg"; break;
    case Kind::Emoticons:
    case Kind::Arrows: return {};
    }
    // The name is made of the number alone, so it names one file of that folder and nothing else.
    const std::string name = stem + IntText(number) + extension;
    if (!IsBareFileName(name)) return {};
    return std::string(folder) + "/" + name;
}

frmIndex::frmIndex() {
    setObjectName("frmIndex");
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle("Index");
    setFixedSize(330, 400);

    lstIndex = new QListWidget(this);
    lstIndex->setObjectName("lstIndex");
    lstIndex->setGeometry(8, 8, 314, 260);
    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    Label1->setTextFormat(Qt::PlainText);
    Label1->setText(ToQString("Rechercher (num\xE9ros ou nom) :"));
    Label1->setGeometry(8, 274, 314, 18);
    Text1 = new QLineEdit(this);
    Text1->setObjectName("Text1");
    Text1->setGeometry(8, 294, 314, 22);

    auto button = [this](const char* name, const char* caption, int x, int y, int w) {
        auto* b = new QPushButton(ToQString(caption), this);
        b->setObjectName(name);
        b->setGeometry(x, y, w, 28);
        b->setAutoDefault(false);
        return b;
    };
    cmdOk = button("cmdOk", "Editer...", 8, 324, 152);
    Command1 = button("Command1", "Supprimer", 170, 324, 152);
    Command2 = button("Command2", "Copier", 8, 358, 100);
    Command3 = button("Command3", "Coller", 114, 358, 100);
    cmdCancel = button("cmdCancel", "Fermer", 222, 358, 100);

    connect(cmdOk, &QPushButton::clicked, this, Trapped(this, &frmIndex::cmdOk_Click));
    connect(Command1, &QPushButton::clicked, this, Trapped(this, &frmIndex::Command1_Click));
    connect(Command2, &QPushButton::clicked, this, Trapped(this, &frmIndex::Command2_Click));
    connect(Command3, &QPushButton::clicked, this, Trapped(this, &frmIndex::Command3_Click));
    connect(cmdCancel, &QPushButton::clicked, this, Trapped(this, &frmIndex::cmdCancel_Click));
    connect(lstIndex, &QListWidget::itemDoubleClicked, this, Trapped([this] { cmdOk_Click(); }));
    connect(Text1, &QLineEdit::textChanged, this, Trapped([this] { Text1_Change(); }));

    // The window sees the keys before its controls.
    for (QWidget* w : {static_cast<QWidget*>(lstIndex), static_cast<QWidget*>(Text1),
                       static_cast<QWidget*>(cmdOk), static_cast<QWidget*>(Command1),
                       static_cast<QWidget*>(Command2), static_cast<QWidget*>(Command3),
                       static_cast<QWidget*>(cmdCancel), static_cast<QWidget*>(this)})
        w->installEventFilter(this);
}

// Return and Enter are swallowed whichever control has the focus, so they open the selected record
// even from another button. A held key is swallowed too but acts once; otherwise each repeat would
// send a further request.
bool frmIndex::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            if (!key->isAutoRepeat()) RunEditorAction([this] { cmdOk_Click(); });
            return true;
        }
    }
    if (watched == Text1 && event->type() == QEvent::FocusIn) Text1->selectAll();
    return QWidget::eventFilter(watched, event);
}

int frmIndex::SelectedPosition() const {
    const QListWidgetItem* item = lstIndex->currentItem();
    // A line can be current without being selected, so both are checked; otherwise a button would
    // act on a line the user does not see marked.
    return item && item->isSelected() ? lstIndex->row(item) : -1;
}

std::string frmIndex::LineText(int position) const {
    const QListWidgetItem* item = lstIndex->item(position);
    return item ? FromQString(item->text()) : std::string();
}

// A position past the end is ignored, as the list may have been refilled with fewer lines while a
// question was open.
void frmIndex::SetLine(int position, const std::string& text) {
    if (QListWidgetItem* item = lstIndex->item(position)) item->setText(ToQString(text));
}

void frmIndex::cmdOk_Click() {
    // Opening a record drops a pending copy, so a later paste has no source until a line is copied
    // again.
    EditorCopySource = 0;
    const int position = SelectedPosition();
    EditIndex = position + 1;
    if (position < 0) return;
    const auto kind = FirstKindSet({Kind::Quests, Kind::Items, Kind::Spells, Kind::Npcs, Kind::Shops,
                                    Kind::Emoticons, Kind::Arrows});
    if (!kind) return;
    // Emoticons are numbered from 0: the number sent is the emoticon's number + 1, which is EditIndex.
    SendMessage(EditRequestName(*kind), {EditIndex});
    // Kept as a list position, not as a record number: the seventh line is sent as 7 and
    // remembered as 6, which FillIndexList selects as row 6.
    LastEditedOf(*kind) = EditIndex - 1;
}

void frmIndex::Command2_Click() {
    EditorCopySource = 0;
    const int position = SelectedPosition();
    EditIndex = position + 1;
    if (position < 0) return;
    if (EditingEmoticons) {
        ShowInfoBubble(kNoEmoticonCopy);
        return;
    }
    // Only the number is kept, not the record's contents. It is set after the checks, so a copy
    // that was turned away leaves 0 and a paste then does nothing.
    EditorCopySource = EditIndex;
    ShowInfoBubble("Fichier N\xB0" + IntText(EditIndex) + " Copi\xE9 !");
}

void frmIndex::Command3_Click() {
    if (EditingEmoticons) {
        ShowInfoBubble(kNoEmoticonCopy);
        return;
    }
    const int position = SelectedPosition();
    EditIndex = position + 1;
    if (position < 0) return;
    if (EditorCopySource == 0) return;
    const auto kind = FirstKindSet({Kind::Quests, Kind::Items, Kind::Npcs, Kind::Shops, Kind::Spells, Kind::Arrows});
    if (!kind) return;
    // The target and the copy are taken before the question, whose nested loop lets messages in.
    const int32_t target = EditIndex;
    const int32_t source = EditorCopySource;
    // Both records must still be in the table (a limits message may have shrunk it since).
    if (!RecordExists(*kind, target) || !RecordExists(*kind, source)) return;
    if (!Ask("Veux-tu vraiment \xE9" "craser ce fichier?")) return;
    if (!RecordExists(*kind, target) || !RecordExists(*kind, source)) return;
    // The copy calls get only the target, so the source reaches them through this variable. It is
    // written back because something handled during the question could have changed it.
    EditorCopySource = source;
    int32_t named = target;
    switch (*kind) {
    case Kind::Quests: UploadCopiedQuest(target); break;
    case Kind::Items: UploadCopiedItem(target); break;
    case Kind::Npcs: RequestNpcCopy(target); break;
    case Kind::Shops: UploadCopiedShop(target); break;
    case Kind::Spells:
        UploadCopiedSpell(target);
        // For a spell the list line takes the source's name; the other kinds show the name the
        // target has in the table after the call.
        named = EditorCopySource;
        break;
    case Kind::Arrows: UploadCopiedArrow(target); break;
    case Kind::Emoticons: return;
    }
    SetLine(target - 1, IndexLine(target, ListedName(*kind, named)));
}

// Removes the local file, blanks the record in the table, uploads the blank one and rewrites the
// list line, in that order. The number is held in n across the question, as EditIndex may change
// while the box is open.
void frmIndex::Command1_Click() {
    const int position = SelectedPosition();
    EditIndex = position + 1;
    if (position < 0) return;
    const auto kind = FirstKindSet({Kind::Quests, Kind::Items, Kind::Npcs, Kind::Shops, Kind::Spells,
                                    Kind::Emoticons, Kind::Arrows});
    if (!kind) return;
    if (*kind == Kind::Emoticons) {
        ShowInfoBubble("Cette commande ne fonctionne pas pour les Emoticones");
        return;
    }
    const int32_t n = EditIndex;
    if (!RecordExists(*kind, n)) return;
    if (!Ask(std::string(DeleteQuestion(*kind)) + ListedName(*kind, n) + " ?")) return;
    // The box ran a nested loop: the table may have been resized while it was open.
    if (!RecordExists(*kind, n)) return;
    const std::string file = RecordFilePath(*kind, n);
    if (!file.empty() && FileExistsInAppFolder(file)) RemoveAppFile(file);
    switch (*kind) {
    case Kind::Quests:
        // The reset has to come before the upload, which is given only the number and so takes its
        // data from the table. The same holds for the other kinds.
        ResetQuest(n);
        UploadQuest(n);
        break;
    case Kind::Items:
        ResetItem(n);
        UploadItem(n);
        break;
    case Kind::Npcs:
        ResetNpc(n);
        UploadNpc(n);
        break;
    case Kind::Shops:
        ResetShop(n);
        UploadShop(n);
        break;
    case Kind::Spells:
        ResetSpell(n);
        UploadSpell(n);
        break;
    case Kind::Arrows: {
        ArrowTemplate& a = ArrowTemplates[n];
        a.Name.clear();
        a.Pic = 0;
        a.Range = 0;
        UploadArrow(n);
        break;
    }
    case Kind::Emoticons: return;
    }
    // The line stays in the list with an empty name. Removing it would shift the lines below and
    // break the tie between position and record number.
    SetLine(n - 1, IndexLine(n, ""));
}

void frmIndex::cmdCancel_Click() {
    ClearEditorModes();
    // Fetched before the unload, since nothing of this window may be used after it. There may be
    // no main window, hence the check below.
    QWidget* owner = WindowLinks().LoadedMainWindow();
    UnloadIndexWindow();
    if (owner) owner->activateWindow();
}

void frmIndex::Text1_Change() {
    const std::string text = TrimSpaces(FromQString(Text1->text()));
    if (text.empty()) {
        lstIndex->setCurrentRow(0);
        return;
    }
    if (IsNumericText(text)) {
        // The position number - 1, halves to the even position as every number of the client.
        const double position = std::nearbyint(Val(text) - 1);
        // A search for 0 gives -1, which clears the selection instead of reporting an error.
        if (position == -1) {
            lstIndex->setCurrentRow(-1);
            return;
        }
        // Compared while still a double, so a very large number is refused here and does not reach
        // the cast to int.
        if (position < 0 || position >= lstIndex->count()) {
            MsgBox("Num\xE9ros ou Nom introuvable!", MsgButtons::Ok, MsgIcon::Critical, ApplicationTitle);
            return;
        }
        lstIndex->setCurrentRow(static_cast<int>(position));
        return;
    }
    const QString needle = ToQString(text);
    // The loop does not stop at the first hit, so the last matching line ends up selected. With no
    // match the selection stays as it was.
    for (int i = 0; i < lstIndex->count(); ++i)
        if (lstIndex->item(i)->text().contains(needle, Qt::CaseSensitive)) lstIndex->setCurrentRow(i);
}

frmIndex& IndexWindow() {
    return g_window.Get();
}
frmIndex* LoadedIndexWindow() {
    return g_window.Loaded();
}
void UnloadIndexWindow() {
    g_window.Unload();
}

void FillIndexList(EditorKind kind, bool restoreLastEdited) {
    // Asked before IndexWindow, which makes the window if there is none. Only a new window is
    // centred; one already open keeps the place the user gave it.
    const bool fresh = LoadedIndexWindow() == nullptr;
    frmIndex& w = IndexWindow();
    QWidget* owner = &WindowLinks().MainWindow();
    // Changing the parent hides the window, and without the second argument it would lose its tool
    // window flags, so the flags are passed on and show comes after.
    if (w.parentWidget() != owner) w.setParent(owner, w.windowFlags());
    if (fresh) CentreOnScreen(&w);
    w.show();
    w.raise();
    w.lstIndex->clear();
    for (const std::string& line : IndexLines(kind)) w.lstIndex->addItem(ToQString(line));
    w.lstIndex->setCurrentRow(0);
    const int32_t last = LastEditedOf(kind);
    // Position 0 is selected already, and a remembered position past the end of a shorter list is
    // ignored.
    if (restoreLastEdited && last >= 1 && last < w.lstIndex->count()) w.lstIndex->setCurrentRow(last);
}

} // namespace client
