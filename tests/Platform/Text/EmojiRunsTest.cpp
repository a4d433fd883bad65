/*
 * Splits titles into alternating stretches of emoji and text and compares the result with a
 * bracketed rendering of the expected runs. Each title passes from UTF-8 bytes to a QString,
 * through emojiRuns, and back to UTF-8 for the comparison. The cases cover presentation selectors,
 * joined sequences and characters that count as emoji only in some contexts.
 */
#include "Platform/Text/EmojiRuns.h"

#include <gtest/gtest.h>

namespace vorlenk::test {
namespace {

using Run = EmojiRun;

QString u(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// The brackets make run boundaries part of the comparison: two text runs "a" and "b" give
// "[T:a][T:b]", which differs from the single run "[T:ab]". No runs give an empty string.
std::string shown(const std::vector<Run>& runs) {
    std::string out;
    for (const Run& run : runs)
        out += (run.emoji ? "[E:" : "[T:") + run.text.toStdString() + "]";
    return out;
}

TEST(EmojiRuns, ATitleSplitsIntoItsEmojiAndItsText) {
    struct Case {
        const char* name;
        const char* title;
        const char* expected;
    };
    // A hex escape takes in every hex digit that follows it, so a literal must be split before
    // text that starts with 0-9 or a-f.
    const Case cases[] = {
        {"no emoji is one run of text", "Call the bank", "[T:Call the bank]"},
        {"an emoji shown as one by default", "Buy \xF0\x9F\x8D\x8E now",
         "[T:Buy ][E:\xF0\x9F\x8D\x8E][T: now]"},
        {"a star the sans face also draws", "\xE2\xAD\x90 Star", "[E:\xE2\xAD\x90][T: Star]"},
        {"a sun, text by default, with its selector", "\xE2\x98\x80\xEF\xB8\x8F day",
         "[E:\xE2\x98\x80\xEF\xB8\x8F][T: day]"},
        {"a sun, text by default, without it", "\xE2\x98\x80 day", "[E:\xE2\x98\x80][T: day]"},
        {"a sun asking for text presentation", "\xE2\x98\x80\xEF\xB8\x8E day",
         "[T:\xE2\x98\x80\xEF\xB8\x8E day]"},
        {"digits, # and * alone are text", "Call 555 #4 *", "[T:Call 555 #4 *]"},
        {"a keycap stays whole", "Step 1\xEF\xB8\x8F\xE2\x83\xA3 go",
         "[T:Step ][E:1\xEF\xB8\x8F\xE2\x83\xA3][T: go]"},
        {"a copyright sign alone is text", "\xC2\xA9 2027", "[T:\xC2\xA9 2027]"},
        {"a joined family is one emoji",
         "Trip \xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7",
         "[T:Trip ][E:\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7]"},
        {"a skin tone stays with its hand", "\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD ok",
         "[E:\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD][T: ok]"},
        {"a flag is one emoji", "\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA trip",
         "[E:\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA][T: trip]"},
        {"emoji side by side are one run", "\xE2\x9A\xA1\xE2\x98\x95", "[E:\xE2\x9A\xA1\xE2\x98\x95]"},
        {"an empty title has no runs", "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shown(emojiRuns(u(c.title))), c.expected) << c.name;
}

} // namespace
} // namespace vorlenk::test
