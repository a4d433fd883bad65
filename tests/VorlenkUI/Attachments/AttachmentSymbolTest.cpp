/*
 * Checks how an attachment's MIME type and filename choose its symbol and tint, and how a tint
 * name becomes a colour. The first test runs a table of pairs through AttachmentSymbol::of. The
 * second passes the tint names from that table to tintColor together with one text colour.
 */
#include "VorlenkUI/Attachments/AttachmentSymbol.h"

#include <gtest/gtest.h>

namespace vorlenk::test {
namespace {

// A recognised type beats the extension: text/csv with data.txt gives tablecells, and text/json
// with a.json gives doc.text rather than curlybraces. The extension decides when the type is
// missing or says nothing useful, so application/octet-stream with report.json gives curlybraces.
// Case is ignored in both, as IMAGE/PNG and config.YAML show.
TEST(AttachmentSymbol, MimeTypeFirstThenExtensionFirstRowWins) {
    const struct {
        std::optional<QString> mime;
        const char* filename;
        const char* symbol;
        const char* tint;
    } cases[] = {
        {QStringLiteral("image/png"), "a.bin", "photo", "teal"},
        {QStringLiteral("IMAGE/PNG"), "PHOTO.PNG", "photo", "teal"},
        // Images, video and sound are told by their MIME type alone.
        {std::nullopt, "photo.png", "doc", "secondary"},
        {QStringLiteral("video/mp4"), "clip", "film", "pink"},
        {QStringLiteral("audio/mpeg"), "song", "waveform", "yellow"},
        {QStringLiteral("application/pdf"), "x", "doc.richtext", "red"},
        {std::nullopt, "Report.PDF", "doc.richtext", "red"},
        {QStringLiteral("text/csv"), "data.txt", "tablecells", "green"},
        {std::nullopt, "sheet.xlsx", "tablecells", "green"},
        {std::nullopt, "talk.key", "rectangle.on.rectangle", "orange"},
        {QStringLiteral("application/vnd.ms-powerpoint"), "", "rectangle.on.rectangle", "orange"},
        {QStringLiteral("text/json"), "a.json", "doc.text", "blue"},
        {QStringLiteral("application/msword"), "", "doc.text", "blue"},
        {std::nullopt, "notes.md", "doc.text", "blue"},
        {std::nullopt, "archive.tar.gz", "doc.zipper", "purple"},
        {QStringLiteral("application/x-zip-compressed"), "", "doc.zipper", "purple"},
        {QStringLiteral("application/octet-stream"), "report.json", "curlybraces", "cyan"},
        {std::nullopt, "config.YAML", "curlybraces", "cyan"},
        {QStringLiteral("application/json"), "", "curlybraces", "cyan"},
        {std::nullopt, "README", "doc", "secondary"},
        {QStringLiteral("application/octet-stream"), "blob.bin", "doc", "secondary"},
    };
    for (const auto& c : cases) {
        const AttachmentSymbol symbol = AttachmentSymbol::of(c.mime, QString::fromUtf8(c.filename));
        EXPECT_EQ(symbol.symbol, QLatin1String(c.symbol))
            << c.filename << " " << c.mime.value_or("-").toStdString();
        EXPECT_EQ(symbol.tint, QLatin1String(c.tint)) << c.filename;
    }
}

TEST(AttachmentSymbol, TintsAreColoursAndSecondaryFollowsTheText) {
    const QColor text(10, 20, 30);
    // QColor::rgb() reports an opaque value, so this compares the three channels and leaves the
    // alpha to the next check.
    EXPECT_EQ(AttachmentSymbol::tintColor(QStringLiteral("secondary"), text).rgb(), text.rgb());
    // The tolerance absorbs rounding: in 8-bit steps 0.55 becomes 140/255, about 0.549.
    EXPECT_NEAR(AttachmentSymbol::tintColor(QStringLiteral("secondary"), text).alphaF(), 0.55, 0.01);
    for (const char* name : {"teal", "pink", "yellow", "red", "green", "orange", "blue", "purple", "cyan"}) {
        const QColor color = AttachmentSymbol::tintColor(QString::fromLatin1(name), text);
        EXPECT_TRUE(color.isValid()) << name;
        // A name that fell back to the text colour would still be valid and opaque, so only this
        // check catches it.
        EXPECT_NE(color.rgb(), text.rgb()) << name;
        EXPECT_EQ(color.alpha(), 255) << name;
    }
}

} // namespace
} // namespace vorlenk::test
