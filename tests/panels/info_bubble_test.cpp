#include "panels/frmInfoBulle.h"

#include "platform/clock.h"
#include "support/temp_folder.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace client {
namespace {

// Fires the bubble's timers as the event loop would, on a fake clock, one millisecond at a time.
class TimerDriver {
public:
    explicit TimerDriver(FakeClock& clock) : clock_(clock) {}
    void Advance(frmInfoBulle& bubble, uint32_t ms) {
        for (uint32_t i = 0; i < ms; ++i) {
            clock_.Advance(1);
            for (int which = 1; which <= 2; ++which) {
                QTimer* t = which == 1 ? bubble.Timer1 : bubble.Timer2;
                if (!t->isActive()) {
                    started_.erase(t);
                    continue;
                }
                auto it = started_.try_emplace(t, clock_.Now()).first;
                if (clock_.Now() - it->second >= static_cast<uint32_t>(t->interval())) {
                    it->second = clock_.Now();
                    which == 1 ? bubble.Timer1_Timer() : bubble.Timer2_Timer();
                }
            }
        }
    }
    // A notice restarts the timers now.
    void Restarted(frmInfoBulle& bubble) {
        started_.clear();
        if (bubble.Timer1->isActive()) started_[bubble.Timer1] = clock_.Now();
    }

private:
    FakeClock& clock_;
    std::map<QTimer*, uint32_t> started_;
};

class InfoBubbleTest : public ::testing::Test {
protected:
    void SetUp() override {
        main.setObjectName("frmQuorin");
        main.setGeometry(100, 100, 640, 480);
        main.show();
    }
    void Show(std::string_view text) {
        ShowInfoBubble(text);
        driver.Restarted(InfoBulle());
    }
    test::TempAppFolder dir;
    FakeClock clock;
    TimerDriver driver{clock};
    QWidget main;
};

TEST_F(InfoBubbleTest, StaysEightSecondsThenFadesInSevenSteps) {
    Show("Tu as bus une potion d'energie.");
    frmInfoBulle& bubble = InfoBulle();
    ASSERT_TRUE(bubble.isVisible());
    EXPECT_EQ(bubble.parentWidget(), &main);
    EXPECT_EQ(bubble.Alpha(), 200);
    // Right edges aligned, 50 twips above the main window plus the bubble's height.
    EXPECT_EQ(bubble.size(), QSize(258, 68));
    EXPECT_EQ(bubble.x(), 100 + 640 - 258);
    EXPECT_EQ(bubble.y(), TwipsToPixels(100 * 15 - 1020 - 50));
    EXPECT_EQ(bubble.txtbox->toPlainText(), "Tu as bus une potion d'energie.");

    std::vector<int> alphas;
    uint32_t start = clock.Now();
    while (bubble.isVisible() && clock.Now() - start < 10000) {
        int before = bubble.Alpha();
        driver.Advance(bubble, 1);
        if (bubble.Alpha() != before) alphas.push_back(bubble.Alpha());
    }
    EXPECT_EQ(alphas, (std::vector<int>{180, 160, 120, 100, 80, 50, 10, 0}));
    EXPECT_EQ(clock.Now() - start, 8000u + 8 * 60);
    EXPECT_FALSE(bubble.Timer1->isActive());
    EXPECT_FALSE(bubble.Timer2->isActive()); // hidden, it runs nothing
}

// A main window at the top of the screen leaves no room above it: the notice shows at the screen's
// top edge instead of above it, out of sight.
TEST_F(InfoBubbleTest, StaysOnScreenAboveAMainWindowAtTheTop) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    main.setGeometry(screen.x() + 10, screen.y(), 640, 480);
    Show("Aucune destination");
    frmInfoBulle& bubble = InfoBulle();
    EXPECT_EQ(bubble.y(), screen.y());
    EXPECT_EQ(bubble.x(), screen.x() + 10 + 640 - 258);
}

TEST_F(InfoBubbleTest, NewNoticeReplacesTheTextAndRestartsItsStay) {
    Show("premier");
    frmInfoBulle& bubble = InfoBulle();
    driver.Advance(bubble, 900);
    Show("second <b>\xE9</b>");
    EXPECT_EQ(bubble.txtbox->toPlainText(), QString::fromUtf8("second <b>\u00e9</b>"));
    driver.Advance(bubble, 8000 + 8 * 60 - 1);
    EXPECT_TRUE(bubble.isVisible());
    driver.Advance(bubble, 1);
    EXPECT_FALSE(bubble.isVisible());

    // A notice in the middle of the fade stops it and shows at alpha 200.
    Show("trois");
    driver.Advance(bubble, 8000 + 3 * 60);
    EXPECT_EQ(bubble.InfoBubbleFade, 3);
    EXPECT_EQ(bubble.Alpha(), 120);
    Show("quatre");
    EXPECT_EQ(bubble.Alpha(), 200);
    EXPECT_EQ(bubble.InfoBubbleFade, 0);
    EXPECT_FALSE(bubble.Timer2->isActive());
    EXPECT_TRUE(bubble.Timer1->isActive());
    EXPECT_EQ(bubble.txtbox->toPlainText(), "quatre");
}

TEST_F(InfoBubbleTest, FocusGoesBackToTheTradeWindow) {
    QWidget trade;
    trade.setObjectName("frmTrade");
    trade.show();
    main.activateWindow();
    Show("Impossible");
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), &trade);
    trade.hide();
    Show("Impossible");
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), &main);
}

} // namespace
} // namespace client
