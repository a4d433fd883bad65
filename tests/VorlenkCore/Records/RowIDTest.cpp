/*
 * Pins the text forms of record identifiers and of the row identifiers built on them. An ID is
 * plain text with no checks on its content, while a RowID is a kind and a value joined by a colon
 * and must read back to exactly the text it was parsed from. The RowID tests go both ways: from
 * text to parts, and from typed constructors to text.
 */
#include "VorlenkCore/Records/RowID.h"

#include "VorlenkCore/Records/ID.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace vorlenk;

namespace vorlenk {
// An incomplete type is enough, since TaskItem serves here just to tell one ID type from another.
struct TaskItem;
}

TEST(IDTest, GenerateGivesLowerCaseUuidTexts) {
    const auto first = ID<TaskItem>::generate();
    const auto second = ID<TaskItem>::generate();
    // The pattern ends in \z because $ would also match before a trailing newline. Upper-case hex
    // digits and surrounding braces both fail it.
    static const QRegularExpression shape(
        QStringLiteral(R"(^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\z)"));
    EXPECT_TRUE(shape.match(first.rawValue).hasMatch()) << first.rawValue.toStdString();
    EXPECT_NE(first, second);
}

TEST(IDTest, IsOpaqueCaseSensitiveTextAndCodesAsAString) {
    EXPECT_NE(ID<TaskItem>("abc"), ID<TaskItem>("ABC"));
    EXPECT_EQ(ID<TaskItem>("abc"), ID<TaskItem>(QStringLiteral("abc")));
    // Empty text decodes to an empty identifier rather than an error; decoding checks the JSON
    // type, not the content.
    EXPECT_EQ(JsonCodec<ID<TaskItem>>::decode(JsonValue(QString()), {}).rawValue, QString());
    EXPECT_EQ(JsonCodec<ID<TaskItem>>::encode(ID<TaskItem>("server-7")),
              JsonValue(QStringLiteral("server-7")));
    // A number is refused, not turned into the text "7".
    EXPECT_THROW(JsonCodec<ID<TaskItem>>::decode(JsonValue(7), QStringLiteral("id")), JsonError);
}

TEST(RowIDTest, ParsesKindsAndWritesBackTheSameText) {
    struct Case {
        QString raw;
        RowKind kind;
        QString value;
        bool hasTaskId;
        bool hasProjectId;
    };
    // The kind ends at the first colon and the rest is the value, so "view:today:extra" gives
    // today:extra. Logged and trashed rows hold a task's id in their value, yet taskId() is empty
    // for them; callers must look at the kind.
    const std::vector<Case> cases = {
        {"task:abc", RowKind::task, "abc", true, false},
        {"project:p1", RowKind::project, "p1", false, true},
        {"trashed-project:p1", RowKind::trashedProject, "p1", false, false},
        {"logged:t1", RowKind::logged, "t1", false, false},
        {"trashed:t1", RowKind::trashed, "t1", false, false},
        {"view:today:extra", RowKind::view, "today:extra", false, false},
        {"collection:c", RowKind::collection, "c", false, false},
    };
    for (const Case& c : cases) {
        const auto row = RowID::fromRaw(c.raw);
        // Has to be an ASSERT: the lines below dereference the optional.
        ASSERT_TRUE(row) << c.raw.toStdString();
        EXPECT_EQ(row->kind, c.kind);
        EXPECT_EQ(row->value, c.value);
        EXPECT_EQ(row->rawValue(), c.raw);
        EXPECT_EQ(row->taskId().has_value(), c.hasTaskId);
        EXPECT_EQ(row->projectId().has_value(), c.hasProjectId);
    }
    EXPECT_EQ(RowID::fromRaw(u"task:abc")->taskId(), ID<TaskItem>("abc"));
}

TEST(RowIDTest, RefusesTextsThatNameNoRow) {
    // In turn: no colon, an empty value, an empty kind, wrong case, an unknown kind, empty text,
    // and the enumerator's spelling in place of "trashed-project".
    for (const char* bad : {"task", "task:", ":abc", "Task:abc", "folder:abc", "", "trashedProject:p"}) {
        EXPECT_FALSE(RowID::fromRaw(QString::fromUtf8(bad))) << bad;
    }
}

TEST(RowIDTest, ConstructorsFromRecordIdentifiers) {
    EXPECT_EQ(RowID::trashedProject("p9").rawValue(), QStringLiteral("trashed-project:p9"));
    EXPECT_EQ(RowID::loggedTask("t").rawValue(), QStringLiteral("logged:t"));
    EXPECT_EQ(RowID::trashedTask("t").rawValue(), QStringLiteral("trashed:t"));
    EXPECT_EQ(RowID::area("a").rawValue(), QStringLiteral("area:a"));
    EXPECT_EQ(RowID::tag("g").rawValue(), QStringLiteral("tag:g"));
    // Fails when a kind is added or dropped, as a reminder to look at the tests here. The loop
    // then takes each listed kind to its text and back, including those the parsing table leaves
    // out.
    EXPECT_EQ(allRowKinds.size(), 10u);
    for (const RowKind kind : allRowKinds) {
        EXPECT_EQ(rowKindFromRaw(toRaw(kind)), kind);
    }
}
