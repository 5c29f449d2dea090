// The bytes of built messages: separators, trailer, the names sent without the trailing separator,
// numbers as decimal text and text cleared of the framing bytes.
#include "net/framing.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace client {
namespace {

using namespace std::string_literals;

// Holds the finished bytes next to the expected ones. Both are std::string, so zero bytes inside
// count in the comparison.
struct BuildCase {
    std::string built;
    std::string expected;
};

TEST(Framing, BuildsExactBytes) {
    const std::string text = "salut";
    // The narrow types check that a field is written as decimal text: 255 must become the three
    // characters "255", not one byte of that value.
    const uint8_t byteField = 255;
    const int16_t negative = -32768;
    // By default the name and each field are followed by a zero byte, and byte 0xED ends the
    // message. An empty field therefore shows as two zero bytes in a row, and a message without
    // fields still has one after its name. The listed exceptions drop only the last separator;
    // those between fields stay. Passing Trailer::Separator restores it for a name that would drop
    // it. Literals are split so that a digit after \0, or the b after \xED, does not become part
    // of the escape.
    const BuildCase cases[] = {
        {BuildMessage("playermove", {3, 1}), "playermove\0"
                                             "3\0"
                                             "1\0\xED"s},
        {BuildMessage("demandelogin", {"bob", text}), "demandelogin\0bob\0salut\0\xED"s},
        {BuildMessage("sync"), "sync\0\xED"s},
        {BuildMessage("SAVEITEM", {byteField, negative, 2147483647}), "SAVEITEM\0"
                                                                      "255\0-32768\0"
                                                                      "2147483647\0\xED"s},
        {BuildMessage("saymsg", {"", 0}), "saymsg\0\0"
                                          "0\0\xED"s},
        // Bytes 0 and 237 of a text are dropped, so the text stays one field of one message.
        {BuildMessage("saymsg", {"a\xED"
                                 "b\0c"s,
                                 15}),
         "saymsg\0"
         "abc\0"
         "15\0\xED"s},
        // Sent without the separator before the end mark.
        {BuildMessage("respawn"), "respawn\xED"s},
        {BuildMessage("refreshcredit"), "refreshcredit\xED"s},
        {BuildMessage("whdvvente"), "whdvvente\xED"s},
        {BuildMessage("globalmsg", {"hey"}), "globalmsg\0hey\xED"s},
        {BuildMessage("adminmsg", {"hey"}), "adminmsg\0hey\xED"s},
        {BuildMessage("repquizz", {"paris"}), "repquizz\0paris\xED"s},
        {BuildMessage("usestatpoint", {1, 5}), "usestatpoint\0"
                                               "1\0"
                                               "5\xED"s},
        {BuildMessage("vipachat", {2}), "vipachat\0"
                                        "2\xED"s},
        {BuildMessage("whdvachat", {7, 8}), "whdvachat\0"
                                            "7\0"
                                            "8\xED"s},
        {BuildMessage("wachatitem", {7}), "wachatitem\0"
                                          "7\xED"s},
        {BuildMessage("wajoutvente", {1, 2, 3}), "wajoutvente\0"
                                                 "1\0"
                                                 "2\0"
                                                 "3\xED"s},
        {BuildMessage("wanulvente", {4}), "wanulvente\0"
                                          "4\xED"s},
        {BuildMessage("demandedeconnexion", {"0", "12"}), "demandedeconnexion\0"
                                                          "0\0"
                                                          "12\xED"s},
        {BuildMessage("demandedeconnexion", {"0", "12"}, Trailer::Separator), "demandedeconnexion\0"
                                                                              "0\0"
                                                                              "12\0\xED"s},
        // The exceptions are exact names: another spelling follows the rule.
        {BuildMessage("Respawn"), "Respawn\0\xED"s},
    };
    for (const BuildCase& c : cases)
        EXPECT_EQ(c.built, c.expected);
}

} // namespace
} // namespace client
