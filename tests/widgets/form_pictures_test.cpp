// Window pictures read from Forms/<window>/: the background, control pictures (plain and
// scrambled, any letter case), and windows left as built when a picture is missing or broken.
#include "widgets/form_pictures.h"

#include "core/picture_file.h"
#include "core/scrambler.h"
#include "editors/frmadmin.h"
#include "panels/Classement.h"
#include "panels/frmCarte.h"
#include "panels/frmTournoi.h"
#include "panels/frmfusionobjet.h"
#include "platform/paths.h"
#include "sample_folder.h"
#include "panels/Tuto.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"

#include <QBuffer>
#include <QLabel>

#include <gtest/gtest.h>

namespace client {
namespace {

std::vector<uint8_t> Png(int width, int height, QRgb colour) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return {bytes.begin(), bytes.end()};
}

QLabel* Background(QWidget& window) {
    return window.findChild<QLabel*>("FormPicture", Qt::FindDirectChildrenOnly);
}

TEST(FormPictures, BackgroundAndControlsFromTheWindowsFolder) {
    test::TempAppFolder dir;
    test::ScriptedDialogs dialogs;
    dir.Write("Forms/frmTournoi/Form.png", Png(320, 200, 0xFF203040));
    std::vector<uint8_t> scrambled = Png(50, 14, 0xFFC08020); // stretched to the button's size
    ScrambleBytes(scrambled, kDefaultScramblerKey);
    dir.Write("Forms/frmTournoi/tournoiok.YRK", scrambled);
    dir.Write("Forms/frmTournoi/Prix.png", "no picture");       // passed over
    dir.Write("Forms/frmTournoi/nothing-here.png", Png(4, 4, 0)); // names no control
    frmTournoi window;

    QLabel* back = Background(window);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->geometry(), window.rect());
    EXPECT_TRUE(back->testAttribute(Qt::WA_TransparentForMouseEvents)); // the form still drags
    EXPECT_EQ(back->pixmap().toImage().pixel(5, 5), 0xFF203040u);
    // Every control stays above the background.
    EXPECT_EQ(window.childAt(window.TournoiOK->geometry().center()), window.TournoiOK);

    const QImage ok = window.TournoiOK->pixmap().toImage();
    EXPECT_EQ(ok.size(), window.TournoiOK->size());
    EXPECT_EQ(ok.pixel(ok.width() / 2, ok.height() / 2), 0xFFC08020u);
    EXPECT_TRUE(window.fermer->pixmap().isNull());
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST(FormPictures, PictureBoxesAndAMissingFolder) {
    test::TempAppFolder dir;
    test::ScriptedDialogs dialogs;
    {
        frmCarte map; // no Forms folder at all: built as it is, nothing shown
        EXPECT_EQ(Background(map), nullptr);
        EXPECT_TRUE(map.Destination[0]->Picture().isNull());
    }
    dir.Write("forms/FRMCARTE/Tortue.png", Png(10, 10, 0xFF00FF00));
    dir.Write("forms/FRMCARTE/tp3.PNG", Png(32, 32, 0xFFFF0000));
    frmCarte map;
    EXPECT_EQ(map.Destination[0]->Picture().size(), map.Destination[0]->size());
    EXPECT_EQ(map.Destination[0]->Picture().pixel(1, 1), 0xFF00FF00u);
    EXPECT_TRUE(map.Destination[1]->Picture().isNull());
    EXPECT_FALSE(map.TP[3]->pixmap().isNull());
    EXPECT_TRUE(map.TP[2]->pixmap().isNull());
    EXPECT_EQ(LoadFormPicture("frmCarte", "tortue").pixel(0, 0), 0xFF00FF00u);
    EXPECT_TRUE(LoadFormPicture("frmCarte", "District").isNull());
    EXPECT_TRUE(LoadFormPicture("../frmCarte", "Tortue").isNull());
    EXPECT_TRUE(dialogs.shown.empty());
}

// Every picture of the sample folder names a control of its window (or the window itself) and is
// drawn at that control's size, so nothing is stretched and no picture is lost to a renamed control.
TEST(FormPictures, TheSampleFolderFitsEveryWindow) {
    test::TempAppFolder dir;
    test::ScriptedDialogs dialogs;
    ASSERT_TRUE(tools::WriteSampleFolder(dir.path()));
    frmCarte map;
    frmTournoi tournament;
    frmfusionobjet fusion;
    Classement ranking;
    Tuto guide;
    frmadmin admin;
    for (QWidget* window : std::initializer_list<QWidget*>{&map, &tournament, &fusion, &ranking, &guide, &admin}) {
        const std::string name = window->objectName().toStdString();
        const std::vector<std::string> files = ListAppFolder(FormPictureFolder(name));
        EXPECT_GE(files.size(), 2u) << name;
        for (const std::string& file : files) {
            const std::string control = file.substr(0, file.rfind('.'));
            const QImage picture = LoadPictureFile(FormPictureFolder(name) + "/" + file, false);
            ASSERT_FALSE(picture.isNull()) << name << "/" << file;
            if (control == "Icon") {
                EXPECT_FALSE(window->windowIcon().isNull()) << name;
                continue;
            }
            QWidget* target = control == "Form" ? window : window->findChild<QWidget*>(QString::fromStdString(control));
            ASSERT_NE(target, nullptr) << name << "/" << file;
            if (control == "Form") {
                EXPECT_NE(Background(*window), nullptr) << name;
            }
            EXPECT_EQ(picture.size(), target->size()) << name << "/" << file;
        }
    }
    for (int i = 0; i < kWorldMapDestinations; ++i) {
        EXPECT_FALSE(map.TP[i]->pixmap().isNull());
        EXPECT_FALSE(map.Destination[i]->Picture().isNull());
    }
    EXPECT_FALSE(map.aucunedestination->Picture().isNull());
    EXPECT_FALSE(tournament.TournoiOK->pixmap().isNull());
    EXPECT_FALSE(ranking.Label2->pixmap().isNull());
    EXPECT_TRUE(dialogs.shown.empty());
}

} // namespace
} // namespace client
