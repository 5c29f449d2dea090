/*
 * Walks through the guide window by clicking its labels by name and checks which page and sub-page
 * it reports. Page 0 is the welcome, which has no page widget of its own; the other pages are
 * shown one at a time. The window keeps its page and sub-page when it is closed, so a test that
 * needs a known start must not rely on opening alone.
 */
#include "screens_fixture.h"
#include "support/dispatch_parts.h"

namespace client {
namespace {

using test::ScreensTest;

class GuideTest : public ScreensTest {
protected:
    Tuto& guide() { return GuideWindow(); }
    // Clicks a label found by its object name. It must sit on a page that is showing or directly
    // on the guide, so a step cannot pass by pressing something the player could not see. A failed
    // ASSERT leaves only this helper; the calling test goes on.
    void ClickNamed(const char* name) {
        auto* target = guide().findChild<ClickLabel*>(name);
        ASSERT_NE(target, nullptr) << name;
        ASSERT_TRUE(target->parentWidget()->isVisible() || target->parentWidget() == &guide()) << name;
        Click(target);
    }
};

TEST_F(GuideTest, MenuAndArrowsWalkThePages) {
    OpenGuide();
    ASSERT_TRUE(guide().isVisible());
    EXPECT_EQ(guide().CurrentPage(), 0);
    struct Step {
        const char* click;
        int page;
    } steps[] = {
        {"Label42", 1}, {"Label17", 2}, {"Label19", 3}, {"Label21", 4}, {"Label22", 3}, {"Label20", 2},
        {"Label18", 1}, {"Label17", 2}, {"Label19", 3}, {"Label21", 4}, {"Label23", 0}, // back to the welcome
        {"Label43", 5}, {"Label25", 0}, {"Label44", 6}, {"Label41", 0},
    };
    for (const Step& s : steps) {
        ClickNamed(s.click);
        EXPECT_EQ(guide().CurrentPage(), s.page) << s.click;
        int shown = 0;
        for (QLabel* page : guide().Guide)
            shown += !page->isHidden();
        // Counting the pages not hidden catches an old page left open under the new one; on the
        // welcome the count is 0.
        EXPECT_EQ(shown, s.page == 0 ? 0 : 1) << s.click;
    }
    // One sound for each click and none for opening the guide.
    EXPECT_EQ(sound.EffectNames(), std::vector<std::string>(std::size(steps), "MENU_Valider.wav"));
}

TEST_F(GuideTest, TheServersCommandeOpensTheGuideOverTheMainWindow) {
    // Fetching the window creates it if need be, and hiding it makes sure that the message is what
    // shows it.
    GuideWindow().hide();
    test::Dispatch({"commande"});
    EXPECT_TRUE(guide().isVisible());
    EXPECT_EQ(guide().parentWidget(), &MainGameWindow());
    EXPECT_TRUE(sound.EffectNames().empty()); // shown by the server: no opening sound
}

TEST_F(GuideTest, SubPageAndPageSurviveLeavingAndClosing) {
    OpenGuide();
    ClickNamed("Label43");
    EXPECT_EQ(guide().CurrentSubPage(), 0);
    ClickNamed("Label36");
    EXPECT_EQ(guide().CurrentSubPage(), 4);
    ClickNamed("Label39");
    EXPECT_EQ(guide().CurrentSubPage(), 7);
    EXPECT_EQ(guide().CurrentPage(), 5);
    ClickNamed("Label44");
    ClickNamed("Label43");
    // Sub-page 7 was left for page 6 and is still chosen on the way back to page 5.
    EXPECT_EQ(guide().CurrentSubPage(), 7);

    sound.effects.clear();
    Click(guide().Fermerfrm);
    EXPECT_FALSE(guide().isVisible());
    EXPECT_EQ(sound.EffectNames(), std::vector<std::string>{"MENU_Fermer.wav"});
    OpenGuide();
    EXPECT_EQ(guide().CurrentPage(), 5);
    EXPECT_EQ(guide().CurrentSubPage(), 7);
    EXPECT_EQ(sound.effects.size(), 1u) << "the opening itself plays nothing";
}

TEST_F(GuideTest, CaptionsKeepTheirBytes) {
    // Looks for a label whose whole text equals the caption, spaces included. The caption is given
    // in code page 1252 bytes, where \xE9 is é, and converted before comparing.
    auto has = [&](QWidget* in, std::string_view cp1252) {
        for (QLabel* label : in->findChildren<QLabel*>())
            if (label->text() == ToQString(cp1252)) return true;
        return false;
    };
    EXPECT_TRUE(has(&guide(), "L'\xE9quipe vous souhaite la bienvenue sur"));
    EXPECT_TRUE(has(guide().Guide[2], "Transformation et d\xE9-transformation"));
    EXPECT_TRUE(has(guide().GuideSub[3],
                    "La touche S permet aussi d'ouvrir la menu d'information de          votre personnage."));
    EXPECT_TRUE(has(guide().GuideSub[6], "  La touche O permet aussi          d'ouvrir l'option du jeux."));
    EXPECT_EQ(guide().Label43->text(), ToQString("  L' interface"));
}

} // namespace
} // namespace client
