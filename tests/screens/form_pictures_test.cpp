// Window pictures read from Forms/<window>/: the background, control pictures (plain and
// scrambled, any letter case), and windows left as built when a picture is missing or broken.
#include "screens/form_pictures.h"

#include "core/scrambler.h"
#include "panels/frmCarte.h"
#include "panels/frmTournoi.h"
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

} // namespace
} // namespace client
