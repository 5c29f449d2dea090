#include "widgets/player_window.h"

#include "panels/item_boxes.h"
#include "widgets/click_label.h"

#include "core/scrambler.h"
#include "core/sound.h"
#include "platform/ini.h"
#include "platform/plain_text.h"
#include "support/fake_sound.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"

#include <QBuffer>
#include <QLabel>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace client {
namespace {

using test::TempAppFolder;

// A skin file as the data ships it: a PNG, scrambled.
void WriteSkin(const TempAppFolder& dir, std::string_view path, const QImage& image) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(image.save(&buffer, "PNG"));
    std::vector<uint8_t> bytes(png.begin(), png.end());
    ScrambleBytes(bytes, kDefaultScramblerKey);
    dir.Write(path, std::vector<unsigned char>(bytes.begin(), bytes.end()));
}

// 60 x 40, grey, with a key-coloured left column band and a key-coloured corner block.
QImage SkinWithKeyPixels() {
    QImage image(60, 40, QImage::Format_RGB32);
    image.fill(qRgb(90, 90, 90));
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 10; ++x)
            image.setPixel(x, y, kColourKey);
    for (int y = 30; y < 40; ++y)
        for (int x = 50; x < 60; ++x)
            image.setPixel(x, y, kColourKey);
    return image;
}

void SendMouse(QWidget* target, QEvent::Type type, QPoint local, Qt::MouseButton button = Qt::LeftButton) {
    QPoint global = target->mapToGlobal(local);
    Qt::MouseButtons held =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
    QMouseEvent e(type, QPointF(local), QPointF(global), type == QEvent::MouseMove ? Qt::NoButton : button,
                  held, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &e);
}

TEST(PlayerWindow, KeyMaskLeavesOutExactlyTheKeyPixels) {
    QImage image(8, 3, QImage::Format_ARGB32);
    image.fill(qRgb(0, 0, 0));
    image.setPixel(1, 0, kColourKey);
    image.setPixel(7, 2, kColourKey);
    image.setPixel(3, 1, qRgba(255, 150, 150, 40)); // the key whatever the alpha
    image.setPixel(4, 1, qRgb(255, 150, 151));      // near the key is not the key
    image.setPixel(5, 1, qRgb(254, 150, 150));
    QRegion mask = KeyMask(image);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            bool key = (image.pixel(x, y) & 0xFFFFFF) == (kColourKey & 0xFFFFFF);
            EXPECT_EQ(mask.contains(QPoint(x, y)), !key) << x << "," << y;
        }
}

TEST(PlayerWindow, ShownLayeredWithSkinShapeAndAlpha) {
    TempAppFolder dir;
    test::ScriptedDialogs dialogs;
    WriteSkin(dir, "Themes/D/7.yrk", SkinWithKeyPixels());
    QWidget owner;
    PlayerWindow window("FrmTest");
    window.SetGeometryTwips(1500, 750, 900, 600);
    EXPECT_EQ(window.geometry(), QRect(100, 50, 60, 40));
    window.SetSkin("themes/d/7.YRK");
    ASSERT_FALSE(window.Skin().isNull());
    window.SetAlpha(245);
    window.ShowOwned(&owner);

    EXPECT_EQ(window.parentWidget(), &owner);
    EXPECT_TRUE(window.isWindow());
    EXPECT_TRUE(window.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(window.pos(), QPoint(100, 50)); // taking an owner keeps the place
    EXPECT_NEAR(window.windowOpacity(), 245 / 255.0, 0.01);
    QRegion mask = window.mask();
    EXPECT_FALSE(mask.contains(QPoint(0, 0)));
    EXPECT_FALSE(mask.contains(QPoint(9, 39)));
    EXPECT_FALSE(mask.contains(QPoint(55, 35)));
    EXPECT_TRUE(mask.contains(QPoint(10, 0)));
    EXPECT_TRUE(mask.contains(QPoint(55, 29)));
    EXPECT_EQ(LoadedWindow("FrmTest"), &window);
    EXPECT_EQ(LoadedWindow("FrmOther"), nullptr);

    window.SetAlpha(100);
    EXPECT_NEAR(window.windowOpacity(), 100 / 255.0, 0.01);
    EXPECT_TRUE(dialogs.shown.empty());
}

// The key follows what the window shows: a skin given while it is on screen, and a picture of a
// control changed while it is (the login screen's animation), are cut at their key pixels too.
TEST(PlayerWindow, TheKeyFollowsALookChangedWhileShown) {
    TempAppFolder dir;
    WriteSkin(dir, "Themes/D/7.yrk", SkinWithKeyPixels());
    PlayerWindow window("FrmTest");
    window.SetGeometryTwips(0, 0, 900, 600);
    window.ShowOwned(nullptr);
    EXPECT_TRUE(window.mask().isEmpty());
    window.SetSkin("Themes/D/7.yrk");
    EXPECT_FALSE(window.mask().contains(QPoint(0, 0)));
    EXPECT_FALSE(window.mask().contains(QPoint(55, 35)));
    EXPECT_TRUE(window.mask().contains(QPoint(30, 10)));

    auto* frame = new QLabel(&window);
    frame->setGeometry(20, 0, 20, 20);
    QPixmap picture(20, 20);
    picture.fill(QColor(kColourKey));
    frame->setPixmap(picture);
    frame->show();
    EXPECT_TRUE(window.mask().contains(QPoint(30, 10)));
    window.RefreshShape();
    EXPECT_FALSE(window.mask().contains(QPoint(30, 10)));
    EXPECT_TRUE(window.mask().contains(QPoint(45, 10)));
}

TEST(PlayerWindow, SkinsAreDecodedOnceAndAMissingOrDamagedOneShowsNothing) {
    TempAppFolder dir;
    test::ScriptedDialogs dialogs;
    ClearSkinCache();
    WriteSkin(dir, "Themes/D/3.yrk", SkinWithKeyPixels());
    QPixmap first = LoadSkin("Themes/D/3.yrk");
    ASSERT_EQ(first.size(), QSize(60, 40));
    std::filesystem::remove(dir.path() / "Themes/D/3.yrk");
    EXPECT_EQ(LoadSkin("Themes/D/3.yrk").cacheKey(), first.cacheKey());

    PlayerWindow window("FrmNoSkin");
    window.SetSkin("Themes/D/99.yrk");
    EXPECT_TRUE(window.Skin().isNull());
    dir.Write("Themes/D/4.yrk", std::string(100, 'x')); // not a picture
    EXPECT_TRUE(LoadSkin("Themes/D/4.yrk").isNull());
    dir.Write("Themes/D/5.yrk", std::string(5, 'x')); // shorter than the scrambler's tail
    EXPECT_TRUE(LoadSkin("Themes/D/5.yrk").isNull());
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST(PlayerWindow, DragKeepsTheGrabbedPointUnderTheMouse) {
    PlayerWindow window("FrmDrag");
    window.setGeometry(200, 100, 120, 80);
    window.show();
    QPoint moved;
    WindowDrag* drag = window.EnableDrag();
    drag->onMoved = [&](QPoint d) { moved += d; };

    SendMouse(&window, QEvent::MouseButtonPress, {40, 10});
    EXPECT_TRUE(drag->Active());
    // The mouse goes 100 pixels right, then 30 down: positions are given where the mouse now is,
    // relative to the window as it stands.
    SendMouse(&window, QEvent::MouseMove, {140, 10});
    EXPECT_EQ(window.pos(), QPoint(300, 100));
    SendMouse(&window, QEvent::MouseMove, {40, 40});
    EXPECT_EQ(window.pos(), QPoint(300, 130));
    EXPECT_EQ(moved, QPoint(100, 30));
    SendMouse(&window, QEvent::MouseButtonRelease, {40, 10});
    EXPECT_FALSE(drag->Active());
    SendMouse(&window, QEvent::MouseMove, {90, 10});
    EXPECT_EQ(window.pos(), QPoint(300, 130));

    // The right button drags as well.
    SendMouse(&window, QEvent::MouseButtonPress, {40, 10}, Qt::RightButton);
    EXPECT_TRUE(drag->Active());
    SendMouse(&window, QEvent::MouseMove, {50, 10});
    EXPECT_EQ(window.pos(), QPoint(310, 130));
    SendMouse(&window, QEvent::MouseButtonRelease, {50, 10}, Qt::RightButton);
    EXPECT_FALSE(drag->Active());
}

TEST(PlayerWindow, DragBySurfaceOnly) {
    PlayerWindow window("FrmDragSurface");
    window.setGeometry(0, 0, 120, 80);
    auto* picture = new QWidget(&window);
    picture->setGeometry(0, 0, 120, 20);
    auto* other = new QPushButton(&window);
    other->setGeometry(0, 40, 120, 20);
    window.show();
    window.EnableDrag(picture);
    SendMouse(other, QEvent::MouseButtonPress, {5, 5});
    SendMouse(other, QEvent::MouseMove, {50, 5});
    EXPECT_EQ(window.pos(), QPoint(0, 0));
    SendMouse(other, QEvent::MouseButtonRelease, {50, 5});
    SendMouse(picture, QEvent::MouseButtonPress, {5, 5});
    SendMouse(picture, QEvent::MouseMove, {25, 15});
    EXPECT_EQ(window.pos(), QPoint(20, 10));
}

TEST(PlayerWindow, EnterInATextBoxPressesTheMainButton) {
    PlayerWindow window("FrmEnter");
    auto* box = new QLineEdit(&window);
    auto* main = new QPushButton(&window);
    auto* other = new QPushButton(&window);
    int clicks = 0;
    QObject::connect(main, &QPushButton::clicked, [&] { ++clicks; });
    window.SetMainButton(main);
    window.show();

    box->setFocus();
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClick(box, Qt::Key_Enter);
    EXPECT_EQ(clicks, 2);
    QTest::keyClick(box, Qt::Key_A);
    EXPECT_EQ(clicks, 2);
    other->setFocus();
    QTest::keyClick(other, Qt::Key_Return);
    EXPECT_EQ(clicks, 2);
    main->setEnabled(false);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(clicks, 2);
}

TEST(PlayerWindow, OpeningAndClosingSound) {
    TempAppFolder dir;
    ClearIniCache();
    ASSERT_TRUE(PutIniValue("CONFIG", "Sound", "1", "Config/Account.ini"));
    dir.Write("SFX/MENU_Valider.wav", "RIFF");
    dir.Write("SFX/MENU_Fermer.wav", "RIFF");
    test::FakeSoundDevice device;
    ASSERT_TRUE(InitSound());
    QWidget owner;
    PlayerWindow window("FrmSounds");
    window.Open(&owner);
    EXPECT_TRUE(window.isVisible());
    window.Close();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(device.EffectNames(), (std::vector<std::string>{"MENU_Valider.wav", "MENU_Fermer.wav"}));
    CloseSound();
}

// Presses and releases as the window system delivers them, at a point of the window.
void WindowPress(QWidget* window, QPoint at) { QTest::mousePress(window->windowHandle(), Qt::LeftButton, {}, at); }
void WindowRelease(QWidget* window, QPoint at) { QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, {}, at); }

// The two caption kinds of the windows, each over a window that its background drags.
TEST(PlayerWindow, ACaptionActsOnlyOnItsOwnPressAndNeverStartsTheDrag) {
    PlayerWindow window("FrmCaptions");
    window.setGeometry(100, 100, 200, 100);
    WindowDrag* drag = window.EnableDrag();
    auto* action = new ActionLabel(&window, "Jeter");
    action->setGeometry(10, 10, 60, 20);
    int actions = 0;
    action->onClick = [&] { ++actions; };
    auto* click = new ClickLabel(&window);
    click->setGeometry(110, 10, 60, 20);
    int clicks = 0;
    QObject::connect(click, &ClickLabel::clicked, [&] { ++clicks; });
    window.show();

    struct Case {
        const char* what;
        QPoint press; // (-1, -1): no press
        QPoint release;
        int actions, clicks;
    } cases[] = {
        {"press and release on the first", {20, 20}, {30, 20}, 1, 0},
        {"press and release on the second", {120, 20}, {130, 20}, 0, 1},
        {"a release with no press", {-1, -1}, {20, 20}, 0, 0},
        {"pressed on a caption, let go outside it", {20, 20}, {20, 80}, 0, 0},
        {"pressed on one caption, let go on the other", {20, 20}, {120, 20}, 0, 0},
    };
    for (const Case& c : cases) {
        actions = clicks = 0;
        if (c.press.x() >= 0) {
            WindowPress(&window, c.press);
            // A press on a caption is not the window's: it does not grab the window.
            EXPECT_EQ(drag->Active(), !window.childAt(c.press)) << c.what;
        }
        WindowRelease(&window, c.release);
        EXPECT_EQ(actions, c.actions) << c.what;
        EXPECT_EQ(clicks, c.clicks) << c.what;
        EXPECT_FALSE(drag->Active()) << c.what;
        EXPECT_EQ(window.pos(), QPoint(100, 100)) << c.what;
    }
}

// A release that went elsewhere (to another window, or lost) ends the drag at the next move.
TEST(PlayerWindow, AMoveWithNoButtonHeldEndsTheDrag) {
    PlayerWindow window("FrmLostRelease");
    window.setGeometry(100, 100, 120, 80);
    // A window that follows the mouse (for its tooltips) sees moves with no button held.
    window.setMouseTracking(true);
    window.show();
    WindowDrag* drag = window.EnableDrag();
    SendMouse(&window, QEvent::MouseButtonPress, {40, 10});
    ASSERT_TRUE(drag->Active());
    QMouseEvent move(QEvent::MouseMove, QPointF(60, 10), QPointF(window.mapToGlobal(QPoint(60, 10))), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &move);
    EXPECT_FALSE(drag->Active());
    EXPECT_EQ(window.pos(), QPoint(100, 100));
}

// Every window the game shows is fitted whole on the screen.
TEST(PlayerWindow, AShownWindowIsFittedWholeOnTheScreen) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const int w = screen.width(), h = screen.height();
    struct Case {
        QRect placed;
        QPoint shown;
    } cases[] = {
        {{100, 50, 200, 60}, {100, 50}},               // on the screen: stays
        {{-151, 50, 151, 300}, {0, 50}},               // left of a window at the left edge
        {{40, -36, 240, 40}, {40, 0}},                 // above a window at the top edge
        {{w - 100, 200, 200, 100}, {w - 200, 200}},    // right edge
        {{100, h - 20, 200, 100}, {100, h - 100}},     // bottom edge
        {{-20, -20, w + 100, h + 100}, {0, 0}},        // larger than the screen: its corner on it
    };
    for (const Case& c : cases) {
        QWidget owner;
        owner.setGeometry(300, 300, 100, 100);
        owner.show();
        PlayerWindow window("FrmPlaced");
        window.setGeometry(c.placed);
        window.ShowOwned(&owner);
        EXPECT_EQ(window.pos(), c.shown) << c.placed.x() << "," << c.placed.y();
        window.hide();
        // Placed again while hidden and shown directly: the same.
        window.move(c.placed.topLeft());
        window.show();
        EXPECT_EQ(window.pos(), c.shown) << c.placed.x() << "," << c.placed.y();
    }
}

// A window the game never placed opens centred on its owner, once; later it keeps its place.
TEST(PlayerWindow, AnUnplacedWindowOpensCentredOnItsOwner) {
    QWidget owner;
    owner.setGeometry(200, 100, 400, 300);
    owner.show();
    PlayerWindow window("FrmUnplaced");
    window.setGeometry(0, 0, 100, 50);
    window.ShowOwned(&owner);
    EXPECT_EQ(window.geometry().center(), owner.geometry().center());
    window.hide();
    window.move(0, 0);
    window.ShowOwned(&owner);
    EXPECT_EQ(window.pos(), QPoint(0, 0));
}

TEST(PlainText, OutsideTextIsNeverMarkup) {
    const std::string hostile = "<b>x</b><img src=\"file:///etc/passwd\"> \xE9";
    QWidget parent;
    QLabel* label = MakeLabel(&parent, hostile);
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    EXPECT_EQ(label->text(), QString::fromUtf8("<b>x</b><img src=\"file:///etc/passwd\"> \u00e9"));

    QTextEdit* box = MakeTextBox(&parent);
    AppendText(box, hostile, Qt::black);
    AppendText(box, "<i>y</i>", Qt::red);
    EXPECT_EQ(box->toPlainText(), label->text() + "<i>y</i>");
    EXPECT_FALSE(box->toHtml().contains("<img"));
    EXPECT_FALSE(box->acceptRichText());

    SetPlainToolTip(label, "<b>z</b>");
    EXPECT_TRUE(label->toolTip().contains("&lt;b&gt;z&lt;/b&gt;"));
}

} // namespace
} // namespace client
