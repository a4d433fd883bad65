#include "VorlenkUI/Tags/TagShortcutStore.h"

#include "VorlenkCore/API/Auth/AuthService.h"
#include "VorlenkCore/API/Auth/InMemoryCredentialStore.h"
#include "VorlenkCore/API/Profile/ClientProfileAPI.h"
#include "VorlenkCore/API/Profile/UnavailableProfileAPI.h"
#include "VorlenkCore/API/Requests/APIClient.h"
#include "VorlenkCore/Database/Rows/TagRow.h"
#include "VorlenkUI/Commands/Actions/SidebarItems/TagCommands.h"
#include "VorlenkUI/Shell/ShellFixture.h"
#include "support/LogCapture.h"
#include "support/RunTask.h"
#include "support/SignalCount.h"
#include "support/TestServer.h"

namespace vorlenk::test {
namespace {

// A tag shortcut store of the "dev" environment over the fixture workspace, its leader kept on a real
// server on 127.0.0.1 while `signedIn` says the workspace is an account one.
class TagShortcutStoreTest : public ShellFixture {
public:
    static inline const ID<Tag> errands{"7c000000-0000-4000-8000-000000000001"};
    static inline const ID<Tag> home{"7c000000-0000-4000-8000-000000000002"};
    static inline const ID<Tag> jobs{"7c000000-0000-4000-8000-000000000003"};
    static inline const ID<Tag> plain{"7c000000-0000-4000-8000-000000000004"};
    static inline const std::vector<BuiltInKey> builtIns{
        {"j", "Next Row"}, {"gg", "First Row"}, {"q", "Quit"}, {".r", "Repeat"}};

    void putTag(const ID<Tag>& id, const char* name, std::optional<QString> key) {
        Tag t{.id = id, .name = QString::fromUtf8(name), .shortcutKey = std::move(key)};
        t.createdAt = t.updatedAt = at(2024, 1, 1);
        put(t);
    }
    void SetUp() override {
        ShellFixture::SetUp();
        published([&] {
            putTag(errands, "Errands", QStringLiteral("x"));
            putTag(home, "Home", QStringLiteral("ab"));
            putTag(jobs, "Jobs", QStringLiteral("jo"));
            putTag(plain, "Plain", std::nullopt);
        });
        server.addAccount(QStringLiteral("alice@example.test"), QStringLiteral("correct horse"));
        auth = runTask(AuthService::make(client, std::make_shared<InMemoryCredentialStore>(),
                                         APIEnvironment::dev, clock));
        client->setTokenProvider(auth.get());
        runTask(auth->signIn(QStringLiteral("alice@example.test"), QStringLiteral("correct horse")));
        ASSERT_TRUE(waitUntil([&] { return store.tags().size() == 4; }));
        shortcuts = make(std::make_shared<ClientProfileAPI>(client));
        server.clearRequests();
    }
    void TearDown() override {
        shortcuts.reset();
        client->setTokenProvider(nullptr);
    }
    std::unique_ptr<TagShortcutStore> make(std::shared_ptr<RemoteProfileAPI> api,
                                           APIEnvironment environment = APIEnvironment::dev) {
        return std::make_unique<TagShortcutStore>(
            store, std::move(api), defaults, environment, [this] { return signedIn; }, builtIns);
    }
    std::optional<QString> serverLeader() const {
        return server.account(QStringLiteral("alice@example.test"))->tagShortcutLeader;
    }
    void setServerLeader(std::optional<QString> leader) {
        ClientProfileAPI profile(client);
        runTask(profile.setTagShortcutLeader(std::move(leader), {}));
        server.clearRequests();
    }
    // Sets the leader while local, so the server is not asked.
    void localLeader(const char* leader) {
        const bool was = std::exchange(signedIn, false);
        runTask(shortcuts->setLeader(leader ? std::optional(QString::fromUtf8(leader)) : std::nullopt));
        signedIn = was;
    }

    TestServer server;
    std::shared_ptr<APIClient> client = std::make_shared<APIClient>(
        server.baseUrl(), clock, ClientIdentity::make("linux", "1.0.0", "debian", "12", "x86_64"),
        std::chrono::milliseconds(3000));
    std::shared_ptr<AuthService> auth;
    bool signedIn = false;
    std::unique_ptr<TagShortcutStore> shortcuts;
};

TEST_F(TagShortcutStoreTest, EachEnvironmentKeepsItsOwnLeader) {
    const struct {
        APIEnvironment environment;
        const char* key;
    } cases[] = {{APIEnvironment::prod, "tagShortcuts.leader.prod"},
                 {APIEnvironment::qa, "tagShortcuts.leader.qa"},
                 {APIEnvironment::dev, "tagShortcuts.leader.dev"}};
    for (const auto& c : cases)
        EXPECT_EQ(TagShortcutStore::leaderKey(c.environment), QString::fromUtf8(c.key));
    EXPECT_EQ(shortcuts->leader(), std::nullopt);
    defaults->set(QStringLiteral("tagShortcuts.leader.prod"), QStringLiteral("q"));
    localLeader(";");
    EXPECT_EQ(shortcuts->leader(), QStringLiteral(";"));
    EXPECT_EQ(defaults->stringValue(QStringLiteral("tagShortcuts.leader.dev")), QStringLiteral(";"));
    EXPECT_EQ(defaults->stringValue(QStringLiteral("tagShortcuts.leader.prod")), QStringLiteral("q"));
    EXPECT_TRUE(server.requests().empty());
    EXPECT_EQ(make(std::make_shared<UnavailableProfileAPI>())->leader(), QStringLiteral(";"));
    EXPECT_EQ(make(std::make_shared<UnavailableProfileAPI>(), APIEnvironment::prod)->leader(),
              QStringLiteral("q"));
    EXPECT_EQ(make(std::make_shared<UnavailableProfileAPI>(), APIEnvironment::qa)->leader(), std::nullopt);
    localLeader(nullptr);
    EXPECT_EQ(defaults->stringValue(QStringLiteral("tagShortcuts.leader.dev")), std::nullopt);
}

TEST_F(TagShortcutStoreTest, KeysAreRefusedWithTheReasonAndAHintWhereALeaderWouldHelp) {
    const struct {
        const char* name;
        const char* leader;
        const char* key;
        const char* tag;
        std::optional<QString> refusal;
    } cases[] = {
        {"upper case", nullptr, "A", "plain", "Use one or two letters (a\u2013z) or digits (0\u20139)."},
        {"three characters", nullptr, "abc", "plain",
         "Use one or two letters (a\u2013z) or digits (0\u20139)."},
        {"punctuation", nullptr, ";", "plain", "Use one or two letters (a\u2013z) or digits (0\u20139)."},
        {"built-in without a leader", nullptr, "j", "plain",
         "\u201Cj\u201D is taken: Next Row. Set a tag shortcut leader in Settings \u25B8 General to use it."},
        {"built-in it begins", nullptr, "g", "plain",
         "\u201Cgg\u201D is taken: First Row. Set a tag shortcut leader in Settings \u25B8 General to use "
         "it."},
        {"built-in with a leader", ".", "r", "plain", "\u201C.r\u201D is taken: Repeat."},
        {"another tag", nullptr, "x", "plain", "Clashes with \u201Cx\u201D (tag Errands)."},
        {"another tag under the leader", ".", "a", "plain", "Clashes with \u201C.ab\u201D (tag Home)."},
        {"free", nullptr, "m", "plain", std::nullopt},
        {"its own key", nullptr, "x", "errands", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        localLeader(c.leader);
        const ID<Tag> tag = QLatin1String(c.tag) == QLatin1String("errands") ? errands : plain;
        EXPECT_EQ(shortcuts->refusalForKey(QString::fromUtf8(c.key), tag), c.refusal);
    }
    localLeader("p");
    EXPECT_EQ(shortcuts->refusalForKey(QStringLiteral("p"), plain),
              QStringLiteral("\u201Cpp\u201D opens the tag picker."));
}

TEST_F(TagShortcutStoreTest, LeadersAreRefusedInOrderOfTheChecks) {
    const struct {
        const char* name;
        std::optional<QString> leader;
        std::optional<QString> refusal;
    } cases[] = {
        {"two characters", QStringLiteral("ab"), "Use one letter, digit, or ; ' ."},
        {"upper case", QStringLiteral("A"), "Use one letter, digit, or ; ' ."},
        {"slash", QStringLiteral("/"), "Use one letter, digit, or ; ' ."},
        {"built-in", QStringLiteral("j"),
         "\u201Cj\u201D is taken: Next Row. Free: \u201Cp\u201D, \u201Cb\u201D, or \u201Cf\u201D."},
        {"begins a built-in", QStringLiteral("."),
         "\u201C.r\u201D is taken: Repeat. Free: \u201Cp\u201D, \u201Cb\u201D, or \u201Cf\u201D."},
        {"a tag's key begins with it", QStringLiteral("x"),
         "Can\u2019t use \u201Cx\u201D: pressing it twice opens the tag picker, which these tags\u2019 keys "
         "would "
         "clash with: Errands (x)."},
        {"free", QStringLiteral(";"), std::nullopt},
        {"clearing while a bare key meets a built-in", std::nullopt,
         "These tags\u2019 keys would clash with built-in keys: Jobs."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<QString> expected = c.refusal;
        // The texts are written with plain apostrophes.
        if (expected)
            expected->replace(QChar(0x2019), u'\'');
        EXPECT_EQ(shortcuts->refusalForLeader(c.leader), expected);
    }
    published([&] { stores->actions().tags().setTagShortcut(jobs, std::nullopt); });
    EXPECT_EQ(shortcuts->refusalForLeader(std::nullopt), std::nullopt);
    // Two commits: the store has published both once Home carries its key.
    published([&] {
        stores->actions().tags().setTagShortcut(jobs, QStringLiteral("xy"));
        stores->actions().tags().setTagShortcut(home, QStringLiteral("j"));
    });
    ASSERT_TRUE(waitUntil([&] {
        const std::optional<Tag> homeTag = store.tag(home);
        return homeTag && homeTag->shortcutKey == QStringLiteral("j");
    }));
    EXPECT_EQ(
        shortcuts->refusalForLeader(QStringLiteral("x")),
        QStringLiteral("Can't use \u201Cx\u201D: pressing it twice opens the tag picker, which these tags' "
                       "keys would clash with: Errands (x) and Jobs (xy)."));
    EXPECT_EQ(shortcuts->refusalForLeader(std::nullopt),
              QStringLiteral("These tags' keys would clash with built-in keys: Home."));
}

TEST_F(TagShortcutStoreTest, TheTableIsRebuiltOnlyWhenKeyedTagsOrTheLeaderChange) {
    const std::shared_ptr<const TagSequenceTable> first = shortcuts->table();
    EXPECT_EQ(first->sequences.value(QStringLiteral("x")), errands);
    EXPECT_EQ(shortcuts->table(), first);
    const struct {
        const char* name;
        std::function<void()> change;
        bool rebuilt;
    } steps[] = {
        {"a tag without a key renamed",
         [&] { published([&] { stores->actions().tags().renameTag(plain, QStringLiteral("Unkeyed")); }); },
         false},
        {"a keyed tag renamed",
         [&] { published([&] { stores->actions().tags().renameTag(errands, QStringLiteral("Chores")); }); },
         true},
        {"a key changed",
         [&] { published([&] { stores->actions().tags().setTagShortcut(errands, QStringLiteral("z")); }); },
         true},
        {"the leader set", [&] { localLeader(";"); }, true},
        {"the same leader again", [&] { localLeader(";"); }, false},
        {"the leader cleared", [&] { localLeader(nullptr); }, true},
    };
    std::shared_ptr<const TagSequenceTable> last = first;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        const std::shared_ptr<const TagSequenceTable> now = shortcuts->table();
        EXPECT_EQ(now != last, step.rebuilt);
        last = now;
    }
    EXPECT_EQ(last->sequences.value(QStringLiteral("z")), errands);
}

TEST_F(TagShortcutStoreTest, InactiveKeysSayWhy) {
    published([&] { stores->actions().tags().setTagShortcut(plain, QStringLiteral("x")); });
    EXPECT_EQ(shortcuts->inactiveReason(errands),
              QStringLiteral("Inactive. Clashes with \u201Cx\u201D (tag Plain)."));
    EXPECT_EQ(shortcuts->inactiveReason(plain),
              QStringLiteral("Inactive. Clashes with \u201Cx\u201D (tag Errands)."));
    EXPECT_EQ(shortcuts->inactiveReason(jobs), QStringLiteral("Inactive. \u201Cj\u201D is taken: Next Row."));
    EXPECT_EQ(shortcuts->inactiveReason(home), std::nullopt);
}

TEST_F(TagShortcutStoreTest, ASignedInSaveTakesTheServersAnswerOrPutsTheOldLeaderBack) {
    localLeader("b");
    signedIn = true;
    SignalCount changed(shortcuts.get(), &TagShortcutStore::leaderChanged);
    runTask(shortcuts->setLeader(QStringLiteral("f")));
    EXPECT_EQ(shortcuts->leader(), QStringLiteral("f"));
    EXPECT_EQ(serverLeader(), QStringLiteral("f"));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(shortcuts->generation(), 2);

    server.addFault("PATCH", "users/me", TestServer::Fault::status(500));
    EXPECT_THROW(runTask(shortcuts->setLeader(QStringLiteral("v"))), APIError);
    EXPECT_EQ(shortcuts->leader(), QStringLiteral("f"));
    EXPECT_EQ(defaults->stringValue(QStringLiteral("tagShortcuts.leader.dev")), QStringLiteral("f"));
    EXPECT_EQ(serverLeader(), QStringLiteral("f"));

    // Without a server to ask every save is rolled back.
    auto unavailable = make(std::make_shared<UnavailableProfileAPI>());
    EXPECT_THROW(runTask(unavailable->setLeader(QStringLiteral("u"))), APIError);
    EXPECT_EQ(unavailable->leader(), QStringLiteral("f"));
    EXPECT_EQ(defaults->stringValue(QStringLiteral("tagShortcuts.leader.dev")), QStringLiteral("f"));
}

TEST_F(TagShortcutStoreTest, ARefreshTakesTheServersLeaderUnlessASaveBeganMeanwhile) {
    localLeader("b");
    setServerLeader(QStringLiteral("y"));
    // Local: nobody is asked.
    runTask(shortcuts->refresh());
    EXPECT_EQ(shortcuts->leader(), QStringLiteral("b"));
    EXPECT_TRUE(server.requests("GET", "users/me").empty());

    signedIn = true;
    runTask(shortcuts->refresh());
    EXPECT_EQ(shortcuts->leader(), QStringLiteral("y"));
    EXPECT_EQ(defaults->stringValue(QStringLiteral("tagShortcuts.leader.dev")), QStringLiteral("y"));

    setServerLeader(std::nullopt);
    runTask(shortcuts->refresh());
    EXPECT_EQ(shortcuts->leader(), std::nullopt);
    EXPECT_EQ(defaults->stringValue(QStringLiteral("tagShortcuts.leader.dev")), std::nullopt);

    // A save that starts while the refresh waits wins, even when it fails.
    setServerLeader(QStringLiteral("s"));
    localLeader("b");
    server.addFault("GET", "users/me", TestServer::Fault::delayed(std::chrono::milliseconds(300)));
    server.addFault("PATCH", "users/me", TestServer::Fault::status(500));
    QCoro::Task<> refreshing = shortcuts->refresh();
    EXPECT_THROW(runTask(shortcuts->setLeader(QStringLiteral("v"))), APIError);
    runTask(std::move(refreshing));
    EXPECT_EQ(shortcuts->leader(), QStringLiteral("b"));

    LogCapture log;
    runTask(make(std::make_shared<UnavailableProfileAPI>())->refresh());
    EXPECT_EQ(log.containing(QStringLiteral("Tag shortcut leader refresh failed")).size(), 1);
    EXPECT_EQ(shortcuts->leader(), QStringLiteral("b"));
}

} // namespace
} // namespace vorlenk::test
