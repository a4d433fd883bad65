/*
 * Runs the one-time upgrades on a seeded database: converting series templates from before rule
 * revisions, and replaying queued recurrence requests. Each upgrade records a key once it has
 * finished, and later runs skip it. The workspace mode decides the work: local series are
 * converted only without an account, and queued requests are replayed only with one. Most tests
 * seed rows, run the upgrades, then inspect the rows, keys and captured log; the conversion test
 * calls its step directly to check the count it returns.
 */
#include "VorlenkCore/Mutations/Upgrades/PostMigrationUpgrades.h"

#include "../Series/SeriesFixture.h"
#include "VorlenkCore/Database/Rows/ColumnCodec.h"

#include <QRegularExpression>

using namespace vorlenk;
using vorlenk::test::SeriesFixture;

namespace {

// Captures the lines logged while it lives.
class LogCapture {
public:
    // Starts from an empty list, so lines from an earlier capture can't satisfy this one. The
    // previous handler is kept for the destructor to put back.
    LogCapture() {
        lines().clear();
        previous_ = qInstallMessageHandler(&LogCapture::handle);
    }
    ~LogCapture() { qInstallMessageHandler(previous_); }
    // Static because Qt's message handler is a plain function pointer without a context argument,
    // so it can't reach an instance. All captures therefore share one list, and a second one
    // created while the first lives would clear it.
    static QStringList& lines() {
        static QStringList captured;
        return captured;
    }
    bool contains(const QString& text) const {
        return std::ranges::any_of(lines(), [&](const QString& line) { return line.contains(text); });
    }

private:
    // Messages are stored and not passed on to the previous handler, so they don't show up in the
    // normal output during a capture.
    static void handle(QtMsgType, const QMessageLogContext&, const QString& message) {
        lines().append(message);
    }
    QtMessageHandler previous_;
};

} // namespace

class PostMigrationUpgradesTest : public SeriesFixture {
protected:
    void makeAccount() {
        database->updateWorkspace([](WorkspaceRecord& workspace) {
            workspace.mode = WorkspaceMode::account;
            workspace.accountUserId = QStringLiteral("user-1");
        });
    }

    // Inserts the request with raw SQL, which lets tests store operations and bodies that can't be
    // decoded. A null body becomes SQL NULL, minute spaces out the creation times, and failures
    // presets the attempts already used.
    void queue(const char* id, const char* operation, const char* body, int minute = 0, qint64 failures = 0) {
        write([&](Connection& db) {
            db.execute(QStringLiteral(R"(INSERT INTO "recurrence_request"
                ("id", "operation", "body", "title", "createdAt", "updatedAt", "syncState", "failureCount")
                VALUES (?, ?, ?, '', ?, ?, 'new', ?))"),
                       {QString::fromUtf8(id), QString::fromUtf8(operation),
                        body ? DatabaseValue(QString::fromUtf8(body)) : DatabaseValue(),
                        ColumnCodec<QDateTime>::encode(earlier().addSecs(60 * minute)),
                        ColumnCodec<QDateTime>::encode(earlier()), failures});
        });
    }

    struct Queued {
        QString id;
        qint64 failureCount;
        std::optional<QString> lastError;
        bool operator==(const Queued&) const = default;
    };
    // Ordered by rowid, which here follows insertion order, so tests can check the remaining rows
    // by position.
    std::vector<Queued> queued() {
        return write([](Connection& db) {
            return db.fetchAll<Queued>(
                QStringLiteral(
                    R"(SELECT "id", "failureCount", "lastError" FROM "recurrence_request" ORDER BY rowid)"),
                {}, [](const Row& row) {
                    return Queued{row.get<QString>(u"id"), row.get<qint64>(u"failureCount"),
                                  row.getOptional<QString>(u"lastError")};
                });
        });
    }

    bool done(const char* key) {
        return write(
            [&](Connection& db) { return PostMigrationUpgrades::isOneShotDone(db, QString::fromUtf8(key)); });
    }

    void runUpgrades() { PostMigrationUpgrades::run(*database, now(), calendar()); }

    // Revision 0 is what marks a template as not yet converted; the upgrade raises both revisions
    // to 1.
    static TaskItem legacyTemplate(const char* id, RecurrenceRule rule) {
        TaskItem item = seriesTemplate(rule, id);
        item.rare.set(&TaskRareFields::ruleRev, 0);
        item.rare.set(&TaskRareFields::ruleAckedRev, 0);
        return item;
    }

    // The slot is the day the occurrence fills in its series and may differ from its due day.
    // Passing none imitates an occurrence that still needs its slot derived.
    static TaskItem occurrence(const char* id, const char* templateId, std::optional<DayDate> slot,
                               std::optional<DayDate> due, std::optional<DayDate> start = std::nullopt) {
        TaskItem item = task(id);
        item.rare.set(&TaskRareFields::templateId, ID<TaskItem>(templateId));
        item.rare.set(&TaskRareFields::occurrenceDate, slot);
        item.dueDate = due;
        item.startDate = start;
        return item;
    }
};

TEST_F(PostMigrationUpgradesTest, ANewWorkspaceRecordsBothKeysAndChangesNothingElse) {
    const LogCapture log;
    runUpgrades();
    EXPECT_TRUE(done(PostMigrationUpgrades::legacyLocalSeriesKey));
    EXPECT_TRUE(done(PostMigrationUpgrades::legacyRecurrenceOutboxKey));
    EXPECT_TRUE(LogCapture::lines().isEmpty()) << LogCapture::lines().join(u'\n').toStdString();
    // Once done, a later run reads the keys only: a legacy template stays as it is.
    seed(legacyTemplate("later", rule("FREQ=WEEKLY", {2025, 1, 1})));
    runUpgrades();
    EXPECT_EQ(stored("later")->model.rare->ruleRev, 0);
}

TEST_F(PostMigrationUpgradesTest, LocalSeriesGetSlotsCanonicalRulesAndRevisionOne) {
    // Lowercase text with a redundant interval should come out as "FREQ=WEEKLY". The completion
    // interval of 9 must have no effect in schedule mode, and with no first day set, one has to
    // come from the occurrences.
    RecurrenceRule scheduled = rule("freq=weekly;interval=1", {});
    scheduled.completionIntervalDays = 9;
    scheduled.dtstart.reset();
    seed(legacyTemplate("weekly", scheduled));
    // An existing slot is kept even though the due day differs (8 against 9 January). The others
    // take their due day, except w3, whose 29 February 2023 doesn't exist, and w4, which has none.
    // 29 February 2000 is real and the earliest slot, so it becomes the first day; 15 January 2025
    // is the latest, so the series counts as materialised through it.
    seed(occurrence("w1", "weekly", DayDate{2025, 1, 8}, DayDate{2025, 1, 9}));
    seed(occurrence("w2", "weekly", std::nullopt, DayDate{2025, 1, 15}));
    seed(occurrence("w3", "weekly", std::nullopt, DayDate{2023, 2, 29}));
    seed(occurrence("w4", "weekly", std::nullopt, std::nullopt));
    seed(occurrence("w5", "weekly", std::nullopt, DayDate{2000, 2, 29}));

    // In on-completion mode the day interval replaces the weekly text, giving
    // "FREQ=DAILY;INTERVAL=3". The start-date anchor makes the slot 10 February instead of the due
    // day, 20 February. The first day already set stays 1 March, although that slot is earlier.
    RecurrenceRule completion = rule("FREQ=WEEKLY", {2025, 3, 1}, RecurrenceRule::RepeatMode::onCompletion);
    completion.completionIntervalDays = 3;
    completion.dateAnchor = RecurrenceRule::DateAnchor::startDate;
    seed(legacyTemplate("every3", completion));
    seed(occurrence("c1", "every3", std::nullopt, DayDate{2025, 2, 20}, DayDate{2025, 2, 10}));

    // Without text the rule falls back to daily, and with no occurrences there is no day to
    // derive. Text with an unsupported frequency is kept as it stands, but the template still
    // moves to revision 1.
    RecurrenceRule noText;
    seed(legacyTemplate("bare", noText));
    RecurrenceRule unreadable = rule("FREQ=SECONDLY", {2025, 1, 1});
    seed(legacyTemplate("odd", unreadable));

    // Three templates to pass over: one already at revision 1, one with a parent, and one without
    // a rule. Of the seven seeded, four are therefore counted as upgraded.
    TaskItem current = legacyTemplate("current", rule("FREQ=DAILY", {2025, 1, 1}));
    current.rare.set(&TaskRareFields::ruleRev, 1);
    seed(current);
    TaskItem child = legacyTemplate("child", rule("FREQ=DAILY", {2025, 1, 1}));
    child.parentId = ID<TaskItem>("current");
    seed(child);
    TaskItem ruleless = legacyTemplate("ruleless", RecurrenceRule());
    ruleless.rare.set(&TaskRareFields::recurrence, std::nullopt);
    seed(ruleless);

    const qint64 upgraded =
        write([](Connection& db) { return PostMigrationUpgrades::upgradeLegacyLocalSeries(db); });
    EXPECT_EQ(upgraded, 4);

    struct Expected {
        const char* id;
        QString rrule;
        std::optional<DayDate> dtstart;
        std::optional<DayDate> through;
    };
    for (const Expected& e : std::vector<Expected>{
             {"weekly", "FREQ=WEEKLY", DayDate{2000, 2, 29}, DayDate{2025, 1, 15}},
             {"every3", "FREQ=DAILY;INTERVAL=3", DayDate{2025, 3, 1}, DayDate{2025, 2, 10}},
             {"bare", "FREQ=DAILY", std::nullopt, std::nullopt},
             {"odd", "FREQ=SECONDLY", DayDate{2025, 1, 1}, std::nullopt},
         }) {
        SCOPED_TRACE(e.id);
        const TaskItem model = stored(ID<TaskItem>(e.id))->model;
        EXPECT_EQ(model.rare->recurrence->rruleString, e.rrule);
        EXPECT_EQ(model.rare->recurrence->dtstart, e.dtstart);
        EXPECT_EQ(model.rare->recurrence->materialisedThrough, e.through);
        EXPECT_EQ(model.rare->ruleRev, 1);
        EXPECT_EQ(model.rare->ruleAckedRev, 1);
        // The converted template is still synced afterwards, so the conversion doesn't count as a
        // local edit.
        EXPECT_EQ(stored(ID<TaskItem>(e.id))->sync.syncState, SyncState::synced);
    }
    EXPECT_EQ(stored("w1")->model.rare->occurrenceDate, (DayDate{2025, 1, 8}));
    EXPECT_EQ(stored("w2")->model.rare->occurrenceDate, (DayDate{2025, 1, 15}));
    EXPECT_EQ(stored("w3")->model.rare->occurrenceDate, std::nullopt);
    EXPECT_EQ(stored("w4")->model.rare->occurrenceDate, std::nullopt);
    EXPECT_EQ(stored("c1")->model.rare->occurrenceDate, (DayDate{2025, 2, 10}));
    for (const char* untouched : {"current", "child"}) {
        EXPECT_EQ(stored(ID<TaskItem>(untouched))->model,
                  (untouched == std::string("current") ? current : child));
    }

    // With an account the upgrade leaves everything alone.
    seed(legacyTemplate("accounted", rule("FREQ=DAILY", {2025, 1, 1})));
    makeAccount();
    EXPECT_EQ(write([](Connection& db) { return PostMigrationUpgrades::upgradeLegacyLocalSeries(db); }), 0);
    EXPECT_EQ(stored("accounted")->model.rare->ruleRev, 0);
}

TEST_F(PostMigrationUpgradesTest, ALocalWorkspaceDiscardsTheQueue) {
    // One request names a task that doesn't exist and the other has an unknown operation. Both
    // vanish without an account, so discarding doesn't depend on a row being usable.
    queue("nowhere", "upsert", R"({"repeatMode":"schedule"})");
    queue("bad", "frobnicate", nullptr);
    runUpgrades();
    EXPECT_TRUE(queued().empty());
    EXPECT_TRUE(done(PostMigrationUpgrades::legacyRecurrenceOutboxKey));
}

TEST_F(PostMigrationUpgradesTest, RowsFailOneByOneAndNeverUndoTheOthers) {
    makeAccount();
    seed(task("plain"));
    seed(legacyTemplate("legacy", rule("FREQ=DAILY", {2025, 1, 1})));
    // Of these seven, three go through: the upsert for "plain", the one without a body, and the
    // removal for "legacy". Three fail for the first time and stay. "offset" starts with two
    // failures, so its refused negative offset is the third, and it is dropped.
    queue("plain", "upsert", R"({"repeatMode":"schedule","frequency":"weekly","daysOfWeek":[1]})", 1);
    queue("missing", "upsert", R"({"repeatMode":"schedule"})", 2);
    queue("undecodable", "frobnicate", nullptr, 3);
    queue("not json", "upsert", "{", 4);
    queue("no body", "upsert", nullptr, 5);
    queue("legacy", "remove", nullptr, 6);
    queue("offset", "upsert", R"({"repeatMode":"schedule","dateOffsetDays":-1})", 7, 2);

    const LogCapture log;
    runUpgrades();
    // The local-series upgrade ran in a workspace with an account: nothing to convert, but recorded.
    EXPECT_TRUE(done(PostMigrationUpgrades::legacyLocalSeriesKey));
    // The key stays unrecorded while rows remain, which is what makes the next launch try them
    // again.
    EXPECT_FALSE(done(PostMigrationUpgrades::legacyRecurrenceOutboxKey));
    const std::optional<Synced<TaskItem>> plain = stored("plain");
    ASSERT_TRUE(plain);
    EXPECT_TRUE(plain->model.rare->templateId) << "the upsert made the task repeat";
    const std::vector<Queued> left = queued();
    ASSERT_EQ(left.size(), 3u);
    EXPECT_EQ(left[0].id, u"missing");
    EXPECT_EQ(left[1].id, u"undecodable");
    EXPECT_EQ(left[2].id, u"not json");
    for (const Queued& row : left) {
        EXPECT_EQ(row.failureCount, 1);
        EXPECT_TRUE(row.lastError && !row.lastError->isEmpty());
    }
    EXPECT_TRUE(
        log.contains(QStringLiteral("Kept legacy recurrence request for undecodable for the next launch:")));
    EXPECT_TRUE(
        log.contains(QStringLiteral("Dropped legacy recurrence request for offset after 3 attempts:")));
    EXPECT_TRUE(log.contains(QStringLiteral("Replayed 3 of 7 legacy recurrence request(s)")));

    // A replayed removal stops the series by stamping its rule; the template row itself remains.
    EXPECT_TRUE(stored("legacy")->model.rare->recurrence->stoppedAt);

    // The second run takes each remaining row from one failure to two and keeps it. The third
    // reaches the limit of three, so the rows are dropped, the queue is empty and the key can be
    // recorded.
    runUpgrades();
    EXPECT_EQ(queued().size(), 3u);
    runUpgrades();
    EXPECT_TRUE(queued().empty());
    EXPECT_TRUE(done(PostMigrationUpgrades::legacyRecurrenceOutboxKey));
}

TEST_F(PostMigrationUpgradesTest, AFailingRunRollsBackEverythingAndIsLogged) {
    seed(legacyTemplate("legacy", rule("FREQ=DAILY", {2025, 1, 1})));
    // The trigger refuses only the outbox key, so the failure strikes after the run has begun.
    // Both the series key and the converted template must be undone with it, which shows that the
    // whole run shares one transaction.
    write([](Connection& db) {
        db.execute(QStringLiteral(R"(CREATE TRIGGER refuse BEFORE INSERT ON "one_shot"
            WHEN NEW."name" = 'legacy-recurrence-outbox' BEGIN SELECT RAISE(ABORT, 'disk says no'); END)"));
    });
    {
        // The error is logged and not thrown, so this call returns normally. The enclosing block
        // ends the capture before the second run.
        const LogCapture log;
        runUpgrades();
        EXPECT_TRUE(log.contains(QStringLiteral("Post-migration upgrades failed:")));
    }
    EXPECT_FALSE(done(PostMigrationUpgrades::legacyLocalSeriesKey));
    EXPECT_EQ(stored("legacy")->model.rare->ruleRev, 0);

    // With the obstacle gone, an ordinary rerun does all the work, since the failed run left no
    // key behind to make it skip the series.
    write([](Connection& db) { db.execute(QStringLiteral("DROP TRIGGER refuse")); });
    runUpgrades();
    EXPECT_TRUE(done(PostMigrationUpgrades::legacyLocalSeriesKey));
    EXPECT_EQ(stored("legacy")->model.rare->ruleRev, 1);
}
