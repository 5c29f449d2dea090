/*
 * Checks the byte swap applied to picture files, which exchanges a block at the start of the body
 * with its mirror image at the end and leaves a tail alone. ScrambleBytes serves both directions,
 * and reading a file back relies on that. The key decides the tail length and block size, and can
 * come from a settings file.
 */
#include "core/scrambler.h"
#include "platform/error.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <numeric>

namespace client {
namespace {

// Values wrap after 255, so in long buffers byte i holds i modulo 256.
std::vector<uint8_t> Counting(size_t n) {
    std::vector<uint8_t> v(n);
    std::iota(v.begin(), v.end(), uint8_t{0});
    return v;
}

TEST(Scrambler, SwapIsItsOwnInverse) {
    const ScramblerKey key;
    // The lengths run from an empty body (just the tail) through bodies of one to three bytes, up
    // to ones past the threshold, where the block size becomes fixed.
    for (size_t n : {key.tail, key.tail + 1, key.tail + 2, key.tail + 3, size_t{100}, key.threshold + key.tail + 5,
                     size_t{20000}}) {
        auto bytes = Counting(n);
        auto original = bytes;
        ScrambleBytes(bytes, key);
        ScrambleBytes(bytes, key);
        EXPECT_EQ(bytes, original) << n;
    }
}

TEST(Scrambler, SmallBodySwapsAProportionalBlock) {
    // The fields are tail, threshold, share and block. U = 40 is below 100, so the share applies:
    // 40 x 0.25 = 10. Indexes 0 to 10 trade places with 40 to 30, and 11 to 29 stay.
    ScramblerKey key{4, 100, 0.25, 10};
    auto bytes = Counting(4 + 41); // body 0..40, U = 40, N = 10
    ScrambleBytes(bytes, key);
    for (size_t i = 0; i <= 10; ++i) {
        EXPECT_EQ(bytes[i], 40 - i);
        EXPECT_EQ(bytes[40 - i], i);
    }
    for (size_t i = 11; i < 30; ++i) EXPECT_EQ(bytes[i], i);
    for (size_t i = 41; i < 45; ++i) EXPECT_EQ(bytes[i], i); // tail untouched
}

TEST(Scrambler, LargeBodySwapsTheFixedBlock) {
    ScramblerKey key{2, 50, 0.25, 5};
    // The share would give 14 here, but the fixed block of 5 wins: index 5 trades with 59 - 5 =
    // 54, and 6 is already outside.
    auto bytes = Counting(2 + 60); // U = 59 >= 50: N = 5
    ScrambleBytes(bytes, key);
    EXPECT_EQ(bytes[5], 54);
    EXPECT_EQ(bytes[6], 6);
    EXPECT_EQ(bytes[54], 5);
}

TEST(Scrambler, ShorterThanTheTailIsAnError) {
    std::vector<uint8_t> bytes(3);
    try {
        ScrambleBytes(bytes, ScramblerKey{});
        FAIL();
    } catch (const ClientError& e) {
        EXPECT_EQ(e.number, ErrInputPastEnd);
    }
}

TEST(Scrambler, ReadsFilesWithoutRewritingThem) {
    test::TempAppFolder dir;
    std::string plain(200, 'a');
    // One odd byte is needed, since swapping identical letters would change nothing.
    plain[0] = 'Z';
    std::vector<uint8_t> scrambled(plain.begin(), plain.end());
    ScrambleBytes(scrambled, kDefaultScramblerKey);
    dir.Write("Game Data/M/l0.yrk", std::string(scrambled.begin(), scrambled.end()));
    auto read = ReadUnscrambled("Game Data/M/l0.yrk");
    ASSERT_TRUE(read);
    EXPECT_EQ(std::string(read->begin(), read->end()), plain);
    EXPECT_EQ(dir.Read("Game Data/M/l0.yrk"), std::string(scrambled.begin(), scrambled.end()));
    EXPECT_FALSE(ReadUnscrambled("Game Data/M/l1.yrk"));
    dir.Write("Game Data/M/l2.yrk", std::string(kDefaultScramblerKey.tail - 1, 'x'));
    EXPECT_FALSE(ReadUnscrambled("Game Data/M/l2.yrk")); // damaged: no content, no error
}

TEST(Scrambler, KeyIsASetting) {
    test::TempAppFolder dir;
    // Threshold is left out on purpose. With a share of 0.9 the two blocks would overlap past the
    // middle.
    dir.Write("Config/Scrambler.ini", "[SCRAMBLER]\r\nTail=3\r\nBlock=7\r\nShare=0.9\r\n");
    ScramblerKey key = CurrentScramblerKey();
    EXPECT_EQ(key.tail, 3u);
    EXPECT_EQ(key.block, 7u);
    EXPECT_EQ(key.share, kDefaultScramblerKey.share); // out of range: the default stays
    EXPECT_EQ(key.threshold, kDefaultScramblerKey.threshold);
}

} // namespace
} // namespace client
