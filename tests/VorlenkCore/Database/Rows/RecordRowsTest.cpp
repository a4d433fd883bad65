#include "VorlenkCore/Database/AppDatabase.h"
#include "VorlenkCore/Database/Rows/PlanRow.h"
#include "VorlenkCore/Database/Rows/ReminderRow.h"
#include "VorlenkCore/Database/Rows/TableRows.h"
#include "VorlenkCore/Database/Rows/TagMirrorRow.h"
#include "VorlenkCore/Database/Rows/TagRow.h"
#include "VorlenkCore/Database/Rows/TaskCollectionRow.h"
#include "VorlenkCore/Database/Rows/TaskItemRow.h"
#include "VorlenkCore/Database/SyncState/Synced.h"
#include "VorlenkCore/Records/RecordSamples.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace vorlenk {
namespace {

using test::RecordSamples;
using test::sampleInstant;

// Mirrors are stored without sync columns; every other kind here is a synced row.
template <class Record> struct Stored {
    using Row = Synced<Record>;
    static Row of(const Record& record) {
        return Row{record, SyncMeta{SyncState::inflight, sampleInstant(6), sampleInstant(7, 1),
                                    sampleInstant(7, 2), 3, QStringLiteral("timeout")}};
    }
    static const Record& model(const Row& row) { return row.model; }
};
template <> struct Stored<TagMirror> {
    using Row = TagMirror;
    static Row of(const TagMirror& mirror) { return mirror; }
    static const TagMirror& model(const Row& row) { return row; }
};

class RecordFile {
public:
    RecordFile() { reopen(); }
    void reopen() {
        database.reset();
        database = AppDatabase::atPath(dir.file(QStringLiteral("workspace.sqlite")), APIEnvironment::prod);
    }
    template <class F> auto write(F&& body) { return database->writer().write(std::forward<F>(body)); }
    template <class T> std::vector<T> all() {
        return database->reader().read([](Connection& db) { return TableRows::fetchAll<T>(db); });
    }
    // Reminders name a task, and the file checks foreign keys.
    void addTask(const QString& id) {
        write([&](Connection& db) {
            TableRows::insert(db, Synced<TaskItem>{TaskItem{.id = ID<TaskItem>(id),
                                                            .title = QStringLiteral("Task"),
                                                            .createdAt = sampleInstant(1),
                                                            .updatedAt = sampleInstant(1)},
                                                   SyncMeta::fresh(sampleInstant(1))});
        });
    }

    test::TempDir dir;
    std::shared_ptr<AppDatabase> database;
};

template <class Record> class RecordRowsTest : public ::testing::Test {};
using RowRecordTypes = ::testing::Types<Reminder, Tag, TagMirror, Plan, TaskCollection>;
TYPED_TEST_SUITE(RecordRowsTest, RowRecordTypes);

TYPED_TEST(RecordRowsTest, RowsRoundTripThroughTheFileWithEveryOptionalPresentAndAbsent) {
    using Kind = Stored<TypeParam>;
    RecordFile file;
    file.addTask(QStringLiteral("t1"));
    const typename Kind::Row full = Kind::of(RecordSamples<TypeParam>::full());
    const typename Kind::Row minimal = Kind::of(RecordSamples<TypeParam>::minimal());
    file.write([&](Connection& db) {
        TableRows::insert(db, full);
        TableRows::insert(db, minimal);
    });
    file.reopen();
    auto rows = file.template all<typename Kind::Row>();
    std::sort(rows.begin(), rows.end(), [](const auto& left, const auto& right) {
        return Kind::model(left).id.rawValue < Kind::model(right).id.rawValue;
    });
    EXPECT_EQ(rows, (std::vector<typename Kind::Row>{full, minimal}));

    // Saving the minimal record over the full one clears what the full one held.
    TypeParam emptied = RecordSamples<TypeParam>::minimal();
    emptied.id = RecordSamples<TypeParam>::full().id;
    const typename Kind::Row cleared = Kind::of(emptied);
    file.write([&](Connection& db) { TableRows::save(db, cleared); });
    file.reopen();
    rows = file.template all<typename Kind::Row>();
    EXPECT_EQ(std::count(rows.begin(), rows.end(), cleared), 1);
    EXPECT_EQ(rows.size(), 2u);
}

TEST(RecordRowsValueTest, StoredFormsAreTheDocumentedColumnTexts) {
    RecordFile file;
    file.write([&](Connection& db) {
        TableRows::insert(db, Stored<Plan>::of(RecordSamples<Plan>::full()));
        TableRows::insert(db, Stored<TaskCollection>::of(RecordSamples<TaskCollection>::full()));
    });
    const auto value = [&](const char* sql) {
        return file.database->reader().read(
            [&](Connection& db) { return db.fetchValue(QString::fromUtf8(sql)); });
    };
    EXPECT_EQ(value("SELECT taskIds FROM plan"), DatabaseValue(R"(["t2","t1","t2"])"));
    EXPECT_EQ(value("SELECT projectIds FROM plan"), DatabaseValue(R"(["p1"])"));
    EXPECT_EQ(value("SELECT optionsJSON FROM plan"), DatabaseValue(R"({"includeDue":true,"later":[1,"x"]})"));
    EXPECT_EQ(value("SELECT matchLogic FROM collection"), DatabaseValue("any"));
    EXPECT_EQ(value("SELECT syncState FROM plan"), DatabaseValue("inflight"));
}

TEST(RecordRowsValueTest, RowsThatHoldNoRecordFailToReadNamingTheColumn) {
    struct Case {
        const char* sql;
        const char* column;
        std::function<void(RecordFile&)> read;
    };
    const auto reads = []<class Record>(std::type_identity<Record>) {
        return [](RecordFile& file) { file.all<typename Stored<Record>::Row>(); };
    };
    const auto reminders = reads(std::type_identity<Reminder>());
    const auto tags = reads(std::type_identity<Tag>());
    const auto mirrors = reads(std::type_identity<TagMirror>());
    const auto plans = reads(std::type_identity<Plan>());
    const auto collections = reads(std::type_identity<TaskCollection>());
    const std::vector<Case> cases{
        {"UPDATE collection SET matchLogic = 'Any'", "matchLogic", collections},
        {"UPDATE collection SET matchLogic = ''", "matchLogic", collections},
        {"UPDATE collection SET sortOrder = 'first'", "sortOrder", collections},
        {"UPDATE plan SET taskIds = 'not json'", "taskIds", plans},
        {"UPDATE plan SET projectIds = '[1]'", "projectIds", plans},
        {"UPDATE plan SET isActive = 2", "isActive", plans},
        {"UPDATE plan SET syncState = 'gone'", "syncState", plans},
        {"UPDATE reminder SET scheduledAt = 'soon'", "scheduledAt", reminders},
        {"UPDATE reminder SET isSent = 'yes'", "isSent", reminders},
        {"UPDATE tag SET updatedAt = 'soon'", "updatedAt", tags},
        {"UPDATE tag SET syncState = 'New'", "syncState", tags},
        {"UPDATE tag_mirror SET createdAt = 'yesterday'", "createdAt", mirrors},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        RecordFile file;
        file.addTask(QStringLiteral("t1"));
        file.write([&](Connection& db) {
            TableRows::insert(db, Stored<Reminder>::of(RecordSamples<Reminder>::full()));
            TableRows::insert(db, Stored<Tag>::of(RecordSamples<Tag>::full()));
            TableRows::insert(db, Stored<TagMirror>::of(RecordSamples<TagMirror>::full()));
            TableRows::insert(db, Stored<Plan>::of(RecordSamples<Plan>::full()));
            TableRows::insert(db, Stored<TaskCollection>::of(RecordSamples<TaskCollection>::full()));
            db.execute(QString::fromLatin1(c.sql));
        });
        try {
            c.read(file);
            ADD_FAILURE() << "the row read";
        } catch (const RowDecodingError& error) {
            EXPECT_EQ(error.column(), QString::fromLatin1(c.column));
        }
    }
}

} // namespace
} // namespace vorlenk
