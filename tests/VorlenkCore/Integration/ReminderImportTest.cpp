/*
 * Checks how an imported reminder becomes a plan: a capture request with a repeatable id, reminder
 * times, notes, a flag and what happens to the source item afterwards. The source key is the root
 * of the identities, since both the request id and the reminder ids follow from it. A fixed now
 * and a Berlin calendar are passed into each planning call, so the results do not hang on the
 * clock or zone of the machine.
 */
#include "VorlenkCore/Integration/Reminders/ReminderImport.h"

#include "VorlenkCore/Integration/Reminders/ReminderImportError.h"

#include <gtest/gtest.h>

using namespace vorlenk;

namespace {

const Calendar importBerlin = Calendar::gregorian(QTimeZone("Europe/Berlin"));
const QDateTime now = QDateTime(QDate(2025, 3, 1), QTime(12, 0), QTimeZone::utc());

// Days fall in March 2025, and those used here lie before the change to summer time, so Berlin is
// one hour ahead of UTC. For example, day 4 at 14:30 is the instant 13:30 UTC.
QDateTime importLocal(int day, int hour, int minute = 0, int second = 0, int ms = 0) {
    return QDateTime(QDate(2025, 3, day), QTime(hour, minute, second, ms), QTimeZone("Europe/Berlin"));
}

ImportedReminder importReminder(const char* key = "abc") {
    ImportedReminder importReminder;
    importReminder.itemIdentifier = QString::fromUtf8(key);
    importReminder.title = QStringLiteral("Buy milk");
    return importReminder;
}

// Times are collected in plan order without sorting, so comparing the result also checks the order
// the plan gives them.
std::vector<QDateTime> times(const ReminderImportPlan& plan) {
    std::vector<QDateTime> result;
    for (const auto& draft : plan.extras.reminders)
        result.push_back(draft.scheduledAt);
    return result;
}

} // namespace

TEST(ReminderImportTest, IdentitiesComeFromTheSourceKey) {
    const auto plan =
        ReminderImport::plan(importReminder("abc"), ReminderAfterAction::complete, now, importBerlin);
    // A literal id pins the derivation itself. If the namespace or the hashed name changed, a
    // repeated import of the same reminder would get a different task id, and comparing two
    // freshly computed ids would not reveal it.
    EXPECT_EQ(plan.request.id, QUuid::fromString(QStringLiteral("4c0ef885-c44c-5509-914e-70f1489d0057")));
    EXPECT_EQ(plan.taskId(), ID<TaskItem>("4c0ef885-c44c-5509-914e-70f1489d0057"));

    struct Case {
        const char* label;
        std::optional<QString> external;
        QString key;
    };
    // An absent or empty external identifier falls back to the item identifier; otherwise the
    // external one wins over "local".
    const std::vector<Case> cases = {
        {"no external identifier", std::nullopt, QStringLiteral("local")},
        {"empty external identifier", QString(), QStringLiteral("local")},
        {"external identifier", QStringLiteral("shared"), QStringLiteral("shared")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ImportedReminder r = importReminder("local");
        r.externalIdentifier = c.external;
        EXPECT_EQ(r.sourceKey(), c.key);
        // This reminder has the expected key as its item identifier and no external one. Equal
        // request ids then show that the identity depends on the key and not on which field
        // supplied it. The pointer from qPrintable lives until the end of the full expression, by
        // which time the helper has copied the text.
        ImportedReminder same = importReminder(qPrintable(c.key));
        EXPECT_EQ(ReminderImport::plan(r, ReminderAfterAction::remove, now, importBerlin).request.id,
                  ReminderImport::plan(same, ReminderAfterAction::remove, now, importBerlin).request.id);
    }
}

TEST(ReminderImportTest, ReminderTimes) {
    using Alarm = ImportedReminder::Alarm;
    struct Case {
        const char* label;
        std::optional<DayDate> dueDay;
        std::optional<QDateTime> dueAt;
        std::vector<Alarm> alarms;
        std::vector<QDateTime> expected;
    };
    const DayDate day{2025, 3, 4};
    // A due time is a reminder by itself, and relative alarms are offsets in seconds from it: -900
    // at 14:30 gives 14:15 and 14:30. With just a due day the offset starts at local midnight, so
    // 3600 gives 01:00, while the day alone yields no reminder. Equal instants are merged, and a
    // relative alarm with nothing due is dropped.
    const std::vector<Case> cases = {
        {"a due day alone", day, std::nullopt, {}, {}},
        {"due at 14:30 with a quarter hour before",
         day,
         importLocal(4, 14, 30),
         {ImportedReminder::Relative{-900}},
         {importLocal(4, 14, 15), importLocal(4, 14, 30)}},
        {"an absolute alarm at the due time counts once",
         day,
         importLocal(4, 14, 30),
         {ImportedReminder::Absolute{importLocal(4, 14, 30)}},
         {importLocal(4, 14, 30)}},
        {"relative without anything due is dropped",
         std::nullopt,
         std::nullopt,
         {ImportedReminder::Relative{60}, ImportedReminder::Absolute{importLocal(5, 8)}},
         {importLocal(5, 8)}},
        {"relative from the start of a due day",
         day,
         std::nullopt,
         {ImportedReminder::Relative{3600}},
         {importLocal(4, 1)}},
        {"location alarms give no time",
         day,
         std::nullopt,
         {ImportedReminder::Location{QStringLiteral("Office")}},
         {}},
        {"sorted",
         std::nullopt,
         std::nullopt,
         {ImportedReminder::Absolute{importLocal(6, 8)}, ImportedReminder::Absolute{importLocal(5, 8)}},
         {importLocal(5, 8), importLocal(6, 8)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ImportedReminder r = importReminder();
        r.dueDay = c.dueDay;
        r.dueAt = c.dueAt;
        r.alarms = c.alarms;
        const auto plan = ReminderImport::plan(r, ReminderAfterAction::complete, now, importBerlin);
        EXPECT_EQ(times(plan), c.expected);
        // The deadline follows the due day, whether or not there is a due time. The assertion
        // comes first because the overrides are optional and are dereferenced below.
        if (c.dueDay) {
            ASSERT_TRUE(plan.request.overrides);
            EXPECT_EQ(plan.request.overrides->deadline, QStringLiteral("2025-03-04"));
            // Comparing the whole value shows that the deadline is the one thing overridden and
            // that the other fields stay empty.
            EXPECT_EQ(*plan.request.overrides,
                      (CaptureOverrides{{}, {}, {}, {}, QStringLiteral("2025-03-04"), {}}));
        } else {
            EXPECT_FALSE(plan.request.overrides);
        }
    }
}

TEST(ReminderImportTest, ReminderIdentitiesNameTheNearestSecond) {
    ImportedReminder r = importReminder("abc");
    // The two alarms sit on either side of the rounding point: 500 ms goes up to the next second
    // and 499 ms goes down.
    r.alarms = {ImportedReminder::Absolute{importLocal(4, 10, 0, 0, 500)},
                ImportedReminder::Absolute{importLocal(4, 11, 0, 0, 499)}};
    const auto plan = ReminderImport::plan(r, ReminderAfterAction::complete, now, importBerlin);
    ASSERT_EQ(plan.extras.reminders.size(), 2u);
    const qint64 ten = importLocal(4, 10).toSecsSinceEpoch();
    const qint64 eleven = importLocal(4, 11).toSecsSinceEpoch();
    const QUuid ns = ReminderImport::importNamespace();
    // The hashed name holds the source key and the rounded epoch second. Ten o'clock in Berlin is
    // 1741078800, so the name ends in 1741078801. Rounding affects the id alone; the scheduled
    // time checked below keeps its 500 ms.
    EXPECT_EQ(plan.extras.reminders[0].id.rawValue,
              QUuid::createUuidV5(ns, QStringLiteral("abc#reminder@%1").arg(ten + 1))
                  .toString(QUuid::WithoutBraces));
    EXPECT_EQ(plan.extras.reminders[1].id.rawValue,
              QUuid::createUuidV5(ns, QStringLiteral("abc#reminder@%1").arg(eleven))
                  .toString(QUuid::WithoutBraces));
    EXPECT_EQ(plan.extras.reminders[0].scheduledAt, importLocal(4, 10, 0, 0, 500));
}

TEST(ReminderImportTest, NotesFlagCreationAndAfterAction) {
    struct Case {
        const char* label;
        // Each case edits a fresh default reminder through this function, so a row states just
        // what differs from the plain one.
        std::function<void(ImportedReminder&)> change;
        std::optional<QString> notes;
        bool flagged;
        ReminderAfterAction after;
    };
    const std::vector<Case> cases = {
        {"plain", [](ImportedReminder&) {}, std::nullopt, false, ReminderAfterAction::remove},
        {"blank notes", [](ImportedReminder& r) { r.notes = QStringLiteral("  \n \n"); }, std::nullopt, false,
         ReminderAfterAction::remove},
        {"inner blank lines kept", [](ImportedReminder& r) { r.notes = QStringLiteral("\n a\n\nb \n"); },
         QStringLiteral("a\n\nb"), false, ReminderAfterAction::remove},
        {"notes, link, places and repetition",
         [](ImportedReminder& r) {
             // The parts are joined one per line in a fixed order: notes, link, locations,
             // repetition. Link and place are trimmed, and a blank place leaves the bare words
             // "Location reminder". Removal is requested, yet the plan for this reminder says
             // leave.
             r.notes = QStringLiteral("n");
             r.url = QStringLiteral(" https://example.org ");
             r.alarms = {ImportedReminder::Location{QStringLiteral(" Office ")},
                         ImportedReminder::Location{QStringLiteral(" ")}};
             r.hasRecurrence = true;
         },
         QStringLiteral(
             "n\nhttps://example.org\nLocation reminder: Office\nLocation reminder\nRepeats in Reminders"),
         false, ReminderAfterAction::leave},
        {"priority 1", [](ImportedReminder& r) { r.priority = 1; }, std::nullopt, true,
         ReminderAfterAction::remove},
        {"priority 4", [](ImportedReminder& r) { r.priority = 4; }, std::nullopt, true,
         ReminderAfterAction::remove},
        {"priority 0", [](ImportedReminder& r) { r.priority = 0; }, std::nullopt, false,
         ReminderAfterAction::remove},
        {"priority 5", [](ImportedReminder& r) { r.priority = 5; }, std::nullopt, false,
         ReminderAfterAction::remove},
        {"priority 9", [](ImportedReminder& r) { r.priority = 9; }, std::nullopt, false,
         ReminderAfterAction::remove},
        {"priority -1", [](ImportedReminder& r) { r.priority = -1; }, std::nullopt, false,
         ReminderAfterAction::remove},
    };
    // Priorities 1 and 4 set the flag, while 0, 5, 9 and -1 do not. Outer white space is cut from
    // the notes, inner blank lines stay, and notes that are blank throughout become no notes at
    // all.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ImportedReminder r = importReminder();
        c.change(r);
        const auto plan = ReminderImport::plan(r, ReminderAfterAction::remove, now, importBerlin);
        EXPECT_EQ(plan.request.notes, c.notes);
        EXPECT_EQ(plan.extras.isFlagged, c.flagged);
        EXPECT_EQ(plan.afterAction, c.after);
        EXPECT_EQ(plan.request.text, QStringLiteral("Buy milk"));
        EXPECT_EQ(plan.request.source, CaptureRequest::Source::reminders);
        // No case sets a creation date, so the passed now stands in for it.
        EXPECT_EQ(plan.request.createdAt, now);
    }
    // A creation date on the source wins over now: 09:00 in Berlin is 08:00 UTC, four hours before
    // it.
    ImportedReminder dated = importReminder();
    dated.creationDate = importLocal(1, 9);
    EXPECT_EQ(ReminderImport::plan(dated, ReminderAfterAction::complete, now, importBerlin).request.createdAt,
              importLocal(1, 9));
}

TEST(ReminderImportTest, ErrorTexts) {
    EXPECT_EQ(ReminderImportError::sourceUnavailable(QStringLiteral("locked")).errorDescription(),
              QStringLiteral("Reminders could not be read: locked"));
    EXPECT_EQ(ReminderImportError::listUnavailable().errorDescription(),
              QStringLiteral("That Reminders list is no longer there. Choose another."));
}
