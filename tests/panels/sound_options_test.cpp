/*
 * Runs LoadSoundOptions against a freshly written Config/Account.ini and compares three check
 * boxes of the options window with the state they had before. Each round has its own temporary
 * folder, while the window is only unloaded at the end of a test, so the boxes must be set again
 * before each reading. A value that reads as a number decides the box; with any other value the
 * earlier state has to survive.
 */
#include "panels/sound_options.h"
#include "panels/FrmOptions.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace client {
namespace {

// A box of the options window writes its key when it changes: the state before the reading is set
// without that write.
void SetQuietly(QCheckBox* box, bool checked) {
    QSignalBlocker quiet(box);
    box->setChecked(checked);
}

TEST(SoundOptions, NumbersSetTheBoxesAndAnythingElseLeavesThem) {
    struct Case {
        const char* value; // nullptr: key missing
        bool before, after;
    } cases[] = {
        {"0", true, false},  {"1", false, true},    {"3", false, true},
        {"-1", false, true}, {nullptr, true, true}, {nullptr, false, false},
        {"", true, true},    {"non", false, false}, {"1x", true, true},
    };
    for (const Case& c : cases) {
        test::TempAppFolder dir;
        std::string ini = "[CONFIG]\r\n";
        // With nullptr the section stays empty, while "" writes "Music=" with nothing after it:
        // two different inputs that must both leave the boxes alone.
        if (c.value)
            ini += std::string("Music=") + c.value + "\r\nSound=" + c.value + "\r\nLowEffect=" + c.value +
                   "\r\n";
        dir.Write("Config/Account.ini", ini);
        FrmOptions& options = OptionsWindow();
        for (QCheckBox* box : {options.chkmusic, options.chksound, options.chkLowEffect})
            SetQuietly(box, c.before);
        LoadSoundOptions();
        const char* label = c.value ? c.value : "(missing)";
        EXPECT_EQ(options.chkmusic->isChecked(), c.after) << label;
        EXPECT_EQ(options.chksound->isChecked(), c.after) << label;
        EXPECT_EQ(options.chkLowEffect->isChecked(), c.after) << label;
    }
    UnloadOptionsWindow();
}

TEST(SoundOptions, EachKeyOnItsOwn) {
    test::TempAppFolder dir;
    // Music is no number and LowEffect is missing, so both keep their tick; Sound=0 between them
    // must still be read and clears its box.
    dir.Write("Config/Account.ini", "[CONFIG]\r\nMusic=abc\r\nSound=0\r\n");
    FrmOptions& options = OptionsWindow();
    for (QCheckBox* box : {options.chkmusic, options.chksound, options.chkLowEffect})
        SetQuietly(box, true);
    LoadSoundOptions();
    EXPECT_TRUE(options.chkmusic->isChecked());
    EXPECT_FALSE(options.chksound->isChecked());
    EXPECT_TRUE(options.chkLowEffect->isChecked());
    UnloadOptionsWindow();
}

} // namespace
} // namespace client
