/*
 * Lays out the character sheet and shows on it the values that callers pass in. The constructor
 * builds every widget; Form_Load then adds the skins and sets the ShowWornPicture hook, through
 * which worn icons reach the sheet. Stat totals arrive with the equipment bonus included, so
 * ShowStats sums the worn items and splits each total again for display. The twelve stat buttons
 * all end in UseStatPoint, which sends a request and marks the local record as waiting without
 * touching a label.
 */
#include "panels/FraInfo.h"

#include "core/definitions.h"
#include "core/fixed_text.h"
#include "panels/frmQuorin.h"
#include "platform/numbers.h"
#include "core/player_table.h"
#include "core/sound.h"
#include "net/framing.h"
#include "panels/FrmInv.h"
#include "panels/listjoueur.h"
#include "platform/clock.h"
#include "platform/plain_text.h"
#include "platform/window_slot.h"
#include "panels/panel_links.h"
#include "widgets/form_pictures.h"

#include <QPainter>
#include <QRadialGradient>

#include <algorithm>

namespace client {
namespace {

WindowSlot<FraInfo> g_window;

constexpr int kBarHeightTwips = 150;

QRect TwipsBox(int x, int y, int w, int h) {
    return QRect(TwipsToPixels(x), TwipsToPixels(y), TwipsToPixels(w), TwipsToPixels(h));
}

// The transparent background lets the skin on the parent picture show through behind the text.
QLabel* TextLabel(QWidget* parent, const char* name, QRect place, const char* colour, const char* text) {
    QLabel* label = MakeLabel(parent, text);
    label->setObjectName(name);
    label->setGeometry(place);
    label->setStyleSheet(QString("color: %1; background: transparent;").arg(colour));
    return label;
}

// The pixmap is not scaled and is held at the top left, so narrowing the label cuts the picture
// off from the right. The training bars rely on this to show progress.
QLabel* Picture(QWidget* parent, const char* name, QRect place) {
    auto* picture = new QLabel(parent);
    picture->setObjectName(name);
    picture->setGeometry(place);
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return picture;
}

// Orb n (0..6) as a shaded disc of its own colour, the colours of the rainbow in order.
QPixmap OrbPicture(int n, QSize size) {
    static constexpr QRgb kColours[7] = {0xE53935, 0xFB8C00, 0xFDD835, 0x43A047, 0x1E88E5, 0x3949AB, 0x8E24AA};
    QPixmap orb(size);
    // A new pixmap has undefined content; this clears it, so the corners outside the disc stay
    // see-through.
    orb.fill(Qt::transparent);
    QPainter painter(&orb);
    painter.setRenderHint(QPainter::Antialiasing);
    // The inset keeps the smoothed one-pixel outline inside the pixmap. An orb 24 pixels wide gets
    // a disc from 1.5 to 22.5, 21 wide.
    const QRectF disc = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(1.5, 1.5, -1.5, -1.5);
    // The light sits up and to the left of the centre: for a disc 21 wide it is moved by 4.2
    // pixels each way, with a radius of about 13.1.
    QRadialGradient shade(disc.center() - QPointF(disc.width() / 5, disc.height() / 5), disc.width() / 1.6);
    const QColor colour(kColours[n % 7]);
    shade.setColorAt(0, colour.lighter(170));
    shade.setColorAt(1, colour.darker(130));
    painter.setBrush(shade);
    painter.setPen(QPen(colour.darker(200), 1));
    painter.drawEllipse(disc);
    return orb;
}

ClickLabel* HotSpot(QWidget* parent, const char* name, QRect place) {
    auto* label = new ClickLabel(parent);
    label->setObjectName(name);
    label->setGeometry(place);
    label->setCursor(Qt::PointingHandCursor);
    return label;
}

// `invSlot` is a position in the inventory, not an item number. Nothing is added when no slot is
// worn (0 or less), when the slot holds no item, or when the item has no template.
void AddBonus(EquipmentBonus& sum, int32_t slot, int32_t invSlot) {
    if (invSlot <= 0) return;
    int32_t item = InvItemOf(slot, invSlot);
    if (item <= 0 || !ItemTemplates.Contains(item)) return;
    const ItemTemplate& t = ItemTemplates[item];
    sum.strength += t.AddStr;
    sum.defence += t.AddDef;
    sum.energy += t.AddMagi;
    sum.speed += t.AddSpeed;
}

} // namespace

EquipmentBonus EquipmentBonusOf(int32_t slot) {
    EquipmentBonus sum;
    for (int32_t worn : {WornWeaponOf(slot), WornArmorOf(slot), WornPaperdollOf(slot), WornVipOf(slot),
                         WornShieldOf(slot), WornHelmetOf(slot)})
        AddBonus(sum, slot, worn);
    return sum;
}

// With total 25 and bonus 5 the base is 20, giving "20 (+5)". With total 25 and bonus -3 the base
// is 28, and the minus sign comes from the number itself, giving "28 (-3)". A bonus of 0 falls
// through to the plain total.
std::string StatText(double total, int32_t bonus) {
    std::string base = DecimalText(total - bonus);
    if (bonus >= 1) return base + " (+" + IntText(bonus) + ")";
    if (bonus < 0) return base + " (" + IntText(bonus) + ")";
    return DecimalText(total);
}

FraInfo::FraInfo() : PlayerWindow("FraInfo") {
    SetGeometryTwips(0, 0, 5640, 4755);
    Picture1 = new QLabel(this);
    Picture1->setObjectName("Picture1");
    // Takes the window's size at this moment, so it has to follow SetGeometryTwips.
    Picture1->setGeometry(rect());

    lblname = TextLabel(Picture1, "lblname", TwipsBox(360, 420, 2400, 240), "white", "xxx");
    Personnage = TextLabel(Picture1, "Personnage", TwipsBox(360, 720, 2400, 240), "white", "xxx");
    Niveaux = TextLabel(Picture1, "Niveaux", TwipsBox(360, 1020, 1200, 240), "white", "CC");
    lblPoints = TextLabel(Picture1, "lblPoints", TwipsBox(360, 1320, 1200, 240), "#FFFFC0", "12345");

    // Each stat row: its label, its training bar and its three buttons (+1, +10, +100).
    struct Row {
        // The rows hold the addresses of the member pointers, so the loop below can create each
        // widget and store it in its member.
        QLabel** label;
        const char* labelName;
        QLabel** bar;
        const char* barName;
        ClickLabel** one;
        const char* oneName;
        ClickLabel** ten;
        const char* tenName;
        ClickLabel** hundred;
        const char* hundredName;
        StatCode code;
    };
    const Row rows[] = {
        {&lblSTR, "lblSTR", &barreFORCE, "barreFORCE", &AddStr, "AddStr", &Label2, "Label2", &Label3,
         "Label3", StatCode::Strength},
        {&lblDEF, "lblDEF", &barreDEFENSE, "barreDEFENSE", &AddDef, "AddDef", &Label4, "Label4", &Label5,
         "Label5", StatCode::Defence},
        {&lblMAGI, "lblMAGI", &barreENERGIE, "barreENERGIE", &AddMagi, "AddMagi", &Label6, "Label6", &Label7,
         "Label7", StatCode::Energy},
        {&lblSPEED, "lblSPEED", &barreVITESSE, "barreVITESSE", &AddSpeed, "AddSpeed", &Label8, "Label8",
         &Label9, "Label9", StatCode::Speed},
    };
    // The rows start at 1800, 2220, 2640 and 3060 twips, so the last ends at 3300, above the orbs
    // at 3600. A bar 150 high is centred in its 240 row by the 45 offset; a full one ends at 1920
    // + 2250 = 4170, before the first button at 4260.
    int top = 1800;
    for (const Row& r : rows) {
        *r.label = TextLabel(Picture1, r.labelName, TwipsBox(360, top, 1500, 240), "white", "12345");
        *r.bar = Picture(Picture1, r.barName, TwipsBox(1920, top + 45, kTrainingBarTwips, kBarHeightTwips));
        *r.one = HotSpot(Picture1, r.oneName, TwipsBox(4260, top, 360, 240));
        *r.ten = HotSpot(Picture1, r.tenName, TwipsBox(4650, top, 390, 240));
        *r.hundred = HotSpot(Picture1, r.hundredName, TwipsBox(5070, top, 450, 240));
        // Copied so that the handlers capture a value: `r` and `rows` are gone once the
        // constructor returns.
        StatCode code = r.code;
        QObject::connect(*r.one, &ClickLabel::clicked, this, [this, code] { UseStatPoint(code, 1); });
        QObject::connect(*r.ten, &ClickLabel::clicked, this, [this, code] { UseStatPoint(code, 10); });
        QObject::connect(*r.hundred, &ClickLabel::clicked, this, [this, code] { UseStatPoint(code, 100); });
        top += 420;
    }

    for (size_t i = 0; i < VQ.size(); ++i) {
        std::string name = "VQ" + std::to_string(i);
        VQ[i] = Picture(Picture1, name.c_str(), TwipsBox(360 + static_cast<int>(i) * 420, 3600, 360, 360));
        // Hidden until ShowOrb reveals it, so a newly built sheet starts with no orb.
        VQ[i]->hide();
    }

    // The worn items, two rows of three icons of 32 by 32 pixels.
    const int icon = PixelsToTwips(32);
    int n = 0;
    // `n` counts the icons: n % 3 is the column and n / 3 the row. PaperdolleImage, with n = 4,
    // lands in the second column of the second row.
    for (auto [image, name] : {std::pair{&WeaponImage, "WeaponImage"},
                               {&ArmorImage, "ArmorImage"},
                               {&HelmetImage, "HelmetImage"},
                               {&ShieldImage, "ShieldImage"},
                               {&PaperdolleImage, "PaperdolleImage"},
                               {&VIPSImage, "VIPSImage"}}) {
        *image = Picture(Picture1, name,
                         TwipsBox(3120 + (n % 3) * (icon + 60), 420 + (n / 3) * (icon + 60), icon, icon));
        ++n;
    }

    lblpiece = TextLabel(Picture1, "lblpiece", TwipsBox(360, 4200, 1200, 240), "white", "0");
    lblpiece->hide();
    Label1 = HotSpot(Picture1, "Label1", TwipsBox(5340, 0, 300, 300));
    QObject::connect(Label1, &ClickLabel::clicked, this, [this] { Label1_Click(); });

    // The designer's pictures of the window (Forms/FraInfo); an orb without one is drawn.
    ApplyFormPictures(this);
    // Has to run after ApplyFormPictures: the null test is what tells an orb that received a
    // picture from one that still needs drawing.
    for (size_t i = 0; i < VQ.size(); ++i)
        if (VQ[i]->pixmap().isNull()) VQ[i]->setPixmap(OrbPicture(static_cast<int>(i), VQ[i]->size()));

    EnableDrag(Picture1);
}

QLabel* FraInfo::WornPictureBox(WornPicture picture) const {
    switch (picture) {
    case WornPicture::Shield:
        return ShieldImage;
    case WornPicture::Weapon:
        return WeaponImage;
    case WornPicture::Helmet:
        return HelmetImage;
    case WornPicture::Armor:
        return ArmorImage;
    case WornPicture::Paperdoll:
        return PaperdolleImage;
    case WornPicture::Vip:
        return VIPSImage;
    }
    // Reached only by a value outside the enumeration; the hook set in Form_Load tests for this
    // null.
    return nullptr;
}

void FraInfo::Form_Load() {
    // The inventory draws the worn items' icons into whichever sheet is loaded at the time.
    ShowWornPicture = [](WornPicture picture, const QImage& icon) {
        // The hook captures nothing and looks the sheet up on every call, so it does not hold a
        // pointer to a sheet that has since been unloaded. With none loaded, the icon is dropped.
        if (FraInfo* sheet = LoadedCharacterSheetWindow())
            if (QLabel* box = sheet->WornPictureBox(picture)) box->setPixmap(QPixmap::fromImage(icon));
    };
    SetWindowTransparency(this, Alpha());
    TwipsPerPixelX = kTwipsPerPixel;
    TwipsPerPixelY = kTwipsPerPixel;
    Picture1->setPixmap(LoadSkin("Themes/D/41.yrk"));
    barreFORCE->setPixmap(LoadSkin("Themes/D/40.yrk"));
    barreDEFENSE->setPixmap(LoadSkin("Themes/D/38.yrk"));
    barreENERGIE->setPixmap(LoadSkin("Themes/D/39.yrk"));
    barreVITESSE->setPixmap(LoadSkin("Themes/D/42.yrk"));
}

void FraInfo::ShowIdentity() {
    SetLabelText(lblname, PlayerNameOf(LocalSlot));
    // -1 stands for no class while the local record is absent. A class number without a template
    // empties the label instead of leaving the old name.
    int32_t classNum = Characters.Contains(LocalSlot) ? PlayerClassOf(LocalSlot) : -1;
    SetLabelText(Personnage,
                 ClassTemplates.Contains(classNum) ? TrimSpaces(ClassTemplates[classNum].Name) : "");
}

// Speed comes before energy here, while StatCode and the rows on screen have energy first. All
// four are doubles, so a call with the two swapped would still compile.
void FraInfo::ShowStats(double strength, double defence, double speed, double energy) {
    // Without a local record the bonus is zero and the totals are shown plain.
    EquipmentBonus bonus = Characters.Contains(LocalSlot) ? EquipmentBonusOf(LocalSlot) : EquipmentBonus{};
    SetLabelText(lblSTR, StatText(strength, bonus.strength));
    SetLabelText(lblDEF, StatText(defence, bonus.defence));
    SetLabelText(lblSPEED, StatText(speed, bonus.speed));
    SetLabelText(lblMAGI, StatText(energy, bonus.energy));
}

void FraInfo::SetBarWidthTwips(QLabel* bar, int twips) {
    // Out-of-range widths are cut to the limits: 3000 becomes 2250 and -10 becomes 0. Four
    // training steps are 4 * 225 = 900 twips.
    bar->resize(TwipsToPixels(std::clamp(twips, 0, kTrainingBarTwips)), bar->height());
}

// Read back from whole pixels, so a width that did not fall on a pixel boundary can differ from
// the one that was set.
int FraInfo::BarWidthTwips(const QLabel* bar) {
    return PixelsToTwips(bar->width());
}

void FraInfo::ShowOrb(int n) {
    // Orb numbers start at 1 and the array at 0: orb 7 is VQ[6].
    if (n >= 1 && n <= static_cast<int>(VQ.size())) VQ[static_cast<size_t>(n - 1)]->show();
}

// The enumeration's numbers go out as they are, so changing them changes the request: ten points
// in Strength are sent as 0 and 10.
void FraInfo::UseStatPoint(StatCode stat, int amount) {
    SendMessage("usestatpoint", {static_cast<int>(stat), amount});
    // Fetched after the send, so no pointer into the player table is held across it. Without a
    // local character the request still goes out, but no wait is started.
    if (CharacterState* me = LocalCharacter()) {
        me->RequestTick = static_cast<int32_t>(GetTickCount());
        me->RequestPending = 1;
    }
}

void FraInfo::Label1_Click() {
    Close();
}

FraInfo& CharacterSheetWindow() {
    return g_window.Get([](FraInfo& w) { w.Form_Load(); });
}
FraInfo* LoadedCharacterSheetWindow() {
    return g_window.Loaded();
}
void UnloadCharacterSheetWindow() {
    g_window.Unload();
}

void ToggleInfoWindow() {
    FraInfo& sheet = CharacterSheetWindow();
    if (sheet.isVisible()) {
        sheet.Close();
        return;
    }
    frmQuorin& main = MainGameWindow();
    // With the sheet 4755 twips high, its top lands 4755 - 1000 = 3755 twips below the main
    // window's top.
    sheet.MoveTwips(main.LeftTwips() + 300, main.TopTwips() + sheet.HeightTwips() - 1000);
    sheet.Open(&main);
    RefreshInventoryWindows();
    // Asks for the loaded list only, so a player list that was never opened is not created just to
    // be hidden.
    if (listjoueur* list = LoadedPlayerListWindow()) list->hide();
}

} // namespace client
