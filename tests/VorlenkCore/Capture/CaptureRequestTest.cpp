#include "VorlenkCore/Capture/Requests/CaptureRequest.h"

#include "Platform/Json/JsonError.h"
#include "VorlenkCore/Capture/Requests/CaptureImportExtras.h"
#include "VorlenkCore/Capture/Requests/CaptureImportOutcome.h"

#include <QTimeZone>
#include <gtest/gtest.h>

using namespace vorlenk;

namespace {

const Calendar captureRequestBerlin = Calendar::gregorian(QTimeZone("Europe/Berlin"));
const DayDate captureRequestToday{2025, 2, 27};

const CaptureLocation home = CaptureLocation::project("p-home", ID<Area>("a-life"));
const CaptureLocation hobby = CaptureLocation::project("p-hobby", std::nullopt);
const CaptureLocation captureRequestWork = CaptureLocation::area("a-work");
const std::vector<CaptureTarget> captureRequestTargets = {
    {"Home", home}, {"Hobby", hobby}, {"Work", captureRequestWork}};

const QUuid requestId = QUuid::fromString(QStringLiteral("9B2C4E1A-77F0-4D3B-A1C2-5E6F708192A3"));
const QDateTime capturedAt(QDate(2025, 3, 14), QTime(9, 26, 53), QTimeZone::utc());

CaptureRequest request(const QString& text, std::optional<QString> notes = std::nullopt,
                       std::optional<CaptureOverrides> overrides = std::nullopt) {
    return {requestId, text, std::move(notes), std::move(overrides), CaptureRequest::Source::share,
            capturedAt};
}

std::optional<CaptureRequestDraft> draftOf(const CaptureRequest& request) {
    return request.draft(captureRequestTargets, captureRequestToday, captureRequestBerlin);
}

} // namespace

TEST(CaptureRequestTest, SourcesReadOnlyTheirExactNames) {
    using Source = CaptureRequest::Source;
    for (const Source source :
         {Source::share, Source::control, Source::watch, Source::intent, Source::reminders})
        EXPECT_EQ(captureRequestSourceFromRaw(toRaw(source)), source);
    EXPECT_EQ(toRaw(Source::reminders), "reminders");
    for (const char* other : {"Share", "SHARE", " share", "", "mail"})
        EXPECT_EQ(captureRequestSourceFromRaw(QString::fromUtf8(other)), std::nullopt) << other;
}

TEST(CaptureRequestTest, DraftsLandWhereTheTextAndOverridesSay) {
    struct Case {
        const char* name;
        CaptureRequest request;
        CaptureDestination destination;
        CaptureTaskPatch patch;
    };
    CaptureOverrides todayList;
    todayList.list = "today";
    CaptureOverrides hobbyProject;
    hobbyProject.project = "Hobby";
    CaptureOverrides days;
    days.when = "2025-03-01";
    days.deadline = "tomorrow";
    CaptureOverrides areaOnly;
    areaOnly.area = "wor";
    CaptureOverrides unknown;
    unknown.project = "Nowhere";
    unknown.when = "whenever";
    const std::vector<Case> cases = {
        {"plain text goes to the Inbox",
         request("Call the bank"),
         CaptureDestination::inbox(),
         {GtdStatus::inbox, std::nullopt, std::nullopt, std::nullopt, std::nullopt}},
        {"a box word in the text",
         request("Pay rent @today"),
         {CaptureLocation::inbox(), CaptureBox::today},
         {GtdStatus::today, std::nullopt, std::nullopt, std::nullopt, std::nullopt}},
        {"a box from the overrides",
         request("Pay rent", std::nullopt, todayList),
         {std::nullopt, CaptureBox::today},
         {GtdStatus::today, std::nullopt, std::nullopt, std::nullopt, std::nullopt}},
        {"the overrides' project beats the text's",
         request("Sand the shelf @Home", std::nullopt, hobbyProject),
         {hobby, std::nullopt},
         {GtdStatus::anytime, ID<Project>("p-hobby"), std::nullopt, std::nullopt, std::nullopt}},
        {"the text's project",
         request("Sand the shelf @Home"),
         {home, std::nullopt},
         {GtdStatus::anytime, ID<Project>("p-home"), ID<Area>("a-life"), std::nullopt, std::nullopt}},
        {"an area by its beginning",
         request("Review budget", std::nullopt, areaOnly),
         {captureRequestWork, std::nullopt},
         {GtdStatus::anytime, std::nullopt, ID<Area>("a-work"), std::nullopt, std::nullopt}},
        {"days from the overrides",
         request("File taxes friday", std::nullopt, days),
         CaptureDestination::inbox(),
         {GtdStatus::inbox, std::nullopt, std::nullopt, DayDate{2025, 3, 1}, DayDate{2025, 2, 28}}},
        {"names and days that match nothing are ignored",
         request("Water plants", std::nullopt, unknown),
         CaptureDestination::inbox(),
         {GtdStatus::inbox, std::nullopt, std::nullopt, std::nullopt, std::nullopt}},
    };
    for (const Case& c : cases) {
        const auto draft = draftOf(c.request);
        ASSERT_TRUE(draft) << c.name;
        EXPECT_EQ(draft->destination, c.destination) << c.name;
        EXPECT_EQ(draft->patch, c.patch) << c.name;
    }
}

TEST(CaptureRequestTest, DraftTitlesNotesAndTags) {
    struct Case {
        const char* name;
        CaptureRequest request;
        QString title;
        std::optional<QString> notes;
        QStringList tags;
    };
    CaptureOverrides tags;
    tags.tags = QStringList{"home", "Home", "  ", "errand "};
    const std::vector<Case> cases = {
        {"later lines and notes are joined by a blank line",
         request("Plan trip\n\nbook flights", "passport"),
         "Plan trip",
         "book flights\n\npassport",
         {}},
        {"notes first, then the title's parentheses",
         request("Plan trip (call Anna)", "passport"),
         "Plan trip",
         "passport\n\ncall Anna",
         {}},
        {"blank notes count as none", request("  \n Plan trip \n", " \n\t "), "Plan trip", std::nullopt, {}},
        {"notes are trimmed", request("Plan trip", "\n  passport  \n"), "Plan trip", "passport", {}},
        {"override tags are cleaned",
         request("Fix sink", std::nullopt, tags),
         "Fix sink",
         std::nullopt,
         {"home", "errand"}},
        {"a tag the title has is not added twice",
         request("Fix sink #HOME", std::nullopt, tags),
         "Fix sink",
         std::nullopt,
         {"HOME", "errand"}},
        // As every way a task comes in: a character of more than 32 units is cut within it.
        {"a letter under a pile of marks, in the title and the notes",
         request(QStringLiteral("Pile") + QString(4000000, QChar(0x0301)),
                 QStringLiteral("Note") + QString(100000, QChar(0x0301))),
         QStringLiteral("Pile") + QString(31, QChar(0x0301)),
         QStringLiteral("Note") + QString(31, QChar(0x0301)),
         {}},
    };
    for (const Case& c : cases) {
        const auto draft = draftOf(c.request);
        ASSERT_TRUE(draft) << c.name;
        EXPECT_EQ(draft->parse.title, c.title) << c.name;
        EXPECT_EQ(draft->parse.notes, c.notes) << c.name;
        EXPECT_EQ(draft->parse.tags, c.tags) << c.name;
    }
}

TEST(CaptureRequestTest, NoTitleNoDraft) {
    CaptureOverrides tags;
    tags.tags = QStringList{"home"};
    for (const CaptureRequest& empty :
         {request("#errand tomorrow"), request(""), request(" \n\n "), request("\n\n", "notes only", tags)}) {
        EXPECT_EQ(draftOf(empty), std::nullopt) << empty.text.toStdString();
    }
}

TEST(CaptureRequestTest, TheTaskIdIsTheRequestIdInLowerCase) {
    const CaptureRequest one = request("Call the bank");
    const auto first = draftOf(one);
    const auto second = draftOf(one);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->taskId, ID<TaskItem>("9b2c4e1a-77f0-4d3b-a1c2-5e6f708192a3"));
    EXPECT_EQ(first->taskId, one.taskId());
    EXPECT_EQ(*first, *second);
    EXPECT_EQ(qHash(*first), qHash(*second));
}

TEST(CaptureRequestTest, EncodesSortedCompactJson) {
    EXPECT_EQ(request("Call the bank").encoded(),
              QByteArray(R"({"createdAt":"2025-03-14T09:26:53Z","id":"9B2C4E1A-77F0-4D3B-A1C2-5E6F708192A3",)"
                         R"("source":"share","text":"Call the bank"})"));

    CaptureOverrides full{"today", "Home", "Work", "2025-03-01", "tomorrow", QStringList{"a", "b"}};
    CaptureRequest everything = request("Plan \"trip\"", "passport", full);
    everything.source = CaptureRequest::Source::reminders;
    // Fractions of a second and the zone are not written.
    everything.createdAt = QDateTime(QDate(2025, 3, 14), QTime(10, 26, 53, 870), QTimeZone(3600));
    EXPECT_EQ(
        everything.encoded(),
        QByteArray(R"({"createdAt":"2025-03-14T09:26:53Z","id":"9B2C4E1A-77F0-4D3B-A1C2-5E6F708192A3",)"
                   R"("notes":"passport","overrides":{"area":"Work","deadline":"tomorrow","list":"today",)"
                   R"("project":"Home","tags":["a","b"],"when":"2025-03-01"},"source":"reminders",)"
                   R"("text":"Plan \"trip\""})"));

    CaptureOverrides some;
    some.project = "Home";
    some.tags = QStringList{};
    EXPECT_EQ(request("x", std::nullopt, some).encoded(),
              QByteArray(R"({"createdAt":"2025-03-14T09:26:53Z","id":"9B2C4E1A-77F0-4D3B-A1C2-5E6F708192A3",)"
                         R"("overrides":{"project":"Home","tags":[]},"source":"share","text":"x"})"));
}

TEST(CaptureRequestTest, EncodedRequestsReadBack) {
    CaptureOverrides full{"today", "Home", "Work", "2025-03-01", "tomorrow", QStringList{"a", "b"}};
    CaptureOverrides empty;
    for (const CaptureRequest& original :
         {request("Call the bank"), request("Plan trip\n\nbook", "passport", full),
          request(QString::fromUtf8("Grüße 👋"), "", empty)}) {
        EXPECT_EQ(CaptureRequest::decode(original.encoded()), original);
    }
}

TEST(CaptureRequestTest, DecodingReadsWhatTheFormAllows) {
    const CaptureRequest read = CaptureRequest::decode(
        R"({"id":"9b2c4e1a-77f0-4d3b-a1c2-5e6f708192a3","text":"Call","source":"watch",)"
        R"("createdAt":"2025-03-14T10:26:53+01:00","notes":null,"overrides":{"tags":null,"list":"today"},)"
        R"("extra":{"nested":[1,2]}})");
    EXPECT_EQ(read.id, requestId);
    EXPECT_EQ(read.text, "Call");
    EXPECT_EQ(read.notes, std::nullopt);
    EXPECT_EQ(read.source, CaptureRequest::Source::watch);
    EXPECT_EQ(read.createdAt, capturedAt);
    EXPECT_EQ(read.overrides, (CaptureOverrides{"today", std::nullopt, std::nullopt, std::nullopt,
                                                std::nullopt, std::nullopt}));
    EXPECT_EQ(
        CaptureRequest::decode(R"({"id":"9B2C4E1A-77F0-4D3B-A1C2-5E6F708192A3","text":"x",)"
                               R"("source":"intent","createdAt":"2025-03-14T09:26:53Z","overrides":null})")
            .overrides,
        std::nullopt);
}

TEST(CaptureRequestTest, DecodingRefusesWhatTheFormDoesNot) {
    struct Case {
        const char* json;
        JsonError::Kind kind;
    };
    using Kind = JsonError::Kind;
    const std::vector<Case> cases = {
        {"", Kind::malformed},
        {"{", Kind::malformed},
        {"[]", Kind::wrongType},
        {R"({"text":"x","source":"share","createdAt":"2025-03-14T09:26:53Z"})", Kind::missingKey},
        {R"({"id":"9B2C4E1A-77F0-4D3B-A1C2-5E6F708192A3","source":"share","createdAt":"2025-03-14T09:26:53Z"})",
         Kind::missingKey},
        {R"({"id":"9B2C4E1A-77F0-4D3B-A1C2-5E6F708192A3","text":"x","createdAt":"2025-03-14T09:26:53Z"})",
         Kind::missingKey},
        {R"({"id":"9B2C4E1A-77F0-4D3B-A1C2-5E6F708192A3","text":"x","source":"share"})", Kind::missingKey},
        {R"({"id":"9B2C4E1A-77F0-4D3B-A1C2-5E6F708192A3","text":null,"source":"share","createdAt":"2025-03-14T09:26:53Z"})",
         Kind::missingKey},
        {R"({"id":"9B2C4E1A-77F0-4D3B-A1C2-5E6F708192A3","text":"x","source":"Share","createdAt":"2025-03-14T09:26:53Z"})",
         Kind::invalidValue},
        {R"({"id":"not-a-uuid","text":"x","source":"share","createdAt":"2025-03-14T09:26:53Z"})",
         Kind::invalidValue},
        {R"({"id":"{9B2C4E1A-77F0-4D3B-A1C2-5E6F708192A3}","text":"x","source":"share","createdAt":"2025-03-14T09:26:53Z"})",
         Kind::invalidValue},
        {R"({"id":42,"text":"x","source":"share","createdAt":"2025-03-14T09:26:53Z"})", Kind::wrongType},
        {R"({"id":"9B2C4E1A-77F0-4D3B-A1C2-5E6F708192A3","text":7,"source":"share","createdAt":"2025-03-14T09:26:53Z"})",
         Kind::wrongType},
        {R"({"id":"9B2C4E1A-77F0-4D3B-A1C2-5E6F708192A3","text":"x","notes":[],"source":"share","createdAt":"2025-03-14T09:26:53Z"})",
         Kind::wrongType},
        {R"({"id":"9B2C4E1A-77F0-4D3B-A1C2-5E6F708192A3","text":"x","overrides":"today","source":"share","createdAt":"2025-03-14T09:26:53Z"})",
         Kind::wrongType},
        {R"({"id":"9B2C4E1A-77F0-4D3B-A1C2-5E6F708192A3","text":"x","overrides":{"tags":"a,b"},"source":"share","createdAt":"2025-03-14T09:26:53Z"})",
         Kind::wrongType},
        {R"({"id":"9B2C4E1A-77F0-4D3B-A1C2-5E6F708192A3","text":"x","overrides":{"tags":["a",1]},"source":"share","createdAt":"2025-03-14T09:26:53Z"})",
         Kind::wrongType},
        {R"({"id":"9B2C4E1A-77F0-4D3B-A1C2-5E6F708192A3","text":"x","source":"share","createdAt":"2025-03-14T09:26:53.870Z"})",
         Kind::invalidValue},
        {R"({"id":"9B2C4E1A-77F0-4D3B-A1C2-5E6F708192A3","text":"x","source":"share","createdAt":"2025-03-14 09:26:53"})",
         Kind::invalidValue},
        {R"({"id":"9B2C4E1A-77F0-4D3B-A1C2-5E6F708192A3","text":"x","source":"share","createdAt":"2025-02-30T09:26:53Z"})",
         Kind::invalidValue},
        {R"({"id":"9B2C4E1A-77F0-4D3B-A1C2-5E6F708192A3","text":"x","source":"share","createdAt":1741944413})",
         Kind::wrongType},
    };
    for (const Case& c : cases) {
        try {
            CaptureRequest::decode(QByteArray(c.json));
            ADD_FAILURE() << "read: " << c.json;
        } catch (const JsonError& error) {
            EXPECT_EQ(error.kind(), c.kind) << c.json << " " << error.message().toStdString();
        }
    }
}

TEST(CaptureRequestTest, EqualRequestsHashAlike) {
    CaptureOverrides overrides;
    overrides.tags = QStringList{"a"};
    const CaptureRequest one = request("x", "n", overrides);
    CaptureRequest other = one;
    EXPECT_EQ(qHash(one), qHash(other));
    other.overrides->tags = QStringList{"b"};
    EXPECT_NE(one, other);
    EXPECT_EQ(qHash(CaptureImportExtras::none()), qHash(CaptureImportExtras{}));
    EXPECT_EQ(CaptureImportOutcome::imported("t"), CaptureImportOutcome::imported("t"));
    EXPECT_NE(CaptureImportOutcome::imported("t"), CaptureImportOutcome::skipped("t"));
    EXPECT_NE(qHash(CaptureImportOutcome::imported("t")), qHash(CaptureImportOutcome::skipped("t")));
}
