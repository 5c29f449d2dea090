/*
 * Checks that single-byte Windows text survives the way to QString and back, accents and euro sign
 * included.
 */
#include "platform/text_encoding.h"

#include <gtest/gtest.h>

namespace client {
namespace {

TEST(TextEncoding, RoundTripsEveryByte) {
    std::string all;
    for (int i = 0; i < 256; ++i) all.push_back(static_cast<char>(i));
    EXPECT_EQ(FromQString(ToQString(all)), all);
}

TEST(TextEncoding, MapsTheWindowsRange) {
    EXPECT_EQ(ToQString("\x80"), QString(QChar(0x20AC)));
    EXPECT_EQ(ToQString("\x9C\xE9"), QString::fromUtf8("\xC5\x93\xC3\xA9"));
    // The Chinese character has no single byte, hence the question mark.
    EXPECT_EQ(FromQString(QString::fromUtf8("\xE2\x82\xAC \xE4\xB8\xAD")), "\x80 ?");
}

} // namespace
} // namespace client
