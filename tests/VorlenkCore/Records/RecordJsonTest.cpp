/*
 * Checks how record types are written to JSON and read back. Samples supplies, per type, a full
 * record, a minimal one and the list of required keys; the typed tests run the same checks on them
 * for each type, and the RecordJsonValueTest cases damage or inspect single keys of the same
 * samples. Failed decoding is judged by the kind and path of the JsonError, not just by the fact
 * that it threw. A new record type joins by gaining a Samples specialization and an entry in
 * RecordTypes.
 */
#include "Platform/Json/CanonicalJson.h"
#include "RecordSamples.h"
#include "VorlenkCore/Records/Area.h"
#include "VorlenkCore/Records/Attachments/Attachment.h"
#include "VorlenkCore/Records/Project.h"
#include "VorlenkCore/Records/TaskItem.h"

#include <QTimeZone>
#include <gtest/gtest.h>
#include <set>

using namespace vorlenk;

namespace {

// Builds an instant in March 2024, in UTC so that the machine's zone has no effect: at(2, 7) is
// 2024-03-02 09:15:00.007.
QDateTime at(int day, int ms = 0) {
    return QDateTime(QDate(2024, 3, day), QTime(9, 15, 0, ms), QTimeZone::utc());
}
// The result is dereferenced unchecked, so text must be a rank that fromRaw accepts.
LexoRank rank(const char* text) {
    return *LexoRank::fromRaw(QString::fromUtf8(text));
}

// Each record with every optional field present, and with every optional field absent, plus its
// required keys.
template <class Record> struct Samples;

// The typed tests call full(), minimal() and required() by name. The primary template is only
// declared, so listing a type in RecordTypes without a specialization fails to compile.
template <> struct Samples<TaskItem> {
    // Must set each optional member, because the round-trip test expects as many keys as
    // TaskItem::fields holds. The title carries quotes, a slash and non-ASCII letters, which puts
    // escaping and UTF-8 to the test as well.
    static TaskItem full() {
        RecurrenceRule rule;
        rule.rruleString = QStringLiteral("FREQ=WEEKLY");
        rule.exdates = {{2024, 3, 14}};
        rule.extras.emplace(QStringLiteral("serverHint"), AnyJSON(AnyJSON::Array{1, "x"}));
        TaskItem task{.id = "t1",
                      .title = QStringLiteral("Call \"Sam\" / Ünïcode"),
                      .notes = QStringLiteral("- [ ] a\n"),
                      .completion = 0.25,
                      .completedAt = at(2, 7),
                      .startDate = DayDate{2024, 3, 1},
                      .dueDate = DayDate{2024, 2, 29},
                      .isCompleted = true,
                      .isFlagged = true,
                      .isInInbox = false,
                      .isInToday = true,
                      .isAnytime = false,
                      .isInSomedayMaybe = true,
                      .isWaitingFor = false,
                      .isDelegated = true,
                      .isLogged = true,
                      .isTrashed = true,
                      .isTemplate = true,
                      .ruleCreatePending = true,
                      .type = TaskType::header,
                      .areaId = "a1",
                      .projectId = "p1",
                      .parentId = "t0",
                      .tagIds = {"g2", "g1"},
                      .order = rank("1|0i"),
                      .createdAt = at(1, 1),
                      .updatedAt = at(4, 999)};
        // These members are reached through rare.edit(), yet the JSON stays flat: recurrence,
        // optionsJSON and copyAttachmentsFrom are read further down as top-level keys.
        task.rare.edit() = TaskRareFields{.trashedAt = at(3),
                                          .trashedBatchId = QStringLiteral("batch"),
                                          .templateId = ID<TaskItem>("tpl"),
                                          .instanceNumber = 4,
                                          .recurrence = rule,
                                          .occurrenceDate = DayDate{2024, 3, 7},
                                          .loggedAreaName = QStringLiteral("Home"),
                                          .loggedProjectName = QStringLiteral("Move"),
                                          .loggedParentTitle = QStringLiteral("Pack"),
                                          .copyAttachmentsFrom = AttachmentCopySource::project("p0"),
                                          .optionsJSON = QStringLiteral(R"({"origin":"capture"})"),
                                          .ruleRev = 3,
                                          .ruleAckedRev = 2};
        return task;
    }
    // The title is a null QString. Qt compares null and empty strings as equal, so the record
    // still matches after its title comes back as empty text.
    static TaskItem minimal() {
        return TaskItem{.id = "t2", .title = QString(), .createdAt = at(1), .updatedAt = at(1)};
    }
    // These keys are written even when nothing was assigned: minimal() sets no flags, tagIds or
    // type, yet each must appear. The same goes for ruleRev and ruleAckedRev, although they sit
    // behind rare, which minimal() doesn't touch.
    static std::vector<QString> required() {
        return {"id",          "title",     "isCompleted",  "completion",        "isFlagged",
                "isInInbox",   "isInToday", "isAnytime",    "isInSomedayMaybe",  "isWaitingFor",
                "isDelegated", "isLogged",  "isTrashed",    "isTemplate",        "tagIds",
                "type",        "ruleRev",   "ruleAckedRev", "ruleCreatePending", "createdAt",
                "updatedAt"};
    }
};

template <> struct Samples<Project> {
    // A reviewInterval of 0 is present, not absent: a writer that dropped zeros would leave out
    // its key and miss the count of Project::fields. The copy source id t1:x contains a colon,
    // which reading must keep as part of the id.
    static Project full() {
        return Project{.id = "p1",
                       .name = QStringLiteral("Move"),
                       .description = QStringLiteral("house"),
                       .notes = QStringLiteral("n"),
                       .areaId = "a1",
                       .order = rank("0|z"),
                       .reviewInterval = 0,
                       .lastReviewedAt = at(5),
                       .isFlagged = true,
                       .dueDate = DayDate{2024, 12, 31},
                       .startDate = DayDate{2024, 1, 1},
                       .isCompleted = true,
                       .completedAt = at(6),
                       .isLogged = true,
                       .isTrashed = true,
                       .trashedAt = at(7),
                       .trashedBatchId = QStringLiteral("b"),
                       .isSomedayMaybe = true,
                       .copyAttachmentsFrom = AttachmentCopySource::task("t1:x"),
                       .createdAt = at(1),
                       .updatedAt = at(2)};
    }
    static Project minimal() {
        return Project{.id = "p2", .name = QStringLiteral("Bare"), .createdAt = at(1), .updatedAt = at(1)};
    }
    static std::vector<QString> required() {
        return {"id",        "name",           "isFlagged", "isCompleted", "isLogged",
                "isTrashed", "isSomedayMaybe", "createdAt", "updatedAt"};
    }
};

template <> struct Samples<Area> {
    static Area full() {
        return Area{.id = "a1",
                    .name = QStringLiteral("Home"),
                    .notes = QStringLiteral("n"),
                    .order = rank("2|1"),
                    .areaType = AreaType::trash,
                    .createdAt = at(1),
                    .updatedAt = at(2),
                    .cueColor = QStringLiteral("#abc")};
    }
    static Area minimal() {
        return Area{.id = "a2", .name = QString(), .createdAt = at(1), .updatedAt = at(1)};
    }
    // areaType is written even if the record never set it, whereas notes, order and cueColor have
    // no key when absent.
    static std::vector<QString> required() { return {"id", "name", "areaType", "createdAt", "updatedAt"}; }
};

template <> struct Samples<Attachment> {
    // remoteId is present but holds a null QString. Its key must still be written and read back as
    // present, since an empty optional would compare unequal and mean the attachment isn't
    // uploaded. Both taskId and projectId are set so that both keys appear.
    static Attachment full() {
        return Attachment{.id = "x1",
                          .remoteId = QString(),
                          .taskId = "t1",
                          .projectId = "p1",
                          .filename = QStringLiteral("a.pdf"),
                          .mimeType = QStringLiteral("application/pdf"),
                          .size = 104'857'600,
                          .uploadedAt = at(1),
                          .filePath = QStringLiteral("f/a.pdf"),
                          .thumbnailPath = QStringLiteral("f/t.png"),
                          .lastAccessedAt = at(2),
                          .isPinned = true,
                          .expiresAt = at(20),
                          .expiredAt = at(21),
                          .createdAt = at(1),
                          .updatedAt = at(3)};
    }
    static Attachment minimal() {
        return Attachment{
            .id = "x2", .filename = QStringLiteral("b"), .createdAt = at(1), .updatedAt = at(1)};
    }
    static std::vector<QString> required() {
        return {"id", "filename", "size", "isPinned", "createdAt", "updatedAt"};
    }
};

// This type and the four after it inherit their sample functions from test::RecordSamples, so the
// tests reach them through Samples like the ones written out above.
template <> struct Samples<Reminder> : test::RecordSamples<Reminder> {};
template <> struct Samples<Tag> : test::RecordSamples<Tag> {};
template <> struct Samples<TagMirror> : test::RecordSamples<TagMirror> {};
template <> struct Samples<Plan> : test::RecordSamples<Plan> {};
template <> struct Samples<TaskCollection> : test::RecordSamples<TaskCollection> {};

// Going through bytes makes string escaping and number formatting part of the round trip. The view
// refers to the result of write, a temporary that lives only until the end of the full expression,
// so parsing has to stay in this statement.
template <class Record> JsonObject viaText(const Record& record) {
    return CanonicalJson::parseObject(QByteArrayView(CanonicalJson::write(record.toJson())));
}

// Runs decode and hands back the kind of the JsonError it throws, plus the path if the caller
// passed a place for it. Exceptions of other types aren't caught and reach the test framework.
JsonError::Kind decodeFailure(const auto& decode, QString* path = nullptr) {
    try {
        decode();
    } catch (const JsonError& error) {
        if (path) {
            *path = error.path();
        }
        return error.kind();
    }
    // ADD_FAILURE records the failure without leaving the function, so a value must still be
    // returned. The test fails even if the caller happens to expect malformed, and path keeps its
    // earlier content.
    ADD_FAILURE() << "decoded";
    return JsonError::Kind::malformed;
}

} // namespace

template <class Record> class RecordJsonTest : public ::testing::Test {};
using RecordTypes =
    ::testing::Types<TaskItem, Project, Area, Attachment, Reminder, Tag, TagMirror, Plan, TaskCollection>;
// Each TYPED_TEST below is instantiated once per listed type, with TypeParam as the record: 3
// tests * 9 types = 27.
TYPED_TEST_SUITE(RecordJsonTest, RecordTypes);

TYPED_TEST(RecordJsonTest, RoundTripsWithEveryOptionalPresentAndAbsent) {
    for (const TypeParam& record : {Samples<TypeParam>::full(), Samples<TypeParam>::minimal()}) {
        EXPECT_EQ(TypeParam::fromJson(viaText(record)), record)
            << CanonicalJson::writeText(record.toJson()).toStdString();
    }
    // Every field has a key when all optionals are present; only the required ones when absent.
    const JsonObject full = Samples<TypeParam>::full().toJson();
    // The loop alone would miss a written key that fields doesn't list; the equal count rules that
    // out.
    EXPECT_EQ(static_cast<size_t>(full.size()), TypeParam::fields.size());
    for (const QLatin1String key : TypeParam::fields) {
        EXPECT_TRUE(full.contains(key)) << key.data();
    }
    const std::vector<QString> required = Samples<TypeParam>::required();
    const QStringList minimalKeys = Samples<TypeParam>::minimal().toJson().keys();
    // Compared as sets because the order in required() is for reading and need not match the order
    // of keys().
    EXPECT_EQ(std::set<QString>(minimalKeys.begin(), minimalKeys.end()),
              std::set<QString>(required.begin(), required.end()));
}

// For a required key, null is treated like a missing key and both give missingKey. TaskItem has 21
// such keys, so it goes through 21 * 2 = 42 decodes.
TYPED_TEST(RecordJsonTest, MissingOrNullRequiredKeysFailNamingTheKey) {
    const JsonObject full = Samples<TypeParam>::full().toJson();
    for (const QString& key : Samples<TypeParam>::required()) {
        for (const bool asNull : {false, true}) {
            // Each attempt damages a fresh copy. With a shared object, keys removed earlier would
            // still be gone and could be reported in place of the current one.
            JsonObject object = full;
            if (asNull) {
                object.insert(key, JsonValue::Null);
            } else {
                object.remove(key);
            }
            QString path;
            EXPECT_EQ(decodeFailure([&] { TypeParam::fromJson(object, QStringLiteral("row")); }, &path),
                      JsonError::Kind::missingKey)
                << key.toStdString();
            // The path passed to fromJson is joined to the key with a dot, so a lost title is
            // reported as row.title.
            EXPECT_EQ(path, QStringLiteral("row.") + key);
        }
    }
}

// Take Area: of its 8 keys, notes, order and cueColor become null and somethingNew is added. The
// decoded record must write 5 keys again, the size of required(); a null kept as a value or an
// unknown key carried along would raise that number.
TYPED_TEST(RecordJsonTest, OptionalKeysReadNullAsAbsentAndUnknownKeysAreIgnored) {
    const std::vector<QString> required = Samples<TypeParam>::required();
    JsonObject object = Samples<TypeParam>::full().toJson();
    for (const QLatin1String key : TypeParam::fields) {
        if (std::find(required.begin(), required.end(), QString(key)) == required.end()) {
            object.insert(key, JsonValue::Null);
        }
    }
    object.insert(QStringLiteral("somethingNew"), 1);
    const TypeParam decoded = TypeParam::fromJson(object);
    EXPECT_EQ(decoded.toJson().keys().size(), static_cast<qsizetype>(required.size()));
}

TEST(RecordJsonValueTest, RefusesBadValuesInsteadOfDefaultingThem) {
    struct Case {
        const char* name;
        std::function<void()> decode;
        JsonError::Kind kind;
        QString path;
    };
    // The returned closure runs later, in the loop over the cases. It captures object by value
    // because a reference would dangle as soon as this lambda returns.
    auto task = [](const char* key, JsonValue value) {
        JsonObject object = Samples<TaskItem>::full().toJson();
        object.insert(QString::fromUtf8(key), value);
        return [object] { TaskItem::fromJson(object); };
    };
    auto area = [](const char* key, JsonValue value) {
        JsonObject object = Samples<Area>::full().toJson();
        object.insert(QString::fromUtf8(key), value);
        return [object] { Area::fromJson(object); };
    };
    auto project = [](const char* key, JsonValue value) {
        JsonObject object = Samples<Project>::full().toJson();
        object.insert(QString::fromUtf8(key), value);
        return [object] { Project::fromJson(object); };
    };
    // A call to a generic lambda has no handy way to name its template argument, so the record
    // type is deduced from an empty type_identity value.
    auto with = []<class Record>(std::type_identity<Record>, const char* key, JsonValue value) {
        JsonObject object = Samples<Record>::full().toJson();
        object.insert(QString::fromUtf8(key), value);
        return [object] { Record::fromJson(object); };
    };
    constexpr std::type_identity<TaskCollection> collection;
    constexpr std::type_identity<Plan> plan;
    // Paths point at the innermost spot: taskIds[1] is the second element, recurrence.repeatMode a
    // key of the nested object. They start at the key itself because fromJson gets no prefix here.
    // A null inside an array is a wrongType, unlike a null under an optional key, which reads as
    // absent. Letter case matters: header is a valid type, Header is not.
    const std::vector<Case> cases = {
        {"match logic Any", with(collection, "matchLogic", "Any"), JsonError::Kind::invalidValue,
         "matchLogic"},
        {"match logic none", with(collection, "matchLogic", "none"), JsonError::Kind::invalidValue,
         "matchLogic"},
        {"collection sort order as text", with(collection, "sortOrder", "1"), JsonError::Kind::wrongType,
         "sortOrder"},
        {"plan task id not text", with(plan, "taskIds", JsonArray{"t1", JsonValue::Null}),
         JsonError::Kind::wrongType, "taskIds[1]"},
        {"plan ids as text", with(plan, "projectIds", "p1"), JsonError::Kind::wrongType, "projectIds"},
        {"plan active as number", with(plan, "isActive", 0), JsonError::Kind::wrongType, "isActive"},
        {"reminder sent as text", with(std::type_identity<Reminder>(), "isSent", "true"),
         JsonError::Kind::wrongType, "isSent"},
        {"reminder instant as number", with(std::type_identity<Reminder>(), "scheduledAt", 1710000000),
         JsonError::Kind::wrongType, "scheduledAt"},
        {"tag parent not text", with(std::type_identity<Tag>(), "parentId", 3), JsonError::Kind::wrongType,
         "parentId"},
        {"mirror tag not text", with(std::type_identity<TagMirror>(), "tagId", true),
         JsonError::Kind::wrongType, "tagId"},
        {"type Header", task("type", "Header"), JsonError::Kind::invalidValue, "type"},
        {"due 2024-5-6", task("dueDate", "2024-5-6"), JsonError::Kind::invalidValue, "dueDate"},
        {"bad rank", task("order", "3|x"), JsonError::Kind::invalidValue, "order"},
        {"bad copy source", task("copyAttachmentsFrom", "area:a1"), JsonError::Kind::invalidValue,
         "copyAttachmentsFrom"},
        {"bad rule", task("recurrence", JsonObject{{"repeatMode", "hourly"}}), JsonError::Kind::invalidValue,
         "recurrence.repeatMode"},
        {"tag not text", task("tagIds", JsonArray{"g1", 2}), JsonError::Kind::wrongType, "tagIds[1]"},
        {"flag as number", task("isFlagged", 1), JsonError::Kind::wrongType, "isFlagged"},
        {"fractional rev", task("ruleRev", 1.5), JsonError::Kind::wrongType, "ruleRev"},
        {"instant without zone", task("createdAt", "2024-03-01 09:15:00.000"), JsonError::Kind::invalidValue,
         "createdAt"},
        {"area type Normal", area("areaType", "Normal"), JsonError::Kind::invalidValue, "areaType"},
        {"area type empty", area("areaType", ""), JsonError::Kind::invalidValue, "areaType"},
        {"area id not text", project("areaId", 5), JsonError::Kind::wrongType, "areaId"},
    };
    for (const Case& c : cases) {
        // Declared inside the loop so that a case that decodes unexpectedly is compared with an
        // empty path, not with the one left by the case before it.
        QString path;
        EXPECT_EQ(decodeFailure(c.decode, &path), c.kind) << c.name;
        EXPECT_EQ(path, c.path) << c.name;
    }
}

// A round trip can't notice a format that changes in writer and reader alike, so the text itself
// is pinned here. createdAt was built with at(1, 1), which is why its milliseconds read .001.
TEST(RecordJsonValueTest, WritesStoredForms) {
    const JsonObject task = Samples<TaskItem>::full().toJson();
    EXPECT_EQ(task.value("dueDate").toString(), QStringLiteral("2024-02-29"));
    EXPECT_EQ(task.value("createdAt").toString(), QStringLiteral("2024-03-01T09:15:00.001Z"));
    EXPECT_EQ(task.value("order").toString(), QStringLiteral("1|0i"));
    EXPECT_EQ(task.value("copyAttachmentsFrom").toString(), QStringLiteral("project:p0"));
    EXPECT_EQ(task.value("type").toString(), QStringLiteral("header"));
    // optionsJSON contains JSON but is stored as a string, while recurrence is nested as an
    // object.
    EXPECT_TRUE(task.value("optionsJSON").isString());
    EXPECT_TRUE(task.value("recurrence").isObject());
    const JsonObject attachment = Samples<Attachment>::full().toJson();
    // The JSON keys end in ID although the members are remoteId, taskId and projectId, so a key
    // can't be derived from its member's name.
    for (const char* key : {"remoteID", "taskID", "projectID"}) {
        EXPECT_TRUE(attachment.contains(QString::fromUtf8(key))) << key;
    }
    EXPECT_FALSE(attachment.contains("taskId"));
}

// JSON has no way to write NaN. Since completion is a required key, a null stored in its place
// would produce a record that later fails to decode with missingKey.
TEST(RecordJsonValueTest, NonFiniteCompletionIsRefusedNotStoredAsNull) {
    TaskItem task = Samples<TaskItem>::minimal();
    task.completion = std::numeric_limits<double>::quiet_NaN();
    // Both toJson and write run inside the check, so it holds whichever of them throws.
    EXPECT_THROW(CanonicalJson::write(task.toJson()), JsonError);
}
