#include "editors/frmadmin.h"

#include "editors/symbol_pictures.h"
#include "editors/editor_trap.h"

#include "core/definitions.h"
#include "core/fixed_text.h"
#include "widgets/window_links.h"
#include "core/limits.h"
#include "platform/numbers.h"
#include "core/player_table.h"
#include "core/sound.h"
#include "editors/frmIndex.h"
#include "core/admin_senders.h"
#include "net/framing.h"
#include "core/play_senders.h"
#include "core/text_windows.h"
#include "core/admin_online_list.h"
#include "platform/dialogs.h"
#include "platform/plain_text.h"
#include "platform/text_encoding.h"
#include "platform/window_slot.h"
#include "widgets/click_label.h"
#include "widgets/form_pictures.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>

#include <cmath>
#include <optional>

namespace client {
namespace {

WindowSlot<frmadmin> g_window;

constexpr const char* kRefused = "Tu n'es pas autoris\xE9 \xE0 faire cette action.";

// Only an explicit Yes gives true; with any other result the callers send nothing.
bool Ask(const std::string& question) {
    return MsgBox(question, MsgButtons::YesNo, MsgIcon::Question, "Demande") == MsgResult::Yes;
}

// True when the local access level is at least `level`; otherwise shows `refusal` (when given).
bool Allowed(int32_t level, const char* refusal = kRefused) {
    // Levels are cumulative: access 3 passes the tests for 1, 2 and 3, while access 0 passes none
    // of those used in this window.
    if (LocalAccess() >= level) return true;
    // A null refusal makes the test silent, which Label24_Click uses.
    if (refusal) ShowInfoBubble(refusal);
    return false;
}

// The value box as a 32-bit whole number (rounded half to even); nullopt when it is none.
std::optional<int32_t> WholeValue(const std::string& text) {
    if (!IsNumericText(text)) return std::nullopt;
    // In the default rounding mode 2.5 becomes 2 and 3.5 becomes 4.
    const double v = std::nearbyint(Val(text));
    // The range is tested after rounding, so 2147483647.4 is accepted as 2147483647, while
    // 2147483647.5 rounds up to 2147483648 and is refused. Writing the test as a negation also
    // refuses NaN, for which both comparisons are false. Without it the cast below would be
    // undefined for such values.
    if (!(v >= -2147483648.0 && v <= 2147483647.0)) return std::nullopt;
    return static_cast<int32_t>(v);
}

std::string BoxText(const QLineEdit* box) {
    return FromQString(box->text());
}

std::string ComboText(const QComboBox* box) {
    return FromQString(box->currentText());
}

} // namespace

int32_t LocalAccess() {
    // The table is asked first so that PlayerAccessOf is not called for a slot outside it. The 0
    // given instead fails every Allowed test here, since they start at 1.
    return Characters.Contains(LocalSlot) ? PlayerAccessOf(LocalSlot) : 0;
}

// Makes one clickable caption at a fixed place. The label is a child of the window, so Qt deletes
// it with the window, and the handler is wrapped by Trapped before it is connected.
ClickLabel* frmadmin::Command(const char* name, std::string_view caption, int x, int y,
                              std::function<void()> click) {
    auto* label = new ClickLabel(this);
    label->setObjectName(name);
    // Set before the text, so that QLabel does not guess a format and treat a caption as rich
    // text.
    label->setTextFormat(Qt::PlainText);
    label->setText(ToQString(caption));
    label->setStyleSheet("color: white;");
    label->setCursor(Qt::PointingHandCursor);
    // The size depends on the text and the style, so it is computed after both are set.
    label->adjustSize();
    label->move(x, y);
    connect(label, &ClickLabel::clicked, this, Trapped(std::move(click)));
    return label;
}

frmadmin::frmadmin() {
    setObjectName("frmadmin");
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle("Administration");
    setFixedSize(1015, 749); // 15225 x 11235 twips
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(0x00, 0x40, 0x40)); // &H00404000&
    setPalette(palette);

    auto caption = [this](std::string_view text, int x, int y) {
        QLabel* l = MakeLabel(this, text);
        l->setStyleSheet("color: white; font-weight: bold;");
        l->adjustSize();
        l->move(x, y);
        return l;
    };
    auto line = [this](const char* name, int x, int y, int w) {
        auto* box = new QLineEdit(this);
        box->setObjectName(name);
        box->setGeometry(x, y, w, 22);
        return box;
    };

    // Left column: the concerned player and the online list.
    caption("Nom du Joueur concern\xE9:", 16, 16);
    txtPlayer = line("txtPlayer", 16, 36, 200);
    txtPlayer->setReadOnly(true);
    txtPlayer->setAlignment(Qt::AlignCenter);
    caption("Selectionne le joueur dans liste :", 16, 66);
    ErreurActualise = new QListWidget(this);
    ErreurActualise->setObjectName("ErreurActualise");
    ErreurActualise->setGeometry(16, 86, 200, 560);
    connect(ErreurActualise, &QListWidget::itemClicked, this, Trapped([this] { ErreurActualise_Click(); }));
    Command("Label12", "Quitter", 40, 700, [this] { Label12_Click(); });
    Command("Label82", "X", 16, 700, [this] { Label12_Click(); });
    Command("Label14", "Mettre \xE0 Jour", 140, 660, [this] { Label14_Click(); });
    ClickLabel* refresh = Command("Label6", "", 116, 656, [this] { Label14_Click(); });
    refresh->resize(20, 20);
    ShowSymbol(refresh, Symbol::Refresh);

    // Moderation columns.
    int x = 240, y = 16;
    caption(".Bannir joueur", x, y);
    Command("Label16", "..Bannir le joueur IP", x, y += 22, [this] { Label16_Click(); });
    Command("Label35", "..Bannir le joueur compte", x, y += 20, [this] { Label35_Click(); });
    caption("Bannir ORDINATEUR", x, y += 30);
    Command("Info2", "?", x + 160, y, [this] { Info2_Click(); });
    PCaff = line("PCaff", x, y += 20, 200);
    PCaff->setText("Ordinateur");
    Command("Command9", "Obtenir le pc", x, y += 26, [this] { Command9_Click(); });
    Command("Command8", "Bannir le pc", x + 110, y, [this] { Command8_Click(); });
    caption("Bannir MAC", x, y += 30);
    Command("Info1", "?", x + 160, y, [this] { Info1_Click(); });
    Macaff = line("Macaff", x, y += 20, 200);
    Macaff->setText("Mac");
    Command("Command7", "Obtenir le mac", x, y += 26, [this] { Command7_Click(); });
    Command("Command6", "Bannir le mac", x + 110, y, [this] { Command6_Click(); });

    caption("Commande Maitre de Jeu", x, y += 36);
    caption(".Mod\xE9ration.", x, y += 22);
    Command("Label7", "..Kicker le joueur", x, y += 20, [this] { Label7_Click(); });
    Command("Label21", "..Bloquer la Parole GLOBAL", x, y += 20, [this] { Label21_Click(); });
    Command("Label22", "..Rendre la Parole GLOBAL", x, y += 20, [this] { Label22_Click(); });
    caption(".Prison.", x, y += 26);
    jourbox = new QComboBox(this);
    moisbox = new QComboBox(this);
    anneebox = new QComboBox(this);
    jourbox->setObjectName("jourbox");
    moisbox->setObjectName("moisbox");
    anneebox->setObjectName("anneebox");
    for (int d = 1; d <= 31; ++d) jourbox->addItem(QString::number(d));
    for (int m = 1; m <= 12; ++m) moisbox->addItem(QString::number(m));
    for (int a = 2012; a <= 2025; ++a) anneebox->addItem(QString::number(a));
    for (QComboBox* box : {jourbox, moisbox, anneebox}) box->setCurrentIndex(-1);
    y += 20;
    jourbox->setGeometry(x, y, 50, 22);
    moisbox->setGeometry(x + 56, y, 50, 22);
    anneebox->setGeometry(x + 112, y, 70, 22);
    const char* cells[] = {"Label3", "Label26", "Label27", "Label28", "Label29"};
    y += 26;
    for (int cell = 1; cell <= 5; ++cell)
        Command(cells[cell - 1], std::to_string(cell), x + (cell - 1) * 30, y, [this, cell] { PrisonCell_Click(cell); });
    Command("Label13", "..Sortir le Joueur de prison", x, y += 22, [this] { Label13_Click(); });
    caption(".Outils Mod\xE9ration.", x, y += 26);
    Command("Label19", "..Me T\xE9l\xE9porter vers...", x, y += 20, [this] { Label19_Click(); });
    Command("Label32", "..Voir inventraire du joueur", x, y += 20, [this] { Label32_Click(); });
    Command("Label17", "..Teleporter vers moi", x, y += 20, [this] { Label17_Click(); });
    caption(".Commande de Maps.", x, y += 26);
    Command("Label34", "..MAP T\xE9l\xE9portation + Config", x, y += 20, [this] { Label34_Click(); });
    Command("Label11", "..Recharger la MAP", x, y += 20, [this] { Label11_Click(); });
    Command("Label2", "..Coordonn\xE9" "es MAP, X, Y", x, y += 20, [this] { Label2_Click(); });

    // Editors and values.
    x = 500, y = 16;
    caption(".Les Editeurs.", x, y);
    const struct {
        const char* name;
        const char* text;
        EditorKind kind;
    } launchers[] = {
        {"Label39", "..Editeur Emotic\xF4ne", EditorKind::Emoticons},
        {"Label40", "..Editeur de Qu\xEAte", EditorKind::Quests},
        {"Label41", "..Editeur de fl\xE8" "che", EditorKind::Arrows},
        {"Label42", "..Editeur d'Objet", EditorKind::Items},
        {"Label43", "..Editeur de Magasin", EditorKind::Shops},
        {"Label44", "..Editeur de PNJ", EditorKind::Npcs},
        {"Label15", "..Editeur de Comp\xE9tences", EditorKind::Spells},
    };
    for (const auto& l : launchers) {
        const EditorKind kind = l.kind;
        Command(l.name, l.text, x, y += 20, [this, kind] { LaunchEditor(kind); });
    }
    Command("Label45", "..Editeur de Carte", x, y += 20, [this] { Label45_Click(); });

    caption(".Administration.", x, y += 36);
    caption("Nouvelle valeur:", x, y += 22);
    txtValeur = line("txtValeur", x, y += 20, 160);
    const struct {
        const char* name;
        const char* text;
        const char* message;
    } stats[] = {
        {"Label54", "...Changer les points de Force", "SETPLAYERSTR"},
        {"Label55", "...Changer les points de D\xE9" "fense", "SETPLAYERDEF"},
        {"Label56", "...Changer les points de Vitesse", "SETPLAYERVIT"},
        {"Label57", "...Changer les points de Magie", "SETPLAYERMAGI"},
        {"Label59", "...Changer le Niveau", "SETPLAYERNIVEAU"},
        {"Label60", "...Changer les points d'XP", "SETPLAYEREXP"},
        {"Label58", "...Changer les points de PK", "SETPLAYERPK"},
        {"Label61", "...Changer les points de Stats", "SETPLAYERPOINT"},
        {"Label62", "...Changer les points de Vie", "SETPLAYERMAXPV"},
        {"Label63", "...Changer les points de Magie", "SETPLAYERMAXPM"},
    };
    caption("..Point de Stats", x, y += 28);
    for (size_t i = 0; i < std::size(stats); ++i) {
        if (i == 8) caption("..Point de Barre", x, y += 26);
        const char* message = stats[i].message;
        Command(stats[i].name, stats[i].text, x, y += 20, [this, message] { StatCommand(message); });
    }

    // Item summoning and the quiz.
    x = 760, y = 16;
    caption(".Invoquer Objet dans ton inventaire", x, y);
    ListeITEM = new QListWidget(this);
    ListeITEM->setObjectName("ListeITEM");
    ListeITEM->setGeometry(x, y += 22, 240, 300);
    Command("Label77", "..Invoquer l'objet dans ton inventaire : ", x, y += 306, [this] { Label77_Click(); });
    caption(".Liste des \xE9vents ingame ( QUIZZ ACTUEL )", x, y += 40);
    caption("Question:", x, y += 22);
    Question = line("Question", x, y += 20, 240);
    caption("R\xE9ponse:", x, y += 28);
    Reponse = line("Reponse", x, y += 20, 240);
    Command("Label23", "..Lancer..", x, y += 30, [this] { Label23_Click(); });
    Command("Label24", "..Annuler..", x + 120, y, [this] { Label24_Click(); });

    txtPlayer->installEventFilter(this);
    txtValeur->installEventFilter(this);
    ShowOnlineList(AdminOnlineList);
    ApplyFormPictures(this);
}

bool frmadmin::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        if (watched == txtPlayer) txtPlayer->selectAll();
        if (watched == txtValeur) txtValeur->selectAll();
    }
    // The event is passed on after the selection, so the boxes still handle their focus normally.
    return QWidget::eventFilter(watched, event);
}

std::string frmadmin::PlayerName() const {
    // Trimming makes a name of spaces count as empty in the handlers that test for it.
    return TrimSpaces(BoxText(txtPlayer));
}

void frmadmin::ErreurActualise_Click() {
    // The box is read-only to the user, so a click in the list is how a player is chosen. The name
    // is copied, and it stays the target when the list is refilled later. Without a current item
    // the box keeps its text.
    if (QListWidgetItem* item = ErreurActualise->currentItem()) txtPlayer->setText(item->text());
}

void frmadmin::Label7_Click() {
    if (Allowed(1)) AdminKickPlayer(PlayerName());
}

void frmadmin::Label21_Click() {
    const std::string name = PlayerName();
    if (!name.empty()) AdminMutePlayer(name);
}

void frmadmin::Label22_Click() {
    const std::string name = PlayerName();
    if (!name.empty()) AdminUnmutePlayer(name);
}

void frmadmin::PrisonCell_Click(int cell) {
    // An incomplete date ends the command before the name is read or any question is asked.
    if (jourbox->currentIndex() < 0 || moisbox->currentIndex() < 0 || anneebox->currentIndex() < 0) {
        if (cell == 1) ShowInfoBubble("Merci de renseigner la date compl\xE8te");
        return;
    }
    // The name is read once, so the question and the request concern the same player.
    const std::string name = PlayerName();
    if (name.empty()) return;
    if (!Ask("Veux-tu vraiment jeter " + name + " en prison ?")) return;
    // The date goes out as the texts shown, for instance "5", "3" and "2024", and not as list
    // positions, which start at 0.
    AdminImprisonPlayer(name, cell, ComboText(jourbox), ComboText(moisbox), ComboText(anneebox));
}

void frmadmin::Label13_Click() {
    const std::string name = PlayerName();
    if (name.empty()) return;
    if (Ask("Veux-tu vraiment lib\xE9rer " + name + " de prison ?")) AdminReleasePlayer(name);
}

void frmadmin::Label19_Click() {
    if (Allowed(1)) AdminWarpToPlayer(PlayerName());
}

void frmadmin::Label32_Click() {
    if (!Allowed(1)) return;
    const std::string name = PlayerName();
    if (!name.empty()) AdminViewInventory(name);
}

void frmadmin::Label17_Click() {
    if (Allowed(1)) AdminSummonPlayer(PlayerName());
}

void frmadmin::Label34_Click() {
    if (Allowed(2)) SendMessage("mapreport");
}

void frmadmin::Label11_Click() {
    if (Allowed(1)) RequestMapRespawn();
}

void frmadmin::Label2_Click() {
    if (Allowed(2)) RequestPositionReport();
}

void frmadmin::Label16_Click() {
    // Access comes first, then the name, then the question, so nobody is asked to confirm a ban
    // that would not be sent.
    if (!Allowed(3)) return;
    const std::string name = PlayerName();
    if (name.empty()) return;
    if (Ask("Veux-tu vraiment bannir " + name + " ?")) AdminBanPlayer(name);
}

void frmadmin::Label35_Click() {
    if (!Allowed(3, ">Tu n'es pas autoris\xE9 \xE0 faire cette action!")) return;
    const std::string name = PlayerName();
    if (name.empty()) return;
    if (Ask("Veux-tu vraiment bannir le compte " + name + " ?")) AdminBanAccount(name);
}

void frmadmin::Command7_Click() {
    if (Allowed(3)) AdminAskAdapterAddress(PlayerName());
}

void frmadmin::Command6_Click() {
    // The address comes from the Macaff box and not from the chosen player, so it has to be there
    // before the click. Command8_Click treats the PCaff box in the same way.
    if (Allowed(3)) AdminBanAdapter(TrimSpaces(BoxText(Macaff)));
}

void frmadmin::Command9_Click() {
    if (Allowed(3)) AdminAskComputerName(PlayerName());
}

void frmadmin::Command8_Click() {
    if (Allowed(3)) AdminBanComputer(TrimSpaces(BoxText(PCaff)));
}

void frmadmin::Label77_Click() {
    const QListWidgetItem* item = ListeITEM->currentItem();
    // Qt can keep a current item that is no longer selected, so both are tested before the row is
    // used.
    if (!item || !item->isSelected()) {
        ShowInfoBubble("L'objet n'existe pas");
        return;
    }
    // Rows start at 0 and the number sent at 1: the first line sends 1, the fifth sends 5. This
    // holds only while the list keeps the order of the item table, so it must not be sorted or
    // filtered.
    SendMessage("000022", {ListeITEM->row(item) + 1});
}

void frmadmin::Label23_Click() {
    if (!Allowed(1, "Vous n'avez pas l'autorisation d'organiser un \xE9vent")) return;
    const std::string question = BoxText(Question), answer = BoxText(Reponse);
    if (question.empty() || answer.empty()) {
        ShowInfoBubble("Une erreur s'est produite veuillez recommencer...");
        return;
    }
    SendMessage("addquizz", {question, answer});
}

void frmadmin::Label24_Click() {
    if (Allowed(1, nullptr)) SendMessage("deletequizz");
}

void frmadmin::Label14_Click() {
    RequestOnlineList();
}

void frmadmin::Info1_Click() {
    WindowLinks().ShowInfoNote(
        this, "(INFORMATION :Une fois le joueur banni en MAC, merci de bien vouloir kicker le joueur!)");
}

void frmadmin::Info2_Click() {
    WindowLinks().ShowInfoNote(
        this, "(INFORMATION :Une fois le joueur banni en PC, merci de bien vouloir kicker le joueur!)");
}

// Shared by all the value commands; the message name passed by the button selects the sender. The
// tests run in order: access, a name and a value present, a 32-bit whole number, and for the level
// its upper limit. An empty box ends the command silently, while a text such as "abc" or
// "3000000000" brings the message box.
void frmadmin::StatCommand(std::string_view message) {
    if (!Allowed(3)) return;
    const std::string name = PlayerName();
    const std::string text = TrimSpaces(BoxText(txtValeur));
    if (name.empty() || text.empty()) return;
    // A value that is no 32-bit whole number is refused the same way by every value command.
    const std::optional<int32_t> value = WholeValue(text);
    if (!value) {
        MsgBox("Valeur trop grande!");
        return;
    }
    const struct {
        std::string_view message;
        void (*send)(std::string_view, int32_t);
    } senders[] = {
        {"SETPLAYERSTR", AdminSetStrength},   {"SETPLAYERDEF", AdminSetDefense},
        {"SETPLAYERVIT", AdminSetSpeed},      {"SETPLAYERMAGI", AdminSetMagic},
        {"SETPLAYERNIVEAU", AdminSetLevel},   {"SETPLAYEREXP", AdminSetExp},
        {"SETPLAYERPK", AdminSetPk},          {"SETPLAYERPOINT", AdminSetPoints},
        {"SETPLAYERMAXPV", AdminSetMaxHp},    {"SETPLAYERMAXPM", AdminSetMaxMp},
    };
    // Only the level has this extra limit; a value of MaxLevel or more is dropped without a
    // message.
    if (message == "SETPLAYERNIVEAU" && *value >= MaxLevel) return;
    // The names in the table are distinct, so at most one sender runs, and a message that is not
    // listed sends nothing. A new row in the constructor's stats table therefore needs its row
    // here too.
    for (const auto& s : senders)
        if (s.message == message) s.send(name, *value);
}

void frmadmin::LaunchEditor(EditorKind kind) {
    // Clearing comes before the flag is raised, so that only the chosen kind ends up marked as
    // being edited.
    ClearEditorModes();
    EditingFlag(kind) = true;
    FillIndexList(kind);
    if (!Allowed(3)) return;
    switch (kind) {
    case EditorKind::Emoticons: RequestEmoticonEditor(); break;
    case EditorKind::Quests: RequestQuestEditor(); break;
    case EditorKind::Arrows: RequestArrowEditor(); break;
    case EditorKind::Items: RequestItemEditor(); break;
    case EditorKind::Shops: RequestShopEditor(); break;
    case EditorKind::Npcs: RequestNpcEditor(); break;
    case EditorKind::Spells: RequestSpellEditor(); break;
    }
}

void frmadmin::Label45_Click() {
    if (!Allowed(2)) return;
    RequestMapEditor();
    // Hiding keeps the window loaded with its texts and position. A later ShowAdminWindow finds it
    // and does not centre it again.
    hide();
}

void frmadmin::Label12_Click() {
    PlaySfx("MENU_Fermer.wav");
    // Unlike the hiding in Label45_Click, this drops the window with its contents, and the next
    // ShowAdminWindow builds and centres a new one. It stays the last step, so no member is used
    // after it.
    UnloadAdminWindow();
}

void frmadmin::ShowOnlineList(const std::vector<std::string>& names) {
    // The list is replaced as a whole, so players who have left disappear, and the selected row is
    // lost with them.
    ErreurActualise->clear();
    for (const std::string& name : names) ErreurActualise->addItem(ToQString(name));
}

void frmadmin::FillItemList() {
    ListeITEM->clear();
    // The order of these lines matters, because Label77_Click derives the item number from the
    // row.
    for (const std::string& line : IndexLines(EditorKind::Items)) ListeITEM->addItem(ToQString(line));
}

frmadmin& AdminWindow() {
    return g_window.Get();
}
frmadmin* LoadedAdminWindow() {
    return g_window.Loaded();
}
void UnloadAdminWindow() {
    g_window.Unload();
}

void ShowAdminWindow() {
    // Must be read before AdminWindow(), which creates the window; asked afterwards, it would be
    // false even for a new one.
    const bool fresh = LoadedAdminWindow() == nullptr;
    frmadmin& w = AdminWindow();
    if (fresh) {
        if (QScreen* screen = QGuiApplication::primaryScreen()) {
            const QRect area = screen->availableGeometry();
            // Half the window size is taken from the centre of the usable area. For an area of
            // 1920 x 1040 at the origin the centre is (959, 519), and taking off 507 and 374 puts
            // the corner at (452, 145).
            w.move(area.center() - QPoint(w.width() / 2, w.height() / 2));
        }
    }
    w.show();
    // A panel that is already visible may lie behind other windows; show() alone would not bring
    // it forward.
    w.raise();
}

} // namespace client
