/*
 * Runs the auction house as two full-size pages in one window, one for buying and one for the
 * player's own sales, showing one at a time. Both are drawn from shared tables: ShowOfferPage
 * reads AuctionListing and AuctionPaging, ShowSaleRows reads AuctionSales. Clicks send requests
 * and leave the listings alone, except that choosing an item to sell is noted in its AuctionSales
 * row. That row's ListingId then decides whether its button offers the item or withdraws it. Other
 * messages can be handled during a send, so code that follows one must not assume the window still
 * exists.
 */
#include "panels/FrmHDV.h"

#include "widgets/caption_look.h"

#include "core/definitions.h"
#include "core/fixed_text.h"
#include "core/game_panels.h"
#include "platform/numbers.h"
#include "core/player_table.h"
#include "net/framing.h"
#include "panels/FrmInv.h"
#include "panels/InvDesc.h"
#include "panels/auction_rules.h"
#include "core/item_rules.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/plain_text.h"
#include "platform/text_encoding.h"
#include "platform/window_slot.h"

namespace client {
namespace {

WindowSlot<FrmHDV> g_window;
std::string g_currencyText; // the currency amount last shown, for a window made later

constexpr int kWidth = 7200, kHeight = 6000; // twips
constexpr QRgb kPageColour = 0xFF4B3C2D;

ActionLabel* MakeAction(QWidget* parent, const char* name, std::string_view caption, int x, int y, int w, int h) {
    ActionLabel* label = new ActionLabel(parent, caption);
    label->setObjectName(name);
    label->setGeometry(x, y, w, h);
    return label;
}

QLabel* MakeNamedLabel(QWidget* parent, const QString& name, std::string_view text, int x, int y, int w, int h) {
    QLabel* label = MakeLabel(parent, text);
    label->setObjectName(name);
    label->setGeometry(x, y, w, h);
    return label;
}

// Both pages lie at the same place with the same size, and each fills its own background, so the
// one shown covers the window completely.
QWidget* MakePage(QWidget* parent, const char* name) {
    QWidget* page = new QWidget(parent);
    page->setObjectName(name);
    page->setGeometry(0, 0, TwipsToPixels(kWidth), TwipsToPixels(kHeight));
    page->setAutoFillBackground(true);
    QPalette palette = page->palette();
    palette.setColor(QPalette::Window, QColor::fromRgb(kPageColour));
    page->setPalette(palette);
    return page;
}

void SetBoxText(QLineEdit* box, std::string_view text) {
    box->setText(ToQString(text));
}

std::string BoxText(const QLineEdit* box) {
    return FromQString(box->text());
}

} // namespace

FrmHDV::FrmHDV() : PlayerWindow("FrmHDV") {
    SetGeometryTwips(0, 0, kWidth, kHeight);
    setWindowTitle(QStringLiteral("Hotel des ventes"));
    SetAlpha(255);
    // Every caption of both pages sits on the dark ground of the window.
    ShowLightCaption(this);

    // The buy page.
    Acheter = MakePage(this, "Acheter");
    // The page covers the whole window, so dragging is enabled on it as well.
    EnableDrag(Acheter);
    Recherche = new QLineEdit(Acheter);
    Recherche->setObjectName("Recherche");
    Recherche->setGeometry(10, 10, 200, 22);
    Label1 = MakeAction(Acheter, "Label1", "OK", 216, 10, 40, 22);
    Label1->onClick = [this] { Label1_Click(); };
    TriePrix = new QCheckBox(QStringLiteral("Trie par Prix"), Acheter);
    TriePrix->setObjectName("TriePrix");
    TriePrix->setGeometry(266, 10, 100, 22);
    connect(TriePrix, &QCheckBox::clicked, this, [this] { TriePrix_Click(); });
    TrieLevel = new QCheckBox(QStringLiteral("Trie par Level"), Acheter);
    TrieLevel->setObjectName("TrieLevel");
    TrieLevel->setGeometry(370, 10, 100, 22);
    connect(TrieLevel, &QCheckBox::clicked, this, [this] { TrieLevel_Click(); });
    // Rows are 40 pixels apart from y = 44: row 2 is at 124.
    for (int r = 0; r < kAuctionRows; ++r) {
        const int y = 44 + r * 40;
        picInv[r] = new SlotBox(Acheter, r);
        picInv[r]->setObjectName(QStringLiteral("picInv%1").arg(r));
        picInv[r]->setGeometry(10, y, 32, 32);
        picInv[r]->onPress = [this](int row, Qt::MouseButton) { picInv_Click(row); };
        picInv[r]->onHover = [this](int row) { picInv_MouseMove(row); };
        Descrip[r] = MakeNamedLabel(Acheter, QStringLiteral("Descrip%1").arg(r), "", 50, y, 410, 32);
    }
    SelectedItem = new QFrame(Acheter);
    SelectedItem->setObjectName("SelectedItem");
    SelectedItem->setFrameShape(QFrame::Box);
    SelectedItem->setStyleSheet(QStringLiteral("color: white"));
    // One pixel larger on each side than the first row's box, which is 32 by 32 at (10, 44).
    SelectedItem->setGeometry(9, 43, 34, 34);
    // Lets clicks and hovering through to the box underneath.
    SelectedItem->setAttribute(Qt::WA_TransparentForMouseEvents);
    Gauche = MakeAction(Acheter, "Gauche", "<", 160, 330, 24, 22);
    Gauche->onClick = [this] { Gauche_Click(); };
    Page = MakeNamedLabel(Acheter, "Page", "", 190, 330, 100, 22);
    Page->setAlignment(Qt::AlignCenter);
    Droite = MakeAction(Acheter, "Droite", ">", 296, 330, 24, 22);
    Droite->onClick = [this] { Droite_Click(); };
    TavosAchat = MakeNamedLabel(Acheter, "TavosAchat", "Tavos", 400, 330, 60, 22);
    vendree = MakeAction(Acheter, "vendree", "Vendre", 10, 366, 80, 22);
    vendree->onClick = [this] { vendree_Click(); };
    FermeAchat = MakeAction(Acheter, "Ferme1", "X", 452, 366, 20, 22);
    FermeAchat->onClick = [this] { Ferme_Click(); };

    // The sell page.
    Vendre = MakePage(this, "Vendre");
    EnableDrag(Vendre);
    // Rows are 52 pixels apart from y = 14: row 1 is at 66, and its fields at 71 to sit midway
    // beside the 32-pixel box.
    for (int r = 0; r < kSaleRows; ++r) {
        const int y = 14 + r * 52;
        PicVend[r] = new SlotBox(Vendre, r);
        PicVend[r]->setObjectName(QStringLiteral("PicVend%1").arg(r));
        PicVend[r]->setGeometry(10, y, 32, 32);
        PicVend[r]->onPress = [this](int row, Qt::MouseButton) { PicVend_Click(row); };
        NomObjet[r] = MakeNamedLabel(Vendre, QStringLiteral("NomObjet%1").arg(r), "Nom de l'objet", 50, y, 150, 32);
        Nombre[r] = new QLineEdit(Vendre);
        Nombre[r]->setObjectName(QStringLiteral("Nombre%1").arg(r));
        Nombre[r]->setGeometry(204, y + 5, 50, 22);
        // textChanged also fires when code sets the text, so Nombre_Change and PrixUnite_Change
        // run when a row is filled or cleared, not just on typing. The read-only flag is how they
        // recognise a listed row.
        connect(Nombre[r], &QLineEdit::textChanged, this, [this, r] { Nombre_Change(r); });
        PrixUnite[r] = new QLineEdit(Vendre);
        PrixUnite[r]->setObjectName(QStringLiteral("PrixUnite%1").arg(r));
        PrixUnite[r]->setGeometry(258, y + 5, 80, 22);
        connect(PrixUnite[r], &QLineEdit::textChanged, this, [this, r] { PrixUnite_Change(r); });
        TaxeVente[r] = MakeNamedLabel(Vendre, QStringLiteral("TaxeVente%1").arg(r), "", 342, y, 60, 32);
        // The temporary byte array behind constData lives until the end of this statement, long
        // enough for MakeAction to use the name.
        Ajouter[r] = MakeAction(Vendre, QStringLiteral("Ajouter%1").arg(r).toLatin1().constData(), "Vendre", 406, y,
                                64, 32);
        // The row is captured by value, since `r` is gone after the loop.
        Ajouter[r]->onClick = [this, r] { Ajouter_Click(r); };
    }
    PrixUnite[0]->setMaxLength(10);
    TavosVendre = MakeNamedLabel(Vendre, "TavosVendre", "Tavos", 400, 330, 60, 22);
    if (!g_currencyText.empty()) {
        SetLabelText(TavosAchat, g_currencyText);
        SetLabelText(TavosVendre, g_currencyText);
    }
    achetee = MakeAction(Vendre, "achetee", "Acheter", 10, 366, 80, 22);
    achetee->onClick = [this] { achetee_Click(); };
    FermeVente = MakeAction(Vendre, "Ferme0", "X", 452, 366, 20, 22);
    FermeVente->onClick = [this] { Ferme_Click(); };

    // Load: empty search, no sort, the buy page.
    Recherche->clear();
    // setChecked does not emit clicked, so building the window sends no request.
    TriePrix->setChecked(false);
    TrieLevel->setChecked(false);
    Acheter->show();
    Vendre->hide();
}

void FrmHDV::OpenOnBuyPage(PlayerWindow* main) {
    // Centred across the main window: with a main window 12000 twips wide at left 0, the left edge
    // is 6000 - 3600 = 2400. The top is 6000 / 2 - 2000 = 1000 twips below the main window's.
    // Without a main window the position is left alone.
    if (main)
        MoveTwips(main->LeftTwips() + main->WidthTwips() / 2 - WidthTwips() / 2,
                  main->TopTwips() + HeightTwips() / 2 - 2000);
    ShowOwned(main);
    Acheter->show();
    Vendre->hide();
}

std::string FrmHDV::SearchText() const {
    return FromQString(Recherche->text());
}

int FrmHDV::SortValue() const {
    return AuctionSortValue(TriePrix->isChecked(), TrieLevel->isChecked());
}

void FrmHDV::description(int32_t itemNum) {
    if (!IsItemNumber(itemNum)) return;
    ItemTooltipWindow().Fill(OfferTooltip(ItemTemplates[itemNum]));
}

// `pageIndex` counts from 0, while AuctionPaging.CurrentPage counts from 1.
void FrmHDV::SendBuyRequest(int sort, long long pageIndex) {
    const std::string search = SearchText();
    SendMessage("whdvachat", {search, sort, pageIndex});
}

void FrmHDV::Label1_Click() {
    // Asks for the current page again: page 1 goes out as 0. The cast comes before the
    // subtraction, so the arithmetic cannot overflow an int.
    SendBuyRequest(SortValue(), static_cast<long long>(AuctionPaging.CurrentPage) - 1);
}

void FrmHDV::TriePrix_Click() {
    // At most one sort is on, and both may be off. Clearing the other box in code does not emit
    // clicked, so a single request goes out.
    if (TriePrix->isChecked()) TrieLevel->setChecked(false);
    Label1_Click();
}

void FrmHDV::TrieLevel_Click() {
    if (TrieLevel->isChecked()) TriePrix->setChecked(false);
    Label1_Click();
}

void FrmHDV::Droite_Click() {
    SelectedItem->hide();
    // The next page's index equals the current page's number: from page 2, index 2 asks for page
    // 3. On the last page nothing is sent.
    if (AuctionPaging.CurrentPage < AuctionPaging.PageCount) SendBuyRequest(0, AuctionPaging.CurrentPage);
}

void FrmHDV::Gauche_Click() {
    SelectedItem->hide();
    // One less for the previous page and one for counting from 0: from page 3, index 1 asks for
    // page 2.
    if (AuctionPaging.CurrentPage > 1) SendBuyRequest(0, static_cast<long long>(AuctionPaging.CurrentPage) - 2);
}

void FrmHDV::achetee_Click() {
    Acheter->show();
    Vendre->hide();
    // The sell page opened the inventory beside this window, so going back to the buy page hides
    // it.
    if (FrmInv* inv = LoadedInventoryWindow()) inv->hide();
    Label1_Click(); // sending yields: last
}

void FrmHDV::picInv_MouseMove(int row) {
    if (row < 0 || row >= kAuctionRows) return;
    const int32_t item = AuctionListing[static_cast<size_t>(row)].ItemNum;
    if (!IsItemNumber(item)) return;
    description(item);
    InvDesc& tip = ItemTooltipWindow();
    // The left edge is held in twips and is converted here, while y() is already in pixels.
    tip.PlaceAbove(TwipsToPixels(LeftTwips() - 10), y());
    tip.ShowOwned(this);
}

void FrmHDV::picInv_Click(int row) {
    if (row < 0 || row >= kAuctionRows) return;
    const AuctionEntry& offer = AuctionListing[static_cast<size_t>(row)];
    // A row without an offer, or with an item number outside the valid range, opens no box.
    if (offer.ItemNum <= 0 || !IsItemNumber(offer.ItemNum)) return;
    // The listing asked about is the one bought, even if a new page arrives while the box is open.
    const int32_t listing = offer.ListingId;
    const QPoint corner = mapToGlobal(QPoint(0, 0));
    // The prompt is built from the offer before the box opens, and the offer is not read again
    // afterwards. The box starts at "1"; when BuyQuantity gives no value, nothing is bought.
    const std::optional<int32_t> quantity =
        BuyQuantity(InputBoxAt(corner.x(), corner.y(), BuyPrompt(ItemNameOf(offer.ItemNum), offer.Amount), "", "1"));
    if (!quantity) return;
    SendMessage("wachatitem", {listing, *quantity});
}

void FrmHDV::vendree_Click() {
    Acheter->hide();
    Vendre->show();
    // Worked out before the send, because the window's members may no longer be readable after it.
    const int top = TopTwips() + HeightTwips() / 2 - 2000, right = LeftTwips();
    HideItemTooltip();
    SendMessage("whdvvente");
    // The pointer comparison has to come first: if the window was unloaded during the send, `this`
    // is no longer valid and isVisible must not be called on it.
    if (g_window.Loaded() != this || !isVisible()) return; // closed while the message went out
    ShowInventoryAt(top, right, this);
}

// Puts the item of the selected inventory slot on a row that is not yet listed. This only prepares
// the row; Ajouter_Click sends it.
void FrmHDV::PicVend_Click(int row) {
    if (row < 0 || row >= kSaleRows) return;
    AuctionEntry& sale = AuctionSales[static_cast<size_t>(row)];
    if (sale.ListingId > 0) return; // a listed row keeps what it lists
    const int32_t slot = SelectedInvSlot;
    int32_t item = 0;
    // The slot is used as an index, so it must lie in 1..kInventorySlots and the local record must
    // exist. Otherwise the item stays 0.
    if (slot >= 1 && slot <= kInventorySlots && Characters.Contains(LocalSlot))
        item = Characters[LocalSlot].Inventory[slot].ItemNum;
    // Written even when no item was found: an ItemNum of 0 is what makes Ajouter_Click send
    // nothing for the row.
    sale.ItemNum = item;
    sale.InvSlot = slot;
    if (item <= 0 || !IsItemNumber(item)) return;
    SetLabelText(NomObjet[row], ItemTemplates[item].Name);
    SetBoxText(Nombre[row], "1");
    SetLabelText(TaxeVente[row], "0");
    DrawItemIcon(PicVend[row], item);
}

void FrmHDV::Ajouter_Click(int row) {
    if (row < 0 || row >= kSaleRows) return;
    const AuctionEntry& sale = AuctionSales[static_cast<size_t>(row)];
    // ListingId gives the button its meaning: 0 offers the row's item and a positive number
    // withdraws that listing. A negative one does nothing.
    if (sale.ListingId == 0) {
        const std::string price = BoxText(PrixUnite[row]), quantity = BoxText(Nombre[row]);
        // An offer needs an item, the slot it comes from, and a price and quantity above 0. Both
        // amounts are then sent as the text in the boxes.
        if (sale.ItemNum > 0 && sale.InvSlot > 0 && Val(price) > 0 && Val(quantity) > 0)
            SendMessage("wajoutvente", {sale.InvSlot, price, quantity});
    } else if (sale.ListingId > 0 && sale.ItemNum > 0) {
        SendMessage("wanulvente", {sale.ListingId});
    }
}

void FrmHDV::KeepNumber(QLineEdit* box) {
    if (box->isReadOnly()) return; // a listed row shows the server's text as it came
    const std::string text = BoxText(box);
    const std::string kept = KeepSaleNumber(text);
    // setText emits textChanged, which calls the handler again; writing only when the text differs
    // is what ends that loop. It also spares the cursor, which setText moves to the end.
    if (kept != text) SetBoxText(box, kept);
}

void FrmHDV::Nombre_Change(int row) {
    KeepNumber(Nombre[static_cast<size_t>(row)]);
}

void FrmHDV::PrixUnite_Change(int row) {
    QLineEdit* box = PrixUnite[static_cast<size_t>(row)];
    KeepNumber(box);
    // Reads the box again, so the tax is worked out from the text KeepNumber left. On a listed row
    // the label says "En cours" and must not be overwritten.
    if (!box->isReadOnly()) SetLabelText(TaxeVente[static_cast<size_t>(row)], SaleTaxText(BoxText(box)));
}

// Hides the window without unloading it, so the search text, the sort boxes and the rows are still
// there when it is shown again.
void FrmHDV::Ferme_Click() {
    hide();
    if (FrmInv* inv = LoadedInventoryWindow()) inv->hide();
    HideItemTooltip();
}

void FrmHDV::ShowOfferPage() {
    SetLabelText(Page, IntText(AuctionPaging.CurrentPage) + " / " + IntText(AuctionPaging.PageCount));
    for (int r = 0; r < kAuctionRows; ++r) {
        const AuctionEntry& offer = AuctionListing[static_cast<size_t>(r)];
        // Cleared for every row first, so a page with fewer offers leaves no icon from the page
        // before.
        picInv[r]->ClearPicture();
        if (offer.ItemNum > 0 && IsItemNumber(offer.ItemNum)) {
            SetLabelText(Descrip[r], ItemNameOf(offer.ItemNum) + " en vente par " + offer.Seller + " Pour " +
                                         offer.Price + " Tavos");
            DrawItemIcon(picInv[r], offer.ItemNum);
        } else {
            SetLabelText(Descrip[r], "");
        }
    }
}

void FrmHDV::ShowSaleRows() {
    for (int r = 0; r < kSaleRows; ++r) {
        const AuctionEntry& sale = AuctionSales[static_cast<size_t>(r)];
        PicVend[r]->ClearPicture();
        if (sale.ItemNum > 0 && IsItemNumber(sale.ItemNum)) {
            SetLabelText(NomObjet[r], ItemTemplates[sale.ItemNum].Name);
            // Set before the text: filling the box fires textChanged, and the read-only flag makes
            // KeepNumber leave the server's text as it is. The same order matters for the price,
            // where it also stops a tax from being computed.
            Nombre[r]->setReadOnly(true);
            SetBoxText(Nombre[r], sale.Amount);
            PrixUnite[r]->setReadOnly(true);
            SetBoxText(PrixUnite[r], sale.Price);
            SetLabelText(TaxeVente[r], "En cours");
            Ajouter[r]->setText(QStringLiteral("Retirer"));
            DrawItemIcon(PicVend[r], sale.ItemNum);
        } else {
            // Made editable before clearing, so the change handlers treat the row as a free one
            // again.
            Nombre[r]->setReadOnly(false);
            Nombre[r]->clear();
            PrixUnite[r]->setReadOnly(false);
            PrixUnite[r]->clear();
            // Has to follow the clearing of the price, because PrixUnite_Change may have just
            // written a tax for the empty text into this label.
            SetLabelText(TaxeVente[r], "");
            SetLabelText(NomObjet[r], "Nom de l'objet");
            Ajouter[r]->setText(QStringLiteral("Vendre"));
        }
    }
}

void ShowAuctionCurrency(std::string_view text) {
    // Stored even when no window is loaded; the constructor reads it, so a window made later
    // starts with the right amount on both pages.
    g_currencyText.assign(text);
    if (FrmHDV* w = g_window.Loaded()) {
        SetLabelText(w->TavosAchat, text);
        SetLabelText(w->TavosVendre, text);
    }
}

// No load step is passed here, unlike for the character sheet: the constructor does all the setup.
FrmHDV& AuctionHouseWindow() {
    return g_window.Get();
}
FrmHDV* LoadedAuctionHouseWindow() {
    return g_window.Loaded();
}
void UnloadAuctionHouseWindow() {
    g_window.Unload();
}
// Looks at the loaded window only, so asking does not create one.
bool AuctionHouseVisible() {
    FrmHDV* w = g_window.Loaded();
    return w && w->isVisible();
}

} // namespace client
