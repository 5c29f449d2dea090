// The item editor window. The type list's position is the type number; the groups of controls lie
// on top of each other and the type shows the ones it uses. Icons, projectile and paperdoll
// pictures are copied from the sheets loaded for the game view; the photos are read from
// "Game Data/L/<n>.png".
#include "editors/frmItemEditor.h"
#include "editors/editor_trap.h"

#include "core/definitions.h"
#include "core/fixed_text.h"
#include "widgets/window_links.h"
#include "core/limits.h"
#include "platform/numbers.h"
#include "core/picture_file.h"
#include "core/sheets.h"
#include "core/sound.h"
#include "editors/editing_exchange.h"
#include "editors/editor_widgets.h"
#include "core/record_upload.h"
#include "platform/dialogs.h"
#include "platform/plain_text.h"
#include "platform/text_encoding.h"
#include "platform/window_slot.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

namespace client {
namespace {

WindowSlot<frmItemEditor> g_window;

constexpr int kIconSize = kItemIconSize;
// The picker is as wide as one row of the sheet and shows eight rows at a time; VScroll1 brings
// the others into view.
constexpr int kPickerWidth = kItemIconsPerRow * kIconSize;
constexpr int kPickerRows = 8;
// Both lengths count carriage returns and line feeds, so a line break uses two of the 150 places.
constexpr size_t kDescWidth = 150;
constexpr size_t kLetterLength = 150;
constexpr int kArrowLines = 100;

// The position in this list is stored as the record's Type and tested by number below, so a new
// name can only go at the end: "Arme" is 1, "Lettre" is 18 and "VIPS" is 21.
const char* const kTypeNames[] = {"Aucun",
                                  "Arme",
                                  "Armure",
                                  "Casque",
                                  "Bouclier",
                                  "Potion de Vie (+)",
                                  "Potion de Magie (+)",
                                  "Redonne HP + MP Max",
                                  "Potion de Vie (-)",
                                  "Potion de Magie (-)",
                                  "Cl\xE9",
                                  "Currency",
                                  "Comp\xE9tences",
                                  "Case Script\351e",
                                  "Transformation 1",
                                  "Transformation 2",
                                  "Transformation 3",
                                  "Transformation 4",
                                  "Lettre",
                                  "Photo",
                                  "PaperDolle",
                                  "VIPS"};
// 22 with the names above. FillItemEditor selects no line for a type at or above this count.
constexpr int kTypeCount = static_cast<int>(std::size(kTypeNames));

// The type choice, the filling and the saving all ask this, so a type added here gets the
// equipment fields in all three.
bool IsEquipment(int type) {
    return (type >= 1 && type <= 4) || type == 20 || type == 21;
}
bool IsVitalChange(int type) {
    return type >= 5 && type <= 9;
}
bool IsTransformation(int type) {
    return type >= 14 && type <= 17;
}

// Multi-line boxes keep CR LF line ends in the record, cut to the field's length.
std::string FromBox(const QTextEdit* box, size_t maxLength) {
    return MultiLineText(box).substr(0, maxLength);
}
void ToBox(QTextEdit* box, std::string_view text) {
    SetMultiLineText(box, text);
}

// The record keeps red in the low byte and blue in the third, while a pixel has them the other way
// round with full opacity on top: 0x00123456 becomes 0xFF563412. The work is done unsigned, so a
// negative value from the record shifts without sign bits.
Pixel PixelOfColour(int32_t colour) {
    const uint32_t c = static_cast<uint32_t>(colour);
    return 0xFF000000u | (c & 0xFFu) << 16 | (c & 0xFF00u) | (c >> 16 & 0xFFu);
}

std::string AccessText(int v) {
    // A level outside 0 to 4 is shown as its number instead of reading past the names.
    static const char* const names[] = {"Tous", "Mod\xE9rateur", "Mappeur", "D\xE9vellopeur", "Administrateur"};
    return v >= 0 && v <= 4 ? names[v] : IntText(v);
}
std::string SexText(int v) {
    static const char* const names[] = {"Homme", "Femme", "Les 2"};
    return v >= 0 && v <= 2 ? names[v] : IntText(v);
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

QLabel* Caption(QWidget* parent, std::string_view text, int x, int y) {
    QLabel* label = MakeLabel(parent, text);
    label->move(x, y);
    label->adjustSize();
    return label;
}

void CentreOnScreen(QWidget* w) {
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        w->move(area.center() - QPoint(w->width() / 2, w->height() / 2));
    }
}

QString Win1252(const char* text) {
    return ToQString(text);
}

} // namespace

// Makes a bar with its caption above and its value to the right, and keeps the value label in
// valueLabels_ under the bar, where ValueText and the constructor find it. y is the caption's top;
// the bar lies 18 pixels lower. An empty caption makes no label, for bars whose caption is made
// apart, such as scrlStrength.
QScrollBar* frmItemEditor::Bar(QWidget* parent, const char* name, std::string_view caption, int min, int max,
                               int x, int y, std::function<std::string(int)> show) {
    if (!caption.empty()) Caption(parent, caption, x, y);
    auto* bar = new QScrollBar(Qt::Horizontal, parent);
    bar->setObjectName(name);
    bar->setRange(min, max);
    bar->setValue(min);
    bar->setGeometry(x, y + 18, 150, 16);
    QLabel* value = MakeLabel(parent);
    value->setGeometry(x + 156, y + 18, 110, 16);
    if (!show) show = [](int v) { return IntText(v); };
    // The first text is written by hand, as the label is not connected yet when the bar gets its
    // minimum.
    SetLabelText(value, show(min));
    valueLabels_[bar] = value;
    connect(bar, &QScrollBar::valueChanged, value, Trapped([value, show](int v) { SetLabelText(value, show(v)); }));
    return bar;
}

QGroupBox* frmItemEditor::Group(const char* name, std::string_view title, int x, int y, int width, int height) {
    auto* group = new QGroupBox(ToQString(title), this);
    group->setObjectName(name);
    group->setGeometry(x, y, width, height);
    return group;
}

// Builds the controls once with neutral values; the record's values come later from
// FillItemEditor. The ranges given to the bars here also limit what the window can hold and save.
frmItemEditor::frmItemEditor() {
    setObjectName("frmItemEditor");
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(Win1252("\xC9" "diteur d'objet"));
    setFixedSize(900, 640);

    // ---- left panel: always shown ----
    Caption(this, "Nom de l'objet :", 10, 10);
    txtName = new QLineEdit(this);
    txtName->setObjectName("txtName");
    txtName->setMaxLength(20);
    txtName->setGeometry(10, 28, 200, 22);
    Caption(this, "Description :", 10, 56);
    txtDesc = new QTextEdit(this);
    txtDesc->setObjectName("txtDesc");
    txtDesc->setAcceptRichText(false);
    txtDesc->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtDesc->setGeometry(10, 74, 200, 60);

    Caption(this, "Image de l'objet :", 10, 140);
    picPic = new PictureBox(this);
    picPic->setObjectName("picPic");
    picPic->setGeometry(10, 158, kPickerWidth, kPickerRows * kIconSize);
    picPic->installEventFilter(this);
    VScroll1 = new QScrollBar(Qt::Vertical, this);
    VScroll1->setObjectName("VScroll1");
    VScroll1->setGeometry(10 + kPickerWidth, 158, 16, kPickerRows * kIconSize);
    // Nothing to scroll until FillItemEditor sets the range from the height of the icon sheet.
    VScroll1->setRange(0, 0);
    connect(VScroll1, &QScrollBar::valueChanged, this, Trapped([this] { ShowPickerRows(); }));
    picSelect = new PictureBox(this);
    picSelect->setObjectName("picSelect");
    picSelect->setGeometry(230, 158, kIconSize, kIconSize);

    coulr = new QPushButton(Win1252("D\xE9" "finir la couleur de l'objet"), this);
    coulr->setObjectName("coulr");
    coulr->setGeometry(10, 420, 200, 24);
    connect(coulr, &QPushButton::clicked, this, Trapped([this] { coulr_Click(); }));
    coul = new PictureBox(this);
    coul->setObjectName("coul");
    coul->setGeometry(216, 420, 24, 24);

    checkdrop = new QCheckBox(Win1252("Objet Non Dropable si coch\xE9"), this);
    checkdrop->setObjectName("checkdrop");
    checkdrop->move(10, 450);
    CheckPaperdoll = new QCheckBox("Paperdoll?", this);
    CheckPaperdoll->setObjectName("CheckPaperdoll");
    CheckPaperdoll->move(10, 474);
    // clicked is sent for the user's clicks and not for setChecked, so the fill calls the handler
    // itself. chkBow works the same way.
    connect(CheckPaperdoll, &QCheckBox::clicked, this, Trapped([this] { CheckPaperdoll_Click(); }));
    ScrollPaperdoll = Bar(this, "ScrollPaperdoll", "", 0, 200, 10, 480);
    lblPaperdoll = valueLabels_[ScrollPaperdoll];
    lblPaperdoll->setObjectName("lblPaperdoll");
    PicPaperdoll = new PictureBox(this);
    PicPaperdoll->setObjectName("PicPaperdoll");
    PicPaperdoll->setGeometry(250, 470, kCharacterFrameWidth, kCharacterFrameHeight);
    connect(ScrollPaperdoll, &QScrollBar::valueChanged, this, Trapped([this] { ShowPaperdoll(); }));

    Caption(this, "Type :", 10, 540);
    cmbType = new QComboBox(this);
    cmbType->setObjectName("cmbType");
    cmbType->setGeometry(10, 558, 200, 22);
    for (const char* name : kTypeNames) cmbType->addItem(ToQString(name));
    // activated comes only from a choice by the user; setting the index in code does not send it,
    // so the fill calls this handler too.
    connect(cmbType, &QComboBox::activated, this, Trapped([this] { cmbType_Click(); }));

    // ---- projectile group, in the left panel ----
    fraBow = Group("fraBow", "", 300, 10, 260, 120);
    chkBow = new QCheckBox("Velsor", fraBow);
    chkBow->setObjectName("chkBow");
    chkBow->move(8, 16);
    SetPlainToolTip(chkBow, "Cocher la case si l'arme et un arc");
    connect(chkBow, &QCheckBox::clicked, this, Trapped([this] { chkBow_Click(); }));
    cmbBow = new QComboBox(fraBow);
    cmbBow->setObjectName("cmbBow");
    cmbBow->setGeometry(8, 40, 200, 22);
    SetPlainToolTip(cmbBow, "S\xE9lectionner une fl\xE8" "che");
    // Unlike activated, this signal also comes when code changes the line. The fill relies on that
    // to show the record's arrow, and chkBow_Click blocks it while it rebuilds the list.
    connect(cmbBow, &QComboBox::currentIndexChanged, this, Trapped([this] { cmbBow_Click(); }));
    Caption(fraBow, "Nom :", 8, 70);
    lblName = MakeLabel(fraBow);
    lblName->setObjectName("lblName");
    lblName->setGeometry(50, 70, 160, 16);
    picBow = new PictureBox(fraBow);
    picBow->setObjectName("picBow");
    picBow->setGeometry(216, 40, kProjectileFrameSize, kProjectileFrameSize);

    // ---- equipment group ----
    fraEquipment = Group("fraEquipment", ".Caract\xE9ristiques de l'objet.", 300, 140, 290, 330);
    int y = 20;
    scrlDurability = Bar(fraEquipment, "scrlDurability", "Level Req :", 0, 1000, 8, y,
                         [](int v) { return v <= 0 ? std::string("0") : IntText(v); });
    // This caption is made apart from its bar and kept, because cmbType_Click changes it between
    // damage and defence. The bar then gets the same y and an empty caption.
    lblStrength = Caption(fraEquipment, "Dommage :", 8, y += 40);
    scrlStrength = Bar(fraEquipment, "scrlStrength", "", 0, 10000, 8, y);
    scrlStrReq = Bar(fraEquipment, "scrlStrReq", "Force Req :", 0, 10000, 8, y += 40);
    scrlDefReq = Bar(fraEquipment, "scrlDefReq", "Defense Req :", 0, 10000, 8, y += 40);
    scrlSpeedReq = Bar(fraEquipment, "scrlSpeedReq", "Vitesse Req :", 0, 10000, 8, y += 40);
    scrlClassReq = Bar(fraEquipment, "scrlClassReq", "Magie Req :", 0, 10000, 8, y += 40);
    scrlAccessReq = Bar(fraEquipment, "scrlAccessReq", "Access Req :", 0, 4, 8, y += 40, AccessText);
    // Kept outside the visible area of the group.
    scrlSexReq = Bar(fraEquipment, "scrlSexReq", "Sex Req :", 0, 2, 8, 1000, SexText);
    // 2 stands for both sexes. The user cannot reach this bar, but the fill sets it and the save
    // reads it like the others.
    scrlSexReq->setValue(2);

    // ---- bonus group ----
    fraAttributes = Group("fraAttributes", "Attribut", 600, 10, 290, 600);
    y = 20;
    // Each call moves y on by 38 for the next one, so after the six bars y is 248, where
    // scrlAddEXP goes without adding to it.
    auto bonus = [this, &y](const char* name, std::string_view caption) {
        QScrollBar* bar = Bar(fraAttributes, name, caption, -10000, 10000, 8, y);
        y += 38;
        return bar;
    };
    scrlAddHP = bonus("scrlAddHP", "Ajout HP :");
    scrlAddMP = bonus("scrlAddMP", "Ajout MP :");
    scrlAddStr = bonus("scrlAddStr", "Ajout pts For :");
    scrlAddDef = bonus("scrlAddDef", "Ajout pts Def :");
    scrlAddMagi = bonus("scrlAddMagi", "Ajout pts KI :");
    scrlAddSpeed = bonus("scrlAddSpeed", "Ajout pts VIT :");
    // At y 1000 in a group 600 high this bar is out of view; it still carries the record's AddSP
    // from the fill to the save.
    scrlAddSP = Bar(fraAttributes, "scrlAddSP", "Ajout de SP :", -10000, 10000, 8, 1000);
    scrlAddEXP = Bar(fraAttributes, "scrlAddEXP", "Ajout d'EXP :", 0, 100, 8, y,
                     [](int v) { return IntText(v) + "%"; });
    scrlAttackSpeed = Bar(fraAttributes, "scrlAttackSpeed", "Prix de vente :", 0, 5000, 8, y += 38,
                          [](int v) { return IntText(v) + " Tavos"; });
    scrllevel = Bar(fraAttributes, "scrllevel", "Maximum d'utilisations :", 0, 1000, 8, y += 38);
    Scrollpourcstr = Bar(fraAttributes, "Scrollpourcstr", "Ajout % For :", 0, 1000, 8, y += 38);
    Scrollpourcdef = Bar(fraAttributes, "Scrollpourcdef", "Ajout % Def :", 0, 1000, 8, y += 38);
    Scrollpourcmagi = Bar(fraAttributes, "Scrollpourcmagi", "Ajout % KI :", 0, 1000, 8, y += 38);
    Scrollpourcspeed = Bar(fraAttributes, "Scrollpourcspeed", "Ajout % VIT :", 0, 1000, 8, y += 38);

    // ---- one-field groups, on top of each other ----
    fraVitals = Group("fraVitals", ".Modification des points.", 300, 140, 290, 300);
    Caption(fraVitals, "Modification des points apport\xE9s>", 8, 20);
    scrlVitalMod = Bar(fraVitals, "scrlVitalMod", "Modifie les points de :", 0, 32767, 8, 40);
    valueLabels_[scrlVitalMod]->setObjectName("lblVitalMod");
    Caption(fraVitals, "(Ne pas prendre en compte si objet de type : Redonne HP / MP Max)", 8, 80);
    Caption(fraVitals, "Jouer un Son  :", 8, 104);
    lstSound = new QListWidget(fraVitals);
    lstSound->setObjectName("lstSound");
    lstSound->setGeometry(8, 122, 270, 170);
    // A click plays the sound; selecting the record's sound in code stays silent.
    connect(lstSound, &QListWidget::itemClicked, this,
            Trapped([](QListWidgetItem* item) { PlaySfx(FromQString(item->text())); }));

    FrameSpell = Group("FrameSpell", ".Comp\xE9tence.", 300, 140, 290, 120);
    // The bar starts at spell 1, and the max keeps its range at 1 to 1 when the limit is 0.
    scrlSpell = Bar(FrameSpell, "scrlSpell", "Num\xE9ro du sort :", 1, std::max(1, MaxSpells), 8, 20);
    valueLabels_[scrlSpell]->setObjectName("lblSpell");
    Caption(FrameSpell, "Nom du sort :", 8, 64);
    lblSpellName = MakeLabel(FrameSpell);
    lblSpellName->setObjectName("lblSpellName");
    lblSpellName->setGeometry(100, 64, 180, 16);
    // A second receiver of the same signal: the bar's own label shows the number, and this one
    // adds the spell's name.
    connect(scrlSpell, &QScrollBar::valueChanged, this,
            Trapped([this](int v) { SetLabelText(lblSpellName, ListedName(EditorKind::Spells, v)); }));

    fraobjsc = Group("fraobjsc", ".Objet Script\xE9.", 300, 140, 290, 120);
    Caption(fraobjsc, "Objet Scripter", 8, 18);
    HScroll1 = Bar(fraobjsc, "HScroll1", "Case de script :", 0, 1000, 8, 36);
    valueLabels_[HScroll1]->setObjectName("Label30");
    disp = new QCheckBox(Win1252("L'objet dispara\xEEt de l'inventaire"), fraobjsc);
    disp->setObjectName("disp");
    disp->move(8, 80);

    FrameWQ = Group("FrameWQ", ".D\xE9" "bloquer Transformation.", 300, 140, 290, 80);
    HScrollWQ = Bar(FrameWQ, "HScrollWQ", "Level Minimum :", 1, std::max(1, MaxLevel), 8, 20);
    valueLabels_[HScrollWQ]->setObjectName("lbllevelwq");

    Frame3 = Group("Frame3", ".Lettre que le joueur peut lire en utilisant l'objet.", 300, 140, 290, 160);
    Text1 = new QTextEdit(Frame3);
    Text1->setObjectName("Text1");
    Text1->setAcceptRichText(false);
    Text1->setGeometry(8, 20, 270, 130);

    Frame4 = Group("Frame4", ".Photo que le joueur peut voir en utilisant l'objet.", 300, 140, 290, 300);
    HScroll2 = Bar(Frame4, "HScroll2", "", 1, 100, 8, 10);
    Picture1 = new PictureBox(Frame4);
    Picture1->setObjectName("Picture1");
    Picture1->setGeometry(8, 50, 270, 240);
    connect(HScroll2, &QScrollBar::valueChanged, this, Trapped([this] { ShowPhoto(); }));

    // ---- save and cancel ----
    Label32 = Clickable(this, "Label32", "Sauvegarder", 40, 600);
    Label40 = Clickable(this, "Label40", QString(QChar(0x2714)), 16, 600); // check mark
    Label38 = Clickable(this, "Label38", "Annuler", 200, 600);
    Label39 = Clickable(this, "Label39", QString(QChar(0x2718)), 176, 600); // cross
    // Both close the window: nothing of it is touched after the call.
    for (ClickLabel* l : {Label32, Label40}) connect(l, &ClickLabel::clicked, this, Trapped([] { SaveItemEditor(); }));
    for (ClickLabel* l : {Label38, Label39}) connect(l, &ClickLabel::clicked, this, Trapped([] { CloseItemEditor(); }));

    // The window starts with none of the type groups in view; cmbType_Click brings back the ones
    // the type uses.
    HideItemTypeFrames();
}

std::string frmItemEditor::ValueText(const QScrollBar* bar) const {
    auto it = valueLabels_.find(bar);
    return it == valueLabels_.end() ? std::string() : FromQString(it->second->text());
}

// swatchTag_ keeps the colour as the record has it, and SaveItemEditor writes it back from there.
// The swatch and the name box only show the converted colour, so changing them alone would not be
// saved.
void frmItemEditor::SetNameColour(int32_t colour) {
    swatchTag_ = colour;
    coul->SetBackColor(PixelOfColour(colour));
    coul->ClearPicture();
    coul->update();
    QPalette palette = txtName->palette();
    palette.setColor(QPalette::Text, QColor::fromRgb(PixelOfColour(colour)));
    txtName->setPalette(palette);
}

void frmItemEditor::HideItemTypeFrames() {
    for (QGroupBox* g : {fraobjsc, fraVitals, fraAttributes, fraEquipment, fraBow, FrameSpell, FrameWQ, Frame3, Frame4})
        g->hide();
}

// Hides the groups, then shows those of the chosen type. Types 0, 10 and 11, and no selection
// (-1), show none. It also resets the letter or the photo when that type is chosen, which is why
// the fill calls it before it loads the record's values.
void frmItemEditor::cmbType_Click() {
    const int type = cmbType->currentIndex();
    HideItemTypeFrames();
    if (IsEquipment(type)) {
        const bool weapon = type == 1;
        const char* tip = weapon ? "Dommage infliger par l'objet" : "D\xE9" "fense de l'objet";
        SetLabelText(lblStrength, weapon ? "Dommage :" : "D\xE9" "fense :");
        lblStrength->adjustSize();
        SetPlainToolTip(lblStrength, tip);
        SetPlainToolTip(valueLabels_[scrlStrength], tip);
        if (weapon) fraBow->show();
        fraEquipment->show();
        fraAttributes->show();
    } else if (IsVitalChange(type)) {
        fraVitals->show();
    } else if (type == 12) {
        FrameSpell->show();
        SetLabelText(lblSpellName, ListedName(EditorKind::Spells, scrlSpell->value()));
    } else if (type == 13) {
        fraobjsc->show();
    } else if (IsTransformation(type)) {
        FrameWQ->show();
    } else if (type == 18) {
        Frame3->show();
        Text1->clear();
    } else if (type == 19) {
        Frame4->show();
        HScroll2->setValue(1);
        // Needed when the bar was at 1 already: setValue then sends nothing and the photo would
        // not be drawn.
        ShowPhoto();
    }
}

// Makes 100 lines whatever the table holds. A missing arrow still gets its line, with an empty
// name, so that line position plus one stays the arrow number.
void frmItemEditor::FillArrowList() {
    cmbBow->clear();
    for (int i = 1; i <= kArrowLines; ++i) {
        const std::string name = ArrowTemplates.Contains(i) ? ArrowTemplates[i].Name : std::string();
        cmbBow->addItem(ToQString(IntText(i) + " : " + name));
    }
}

// Clearing and filling the box would run cmbBow_Click on a half-made list, so its signals are
// blocked until the end and the one call that is wanted is made by hand. Ticking the box selects
// arrow 1.
void frmItemEditor::chkBow_Click() {
    const QSignalBlocker quiet(cmbBow);
    if (chkBow->isChecked()) {
        FillArrowList();
        cmbBow->setEnabled(true);
        cmbBow->setCurrentIndex(0);
        cmbBow_Click();
    } else {
        cmbBow->clear();
        cmbBow->addItem(ToQString("Aucune"));
        cmbBow->setCurrentIndex(0);
        cmbBow->setEnabled(false);
        lblName->clear();
    }
}

void frmItemEditor::cmbBow_Click() {
    const int line = cmbBow->currentIndex();
    // Line position 4 is arrow 5. With the box unticked the only line is "Aucune", which is no
    // arrow.
    if (!chkBow->isChecked() || line < 0) return;
    const int32_t arrow = line + 1;
    if (!ArrowTemplates.Contains(arrow)) return;
    SetLabelText(lblName, TrimSpaces(ArrowTemplates[arrow].Name));
    ShowArrowPicture(arrow);
}

void frmItemEditor::ShowArrowPicture(int32_t arrow) {
    const ArrowTemplate& a = ArrowTemplates[arrow];
    // Worked out in 64 bits, because Pic comes from the record and the product could overflow an
    // int. Cutting it to half the int range leaves room for later sums with the picture's size.
    const int64_t y = static_cast<int64_t>(a.Pic) * kProjectileFrameSize;
    const int sourceY = static_cast<int>(std::clamp<int64_t>(y, INT32_MIN / 2, INT32_MAX / 2));
    // Big picks the sheet and with it the column: x 32 on BeamSheet, x 96 on ProjectileSheet. The
    // row is worked out the same way for both.
    if (a.Big != 0)
        CopySurfaceToPicture(&BeamSheet, picBow, 32, sourceY);
    else
        CopySurfaceToPicture(&ProjectileSheet, picBow, 96, sourceY);
}

// Unticking also puts the bar back to 0, so a save then writes PaperdollPic 0 together with
// Paperdoll 0.
void frmItemEditor::CheckPaperdoll_Click() {
    if (CheckPaperdoll->isChecked()) {
        ScrollPaperdoll->setEnabled(true);
        PicPaperdoll->show();
        ShowPaperdoll();
    } else {
        ScrollPaperdoll->setEnabled(false);
        ScrollPaperdoll->setValue(0);
        SetLabelText(lblPaperdoll, "0");
        PicPaperdoll->hide();
    }
}

// The bar's value picks the row and the column is fixed, so the preview shows the same frame of
// whichever row is chosen.
void frmItemEditor::ShowPaperdoll() {
    CopySurfaceToPicture(&PaperdollBodySheet, PicPaperdoll, 128, ScrollPaperdoll->value() * kCharacterFrameHeight);
}

void frmItemEditor::ShowPhoto() {
    // A missing photo shows nothing, without a message.
    Picture1->SetPicture(LoadPictureFile("Game Data/L/" + IntText(HScroll2->value()) + ".png", false));
}

// The bar counts whole icon rows: at 3 the top row in view is the sheet's fourth.
void frmItemEditor::ShowPickerRows() {
    CopySurfaceToPicture(&ItemIconSurface, picPic, 0, VScroll1->value() * kIconSize);
}

// Reads the shared EditorIconCol and EditorIconRow, so they have to be set before the call.
void frmItemEditor::ShowSelectedIcon() {
    const int64_t x = static_cast<int64_t>(EditorIconCol) * kIconSize;
    const int64_t y = static_cast<int64_t>(EditorIconRow) * kIconSize;
    auto fit = [](int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, INT32_MIN / 2, INT32_MAX / 2)); };
    CopySurfaceToPicture(&ItemIconSurface, picSelect, fit(x), fit(y));
}

void frmItemEditor::picPic_Pick(int x, int y) {
    // A drag that leaves the picker keeps picking its nearest icon, never one beside the sheet.
    x = std::clamp(x, 0, picPic->width() - 1);
    y = std::clamp(y, 0, picPic->height() - 1);
    EditorIconCol = std::min(x / kIconSize, kItemIconsPerRow - 1);
    // The visible row plus the rows scrolled away: a press in the third visible row with the bar
    // at 10 gives 2 + 10 = 12.
    EditorIconRow = y / kIconSize + VScroll1->value();
    ShowSelectedIcon();
}

void frmItemEditor::coulr_Click() {
    if (std::optional<uint32_t> chosen = ChooseColor(static_cast<uint32_t>(swatchTag_)))
        SetNameColour(static_cast<int32_t>(*chosen));
}

bool frmItemEditor::eventFilter(QObject* watched, QEvent* event) {
    if (watched == picPic && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseMove)) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // A press names its button in button(), but a move has none there, so a drag is known from
        // the buttons still held down.
        const bool left = event->type() == QEvent::MouseButtonPress ? mouse->button() == Qt::LeftButton
                                                                    : (mouse->buttons() & Qt::LeftButton) != 0;
        if (left) {
            const QPoint p = mouse->position().toPoint();
            RunEditorAction([this, p] { picPic_Pick(p.x(), p.y()); });
        }
        // A left press or drag ends here; other buttons go on to the picture box.
        return left;
    }
    return QWidget::eventFilter(watched, event);
}

void frmItemEditor::closeEvent(QCloseEvent* event) {
    // The window cannot be destroyed while its own close event runs: the close runs right after.
    event->ignore();
    // As the window is the receiver, Qt drops the queued call if the window is destroyed first.
    QMetaObject::invokeMethod(this, Trapped([] { CloseItemEditor(); }), Qt::QueuedConnection);
}

frmItemEditor* LoadedItemEditor() {
    return g_window.Loaded();
}

void UnloadItemEditor() {
    g_window.Unload();
}

// Loads the record into the window and shows it. The number has to be one the table holds, as the
// record is read at once. The order below matters: the type handlers reset controls, so they run
// before the record's values are set.
void FillItemEditor(int32_t number) {
    ItemTemplate& r = ItemTemplates[number];
    // The reverse of the sum in SaveItemEditor: with n icons in a row, Pic 2n + 3 is row 2, column
    // 3. Both are set before the window is fetched, because the function given to Get already
    // draws the icon from them.
    EditorIconRow = r.Pic / kItemIconsPerRow;
    EditorIconCol = r.Pic % kItemIconsPerRow;
    const bool fresh = LoadedItemEditor() == nullptr;
    frmItemEditor& w = g_window.Get([](frmItemEditor& w) {
        FillSoundList(w.lstSound, "SFX");
        w.ShowSelectedIcon();
        if (!w.CheckPaperdoll->isChecked()) w.CheckPaperdoll_Click();
    });
    w.RecordNumber = number;
    w.ShowSelectedIcon();

    // The sound list has no entry for a sound missing from the sound folder: the record keeps it.
    SelectListEntry(w.lstSound, TrimSpaces(r.Sound));

    w.VScroll1->setRange(0, ItemIconSurface.Height() / kIconSize);
    w.ShowPickerRows();

    w.CheckPaperdoll->setChecked(r.Paperdoll == 1);
    w.CheckPaperdoll_Click();
    if (w.CheckPaperdoll->isChecked() && r.PaperdollPic >= 0) {
        // The range is widened before the value is set; with the constructor's 0 to 200, a
        // PaperdollPic of 350 would end up as 200.
        w.ScrollPaperdoll->setRange(0, 500);
        w.ScrollPaperdoll->setValue(std::min(r.PaperdollPic, 500));
    }

    w.txtName->setText(ToQString(TrimSpaces(r.Name)));
    ToBox(w.txtDesc, TrimSpaces(r.Desc));

    {
        const QSignalBlocker quiet(w.cmbType);
        // Type 25, for example, selects nothing, and SaveItemEditor then keeps the record's own
        // type.
        w.cmbType->setCurrentIndex(r.Type < kTypeCount ? r.Type : -1);
    }
    w.cmbType_Click();

    const int type = r.Type;
    if (IsEquipment(type)) {
        w.fraEquipment->show();
        w.fraAttributes->show();
        w.fraBow->show();
        // These two lines write to the table itself and not just to the window, so a negative
        // value becomes 0 there even if the edit is cancelled.
        if (r.Data1 < 1) r.Data1 = 0;
        if (r.ClassReq < 0) r.ClassReq = 0;
        // This list decides which field a bar stands for; names and captions are no guide.
        // scrlDurability, captioned "Level Req", holds Data1, and scrllevel, captioned as a
        // maximum of uses, holds LevelReq. The equipment part of SaveItemEditor has to use the
        // same pairs.
        const std::pair<QScrollBar*, int32_t> bars[] = {
            {w.scrlDurability, r.Data1},      {w.scrlStrength, r.Data2},        {w.scrlStrReq, r.StrReq},
            {w.scrlDefReq, r.DefReq},         {w.scrlSpeedReq, r.SpeedReq},     {w.scrlClassReq, r.ClassReq},
            {w.scrlAccessReq, r.AccessReq},   {w.scrlSexReq, r.SexReq},         {w.scrlAddHP, r.AddHP},
            {w.scrlAddMP, r.AddMP},           {w.scrlAddStr, r.AddStr},         {w.scrlAddDef, r.AddDef},
            {w.scrlAddMagi, r.AddMagi},       {w.scrlAddSpeed, r.AddSpeed},     {w.scrlAddSP, r.AddSP},
            {w.scrlAddEXP, r.AddEXP},         {w.scrlAttackSpeed, r.AttackSpeed}, {w.scrllevel, r.LevelReq},
            {w.Scrollpourcstr, r.StrPercent}, {w.Scrollpourcdef, r.DefPercent}, {w.Scrollpourcmagi, r.MagiPercent},
            {w.Scrollpourcspeed, r.SpeedPercent}};
        // A bar moves a value outside its range to the nearest end, and a save sends that value
        // back: an AttackSpeed of 6000 becomes 5000.
        for (const auto& [bar, value] : bars) bar->setValue(value);
        // The tick has to be set first, because chkBow_Click reads it, and the list has to be
        // filled before a line is chosen. Data3 5 selects line position 4; a number above 100
        // selects none, and a save then writes 0.
        w.chkBow->setChecked(r.Data3 > 0);
        w.chkBow_Click();
        if (w.chkBow->isChecked())
            w.cmbBow->setCurrentIndex(r.Data3 <= w.cmbBow->count() ? r.Data3 - 1 : -1);
    } else {
        w.fraEquipment->hide();
    }

    w.fraVitals->setVisible(IsVitalChange(type));
    if (IsVitalChange(type)) w.scrlVitalMod->setValue(r.Data1);

    w.FrameSpell->setVisible(type == 12);
    if (type == 12) {
        // The limit may have changed since the window was built, so the range is renewed before
        // the value is set.
        w.scrlSpell->setRange(1, std::max(1, MaxSpells));
        w.scrlSpell->setValue(r.Data1);
        SetLabelText(w.lblSpellName, ListedName(EditorKind::Spells, w.scrlSpell->value()));
    }

    w.fraobjsc->setVisible(type == 13);
    if (type == 13) {
        w.HScroll1->setValue(r.Data1);
        w.disp->setChecked(r.Data2 != 0);
    }

    w.FrameWQ->setVisible(IsTransformation(type));
    if (IsTransformation(type)) {
        w.HScrollWQ->setRange(1, std::max(1, MaxLevel));
        w.HScrollWQ->setValue(r.Data1);
    }

    w.Frame3->setVisible(type == 18);
    // Has to come after cmbType_Click, which empties this box.
    if (type == 18) ToBox(w.Text1, r.Text1);

    if (type == 19) w.HScroll2->setValue(r.Data1);
    w.Frame4->setVisible(type == 19);

    w.SetNameColour(r.NameColour);
    w.checkdrop->setChecked(r.NoDrop != 0);

    QWidget* owner = &WindowLinks().MainWindow();
    // This form of setParent keeps the tool window flags. Changing the parent hides the window, so
    // show has to follow.
    if (w.parentWidget() != owner) w.setParent(owner, w.windowFlags());
    if (fresh) CentreOnScreen(&w);
    w.show();
    w.raise();
}

// The fields common to all types are written first, then those of the type; after that the record
// is uploaded and the window closed. w must not be used once CloseItemEditor has run.
void SaveItemEditor() {
    frmItemEditor* w = LoadedItemEditor();
    if (!w) return;
    const int32_t n = w->RecordNumber;
    // A record the item table no longer holds (the limits changed meanwhile) is not sent.
    if (!RecordExists(EditorKind::Items, n)) return RefuseMissingRecord(n);
    ItemTemplate& r = ItemTemplates[n];
    r.Name = FitText(FromQString(w->txtName->text()), 20);
    r.Desc = FitText(FromBox(w->txtDesc, kDescWidth), kDescWidth);
    r.Pic = EditorIconRow * kItemIconsPerRow + EditorIconCol;
    // An unlisted type (none selected) keeps the record's own.
    const int type = w->cmbType->currentIndex() >= 0 ? w->cmbType->currentIndex() : r.Type;
    r.Type = static_cast<uint8_t>(type);
    r.NameColour = w->SwatchTag();
    r.NoDrop = w->checkdrop->isChecked() ? 1 : 0;
    if (QListWidgetItem* sound = w->lstSound->currentItem()) r.Sound = FromQString(sound->text());
    r.PaperdollPic = w->ScrollPaperdoll->value();
    r.Paperdoll = w->CheckPaperdoll->isChecked() ? 1 : 0;

    // Two groups of types have fields of their own. Types 0, 10 and 11 take neither branch, so
    // their data, requirements and bonuses stay as the record had them.
    if (IsEquipment(type)) {
        r.Data1 = w->scrlDurability->value();
        r.Data2 = w->scrlStrength->value();
        r.LevelReq = w->scrllevel->value();
        r.StrPercent = w->Scrollpourcstr->value();
        r.DefPercent = w->Scrollpourcdef->value();
        r.MagiPercent = w->Scrollpourcmagi->value();
        r.SpeedPercent = w->Scrollpourcspeed->value();
        // Line position plus one is the arrow number; 0 means no arrow.
        r.Data3 = w->chkBow->isChecked() ? w->cmbBow->currentIndex() + 1 : 0;
        r.StrReq = w->scrlStrReq->value();
        r.DefReq = w->scrlDefReq->value();
        r.SpeedReq = w->scrlSpeedReq->value();
        r.ClassReq = w->scrlClassReq->value();
        r.AccessReq = static_cast<uint8_t>(w->scrlAccessReq->value());
        r.AddHP = w->scrlAddHP->value();
        r.AddMP = w->scrlAddMP->value();
        r.AddSP = w->scrlAddSP->value();
        r.AddStr = w->scrlAddStr->value();
        r.AddDef = w->scrlAddDef->value();
        r.AddMagi = w->scrlAddMagi->value();
        r.AddSpeed = w->scrlAddSpeed->value();
        r.AddEXP = w->scrlAddEXP->value();
        r.AttackSpeed = w->scrlAttackSpeed->value();
        r.Text1.clear();
        r.ItemFlag = 0;
        r.SexReq = static_cast<uint8_t>(w->scrlSexReq->value());
    } else if (IsVitalChange(type) || (type >= 12 && type <= 19)) {
        // The fields listed here are emptied first, so that they do not keep values from a former
        // equipment type. The branches below then fill the few their type uses, which is why Data2
        // and ClassReq are set only after this point.
        r.Data2 = r.Data3 = 0;
        r.StrReq = r.DefReq = r.SpeedReq = r.ClassReq = 0;
        r.AccessReq = 0;
        r.AddHP = r.AddMP = r.AddSP = r.AddStr = r.AddDef = r.AddMagi = r.AddSpeed = r.AddEXP = 0;
        r.AttackSpeed = 0;
        r.Text1.clear();
        if (IsVitalChange(type)) {
            r.Data1 = w->scrlVitalMod->value();
        } else if (type == 12) {
            r.Data1 = w->scrlSpell->value();
            // Replaces the 0 written above: a spell item is stored with ClassReq -1.
            r.ClassReq = -1;
        } else if (type == 13) {
            r.Data1 = w->HScroll1->value();
            r.Data2 = w->disp->isChecked() ? 1 : 0;
        } else if (IsTransformation(type)) {
            r.Data1 = w->HScrollWQ->value();
        } else {
            // Letters and photos share this branch, so the photo number and the letter text are
            // both stored for either type.
            r.Data1 = w->HScroll2->value();
            r.Text1 = FromBox(w->Text1, kLetterLength);
        }
    }
    UploadItem(n);
    CloseItemEditor();
}

} // namespace client
