/*
 * Builds the map editor's attribute palette, a tool window with one radio button per cell
 * attribute code plus labels that clear or fill the map's attributes. A table drives the buttons,
 * and whichever one is checked keeps SelectedAttribute in step. A user's click also opens that
 * attribute's dialog, while EditCellAttribute goes the other way: it reads a map cell, checks the
 * matching button and opens the dialog with the cell's values. The free functions at the end all
 * reach the window through one shared slot.
 */
#include "editors/FrmAttributs.h"

#include "editors/symbol_pictures.h"
#include "editors/editor_trap.h"

#include "core/limits.h"
#include "editors/attribute_dialog.h"
#include "editors/map_editing.h"
#include "widgets/player_window.h"
#include "platform/text_encoding.h"
#include "platform/window_slot.h"
#include "widgets/click_label.h"

#include <QButtonGroup>
#include <QStyle>

namespace client {
namespace {
WindowSlot<FrmAttributs> g_window;

struct OptionDesign {
    const char* name;
    const char* caption;
    uint8_t code;
};

// Order here is the order on screen, and the constructor relies on the first entry being code 1.
// Some captions are split in two literals because a hex escape swallows every hex digit after it:
// "\xE9" followed directly by "c" would be read as one longer escape.
constexpr OptionDesign kOptions[] = {
    {"optBlocked", "Bloque", 1},
    {"optNpcAvoid", "Bloqu\xE9 NPC", 4},
    {"optbguild", "Bloque Qu\xEAte (E)", 27},
    {"optBniv", "Bloquer Niveau (E)", 25},
    {"optCBlock", "Bloquer Classe", 10},
    {"optBDir", "Bloquer Direction", 29},
    {"optWarp", "T\xE9l\xE9porter (E)", 2},
    {"optSprite",
     "T\xE9l\xE9porter Sp\xE9"
     "ciale(E)",
     13},
    {"optSign", "Panneau (E)", 14},
    {"optClassChange", "Changer Classe", 18},
    {"optItem", "Objet (E)", 3},
    {"optHeal", "Gu\xE9rir", 7},
    {"optKill", "Tuer", 8},
    {"optKey",
     "Porte Ferm\xE9"
     "e \xE0 cl\xE9",
     5},
    {"optKeyOpen", "Interrupteur Ouverture Porte", 6},
    {"optScripted",
     "Case scipt\xE9"
     "e (E)",
     19},
    {"optSound", "Jouer son", 12},
    {"optShop", "Magasin (E)", 9},
    {"optDoor", "Animation Ouverture Porte", 15},
    {"optportecode", "Porte \xE0 code", 23},
    {"OptionCoffre", "Coffre Joueur", 17},
    {"OptHotel", "Hotel des ventes", 30},
    {"optArena", "Libre\"\"", 11},
    {"optChest", "Libre\"\"", 22},
};

// The codes whose dialog a right press on the game view can open with the cell's own values.
bool EditableFromCell(uint8_t code) {
    // These are the codes whose caption carries "(E)", plus 18. Each one also has an entry in
    // kOptions, so selecting its button succeeds.
    switch (code) {
    case 2:
    case 3:
    case 9:
    case 13:
    case 14:
    case 18:
    case 19:
    case 25:
    case 27:
        return true;
    default:
        return false;
    }
}

ClickLabel* ActionLabel(QWidget* parent, const char* name, const char* text, QRect at) {
    auto* label = new ClickLabel(ToQString(text), parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(at);
    label->setCursor(Qt::PointingHandCursor);
    return label;
}
// A choice whose caption is wider than its line shows the words that fit and "…", the whole
// caption as its tool tip.
void FitToWords(QRadioButton* option) {
    const QStyle* style = option->style();
    // The room for text is the button's width less the indicator and its gap, so the geometry must
    // be set before this runs.
    const int room = option->width() - style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, option) -
                     style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, option);
    const QFontMetrics metrics(option->font());
    const QString whole = option->text();
    if (metrics.horizontalAdvance(whole) <= room) return;
    QStringList words = whole.split(' ');
    // The ellipsis is measured with the words. "Interrupteur Ouverture Porte" first tries
    // "Interrupteur Ouverture…", then "Interrupteur…". The first word always stays, even if it is
    // too wide by itself.
    while (words.size() > 1 && metrics.horizontalAdvance(words.join(' ') + QChar(0x2026)) > room)
        words.removeLast();
    option->setText(words.join(' ') + QChar(0x2026));
    option->setToolTip(whole);
}

} // namespace

FrmAttributs::FrmAttributs() {
    setObjectName("FrmAttributs");
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(ToQString("Attributs"));
    setFixedSize(TwipsToPixels(2535), TwipsToPixels(8940));

    fraAttribs = new QFrame(this);
    fraAttribs->setObjectName("fraAttribs");
    fraAttribs->setGeometry(rect());
    fraAttribs->hide();

    auto* group = new QButtonGroup(this);
    int row = 0;
    for (const OptionDesign& d : kOptions) {
        auto* option = new QRadioButton(ToQString(d.caption), fraAttribs);
        option->setObjectName(d.name);
        option->setGeometry(4, 6 + row * 22, width() - 6, 20);
        FitToWords(option);
        group->addButton(option);
        const uint8_t code = d.code;
        // Fires for user clicks and for setChecked alike, and also for the button being switched
        // off, hence the test of `on`.
        connect(option, &QRadioButton::toggled, this, Trapped([code](bool on) {
            if (on) SelectedAttribute = code;
        }));
        // A choice made by the administrator opens the attribute's dialog.
        connect(option, &QRadioButton::clicked, this, Trapped([code] {
            // clicked is not emitted by setChecked, so selecting a code from the program opens no
            // dialog here. An installed hook replaces the default dialog.
            if (OpenAttributeDialog)
                OpenAttributeDialog(code);
            else
                OpenAttributeDialogOf(code);
        }));
        // A hidden option does not advance the row, so no gap is left. Of the 24 entries 22 take a
        // row, which puts the first label at 12 + 22 * 22 = 496.
        if (code == 11 || code == 22)
            option->hide();
        else
            ++row;
        options.push_back({option, code});
    }
    const int y = 12 + row * 22;
    Label2 = ActionLabel(fraAttribs, "Label2", "Effacer les attributs", QRect(30, y, width() - 40, 20));
    Label39 = ActionLabel(fraAttribs, "Label39", "", QRect(8, y, 20, 20));
    ShowSymbol(Label39, Symbol::Pointer);
    Label1 = ActionLabel(fraAttribs, "Label1", "Remplir la MAP", QRect(30, y + 26, width() - 40, 20));
    Label3 = ActionLabel(fraAttribs, "Label3", "", QRect(8, y + 26, 20, 20));
    ShowSymbol(Label3, Symbol::Pointer);
    // The text and the pointer picture beside it act as one button.
    for (ClickLabel* l : {Label2, Label39})
        connect(l, &ClickLabel::clicked, this, Trapped([] { ClearMapAttributes(); }));
    for (ClickLabel* l : {Label1, Label3})
        connect(l, &ClickLabel::clicked, this, Trapped([] { FillMapAttribute(); }));

    options.front().button->setChecked(true);
    SelectedAttribute = 1;
}

// Null when no option has the code, for example 0, the value of a cell without attribute. Hidden
// options are found too.
QRadioButton* FrmAttributs::OptionOf(uint8_t code) const {
    for (const Option& o : options)
        if (o.code == code) return o.button;
    return nullptr;
}

bool FrmAttributs::SelectCode(uint8_t code) {
    QRadioButton* option = OptionOf(code);
    if (!option) return false;
    option->setChecked(true);
    return true;
}

FrmAttributs& AttributeWindow() {
    return g_window.Get();
}
FrmAttributs* LoadedAttributeWindow() {
    return g_window.Loaded();
}
void UnloadAttributeWindow() {
    g_window.Unload();
}

bool AttributeWindowVisible() {
    // Asks for the loaded window, which may be null, so a window that is not loaded counts as not
    // visible.
    FrmAttributs* w = LoadedAttributeWindow();
    return w && w->isVisible();
}

void EditCellAttribute(int32_t column, int32_t row) {
    WorldMap* map = EditedMap();
    // The bounds are tested first because Cell raises an error for a position outside the grid.
    if (!map || column < 0 || column > MaxMapX || row < 0 || row > MaxMapY) return;
    // A copy, so the dialog's values do not depend on the map's cell staying unchanged.
    const MapCell cell = map->Cell(column, row);
    if (!EditableFromCell(cell.Attribute)) return;
    // Moves the palette to the cell's code through toggled alone, so the only dialog opened is the
    // one below, filled from the cell. A cell of code 1 has already returned and leaves the
    // selection as it was.
    AttributeWindow().SelectCode(cell.Attribute);
    if (OpenAttributeDialogFromCell)
        OpenAttributeDialogFromCell(cell.Attribute, cell);
    else
        OpenAttributeDialogWithCell(cell.Attribute, cell);
}

} // namespace client
