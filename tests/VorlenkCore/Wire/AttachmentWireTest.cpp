/*
 * Follows an attachment from server JSON to a local row. The first tests decode text into
 * AttachmentWire, including ids that arrive as nested values, and check the errors for bad
 * members. The later ones turn a wire record into a new Attachment with attachmentFromWire, then
 * refresh that row with applyWire. Times are offsets from one base instant, and each source gets
 * its own offset, so a value copied from the wrong place shows up.
 */
#include "VorlenkCore/Wire/Records/AttachmentWire.h"

#include "WireText.h"
#include "WireTimes.h"

#include <gtest/gtest.h>

using namespace vorlenk;
using wiretest::t0;

TEST(AttachmentWireTest, DecodesEveryMemberAndIgnoresUnknownKeys) {
    const auto wire = wiretest::decode<AttachmentWire>(
        R"({"id":"r1","filename":"a.pdf","filePath":"/f/a.pdf","thumbnailPath":"/t/a.png","mimeType":"application/pdf",
            "size":1200,"uploadedAt":"2024-05-01T10:20:30.123Z","expiresAt":"2024-05-01T10:20:31.123Z",
            "expiredAt":"2024-05-01T10:20:32.123Z","owner":{"x":1}})");
    EXPECT_EQ(wire, (AttachmentWire{"r1", QStringLiteral("a.pdf"), QStringLiteral("/f/a.pdf"),
                                    QStringLiteral("/t/a.png"), QStringLiteral("application/pdf"), 1200, t0(),
                                    t0(1), t0(2)}));
    // Null members are as good as missing ones, even for the integer size.
    EXPECT_EQ(wiretest::decode<AttachmentWire>(R"({"id":"r1","size":null,"filename":null})"),
              AttachmentWire{"r1"});
}

// A plain string is taken as it stands, whatever its form. Inside an object or array, at whatever
// depth these rows use, a string counts only if it is a whole uuid: 7 and "x" are passed over, and
// a uuid in braces does not match. Letter case is kept, as the upper-case row shows. A number, a
// null and a missing key end in the same error.
TEST(AttachmentWireTest, ReadsTheIdFromAStringOrTheFirstUuidInside) {
    const struct {
        const char* text;
        std::optional<QString> id;
    } cases[] = {
        {R"({"id":"db-key-17"})", QStringLiteral("db-key-17")},
        {R"({"id":{"uuid":"0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9"}})",
         QStringLiteral("0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9")},
        {R"({"id":[7,"0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9"]})",
         QStringLiteral("0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9")},
        {R"({"id":{"a":{"b":["x","0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9"]}}})",
         QStringLiteral("0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9")},
        {R"({"id":{"a":"not","b":"uuids"}})", std::nullopt},
        {R"({"id":{"a":"{0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9}"}})", std::nullopt},
        {R"({"id":42})", std::nullopt},
        {R"({"id":null})", std::nullopt},
        {R"({"filename":"a"})", std::nullopt},
    };
    for (const auto& c : cases) {
        // An empty expected id marks a row that must fail, so one table serves both outcomes.
        if (c.id) {
            EXPECT_EQ(wiretest::decode<AttachmentWire>(c.text).id, *c.id) << c.text;
        } else {
            EXPECT_EQ(wiretest::failure<AttachmentWire>(c.text),
                      QStringLiteral("id: attachment id is neither a string nor a uuid object"))
                << c.text;
        }
    }
}

TEST(AttachmentWireTest, RefusesMistypedMembers) {
    // Numbers are not converted: "12" is refused although it holds digits, and 1.5 is refused
    // rather than rounded.
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {R"({"id":"r","size":"12"})", "size: expected an integer"},
        {R"({"id":"r","size":1.5})", "size: expected an integer"},
        {R"({"id":"r","filename":3})", "filename: expected a string"},
        {R"({"id":"r","expiresAt":"tomorrow"})", "expiresAt: Unrecognised timestamp tomorrow"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(wiretest::failure<AttachmentWire>(c.text), QString::fromUtf8(c.error)) << c.text;
    }
}

TEST(AttachmentWireTest, MakesANewRowWithDefaults) {
    // Set well away from the wire times t0(0) to t0(2), so a field filled from the clock cannot be
    // mistaken for one filled from the server.
    const QDateTime now = t0(100);
    const Attachment full = attachmentFromWire(
        AttachmentWire{"r1", QStringLiteral("a.pdf"), QStringLiteral("/f"), QStringLiteral("/t"),
                       QStringLiteral("application/pdf"), 12, t0(), t0(1), t0(2)},
        AttachmentOwner::project("p1"), now);
    // The server's id goes to remoteId, while the row gets a local id of its own. The owner fills
    // either projectId or taskId and leaves the other empty.
    EXPECT_EQ(full.remoteId, QStringLiteral("r1"));
    EXPECT_EQ(full.projectId, ID<Project>("p1"));
    EXPECT_EQ(full.taskId, std::nullopt);
    // The local id must be lower case and 36 characters long, that is, a uuid with hyphens but
    // without braces.
    EXPECT_EQ(full.id.rawValue, full.id.rawValue.toLower());
    EXPECT_EQ(full.id.rawValue.toString().size(), 36);
    EXPECT_EQ(full.filename, QStringLiteral("a.pdf"));
    EXPECT_EQ(full.size, 12);
    // Creation time follows the upload time, while the update time is the moment passed in.
    EXPECT_EQ(full.createdAt, t0());
    EXPECT_EQ(full.updatedAt, now);
    EXPECT_EQ(full.expiresAt, t0(1));
    EXPECT_EQ(full.expiredAt, t0(2));
    EXPECT_FALSE(full.isPinned);
    EXPECT_EQ(full.lastAccessedAt, std::nullopt);

    // With just an id on the wire, the name falls back to "file", the size to 0, and the creation
    // time to now because there is no upload time.
    const Attachment bare = attachmentFromWire(AttachmentWire{"r2"}, AttachmentOwner::task("t1"), now);
    EXPECT_EQ(bare.taskId, ID<TaskItem>("t1"));
    EXPECT_EQ(bare.projectId, std::nullopt);
    EXPECT_EQ(bare.filename, QStringLiteral("file"));
    EXPECT_EQ(bare.size, 0);
    EXPECT_EQ(bare.createdAt, now);
    // Each of the two calls must have made a fresh local id.
    EXPECT_NE(bare.id, full.id);
}

TEST(AttachmentWireTest, RefreshKeepsLocalStateAndFollowsServerExpiry) {
    Attachment row = attachmentFromWire(AttachmentWire{"r1", QStringLiteral("a.pdf"), QStringLiteral("/f"),
                                                       QStringLiteral("/t"), QStringLiteral("text/plain"), 12,
                                                       t0(), t0(1), t0(2)},
                                        AttachmentOwner::task("t1"), t0());
    // Pin and last access exist just on the local side, so they are set here to prove that neither
    // refresh below resets them.
    row.isPinned = true;
    row.lastAccessedAt = t0(50);
    const Attachment before = row;

    // A sparse reply separates two groups of members. Missing name, path, type, size and upload
    // time leave the old values in place, while a missing thumbnail or expiry clears the stored
    // one.
    applyWire(row, AttachmentWire{"r1"}, t0(200));
    // Starting from the saved copy and comparing whole rows means a change to any other compared
    // member also fails.
    Attachment expected = before;
    expected.thumbnailPath.reset();
    expected.expiresAt.reset();
    expected.expiredAt.reset();
    expected.updatedAt = t0(200);
    EXPECT_EQ(row, expected);

    // Works on the row as the first refresh left it, so the thumbnail and the expiry time have to
    // come back from empty.
    applyWire(row,
              AttachmentWire{"r1", QStringLiteral("b.pdf"), QStringLiteral("/g"), QStringLiteral("/u"),
                             QStringLiteral("application/pdf"), 99, t0(5), t0(6), t0(7)},
              t0(300));
    EXPECT_EQ(row.filename, QStringLiteral("b.pdf"));
    EXPECT_EQ(row.filePath, QStringLiteral("/g"));
    EXPECT_EQ(row.thumbnailPath, QStringLiteral("/u"));
    EXPECT_EQ(row.size, 99);
    EXPECT_EQ(row.uploadedAt, t0(5));
    EXPECT_EQ(row.expiredAt, t0(7));
    EXPECT_EQ(row.id, before.id);
    // The new upload time t0(5) moves uploadedAt but not createdAt, which is settled when the row
    // is first made.
    EXPECT_EQ(row.createdAt, before.createdAt);
    EXPECT_TRUE(row.isPinned);
    EXPECT_EQ(row.lastAccessedAt, t0(50));
}
