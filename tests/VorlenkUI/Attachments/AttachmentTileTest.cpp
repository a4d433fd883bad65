/*
 * Checks what an attachment tile shows and says, all of it worked out from the attachment record
 * and a few flags set on the tile. The helpers file() and tile() build the inputs, and each test
 * walks a table of states. Time, zone and locale are passed in as fixed values, so the expected
 * dates and sizes don't depend on the computer running the tests.
 */
#include "VorlenkUI/Attachments/AttachmentTile.h"

#include <QTimeZone>
#include <gtest/gtest.h>

namespace vorlenk::test {
namespace {

const QTimeZone berlin("Europe/Berlin");
const QLocale english(QLocale::English, QLocale::UnitedStates);
// At 10:00 UTC it is 11:00 in Berlin, still February 2. Since February 2025 has 28 days, thirty
// days ahead is March 4, the date the tests below expect.
const QDateTime now(QDate(2025, 2, 2), QTime(10, 0), QTimeZone::utc());

// The default size reads as "1.2 MB" because the text counts in decimal units. No remote id is
// set; tests that need an uploaded file add one.
Attachment file(const char* name, qint64 size = 1'200'000) {
    Attachment a;
    a.id = ID<Attachment>("a1");
    a.filename = QString::fromUtf8(name);
    a.mimeType = QStringLiteral("application/pdf");
    a.size = size;
    return a;
}

AttachmentTile tile(Attachment a, bool pending, bool expired = false, bool thumbnail = false) {
    AttachmentTile t;
    t.attachment = std::move(a);
    // The flags come from the caller and aren't derived from the record, so a test can build a
    // tile whose isExpired disagrees with its expiredAt.
    t.isPending = pending;
    t.isExpired = expired;
    t.hasThumbnail = thumbnail;
    // The pin action is tied to pending here, which is why the pending rows in the button test
    // expect no pin button.
    t.hasPinAction = !pending;
    return t;
}

// A thumbnail is shown even on an expired tile, but symbol() answers independently of content():
// that row expects the thumbnail together with the warning triangle. Opacity follows pending
// alone, 0.6 while waiting and 1 otherwise, so expiry doesn't dim the square.
TEST(AttachmentTile, ContentThumbnailWinsThenWarningThenKind) {
    const struct {
        bool pending, expired, thumbnail;
        AttachmentTile::Content content;
        const char* symbol;
        const char* tint;
        double opacity;
    } cases[] = {
        {false, false, false, AttachmentTile::Content::symbol, "doc.richtext", "red", 1},
        {true, false, true, AttachmentTile::Content::thumbnail, "doc.richtext", "red", 0.6},
        {false, true, true, AttachmentTile::Content::thumbnail, "exclamationmark.triangle", "orange", 1},
        {false, true, false, AttachmentTile::Content::expired, "exclamationmark.triangle", "orange", 1},
        {true, false, false, AttachmentTile::Content::symbol, "doc.richtext", "red", 0.6},
    };
    for (const auto& c : cases) {
        const AttachmentTile t = tile(file("report.pdf"), c.pending, c.expired, c.thumbnail);
        EXPECT_EQ(t.content(), c.content) << c.pending << c.expired << c.thumbnail;
        EXPECT_EQ(t.symbol().symbol, QLatin1String(c.symbol));
        EXPECT_EQ(t.symbol().tint, QLatin1String(c.tint));
        EXPECT_DOUBLE_EQ(t.contentOpacity(), c.opacity);
        // The pending mark is drawn over the dimmed square, at full strength.
        EXPECT_EQ(t.showsPendingMark(), c.pending);
    }
}

// The window includes its far end and excludes its near one: exactly 2,592,000 seconds ahead shows
// the badge, one second more doesn't, and neither does an expiry falling exactly now. A record
// with expiredAt set shows none, even with a coming expiry inside the window.
TEST(AttachmentTile, ExpiryBadgeOnlyWithinThirtyDaysAndNeverOnceExpired) {
    const qint64 window = 30 * 86'400;
    const struct {
        qint64 aheadSeconds;
        bool expiredAt;
        const char* text;
    } cases[] = {
        {window, false, "Expires Mar 4, 2025"},
        {window + 1, false, nullptr},
        {-1, false, nullptr},
        {0, false, nullptr},
        {86'400, false, "Expires Feb 3, 2025"},
        {86'400, true, nullptr},
    };
    for (const auto& c : cases) {
        Attachment a = file("report.pdf");
        a.remoteId = QStringLiteral("r1");
        a.expiresAt = now.addSecs(c.aheadSeconds);
        if (c.expiredAt)
            a.expiredAt = now.addDays(-1);
        const std::optional<QString> text = tile(a, false).expiryText(now, berlin, english);
        // A null text in the table stands for no badge, which has to come back as nullopt and not
        // as an empty string.
        if (c.text)
            EXPECT_EQ(text, QString::fromLatin1(c.text)) << c.aheadSeconds;
        else
            EXPECT_EQ(text, std::nullopt) << c.aheadSeconds;
    }
}

// The parts are joined with commas: name, size, then the states that apply. Waiting to upload
// comes before kept on this computer, and expired before the expiry date.
TEST(AttachmentTile, DescriptionNamesTheWholeFileAndEveryState) {
    Attachment pinned = file("report.pdf");
    pinned.remoteId = QStringLiteral("r1");
    pinned.isPinned = true;
    Attachment expiring = file("report.pdf");
    expiring.remoteId = QStringLiteral("r1");
    // expiredAt stays unset, and the expiry text depends on that field rather than on the tile's
    // isExpired flag.
    expiring.expiresAt = now.addDays(30);
    Attachment pendingPinned = file("report.pdf");
    pendingPinned.isPinned = true;
    // The long name has to come through unshortened. Its size of 999 lies just under one kilobyte,
    // so it is given in bytes.
    const QString longName = QStringLiteral("a rather long quarterly report with appendices.pdf");
    const struct {
        AttachmentTile tile;
        QString text;
    } cases[] = {
        {tile(file("report.pdf"), true), QStringLiteral("report.pdf, 1.2 MB, waiting to upload")},
        {tile(pinned, false), QStringLiteral("report.pdf, 1.2 MB, kept on this computer")},
        // Marked expired by the server while its record still carries the coming expiry: both are said.
        {tile(expiring, false, true), QStringLiteral("report.pdf, 1.2 MB, expired, Expires Mar 4, 2025")},
        {tile(pendingPinned, true),
         QStringLiteral("report.pdf, 1.2 MB, waiting to upload, kept on this computer")},
        {tile(file(longName.toUtf8().constData(), 999), false), longName + QStringLiteral(", 999 bytes")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.tile.description(now, berlin, english), c.text);
}

// An unpinned file offers its button under the pointer only, while a pinned one keeps it visible
// at rest as a mark of its state. Symbol, ink and label follow isPinned even when no button is
// shown.
TEST(AttachmentTile, ButtonsFollowThePointerAndThePin) {
    Attachment uploaded = file("report.pdf");
    uploaded.remoteId = QStringLiteral("r1");
    Attachment pinned = uploaded;
    pinned.isPinned = true;
    Attachment pendingPinned = file("report.pdf");
    pendingPinned.isPinned = true;
    const struct {
        AttachmentTile tile;
        bool pinAtRest, pinOnHover;
        const char* symbol;
        const char* ink;
        const char* label;
    } cases[] = {
        {tile(uploaded, false), false, true, "pin.circle", "secondary", "Keep on This Computer"},
        {tile(pinned, false), true, true, "pin.circle.fill", "accent", "Stop Keeping on This Computer"},
        // No pin action before the upload: not even under the pointer, pinned or not.
        {tile(pendingPinned, true), false, false, "pin.circle.fill", "accent",
         "Stop Keeping on This Computer"},
        {tile(file("report.pdf"), true), false, false, "pin.circle", "secondary", "Keep on This Computer"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.tile.showsPinButton(false), c.pinAtRest) << c.label;
        EXPECT_EQ(c.tile.showsPinButton(true), c.pinOnHover) << c.label;
        EXPECT_EQ(c.tile.pinSymbol(), QLatin1String(c.symbol));
        EXPECT_EQ(c.tile.pinInk(), QLatin1String(c.ink));
        EXPECT_EQ(c.tile.pinLabel(), QLatin1String(c.label));
    }
    // Removal depends on the pointer alone, so these are static and also hold for tiles still
    // waiting to upload.
    EXPECT_FALSE(AttachmentTile::showsRemoveButton(false));
    EXPECT_TRUE(AttachmentTile::showsRemoveButton(true));
    EXPECT_EQ(AttachmentTile::removeLabel(), QStringLiteral("Remove attachment"));
}

} // namespace
} // namespace vorlenk::test
