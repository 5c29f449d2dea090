// The shop editor window. Its item lists hold "Aucun" at position 0 and then one line per item
// 1..MaxItems, so a list position is an item number.
#include "editors/frmShopEditor.h"
#include "editors/editor_trap.h"

#include "core/definitions.h"
#include "core/fixed_text.h"
#include "widgets/window_links.h"
#include "core/limits.h"
#include "platform/numbers.h"
#include "editors/editing_exchange.h"
#include "core/admin_senders.h"
#include "core/record_upload.h"
#include "platform/plain_text.h"
#include "platform/text_encoding.h"
#include "platform/window_slot.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

#include <cmath>
#include <limits>
#include <optional>

namespace client {
namespace {

// The one shop editor window. Loaded() gives null until Get() has made it, so the functions below
// that can run without a window test for null first.
WindowSlot<frmShopEditor> g_window;

constexpr const char* kEmptyTradeLine = "Slot vide";

QLabel* Caption(QWidget* parent, std::string_view text, int x, int y) {
    QLabel* label = MakeLabel(parent, text);
    label->move(x, y);
    label->adjustSize();
    return label;
}

ClickLabel* Clickable(QWidget* parent, const char* name, const QString& text, int x, int y) {
    auto* label = new ClickLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setCursor(Qt::PointingHandCursor);
    label->move(x, y);
    label->adjustSize();
    return label;
}

// The value boxes pass 32767, which is QLineEdit's own default limit, so for them the check that
// counts is the range test in LeadingValue.
QLineEdit* Box(QWidget* parent, const char* name, int x, int y, int width, int maxLength) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setMaxLength(maxLength);
    box->setGeometry(x, y, width, 22);
    return box;
}

QComboBox* ItemList(QWidget* parent, const char* name, int x, int y) {
    auto* list = new QComboBox(parent);
    list->setObjectName(name);
    list->setGeometry(x, y, 220, 22);
    return list;
}

// Runs on each fill of the window, so the old lines are cleared first. The lines must go in
// without gaps: the code reads currentIndex() as the item number, and a skipped item would shift
// the ones after it.
void FillItemList(QComboBox* list) {
    list->clear();
    list->addItem(ToQString("Aucun"));
    for (int32_t n = 1; n <= MaxItems; ++n)
        list->addItem(ToQString(IndexLine(n, ListedName(EditorKind::Items, n))));
}

// The leading number of a value box as a 32-bit value; nullopt when it does not fit.
std::optional<int32_t> LeadingValue(const QLineEdit* box) {
    // Rounding comes before the range test, so 2147483647.4 still fits and gives 2147483647, while
    // 2147483648 is refused. A half goes to the even neighbour in the default rounding mode: 2.5
    // gives 2.
    const double value = std::nearbyint(Val(FromQString(box->text())));
    // Written as a negated "inside" test so that a NaN, for which both comparisons are false, is
    // refused as well and does not reach the cast.
    if (!(value >= std::numeric_limits<int32_t>::min() && value <= std::numeric_limits<int32_t>::max()))
        return std::nullopt;
    return static_cast<int32_t>(value);
}

// Uses the area left free by task bars. On a free area of 1920x1080 at 0,0 the centre is (959,
// 539), and the 520x470 window goes to (699, 304). Without a primary screen the window stays where
// it is.
void CentreOnScreen(QWidget* w) {
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        w->move(area.center() - QPoint(w->width() / 2, w->height() / 2));
    }
}

// Both item numbers must be at least 1. With GiveItem 4 and GetItem 0 the line shows as empty,
// though the record still holds the 4 and both values.
std::string TradeLineText(int32_t i, const ShopTradeLine& line) {
    if (line.GetItem < 1 || line.GiveItem < 1) return kEmptyTradeLine;
    // An item number the item table no longer holds shows no name.
    return IntText(i) + " : " + IntText(line.GiveValue) + " " + ListedName(EditorKind::Items, line.GiveItem) +
           " pour " + IntText(line.GetValue) + " " + ListedName(EditorKind::Items, line.GetItem);
}

} // namespace

// Builds the controls at fixed positions, with no layout, and connects them. Nothing of a shop is
// shown yet: the item lists, the trade lines and the record's texts come from FillShopEditor.
frmShopEditor::frmShopEditor() {
    setObjectName("frmShopEditor");
    // CustomizeWindowHint drops the default decorations, so just the caption and the close button
    // named here remain.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The literal is split because a hex escape takes every hex digit that follows: joined, "\xC9"
    // and the "d" would be read as the single escape C9D, which does not fit a char.
    setWindowTitle(ToQString("\xC9" "diteur de Magasin"));
    setFixedSize(520, 470);

    Caption(this, "Nom du Magasin :", 12, 12);
    txtName = Box(this, "txtName", 130, 10, 200, 20);

    lblJoinSay = Caption(this, "Message d'accueil :", 12, 40);
    txtJoinSay = Box(this, "txtJoinSay", 130, 38, 370, 100);
    SetPlainToolTip(txtJoinSay, "Message que verront les joueurs quand ils entreront dans le magasin");
    lblLeaveSay = Caption(this, "Message au d\xE9part :", 12, 66);
    txtLeaveSay = Box(this, "txtLeaveSay", 130, 64, 370, 100);
    SetPlainToolTip(txtLeaveSay, "Message que verront les joueurs quand ils partiront du magasin");
    // Though hidden, these boxes carry the record's two texts from the fill to the save, which
    // reads them back; they can't be dropped without changing the save.
    for (QWidget* w : {static_cast<QWidget*>(lblJoinSay), static_cast<QWidget*>(txtJoinSay),
                       static_cast<QWidget*>(lblLeaveSay), static_cast<QWidget*>(txtLeaveSay)})
        w->hide();

    // The box itself stays hidden but holds FixesItems between fill and save. When the record has
    // it set, the item list below is shown by chkFixesItems_Click.
    chkFixesItems = new QCheckBox(ToQString("Le magasin r\xE9pare les objets"), this);
    chkFixesItems->setObjectName("chkFixesItems");
    chkFixesItems->move(12, 40);
    chkFixesItems->hide();
    lblItemFix = Caption(this, "Objet pour payer les r\xE9parations :", 12, 66);
    cmbItemFix = ItemList(this, "cmbItemFix", 220, 64);
    lblItemFix->hide();
    cmbItemFix->hide();
    connect(chkFixesItems, &QCheckBox::clicked, this, Trapped([this] { chkFixesItems_Click(); }));

    lstTradeItem = new QListWidget(this);
    lstTradeItem->setObjectName("lstTradeItem");
    lstTradeItem->setGeometry(12, 96, 496, 200);

    QLabel* give = Caption(this, "Objet donn\xE9 :", 12, 310);
    cmbItemGive = ItemList(this, "cmbItemGive", 110, 308);
    for (QWidget* w : {static_cast<QWidget*>(give), static_cast<QWidget*>(cmbItemGive)})
        SetPlainToolTip(w, "Objet donn\xE9 aux joueurs en \xE9" "change de l'objet re\xE7u");
    Caption(this, "Valeur :", 340, 310);
    txtItemGiveValue = Box(this, "txtItemGiveValue", 400, 308, 100, 32767);
    txtItemGiveValue->setText("1");

    QLabel* get = Caption(this, "Objet re\xE7u :", 12, 340);
    cmbItemGet = ItemList(this, "cmbItemGet", 110, 338);
    for (QWidget* w : {static_cast<QWidget*>(get), static_cast<QWidget*>(cmbItemGet)})
        SetPlainToolTip(w, "Objet prit aux joueurs en \xE9" "change de l'objet donn\xE9");
    Caption(this, "Valeur :", 340, 340);
    txtItemGetValue = Box(this, "txtItemGetValue", 400, 338, 100, 32767);
    txtItemGetValue->setText("1");

    Label8 = Clickable(this, "Label8", ToQString("Mettre \xE0 Jour la Ligne"), 40, 376);
    Label9 = Clickable(this, "Label9", QString(QChar(0x21BB)), 16, 376);
    Label18 = Clickable(this, "Label18", "Sauvegarder", 40, 430);
    Label31 = Clickable(this, "Label31", QString(QChar(0x2714)), 16, 430); // check mark
    Label29 = Clickable(this, "Label29", "Annuler", 420, 430);
    Label30 = Clickable(this, "Label30", QString(QChar(0x2718)), 396, 430); // cross
    for (ClickLabel* l : {Label8, Label9}) connect(l, &ClickLabel::clicked, this, Trapped([this] { Label8_Click(); }));
    // Both of these unload the window: nothing of it is touched after the call.
    for (ClickLabel* l : {Label18, Label31}) connect(l, &ClickLabel::clicked, this, Trapped([] { SaveShopEditor(); }));
    for (ClickLabel* l : {Label29, Label30}) connect(l, &ClickLabel::clicked, this, Trapped([] { CloseShopEditor(); }));
}

void frmShopEditor::chkFixesItems_Click() {
    const bool ticked = chkFixesItems->isChecked();
    lblItemFix->setVisible(ticked);
    cmbItemFix->setVisible(ticked);
}

// Changes the local record only; nothing is sent until SaveShopEditor, and cancelling does not
// take the change back. Any test that fails leaves the line untouched.
void frmShopEditor::Label8_Click() {
    const int p = lstTradeItem->currentRow();
    // The shop table can change while the window is open, so the number is tested again before it
    // is used as an index.
    if (!RecordExists(EditorKind::Shops, RecordNumber)) return RefuseMissingRecord(RecordNumber);
    // currentRow() is -1 when no line is selected.
    if (p < 0 || p >= kShopTradeLineCount) return;
    const std::optional<int32_t> giveValue = LeadingValue(txtItemGiveValue);
    const std::optional<int32_t> getValue = LeadingValue(txtItemGetValue);
    // A value beyond 32 bits leaves the line as it was.
    if (!giveValue || !getValue) return;
    // List rows count from 0 and trade lines from 1: row 0 is TradeLines[1], and the last row is
    // TradeLines[kShopTradeLineCount].
    ShopTradeLine& line = ShopTemplates[RecordNumber].TradeLines[p + 1];
    // Position 0, "Aucun", stores item 0, which makes TradeLineText show the line as empty.
    line.GiveItem = cmbItemGive->currentIndex();
    line.GiveValue = *giveValue;
    line.GetItem = cmbItemGet->currentIndex();
    line.GetValue = *getValue;
    ListShopTrades();
}

void frmShopEditor::closeEvent(QCloseEvent* event) {
    // The window cannot be destroyed while its own close event runs: the close runs right after.
    event->ignore();
    QMetaObject::invokeMethod(this, Trapped([] { CloseShopEditor(); }), Qt::QueuedConnection);
}

frmShopEditor* LoadedShopEditor() {
    return g_window.Loaded();
}

void UnloadShopEditor() {
    g_window.Unload();
}

// Builds the list from the record the window names, not from the controls, so RecordNumber must be
// set before the call. If the record is gone the list stays empty, and Label8_Click then has no
// row to work on.
void ListShopTrades() {
    frmShopEditor* w = LoadedShopEditor();
    if (!w) return;
    w->lstTradeItem->clear();
    if (!RecordExists(EditorKind::Shops, w->RecordNumber)) return;
    const ShopTemplate& r = ShopTemplates[w->RecordNumber];
    for (int32_t i = 1; i <= kShopTradeLineCount; ++i)
        w->lstTradeItem->addItem(ToQString(TradeLineText(i, r.TradeLines[i])));
    w->lstTradeItem->setCurrentRow(0);
}

// The number must be one that ShopTemplates holds. An open window is reused and its unsaved texts
// are overwritten.
void FillShopEditor(int32_t number) {
    const ShopTemplate& r = ShopTemplates[number];
    // Must be read before Get(), which makes the window and would leave nothing to tell a new one
    // from a reused one.
    const bool fresh = LoadedShopEditor() == nullptr;
    frmShopEditor& w = g_window.Get();
    w.RecordNumber = number;
    w.txtName->setText(ToQString(TrimSpaces(r.Name)));
    w.txtJoinSay->setText(ToQString(TrimSpaces(r.JoinSay)));
    w.txtLeaveSay->setText(ToQString(TrimSpaces(r.LeaveSay)));
    w.chkFixesItems->setChecked(r.FixesItems != 0);
    // setChecked() does not emit clicked(), so the handler is called by hand to show or hide the
    // repair item.
    w.chkFixesItems_Click();

    for (QComboBox* list : {w.cmbItemGive, w.cmbItemGet, w.cmbItemFix}) FillItemList(list);
    w.cmbItemGive->setCurrentIndex(0);
    w.cmbItemGet->setCurrentIndex(0);
    // A number outside the list selects nothing. That includes the -1 which the save stores when
    // repair is off.
    w.cmbItemFix->setCurrentIndex(r.FixItem >= 0 && r.FixItem < w.cmbItemFix->count() ? r.FixItem : -1);

    ListShopTrades();
    QWidget* owner = &WindowLinks().MainWindow();
    // setParent() hides the window and moves it, so centring and show() come after it. Passing
    // windowFlags() keeps it a tool window; without them it would become a plain child inside the
    // main window.
    if (w.parentWidget() != owner) w.setParent(owner, w.windowFlags());
    // Only a new window is centred; a refilled one stays where the user put it.
    if (fresh) CentreOnScreen(&w);
    w.show();
    w.raise();
}

void SaveShopEditor() {
    frmShopEditor* w = LoadedShopEditor();
    if (!w) return;
    const int32_t n = w->RecordNumber;
    // A record the shop table no longer holds (the limits changed meanwhile) is not sent.
    if (!RecordExists(EditorKind::Shops, n)) return RefuseMissingRecord(n);
    ShopTemplate& r = ShopTemplates[n];
    r.Name = FitText(FromQString(w->txtName->text()), 20);
    r.JoinSay = FitText(FromQString(w->txtJoinSay->text()), kShopSayWidth);
    r.LeaveSay = FitText(FromQString(w->txtLeaveSay->text()), kShopSayWidth);
    r.FixesItems = w->chkFixesItems->isChecked() ? 1 : 0;
    // The list position is the item number. With repair off, -1 is stored whatever the hidden list
    // has selected.
    r.FixItem = r.FixesItems != 0 ? w->cmbItemFix->currentIndex() : -1;
    UploadShop(n);
    RequestShopEditor();
    // Comes last because the window's controls, read above through w, are gone after it.
    UnloadShopEditor();
}

} // namespace client
