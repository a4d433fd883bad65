#include "VorlenkUI/Design/Type/InterfaceFont.h"

#include <gtest/gtest.h>

namespace vorlenk::test {
namespace {

// On a desktop in Japanese the generic interface family is drawn in the face it gives where the language
// does not put its own first, the face of the program's English texts, with the Japanese face after it
// for what that one has no glyph for; in other languages, and for a face named, the one face it gives.
TEST(InterfaceFontTest, TheEnglishFaceComesFirstAndTheLanguagesFaceAfterIt) {
    struct Case {
        const char* family;
        const char* language;
        QStringList families;
    };
    for (const Case& each : std::vector<Case>{
             {"Sans Serif", "ja", {QStringLiteral("DejaVu Sans"), QStringLiteral("VL PGothic")}},
             {"sans-serif", "ja", {QStringLiteral("DejaVu Sans"), QStringLiteral("VL PGothic")}},
             {"Sans Serif", "de", {QStringLiteral("DejaVu Sans")}},
             {"Sans Serif", "en", {QStringLiteral("DejaVu Sans")}},
             {"DejaVu Serif", "ja", {QStringLiteral("DejaVu Serif")}},
         }) {
        SCOPED_TRACE(std::string(each.family) + " " + each.language);
        EXPECT_EQ(
            InterfaceFont::families(QString::fromLatin1(each.family), QString::fromLatin1(each.language)),
            each.families);
    }
    // The tests run in English: the desktop's languages change nothing.
    EXPECT_EQ(InterfaceFont::families(QStringLiteral("Sans Serif")),
              QStringList{QStringLiteral("DejaVu Sans")});
}

} // namespace
} // namespace vorlenk::test
