/*
 * Tests the Attachments settings pane at three levels: the formatting of byte counts, the pure
 * rules behind its buttons, and the pane itself over preferences alone or over a real attachments
 * store. With preferences alone nothing can be measured, so sizes read zero and the cache buttons
 * stay off. With a store, the pane's actions run in the background, and the tests record how its
 * working flag rises and falls through the `changed` signal. The state noted at those moments
 * shows whether the flag really spans the run.
 */
#include "VorlenkUI/Settings/AttachmentsPaneModel.h"

#include "VorlenkUI/Attachments/AttachmentsStoreFixture.h"
#include "VorlenkUI/Model/ByteCountText.h"
#include "support/SignalCount.h"
#include "support/TempDir.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace vorlenk::test {
namespace {

TEST(ByteCountText, DecimalUnitsWithTheirOwnPrecision) {
    // A default-constructed QLocale takes the current default, which is put back at the end
    // because the setting is shared by the whole process. EXPECT failures do not leave the
    // function, so the last line is still reached.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // Units step by 1000, and KB has no decimals, MB one and GB two: 262,144,000 bytes are 262.144
    // MB, shown as 262.1 MB, and 1,073,741,824 are shown as 1.07 GB. Rounding can carry into the
    // next unit: 999,499 stays at 999 KB, but 999,999 would round to 1000 KB and so reads 1 MB.
    // Trailing zeros are dropped, as in 1.1 GB.
    const struct {
        qint64 bytes;
        const char* text;
    } cases[] = {{0, "Zero KB"},
                 {1, "1 byte"},
                 {999, "999 bytes"},
                 {1'000, "1 KB"},
                 {999'499, "999 KB"},
                 {999'999, "1 MB"},
                 {262'144'000, "262.1 MB"},
                 {524'288'000, "524.3 MB"},
                 {1'073'741'824, "1.07 GB"},
                 {1'100'000'000, "1.1 GB"},
                 {5'368'709'120, "5.37 GB"},
                 {21'474'836'480, "21.47 GB"}};
    for (const auto& c : cases)
        EXPECT_EQ(ByteCountText::of(c.bytes), QString::fromLatin1(c.text)) << c.bytes;
    QLocale::setDefault(before);
}

// The Attachments pane over the real cache preferences, kept in a defaults file.
class AttachmentsPaneModelTest : public ::testing::Test {
public:
    // The order of these members is the order in which they are built: the defaults file lies in
    // the directory, the settings use the defaults, and the pane uses the settings and reads
    // `account` through its callback.
    TempDir dir;
    std::shared_ptr<UserDefaults> defaults = UserDefaults::atPath(dir.file(QStringLiteral("defaults.json")));
    AttachmentCacheSettingsStore settings{defaults};
    bool account = false;
    AttachmentsPaneModel pane{settings, [this] { return account; }};
};

TEST_F(AttachmentsPaneModelTest, TheLimitPickerOffersFiveChoicesAndAStoredOtherValueSelectsNone) {
    EXPECT_EQ(pane.limitOptions().size(), 5);
    // The default budget is the second choice.
    EXPECT_EQ(pane.selectedLimit(), 1);
    for (int option = 0; option < 5; ++option) {
        pane.chooseLimit(option);
        EXPECT_EQ(settings.budgetBytes(), AttachmentsPaneModel::limits[size_t(option)]);
        // Read from the defaults as well, so a choice that only changed the store's own value
        // would fail.
        EXPECT_EQ(defaults->integerValue(AttachmentCacheSettingsStore::budgetKey),
                  AttachmentsPaneModel::limits[size_t(option)]);
        EXPECT_EQ(pane.selectedLimit(), option);
    }
    // 100,000,000 is none of the offered limits, so no option is selected, and the stored value is
    // left as it is.
    settings.setBudgetBytes(100'000'000);
    EXPECT_EQ(pane.selectedLimit(), -1);
    // Index 5 is one past the last option and must be ignored.
    pane.chooseLimit(5);
    EXPECT_EQ(settings.budgetBytes(), 100'000'000);
}

TEST_F(AttachmentsPaneModelTest, PrefetchAndDownloadNeedAnAccountAndNothingIsMeasuredWithoutAStore) {
    // Working with the opposite of the stored value keeps the test independent of the default.
    const bool stored = settings.prefetchEnabled();
    EXPECT_FALSE(pane.canDownload());
    pane.setPrefetch(!stored);
    EXPECT_EQ(settings.prefetchEnabled(), stored) << "a local workspace shows the value but cannot change it";
    // The pane asks for this flag through its callback; refresh() follows the change so that the
    // pane takes it up.
    account = true;
    pane.refresh();
    EXPECT_TRUE(pane.canDownload());
    pane.setPrefetch(!stored);
    EXPECT_EQ(settings.prefetchEnabled(), !stored);
    EXPECT_EQ(defaults->boolValue(AttachmentCacheSettingsStore::prefetchKey), !stored);

    // An account is not enough here: this pane was built from the settings without an attachments
    // store, so there is nothing to download or clear.
    EXPECT_FALSE(pane.downloadAllEnabled());
    EXPECT_FALSE(pane.clearEnabled());
    const QVariantList rows = pane.storageRows();
    ASSERT_EQ(rows.size(), 3);
    QStringList ids;
    for (const QVariant& row : rows) {
        ids << row.toMap().value(QStringLiteral("id")).toString();
        EXPECT_EQ(row.toMap().value(QStringLiteral("value")).toString(), QStringLiteral("Zero KB"));
    }
    EXPECT_EQ(ids, (QStringList{QStringLiteral("settings-attachments-total"),
                                QStringLiteral("settings-attachments-stored"),
                                QStringLiteral("settings-attachments-reclaimable")}));
}

} // namespace
} // namespace vorlenk::test

namespace vorlenk::test {
namespace {

TEST(AttachmentsPaneRules, OverBudgetDownloadAllAndClearFollowTheirInputs) {
    using Rules = AttachmentsPaneModel::Rules;
    // The third field is fixed at zero, so these cases vary only the total, the evictable part and
    // the budget.
    const auto usage = [](qint64 total, qint64 evictable, qint64 budget) {
        return std::optional<AttachmentCacheUsage>(AttachmentCacheUsage{total, evictable, 0, budget});
    };
    // The limit itself is still within budget: 1000 of 1000 is not over, 1001 is. Clear looks at
    // the evictable bytes instead, so 5000 bytes with none evictable are over budget and yet leave
    // nothing to clear.
    const struct {
        const char* name;
        std::optional<AttachmentCacheUsage> usage;
        bool overBudget;
        bool clear;
    } measured[] = {
        {"nothing measured", std::nullopt, false, false},
        {"at the budget", usage(1000, 10, 1000), false, true},
        {"one byte over", usage(1001, 10, 1000), true, true},
        {"over with nothing reclaimable", usage(5000, 0, 1000), true, false},
        {"under with nothing reclaimable", usage(10, 0, 1000), false, false},
    };
    for (const auto& c : measured) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Rules::overBudget(c.usage), c.overBudget);
        EXPECT_EQ(Rules::clearEnabled(false, c.usage), c.clear);
        EXPECT_FALSE(Rules::clearEnabled(true, c.usage)) << "never while the pane works";
    }
    // Enabled takes three things together: the pane is idle, there is something on the server, and
    // the download is not waiting. The first row meets them, and the others break one or more.
    const struct {
        bool working;
        bool server;
        bool waiting;
        bool enabled;
    } downloads[] = {
        {false, true, false, true}, {true, true, false, false}, {false, false, false, false},
        {false, true, true, false}, {true, false, true, false},
    };
    for (const auto& c : downloads)
        EXPECT_EQ(Rules::downloadAllEnabled(c.working, c.server, c.waiting), c.enabled)
            << c.working << c.server << c.waiting;
}

} // namespace
} // namespace vorlenk::test

namespace vorlenk::test {
namespace {

// The pane over the real attachments store of an account workspace.
class AttachmentsPaneStoreTest : public AttachmentsStoreFixture {
protected:
    void SetUp() override {
        // The pane is built on `*attachments`, so start() has to come first, and TearDown drops
        // the pane before the fixture goes.
        start();
        pane = std::make_unique<AttachmentsPaneModel>(*attachments, [this] { return account; });
    }
    void TearDown() override { pane.reset(); }
    QString row(int index) const {
        // value(index) gives an empty QVariant for a missing row, so a wrong index shows up as an
        // empty text and not as a crash.
        return pane->storageRows().value(index).toMap().value(QStringLiteral("value")).toString();
    }

    // One change of the working flag: the flag, whether it came while the call that started the work was
    // still running, and what the case reads of the pane and the store at that moment.
    struct Turn {
        bool working = false;
        bool duringCall = false;
        QString state;
    };
    // Starts pane work and follows the working flag until it is down again. Work that needs no wait (a
    // pass whose background job is done before it is awaited) ends inside the call, so the turns are
    // recorded as they happen rather than read after the call returns.
    std::vector<Turn> work(const std::function<void()>& start, const std::function<QString()>& state) {
        std::vector<Turn> turns;
        bool duringCall = true;
        const QMetaObject::Connection following =
            QObject::connect(pane.get(), &AttachmentsPaneModel::changed, pane.get(), [&] {
                const bool working = pane->isWorking();
                // `changed` also fires for other reasons, so only real changes of the flag are
                // recorded. Until the first turn only a raised flag counts: the readings false,
                // true, true, false give two turns, up and down.
                if (turns.empty() ? working : turns.back().working != working)
                    turns.push_back({working, duringCall, state()});
            });
        start();
        duringCall = false;
        // ASSERT cannot be used in a function that returns a value. After a timeout the turns are
        // returned as they are, and the caller's check of their number fails.
        EXPECT_TRUE(waitUntil([&] { return !turns.empty() && !turns.back().working; }));
        // The slot refers to local variables of this function, so it must be disconnected before
        // they go out of scope.
        QObject::disconnect(following);
        return turns;
    }
    // The flag went up during the call, with `before` holding, and came down once, with `after`.
    static void expectUpAtOnceAndDownAfterTheRun(const std::vector<Turn>& turns, const QString& before,
                                                 const QString& after) {
        ASSERT_EQ(turns.size(), 2u);
        EXPECT_TRUE(turns[0].working);
        EXPECT_TRUE(turns[0].duringCall) << "the flag is up at once";
        EXPECT_EQ(turns[0].state, before);
        EXPECT_FALSE(turns[1].working);
        EXPECT_EQ(turns[1].state, after) << "the flag is down only when the run has ended";
    }

    bool account = true;
    std::unique_ptr<AttachmentsPaneModel> pane;
};

TEST_F(AttachmentsPaneStoreTest, ThePaneShowsTheMeasurementAndWorksThroughTheStore) {
    Attachment a = attachment("a", QStringLiteral("a.txt"), QStringLiteral("r-a"), 3000);
    serverHas(*a.remoteId, QByteArray(3000, 'a'), a.filename);
    published([&] { put(a); });
    EXPECT_FALSE(pane->clearEnabled());
    EXPECT_TRUE(pane->downloadAllEnabled());

    // Download All is pane work: the flag is up at once, which turns Download All off, and down when the
    // run has ended.
    SignalCount changes(pane.get(), &AttachmentsPaneModel::changed);
    // File and button are read into one text, so an expectation covers both at the same moment of
    // the run.
    const auto downloading = [&] {
        return QString::fromLatin1(store.storedFilePath(a) ? "stored" : "not stored") +
               QString::fromLatin1(pane->downloadAllEnabled() ? ", Download All on" : ", Download All off");
    };
    expectUpAtOnceAndDownAfterTheRun(work([&] { pane->downloadAll(); }, downloading),
                                     QStringLiteral("not stored, Download All off"),
                                     QStringLiteral("stored, Download All on"));

    // Shown again, it measures without marking itself working.
    bool workedWhileMeasuring = false;
    const QMetaObject::Connection measuring =
        QObject::connect(pane.get(), &AttachmentsPaneModel::changed, pane.get(),
                         [&] { workedWhileMeasuring |= pane->isWorking(); });
    pane->appeared();
    EXPECT_FALSE(pane->isWorking());
    // The download's own measurement may be older; this one counts the stored file.
    ASSERT_TRUE(waitUntil([&] { return row(0) == ByteCountText::of(3000); }));
    EXPECT_FALSE(workedWhileMeasuring);
    // Row 2 is the reclaimable size. It equals the total, so the whole downloaded file can be
    // cleared, which is why Clear is enabled next.
    EXPECT_EQ(row(2), ByteCountText::of(3000));
    EXPECT_TRUE(pane->clearEnabled());
    EXPECT_FALSE(pane->showsOverBudget());
    QObject::disconnect(measuring);

    // A new limit runs a cache pass, which measures again.
    const auto measuredBudget = [&] {
        // -1 stands for "not measured" and cannot be mistaken for one of the limits.
        return QString::number(attachments->usage() ? attachments->usage()->budgetBytes : -1);
    };
    const QString budgetBefore = measuredBudget();
    // If the budget already were the first limit, the texts before and after would be equal and
    // could not show when the new measurement arrived.
    ASSERT_NE(budgetBefore, QString::number(AttachmentsPaneModel::limits[0]));
    expectUpAtOnceAndDownAfterTheRun(work([&] { pane->chooseLimit(0); }, measuredBudget), budgetBefore,
                                     QString::number(AttachmentsPaneModel::limits[0]));

    const auto clearing = [&] {
        return QString::fromLatin1(store.storedFilePath(a) ? "stored" : "not stored") +
               QString::fromLatin1(pane->clearEnabled() ? ", Clear on" : ", Clear off");
    };
    // Clear is off at both moments for different reasons: first because the pane is working,
    // although the file is still there, and afterwards because nothing reclaimable is left.
    expectUpAtOnceAndDownAfterTheRun(work([&] { pane->clearCache(); }, clearing),
                                     QStringLiteral("stored, Clear off"),
                                     QStringLiteral("not stored, Clear off"));
    EXPECT_FALSE(store.storedFilePath(a));
    EXPECT_EQ(row(0), ByteCountText::of(0));
    EXPECT_FALSE(pane->clearEnabled());
    EXPECT_GT(changes.count(), 0);
}

TEST_F(AttachmentsPaneStoreTest, WaitingForWifiFollowsTheSettingAndTheNetwork) {
    Attachment a = attachment("a", QStringLiteral("a.txt"), QStringLiteral("r-a"));
    published([&] { put(a); });
    // Waiting takes both the Wi-Fi-only setting and a constrained network. With an attachment on
    // the server and no work running, Download All is simply the opposite of waiting.
    const struct {
        bool wifiOnly;
        bool costly;
        bool waiting;
    } cases[] = {{false, false, false}, {true, false, false}, {false, true, false}, {true, true, true}};
    for (const auto& c : cases) {
        settings.setWifiOnly(c.wifiOnly);
        network.setIsConstrained(c.costly);
        EXPECT_EQ(pane->waitingForWifi(), c.waiting) << c.wifiOnly << c.costly;
        EXPECT_EQ(pane->downloadAllEnabled(), !c.waiting);
    }
    // Without any attachment the server has, there is nothing to download.
    settings.setWifiOnly(false);
    a.remoteId.reset();
    published([&] { put(a, SyncState::created); });
    EXPECT_FALSE(pane->downloadAllEnabled());
}

} // namespace
} // namespace vorlenk::test
