#include "panels/gestiontouchesS.h"

#include "core/definitions.h"
#include "panels/frmQuorin.h"
#include "platform/numbers.h"
#include "core/player_table.h"
#include "core/sound.h"
#include "core/login_messages.h"
#include "platform/dialogs.h"
#include "platform/ini.h"
#include "platform/text_encoding.h"
#include "platform/window_slot.h"
#include "panels/panel_links.h"

#include <cmath>

namespace client {
namespace {

WindowSlot<gestiontouchesS> g_window;

QRect TwipsBox(int x, int y, int w, int h) {
    return QRect(TwipsToPixels(x), TwipsToPixels(y), TwipsToPixels(w), TwipsToPixels(h));
}

ClickLabel* HotSpot(QWidget* parent, const char* name, QRect place) {
    auto* label = new ClickLabel(parent);
    label->setObjectName(name);
    label->setGeometry(place);
    label->setCursor(Qt::PointingHandCursor);
    return label;
}

// The twelve keys in one rewrite of the file: never some of the new ones beside old ones.
void WriteSettings(const std::array<int, 12>& indexes) {
    std::array<std::string, 12> values;
    std::array<IniWrite, 12> writes;
    for (size_t i = 0; i < kKeySettings.size(); ++i) {
        values[i] = IntText(indexes[i]);
        writes[i] = {"TOUCHES", kKeySettings[i].iniKey, values[i]};
    }
    PutIniValues(writes, kKeysIni);
}

} // namespace

int KeySettingIndex(std::string_view iniKey) {
    double value = std::nearbyint(Val(GetIniValue("TOUCHES", iniKey, kKeysIni)));
    if (!(value >= KeyBindings.lower() && value <= KeyBindings.upper())) return 0;
    return static_cast<int>(value);
}

gestiontouchesS::gestiontouchesS() : PlayerWindow("gestiontouchesS") {
    SetGeometryTwips(0, 0, 2910, 4155);
    gestiontouches = new QLabel(this);
    gestiontouches->setObjectName("gestiontouches");
    gestiontouches->setGeometry(rect());
    QFont font("Tahoma");
    font.setPointSizeF(6.75);
    for (size_t i = 0; i < kKeySettings.size(); ++i) {
        const KeySetting& s = kKeySettings[i];
        auto* list = new QComboBox(gestiontouches); // a drop-down list: only its entries can be chosen
        list->setObjectName(ToQString(s.listName));
        list->setEditable(false);
        list->setFont(font);
        list->setGeometry(TwipsBox(s.column == 0 ? 300 : 1575, 600 + (s.row - 1) * 495, 1035, 285));
        lists[i] = list;
    }
    Label1 = HotSpot(gestiontouches, "Label1", TwipsBox(300, 3660, 1035, 330));
    Label2 = HotSpot(gestiontouches, "Label2", TwipsBox(1575, 3660, 1035, 330));
    Label4 = HotSpot(gestiontouches, "Label4", TwipsBox(2610, 0, 300, 300));
    EnableDrag(gestiontouches);
    QObject::connect(Label1, &ClickLabel::clicked, this, [this] { Label1_Click(); });
    QObject::connect(Label2, &ClickLabel::clicked, this, [this] { Label2_Click(); });
    QObject::connect(Label4, &ClickLabel::clicked, this, [this] { Label4_Click(); });
}

void gestiontouchesS::Form_Load() {
    gestiontouches->setPixmap(LoadSkin("Themes/D/16.yrk"));
    SetWindowTransparency(this, Alpha());
    TwipsPerPixelX = kTwipsPerPixel;
    TwipsPerPixelY = kTwipsPerPixel;
}

void gestiontouchesS::FillLists() {
    for (size_t i = 0; i < kKeySettings.size(); ++i) {
        QComboBox* list = lists[i];
        list->clear();
        for (long k = KeyBindings.lower(); k <= KeyBindings.upper(); ++k)
            list->addItem(ToQString(KeyBindings[k].Name), static_cast<int>(k));
        list->setCurrentIndex(list->findData(KeySettingIndex(kKeySettings[i].iniKey)));
    }
}

void gestiontouchesS::Label1_Click() {
    if (CharacterState* me = LocalCharacter()) me->ChatActive = 0;
    PlaySfx("MENU_Valider.wav");
    // One key for two actions is refused; the shown names are distinct, one per table entry.
    for (size_t a = 0; a < lists.size(); ++a) {
        for (size_t b = a + 1; b < lists.size(); ++b) {
            if (lists[a]->currentText() == lists[b]->currentText()) {
                MsgBox(kDuplicateKeysText, MsgButtons::Ok, MsgIcon::None, ApplicationTitle);
                return;
            }
        }
    }
    std::array<int, 12> indexes{};
    for (size_t i = 0; i < lists.size(); ++i)
        indexes[i] = lists[i]->currentData().toInt();
    WriteSettings(indexes);
    hide();
}

void gestiontouchesS::Label2_Click() {
    PlaySfx("MENU_Valider.wav");
    std::array<int, 12> indexes{};
    for (size_t i = 0; i < kKeySettings.size(); ++i)
        indexes[i] = kKeySettings[i].defaultIndex;
    WriteSettings(indexes);
    hide();
}

void gestiontouchesS::Label4_Click() {
    Close();
}

gestiontouchesS& KeyConfigurationWindow() {
    return g_window.Get([](gestiontouchesS& w) { w.Form_Load(); });
}
gestiontouchesS* LoadedKeyConfigurationWindow() {
    return g_window.Loaded();
}
void UnloadKeyConfigurationWindow() {
    g_window.Unload();
}

void OpenKeyConfiguration() {
    gestiontouchesS& keys = KeyConfigurationWindow();
    keys.FillLists();
    frmQuorin& main = MainGameWindow();
    keys.MoveTwips(main.LeftTwips() + main.WidthTwips() - (keys.WidthTwips() + 250), main.TopTwips() + 600);
    keys.ShowOwned(&main);
}

} // namespace client
