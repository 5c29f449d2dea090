// The sample folder's windows as a player first sees them: every place a player clicks shows a
// word or a sign on the window's picture, and the windows that are not layered show no key colour.
#include "client_tokens.h"
#include "core/picture_file.h"
#include "panels/Amy.h"
#include "panels/AmiMenu.h"
#include "panels/DemandeTP.h"
#include "panels/FrmCoffre.h"
#include "panels/FrmDuo.h"
#include "panels/FrmGuildCreation.h"
#include "panels/FrmGuildSuccesseur.h"
#include "panels/FrmInv.h"
#include "panels/FrmMort.h"
#include "panels/FrmQuetes.h"
#include "panels/Lettre.h"
#include "panels/Spellmenu.h"
#include "panels/chat.h"
#include "panels/Tuto.h"
#include "panels/frmQuorin.h"
#include "panels/frmTrade.h"
#include "panels/photo.h"
#include "widgets/player_window.h"
#include "sample_folder.h"
#include "screens/FraCle.h"
#include "panels/FraInfo.h"
#include "screens/FraNew.h"
#include "panels/FrmOptions.h"
#include "screens/fraPers.h"
#include "screens/frmMainMenu.h"
#include "panels/gestiontouchesS.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace client {
namespace {

// The window as it is drawn, and the places of its hot spots.
struct Drawn {
    std::unique_ptr<QWidget> window;
    std::vector<QWidget*> spots;
};

// The pixels of a word in `box`: the fewer of its light and its dark pixels (a word is light on a
// dark plate with a dark shadow, or dark on a light ground; a plain skin or an empty window's
// ground has one of the two at most).
int WordPixels(const QImage& image, const QRect& box) {
    int light = 0, dark = 0;
    const QRect inside = box.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const int grey = qGray(image.pixel(x, y));
            light += grey >= 215;
            dark += grey <= 60;
        }
    return std::min(light, dark);
}

class SampleHotSpots : public ::testing::Test {
protected:
    void SetUp() override {
        ClearSkinCache();
        ASSERT_TRUE(tools::WriteSampleFolder(dir.path()));
        ASSERT_TRUE(tools::WriteLoginSample(dir.path()));
    }
    void TearDown() override { ClearSkinCache(); }
    test::TempAppFolder dir;
    QWidget owner;
};

template <class W, class... Names> Drawn Named(std::unique_ptr<W> window, Names... names) {
    Drawn d{std::move(window), {}};
    for (const char* name : {names...}) d.spots.push_back(d.window->template findChild<QWidget*>(name));
    return d;
}

TEST_F(SampleHotSpots, EveryClickablePlaceShowsItsWord) {
    const struct {
        const char* window;
        std::function<Drawn()> make;
    } cases[] = {
        {"login", [] {
             auto w = std::make_unique<frmMainMenu>();
             Drawn d{nullptr, {w->picConnect, w->picQuit}};
             d.window = std::move(w);
             return d;
         }},
        {"character choice", [this] {
             auto w = std::make_unique<fraPers>(&owner);
             Drawn d{nullptr, {w->Label2}};
             d.window = std::move(w);
             return d;
         }},
        {"account creation", [this] {
             auto w = std::make_unique<FraNew>(&owner);
             Drawn d{nullptr, {w->Label8, w->Label1}};
             d.window = std::move(w);
             return d;
         }},
        {"password change", [this] {
             auto w = std::make_unique<FraCle>(&owner);
             Drawn d{nullptr, {w->Label8, w->quitte}};
             d.window = std::move(w);
             return d;
         }},
        {"inventory", [] { return Named(std::make_unique<FrmInv>(), "lblUseItem", "Label2", "lblDropItem", "Label1"); }},
        {"drop quantity", [] { return Named(std::make_unique<FrmJeter>(), "Label3", "Label2"); }},
        {"shop menu", [] { return Named(std::make_unique<boutique>(), "Acheter", "Vendre", "Fermer"); }},
        {"shop", [] { return Named(std::make_unique<frmTrade>(), "lblDeal", "Label1"); }},
        {"chest", [] {
             auto w = std::make_unique<FrmCoffre>();
             w->SetSkin("Themes/D/5.yrk"); // as the chest opens
             return Named(std::move(w), "Label2");
         }},
        {"character sheet", [] {
             auto w = std::make_unique<FraInfo>();
             w->Form_Load();
             return Named(std::move(w), "AddStr", "Label2", "Label3", "AddDef", "Label4", "Label5", "AddMagi",
                          "Label6", "Label7", "AddSpeed", "Label8", "Label9", "Label1");
         }},
        {"options", [] {
             auto w = std::make_unique<FrmOptions>();
             w->Form_Load();
             return Named(std::move(w), "Label5588", "Label2", "Label1");
         }},
        {"keys", [] {
             auto w = std::make_unique<gestiontouchesS>();
             w->Form_Load();
             return Named(std::move(w), "Label1", "Label2", "Label4");
         }},
        {"chat", [] {
             auto w = std::make_unique<chat>();
             w->Form_Load();
             return Named(std::move(w), "ChatGlobal", "Label4");
         }},
        {"friends", [] { return Named(std::make_unique<Amy>(), "Label5", "Label4", "Label3", "Label1"); }},
        {"friend menu", [] {
             auto w = std::make_unique<AmiMenu>();
             w->LoadSkin(); // as it opens
             return Named(std::move(w), "Label1", "Label2", "Label4", "Label3");
         }},
        {"death", [] { return Named(std::make_unique<FrmMort>(), "Respawn", "kolvanormal", "kolvaextreme"); }},
        {"duo bar", [] { return Named(std::make_unique<FrmDuo>(), "Label1"); }},
        {"quest log", [] { return Named(std::make_unique<FrmQuetes>(), "artquete", "Label1"); }},
        {"teleport question", [] { return Named(std::make_unique<DemandeTP>(), "OuiTP", "NonTP", "Fermer"); }},
        {"guild creation", [] { return Named(std::make_unique<FrmGuildCreation>(), "Label2", "Label3"); }},
        {"guild successor", [] { return Named(std::make_unique<FrmGuildSuccesseur>(), "Label2", "Label1"); }},
        {"letter", [] { return Named(std::make_unique<Lettre>(), "FemreLettre"); }},
        {"picture", [] { return Named(std::make_unique<photo>(), "FermePhoto"); }},
        {"techniques", [] { return Named(std::make_unique<Spellmenu>(), "Label2"); }},
        {"guide", [] {
             auto w = std::make_unique<Tuto>();
             w->Form_Load();
             return Named(std::move(w), "Fermerfrm");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        Drawn d = c.make();
        const QImage image = d.window->grab().toImage();
        ASSERT_FALSE(image.isNull());
        for (QWidget* spot : d.spots) {
            ASSERT_NE(spot, nullptr);
            const QRect box(spot->mapTo(d.window.get(), QPoint(0, 0)), spot->size());
            EXPECT_GE(WordPixels(image, box), 6) << spot->objectName().toStdString() << " at " << box.x() << ","
                                                   << box.y();
        }
    }
}

// The key colour cuts the corners of a layered window's skin only: the account and password
// windows and the loading box are not layered, and the skins a window shows in a picture of its
// own (the background animation, the sheet, the options, the keys, the friend menu, the player
// list, the guild leader's bar, the NPC text) are never keyed; the layered windows keep theirs.
TEST_F(SampleHotSpots, OnlyLayeredWindowsSkinsCarryTheKeyColour) {
    const QRgb key = qRgb(255, 150, 150);
    auto keyed = [&](const std::string& path) {
        const QImage image = LoadPictureFile(path, false).convertToFormat(QImage::Format_RGB32);
        EXPECT_FALSE(image.isNull()) << path;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) == key) return true;
        return false;
    };
    for (const char* path : {"Themes/L/2.yrk", "Themes/L/3.yrk", "Themes/L/4.yrk", "Themes/L/5.yrk", "Themes/L/6.yrk",
                             "Themes/L/9.yrk", "Themes/L/10.yrk", "Themes/L/11.yrk", "Themes/L/12.yrk", "Themes/D/41.yrk",
                             "Themes/D/32.yrk", "Themes/D/16.yrk", "Themes/D/2.yrk", "Themes/D/24.yrk", "Themes/D/18.yrk",
                             "Themes/D/43.yrk"})
        EXPECT_FALSE(keyed(path)) << path;
    for (const char* path : {"Themes/L/1.yrk", "Themes/L/7.yrk", "Themes/D/21.yrk", "Themes/D/4.yrk", "Themes/A/8.yrk"})
        EXPECT_TRUE(keyed(path)) << path;
}

// The pictures the map editor, the chat, the bubble, the letter and the HUD's effects ask for are
// in the folder at the size of the control they fill.
TEST_F(SampleHotSpots, ThePicturesOfTheEditorChatAndEffectsAreThere) {
    const struct {
        const char* path;
        int width, height;
    } cases[] = {{"Themes/C/1.yrk", 24, 24},  {"Themes/C/2.yrk", 24, 24},   {"Themes/C/3.yrk", 24, 24},
                 {"Themes/C/4.yrk", 24, 24},  {"Themes/C/5.yrk", 473, 24},  {"Themes/C/6.yrk", 568, 49},
                 {"Themes/C/7.yrk", 24, 24},  {"Themes/D/4.yrk", 354, 178}, {"Themes/D/29.yrk", 82, 20},
                 {"Themes/D/31.yrk", 82, 20}, {"Themes/D/20.yrk", 258, 68}, {"Themes/D/23.yrk", 320, 240},
                 {"Game Data/P/petite1.png", 32, 32}, {"Game Data/P/petite8.png", 32, 32},
                 {"Game Data/P/grande0.png", 32, 32}, {"Forms/frmQuorin/PicDUO.png", 200, 60}};
    for (const auto& c : cases) {
        const QImage image = LoadPictureFile(c.path, false);
        EXPECT_EQ(image.size(), QSize(c.width, c.height)) << c.path;
    }
}

// The main window's boxes take their designer's pictures from the folder: the invitations and the
// quest offer show their dark words on a light box.
TEST_F(SampleHotSpots, TheMainWindowsBoxesShowTheirPictures) {
    frmQuorin main;
    for (PictureBox* box : {main.PicDUO, main.PicAddGuild, main.PicQueteOuiNon, main.tmpsquete}) {
        SCOPED_TRACE(box->objectName().toStdString());
        ASSERT_EQ(box->Picture().size(), box->size());
        EXPECT_GE(qGray(box->Picture().pixel(box->width() / 2, box->height() / 2)), 200);
    }
}

} // namespace
} // namespace client
