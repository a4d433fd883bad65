#include "VorlenkCore/Capture/Text/CaptureLines.h"

#include <gtest/gtest.h>

using namespace vorlenk;

TEST(CaptureLinesTest, SplitsTaskLineFromNotes) {
    struct Case {
        QString text;
        CaptureLines::Split split;
    };
    const std::vector<Case> cases = {
        {"title\r\n\r\n  note 1\r\n\r\nnote 2\r\n\r\n\r\n", {"title", QStringLiteral("  note 1\n\nnote 2")}},
        {"\n \t\n  Buy milk  \n", {"Buy milk", std::nullopt}},
        {"one\rtwo\r\n three", {"one", QStringLiteral("two\n three")}},
        {QString::fromUtf8("\u00a0 head \u2003\nbody"), {"head", QStringLiteral("body")}},
        {" \n\r\n \t \n", {"", std::nullopt}},
        {"", {"", std::nullopt}},
        // A line that is only a line-separator character is not blank for this reader.
        {QString::fromUtf8("first\n\u2028"), {"first", QString::fromUtf8("\u2028")}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CaptureLines::split(c.text), c.split) << c.text.toStdString();
    }
}
