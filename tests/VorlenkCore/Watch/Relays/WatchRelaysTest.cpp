#include "../../Mutations/MutationFixture.h"
#include "VorlenkCore/API/Auth/SessionBroadcast.h"
#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkCore/Watch/Model/WatchBrowse.h"
#include "VorlenkCore/Watch/Protocol/PendingCommands.h"
#include "VorlenkCore/Watch/Protocol/WatchPayload.h"
#include "VorlenkCore/Watch/Relays/WatchCredentialRelay.h"
#include "VorlenkCore/Watch/Relays/WatchRelayInbox.h"
#include "VorlenkCore/Watch/Relays/WatchSnapshotRelay.h"
#include "VorlenkCore/Watch/Relays/WatchWorkspaceRelay.h"
#include "VorlenkCore/Watch/Workspace/WatchWorkspaceCodec.h"
#include "support/EventLoop.h"
#include "support/LogCapture.h"

#include <QDir>
#include <QFile>

using namespace vorlenk;
using namespace vorlenk::test;

namespace {

// The watch's side of the link, played with the watch's own readers: it reads each workspace file it is
// handed into a browse value, and what it sends back goes to the phone's inbox as a message.
class InMemoryWatch final : public WatchLink {
public:
    bool installed = true;
    std::vector<WatchMessage> contexts;
    std::vector<WatchCredential> credentials;
    std::vector<std::pair<QString, WatchMessage>> files;
    int willSend = 0;
    std::optional<WatchWorkspace> workspace;
    std::optional<QDateTime> generatedAt;
    PendingCommands pending;
    std::function<void(const WatchMessage&)> toPhone;

    bool canSendToWatch() const override { return installed; }
    void sendContext(const WatchMessage& context) override { contexts.push_back(context); }
    void willSendFile() override { ++willSend; }
    void sendFile(const QString& path, const WatchMessage& metadata) override {
        files.emplace_back(path, metadata);
        if (!WatchPayload::isWorkspace(metadata))
            return;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return;
        workspace = WatchWorkspaceCodec::decode(file.readAll());
        generatedAt = WatchPayload::workspaceGeneratedAt(metadata);
        pending.retire(generatedAt, *generatedAt);
    }
    // Read back from the message the watch receives.
    void sendCredential(const WatchCredential& credential) override {
        credentials.push_back(*WatchPayload::credential(WatchPayload::userInfo(credential)));
    }

    WatchBrowse browse(const DayDate& today) const { return WatchBrowse(*workspace, today, Calendar::utc()); }
    // An edit on the watch: shown at once through the overlay, and sent to the phone.
    void issue(WatchCommand::Action action, const QDateTime& at) {
        const WatchCommand command{QUuid::createUuid(), at, std::move(action)};
        pending.record(command);
        toPhone(WatchPayload::userInfo(command));
    }
};

class WatchRelaysTest : public MutationFixture {
protected:
    WatchRelaysTest() : store(database, Calendar::utc(), clock) {}

    std::unique_ptr<WatchWorkspaceRelay> relay(const QString& folder) {
        return std::make_unique<WatchWorkspaceRelay>(store, QStringLiteral("dev"), watch, folder,
                                                     std::chrono::milliseconds(0), Calendar::utc(),
                                                     [this] { return clock->now(); });
    }
    DayDate today() const { return DayDate::fromInstant(clock->now(), Calendar::utc()); }

    WorkspaceStore store;
    InMemoryWatch watch;
};

} // namespace

TEST_F(WatchRelaysTest, AWorkspaceGoesOutACommandComesBackAndTheNewWorkspaceShowsIt) {
    TaskItem milk = task("t-milk", "Buy milk");
    seed(milk);
    store.sweepTrashAndLoad();
    WatchRelayInbox inbox(
        [](const CaptureRequest&) {},
        [this](const WatchCommand& command) { return handler.importWatchCommand(command); });
    watch.toPhone = [&](const WatchMessage& message) { inbox.receive(message); };
    const auto workspaceRelay = relay(dir.file(QStringLiteral("watch")));

    runTask(workspaceRelay->send(false));
    ASSERT_EQ(watch.files.size(), 1u);
    EXPECT_EQ(watch.willSend, 1);
    ASSERT_TRUE(watch.workspace.has_value());
    const WatchBrowsePage inboxPage = watch.browse(today()).list(GtdList::inbox);
    ASSERT_EQ(inboxPage.rowIds(), (std::vector<ID<TaskItem>>{"t-milk"}));

    // The watch ticks the task off: its overlay shows it done before the phone has answered.
    const WatchBrowseRow row = inboxPage.sections[0].rows[0];
    watch.issue(WatchCommand::SetCompleted{"t-milk", true}, clock->now());
    EXPECT_EQ(watch.pending.ring(row.ring, row.id, std::nullopt).state, RingState::done);
    EXPECT_TRUE(stored(ID<TaskItem>("t-milk"))->model.isCompleted);
    EXPECT_EQ(inbox.pendingCount(), 0);

    // The unchanged workspace is not sent again; the changed one is, and the watch's edit is then part
    // of its data.
    clock->advance(5000);
    runTask(workspaceRelay->send(false));
    EXPECT_EQ(watch.files.size(), 1u);
    store.sweepTrashAndLoad();
    runTask(workspaceRelay->send(false));
    ASSERT_EQ(watch.files.size(), 2u);
    const auto& received = *watch.workspace;
    const auto sent = std::find_if(received.tasks.begin(), received.tasks.end(),
                                   [](const WatchTask& t) { return t.id == ID<TaskItem>("t-milk"); });
    ASSERT_NE(sent, received.tasks.end());
    EXPECT_TRUE(sent->isCompleted);
    EXPECT_EQ(watch.browse(today()).detail("t-milk")->ring.state, RingState::done);
    EXPECT_TRUE(watch.pending.entries.isEmpty());
    EXPECT_EQ(watch.generatedAt, clock->now());

    // The watch asks for one task's detail; another environment is refused.
    EXPECT_EQ(workspaceRelay->answerDetailRequest("t-milk", "dev").status, WatchDetailReply::Status::found);
    EXPECT_EQ(workspaceRelay->answerDetailRequest("t-milk", "prod").status,
              WatchDetailReply::Status::wrongEnvironment);
}

TEST_F(WatchRelaysTest, FilesAreNamedByBuildTimeAndOnlyTheTwoNewestStay) {
    EXPECT_EQ(WatchWorkspaceRelay::fileName(QDateTime(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC).addMSecs(250)),
              QStringLiteral("workspace-250.vlnw"));
    EXPECT_EQ(WatchWorkspaceRelay::fileName(QDateTime(QDate(2000, 12, 31), QTime(23, 59, 58), Qt::UTC)),
              QStringLiteral("workspace--2000.vlnw"));
    const QString folder = dir.file(QStringLiteral("deep/watch"));
    QDir().mkpath(folder);
    for (const char* name :
         {"workspace-1.vlnw", "workspace-2.vlnw", "workspace-3.vlnw", "keep.VLNW", "keep.txt"}) {
        QFile file(QDir(folder).filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    store.sweepTrashAndLoad();
    const auto workspaceRelay = relay(folder);
    runTask(workspaceRelay->send(true));
    QStringList left = QDir(folder).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(left, (QStringList{"keep.VLNW", "keep.txt", "workspace-3.vlnw",
                                 WatchWorkspaceRelay::fileName(clock->now())}));

    // A forced send hands the same workspace over again; without a watch nothing is built, logged once.
    runTask(workspaceRelay->send(true));
    EXPECT_EQ(watch.files.size(), 2u);
    LogCapture log;
    watch.installed = false;
    runTask(workspaceRelay->send(true));
    runTask(workspaceRelay->send(true));
    EXPECT_EQ(watch.files.size(), 2u);
    EXPECT_EQ(log.containing(QStringLiteral("the watch workspace is not sent")).size(), 1);
    workspaceRelay->resend();
    runTask(workspaceRelay->send(true));
    EXPECT_EQ(log.containing(QStringLiteral("the watch workspace is not sent")).size(), 2);
}

TEST_F(WatchRelaysTest, TheInboxKeepsWhatFailedForTheNextArrival) {
    std::vector<QString> imported;
    QSet<QString> failing;
    WatchRelayInbox inbox(
        [&](const CaptureRequest& c) {
            if (failing.contains(c.text))
                throw std::runtime_error("disk full");
            imported.push_back(c.text);
        },
        [&](const WatchCommand& c) {
            const QString name = std::get<WatchCommand::Rename>(c.action).to;
            if (failing.contains(name))
                throw std::runtime_error("disk full");
            imported.push_back(name);
            return WatchCommandOutcome::skip(WatchCommandOutcome::Skip::unchanged);
        });
    const auto capture = [&](const char* text) {
        return CaptureRequest{QUuid::createUuid(), QString::fromUtf8(text),       std::nullopt,
                              std::nullopt,        CaptureRequest::Source::watch, at(5)};
    };
    const auto rename = [&](const char* to, int second) {
        return WatchCommand{QUuid::createUuid(), at(5).addSecs(second),
                            WatchCommand::Rename{"t", "", QString::fromUtf8(to)}};
    };
    failing = {"B", "Z"};
    inbox.receiveCapture(capture("A"));
    inbox.receiveCapture(capture("B"));
    inbox.receiveCapture(capture("C"));
    EXPECT_EQ(imported, (std::vector<QString>{"A", "C"}));
    EXPECT_EQ(inbox.pendingCount(), 1);
    imported.clear();
    // Arrival order X, Y, Z, issued Y and Z (the same second) before X; all kept while they fail.
    failing = {"B", "X", "Y", "Z"};
    inbox.receiveCommand(rename("X", 2));
    inbox.receiveCommand(rename("Y", 1));
    inbox.receiveCommand(rename("Z", 1));
    EXPECT_TRUE(imported.empty());
    EXPECT_EQ(inbox.pendingCount(), 4);
    // Y goes, Z fails, and X waits behind it untried.
    failing = {"Z"};
    inbox.drain();
    EXPECT_EQ(imported, (std::vector<QString>{"B", "Y"}));
    EXPECT_EQ(inbox.pendingCount(), 2);
    imported.clear();
    failing.clear();
    inbox.drain();
    EXPECT_EQ(imported, (std::vector<QString>{"Z", "X"}));
    EXPECT_EQ(inbox.pendingCount(), 0);

    // A message whose command does not read is dropped, not kept and not fatal.
    LogCapture log;
    inbox.receive({{WatchPayload::commandKey, QByteArray("{\"id\":1}")}});
    EXPECT_EQ(inbox.pendingCount(), 0);
    EXPECT_EQ(log.containing(QStringLiteral("Watch command dropped")).size(), 1);
}

TEST_F(WatchRelaysTest, TheSnapshotGoesOutWhenItOrTheLayoutChanges) {
    seed(task("t1"));
    store.sweepTrashAndLoad();
    const auto defaults = UserDefaults::atPath(dir.file(QStringLiteral("defaults.json")));
    WatchLayoutStore layouts(defaults);
    EXPECT_EQ(layouts.layout(), WatchLayout::defaultLayout());
    WatchSnapshotRelay snapshots(store, QStringLiteral("qa"), layouts, watch, std::chrono::milliseconds(0),
                                 Calendar::utc(), [this] { return clock->now(); });
    // Started, the loop sends once its interval has passed.
    snapshots.start();
    runTask(snapshots.settle());
    ASSERT_EQ(watch.contexts.size(), 1u);
    EXPECT_EQ(WatchPayload::snapshot(watch.contexts[0])->environment, QStringLiteral("qa"));
    EXPECT_EQ(WatchPayload::layout(watch.contexts[0]), WatchLayout::defaultLayout());

    clock->advance(1000);
    snapshots.sendSnapshot();
    EXPECT_EQ(watch.contexts.size(), 1u);
    const WatchLayout changed = *WatchLayout::defaultLayout().moving(
        WatchViewSlot::of(WatchViewSlot::Kind::tags), WatchLayoutGroup::unused);
    layouts.setLayout(changed);
    runTask(snapshots.settle());
    ASSERT_EQ(watch.contexts.size(), 2u);
    EXPECT_EQ(WatchPayload::layout(watch.contexts[1]), changed);
    EXPECT_EQ(WatchLayoutStore(defaults).layout(), changed);
    snapshots.resend();
    runTask(snapshots.settle());
    EXPECT_EQ(watch.contexts.size(), 3u);

    defaults->set(WatchLayoutStore::key, QStringLiteral("not json"));
    EXPECT_EQ(WatchLayoutStore(defaults).layout(), WatchLayout::defaultLayout());
}

// The account service's side: a broadcast whose streams start with the current session.
struct SessionSource {
    std::shared_ptr<SessionBroadcast> broadcast = SessionBroadcast::make();
    std::optional<AuthSession> current;

    std::function<SessionStream()> updates() {
        return [this] { return broadcast->stream(current); };
    }
    void change(std::optional<AuthSession> session) {
        current = session;
        broadcast->publish(session);
        // The listener reads on the next turn of the event loop.
        settle(20);
    }
};

TEST_F(WatchRelaysTest, TheCredentialFollowsTheSessionTheModeAndTheGrammarAndSkipsRepeats) {
    store.sweepTrashAndLoad();
    const AuthSession alice{"alice@example.test", "user-1", "token-one", "refresh-one", at(10).addSecs(3600)};
    SessionSource sessions;
    sessions.current = alice;
    const QUrl api(QStringLiteral("https://api.example.test/v1/"));
    LogCapture log;
    auto relay =
        std::make_unique<WatchCredentialRelay>(sessions.updates(), store, QStringLiteral("qa"), api, watch);
    const auto setWorkspace = [this](WorkspaceMode mode, std::optional<qint64> grammar) {
        database->updateWorkspace([&](WorkspaceRecord& record) {
            record.mode = mode;
            record.captureGrammar = grammar;
        });
        store.sweepTrashAndLoad();
    };

    // Signed in, but the workspace is the local one: the token stays on the phone.
    relay->start();
    ASSERT_TRUE(waitUntil([&] { return relay->sessionUpdatesReceived() == 1; }));
    ASSERT_EQ(watch.credentials.size(), 1u);
    EXPECT_EQ(watch.credentials[0], (WatchCredential{"qa", std::nullopt, std::nullopt, api, std::nullopt}));

    // Attached to the account: the token and its expiry go over; then the announced grammar.
    setWorkspace(WorkspaceMode::account, std::nullopt);
    ASSERT_EQ(watch.credentials.size(), 2u);
    EXPECT_EQ(watch.credentials[1].accessToken, QStringLiteral("token-one"));
    EXPECT_EQ(watch.credentials[1].expiresAt, alice.expiresAt);
    setWorkspace(WorkspaceMode::account, 4);
    ASSERT_EQ(watch.credentials.size(), 3u);
    EXPECT_EQ(watch.credentials[2].captureGrammar, 4);
    EXPECT_TRUE(watch.credentials[2].isValid(at(10)));

    // A store change that leaves mode and grammar alone hands nothing over, nor does the same session.
    seed(task("t1"));
    store.sweepTrashAndLoad();
    sessions.change(alice);
    EXPECT_EQ(relay->sessionUpdatesReceived(), 2);
    EXPECT_EQ(watch.credentials.size(), 3u);

    // A refreshed token does; a second start does not open a second listener.
    relay->start();
    AuthSession refreshed = alice;
    refreshed.idToken = QStringLiteral("token-two");
    refreshed.expiresAt = alice.expiresAt.addSecs(3600);
    sessions.change(refreshed);
    EXPECT_EQ(relay->sessionUpdatesReceived(), 3);
    ASSERT_EQ(watch.credentials.size(), 4u);
    EXPECT_EQ(watch.credentials[3].accessToken, QStringLiteral("token-two"));
    EXPECT_EQ(watch.credentials[3].expiresAt, refreshed.expiresAt);

    // Resend hands the same credential over again.
    relay->resend();
    ASSERT_EQ(watch.credentials.size(), 5u);
    EXPECT_EQ(watch.credentials[4], watch.credentials[3]);

    // Stopped, the session is no longer followed, but store changes still check with the last one.
    relay->stop();
    sessions.change(std::nullopt);
    EXPECT_EQ(relay->sessionUpdatesReceived(), 3);
    EXPECT_EQ(watch.credentials.size(), 5u);
    setWorkspace(WorkspaceMode::account, 3);
    ASSERT_EQ(watch.credentials.size(), 6u);
    EXPECT_EQ(watch.credentials[5].accessToken, QStringLiteral("token-two"));
    // Started again, the stream's first value is the signed-out state.
    relay->start();
    ASSERT_TRUE(waitUntil([&] { return relay->sessionUpdatesReceived() == 4; }));
    ASSERT_EQ(watch.credentials.size(), 7u);
    EXPECT_EQ(watch.credentials[6], (WatchCredential{"qa", std::nullopt, std::nullopt, api, 3}));

    const QStringList sent = log.containing(QStringLiteral("Watch credential sent"));
    EXPECT_EQ(sent.size(), 7);
    EXPECT_TRUE(sent[0].endsWith(QStringLiteral("(signed in: false, capture grammar: none)")))
        << sent[0].toStdString();
    EXPECT_TRUE(sent[2].endsWith(QStringLiteral("(signed in: true, capture grammar: 4)")))
        << sent[2].toStdString();
    EXPECT_TRUE(sent[6].endsWith(QStringLiteral("(signed in: false, capture grammar: 3)")))
        << sent[6].toStdString();
    for (const QString& line : log.captured())
        EXPECT_FALSE(line.contains(QStringLiteral("token-"))) << line.toStdString();

    // Gone, the relay's listener ends with it and later changes reach nothing.
    relay.reset();
    sessions.change(alice);
    EXPECT_EQ(sessions.broadcast->streamCount(), 0);
    EXPECT_EQ(watch.credentials.size(), 7u);
}

TEST_F(WatchRelaysTest, WithoutTheWatchAppNoCredentialIsHandedOverOrRemembered) {
    store.sweepTrashAndLoad();
    SessionSource sessions;
    LogCapture log;
    watch.installed = false;
    WatchCredentialRelay relay(sessions.updates(), store, QStringLiteral("dev"),
                               QUrl(QStringLiteral("https://api.example.test/")), watch);
    relay.start();
    ASSERT_TRUE(waitUntil([&] { return relay.sessionUpdatesReceived() == 1; }));
    relay.resend();
    EXPECT_TRUE(watch.credentials.empty());
    EXPECT_FALSE(relay.lastSent().has_value());
    EXPECT_TRUE(log.containing(QStringLiteral("vorlenk.watch")).isEmpty());

    watch.installed = true;
    relay.resend();
    ASSERT_EQ(watch.credentials.size(), 1u);
    EXPECT_EQ(watch.credentials[0].environment, QStringLiteral("dev"));
    EXPECT_EQ(relay.lastSent(), watch.credentials[0]);
    relay.stop();
    settle(20);
}

TEST_F(WatchRelaysTest, ABurstOfChangesLeadsToOneSendOfTheNewestState) {
    store.sweepTrashAndLoad();
    const auto defaults = UserDefaults::atPath(dir.file(QStringLiteral("defaults.json")));
    WatchLayoutStore layouts(defaults);
    WatchSnapshotRelay snapshots(store, QStringLiteral("dev"), layouts, watch, std::chrono::milliseconds(0),
                                 Calendar::utc(), [this] { return clock->now(); });
    const auto workspaceRelay = relay(dir.file(QStringLiteral("watch")));
    snapshots.start();
    workspaceRelay->start();

    // Twenty store changes and two layout changes within one turn of the event loop, each restarting
    // the wait.
    for (int i = 0; i < 20; ++i) {
        seed(task(QStringLiteral("t-%1").arg(i).toUtf8().constData()));
        store.sweepTrashAndLoad();
    }
    WatchLayout layout = WatchLayout::defaultLayout();
    for (const auto kind : {WatchViewSlot::Kind::tags, WatchViewSlot::Kind::logbook}) {
        layout = *layout.moving(WatchViewSlot::of(kind), WatchLayoutGroup::unused);
        layouts.setLayout(layout);
    }
    runTask(snapshots.settle());
    ASSERT_TRUE(waitUntil([&] { return watch.files.size() == 1; }));
    runTask(workspaceRelay->settle());
    settle(50);
    ASSERT_EQ(watch.contexts.size(), 1u);
    EXPECT_EQ(WatchPayload::layout(watch.contexts[0]), layout);
    EXPECT_EQ(watch.files.size(), 1u);
    EXPECT_EQ(watch.workspace->tasks.size(), 20u);
}

TEST_F(WatchRelaysTest, RequestsDuringASendCollapseIntoOneFollowUpForcedWhenAnyWas) {
    struct Case {
        const char* name;
        std::vector<bool> during;
        bool changeDuring;
        size_t handedOver;
    };
    const Case cases[] = {
        {"three plain requests, nothing changed", {false, false, false}, false, 1},
        {"three requests, the second forced", {false, true, false}, false, 2},
        {"a forced request before two plain ones", {true, false, false}, false, 2},
        {"three plain requests after a change", {false, false, false}, true, 2},
        {"no request during the send", {}, true, 1},
    };
    int added = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        watch.files.clear();
        store.sweepTrashAndLoad();
        const auto workspaceRelay = relay(dir.file(QStringLiteral("watch-%1").arg(added)));
        // The first send waits for its build away from the main thread while the others arrive.
        QCoro::Task<> running = workspaceRelay->send(false);
        if (c.changeDuring) {
            seed(task(QStringLiteral("t-during-%1").arg(added).toUtf8().constData()));
            store.sweepTrashAndLoad();
        }
        for (const bool force : c.during)
            runTask(workspaceRelay->send(force));
        EXPECT_TRUE(watch.files.empty());
        runTask(std::move(running));
        EXPECT_EQ(watch.files.size(), c.handedOver);
        // The follow-up builds from the store as it is when it runs.
        const bool followUpSawTheChange = c.changeDuring && c.handedOver == 2;
        EXPECT_EQ(watch.workspace->tasks.size(), static_cast<size_t>(added + (followUpSawTheChange ? 1 : 0)));
        if (c.changeDuring)
            ++added;
    }
}
