/*
 * Tests the account menu as a list of entries and as the face of its button. Most tests change the
 * workspace, the account state or a task through the stores, flatten the entries into strings with
 * shape(), and trigger entries by id to see the effect on the stores. The glyph rules are checked
 * directly as a function of sign-in, sync status and flagged count, and signal spies check that
 * the button is notified apart from the entries.
 */
#include "VorlenkUI/Account/AccountMenuModel.h"

#include "VorlenkUI/Commands/Actions/SidebarItems/LogbookCommands.h"
#include "VorlenkUI/Commands/Actions/SidebarItems/MoveToTrashCommands.h"
#include "VorlenkUI/Shell/ShellFixture.h"

#include <QSignalSpy>

namespace vorlenk::test {
namespace {

// The account menu over the fixture workspace's real stores, with an engine that has no account.
class AccountMenuModelTest : public ShellFixture {
public:
    // The base set-up has to come first, because the account and the menu are built from its
    // database and stores. The account gets no authenticator: these tests only look at whether the
    // sign-in sheet is asked for, and never sign in.
    void SetUp() override {
        ShellFixture::SetUp();
        account = std::make_unique<AccountStore>(database, engine, nullptr);
        menu = std::make_unique<AccountMenuModel>(*account, stores->actions(), stores->actions().logbook(),
                                                  [this] { ++settingsOpened; });
    }
    // The menu goes first because it was built on a reference to the account.
    void TearDown() override {
        menu.reset();
        account.reset();
    }

    // The entries as "kind:id:title", submenus' children after them, disabled ones marked "(off)".
    QStringList shape() const {
        QStringList out;
        // A named std::function lets the lambda call itself for children. Each entry is written
        // before its children, so a submenu's items follow it directly and the nesting itself does
        // not show in the list.
        const std::function<void(const std::vector<AccountMenuEntry>&)> walk = [&](const auto& entries) {
            for (const AccountMenuEntry& entry : entries) {
                // Indexed by the numeric value of the kind, so the order here must match the
                // enumerators of the entry kind.
                static const char* const kinds[] = {"section", "status", "button", "submenu"};
                // All four parts are filled in by one arg() call, so a percent sign in a title is
                // not taken for a placeholder. A disabled Sync Now becomes "button:sync-now:Sync
                // Now (off)"; a section without id or title becomes "section::".
                out << QStringLiteral("%1:%2:%3%4")
                           .arg(QString::fromLatin1(kinds[static_cast<int>(entry.kind)]), entry.id,
                                entry.title, entry.enabled ? QString() : QStringLiteral(" (off)"));
                walk(entry.children);
            }
        };
        walk(menu->entries());
        return out;
    }
    // Writes the binding straight to the database, so the account store has to be told to read it
    // again. Passing nullopt makes an account workspace whose e-mail is unknown.
    void bind(const std::optional<QString>& email) {
        database->updateWorkspace([&](WorkspaceRecord& record) {
            record.mode = WorkspaceMode::account;
            record.accountEmail = email;
        });
        account->reloadWorkspace();
    }

    std::shared_ptr<SyncEngine> engine = SyncEngine::localOnly();
    std::unique_ptr<AccountStore> account;
    std::unique_ptr<AccountMenuModel> menu;
    int settingsOpened = 0;
};

// Compares the whole menu, so an added, moved or renamed entry fails here. The sweep entries are
// off because nothing is completed yet, while the submenu that holds two of them stays enabled.
TEST_F(AccountMenuModelTest, ALocalWorkspaceOffersSignInAndNoSignOut) {
    EXPECT_EQ(shape(), (QStringList{
                           "section::Local workspace",
                           "button:sidebar-sign-in:Sign In\u2026",
                           "section::",
                           "button:account-menu-sweep:Sweep Completed to Logbook (off)",
                           "submenu:account-menu-sweep-options:Sweep Options",
                           "button:sweep-current-view:Current View (off)",
                           "button:sweep-older-than-week:Completed over 1 Week Ago (off)",
                           "section::",
                           "button:account-menu-settings:Settings",
                           "button:account-menu-trash:Trash",
                       }));
    EXPECT_EQ(menu->glyph(), (AccountMenuModel::Glyph{"person.crop.circle.fill", "blue"}));
    EXPECT_EQ(menu->accessibleName(), QStringLiteral("Account, Local workspace"));
    EXPECT_TRUE(menu->trigger(QStringLiteral("sidebar-sign-in")));
    EXPECT_TRUE(account->isSignInPresented());
    EXPECT_TRUE(menu->trigger(QStringLiteral("account-menu-settings")));
    EXPECT_EQ(settingsOpened, 1);
    // An id that is not in the current menu is refused like a disabled one, with false and no
    // effect.
    EXPECT_FALSE(menu->trigger(QStringLiteral("sign-out")));
    EXPECT_FALSE(menu->trigger(QStringLiteral("account-menu-sweep"))) << "a disabled entry does nothing";
}

TEST_F(AccountMenuModelTest, AnAccountWorkspaceShowsItsStatusWithSyncNowAndSignOut) {
    const struct {
        const char* what;
        std::optional<QString> email;
        QString title;
    } cases[] = {
        {"with an e-mail", QStringLiteral("alice@example.test"), QStringLiteral("alice@example.test")},
        {"without one", std::nullopt, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        bind(c.email);
        const QStringList entries = shape();
        // Stops the test before the fixed indexes below could read past a shorter list.
        ASSERT_GE(entries.size(), 3);
        EXPECT_EQ(entries[0], QStringLiteral("section::") + c.title);
        EXPECT_EQ(entries[1], QStringLiteral("status:account-menu-status:Not synced yet (off)"));
        EXPECT_EQ(entries[2], QStringLiteral("button:sync-now:Sync Now"));
        EXPECT_EQ(entries.back(), QStringLiteral("button:sign-out:Sign Out\u2026"));
        EXPECT_FALSE(entries.contains(QStringLiteral("button:sidebar-sign-in:Sign In\u2026")));
        EXPECT_EQ(menu->accessibleName(), QStringLiteral("Account %1, Not synced yet").arg(c.title));
    }
    // Being offline disables Sync Now but leaves it in its place.
    account->setOnline(false);
    EXPECT_TRUE(shape().contains(QStringLiteral("button:sync-now:Sync Now (off)")));
}

TEST_F(AccountMenuModelTest, TheGlyphShowsTheStatusOnlyWhenItNeedsAttention) {
    const QDateTime noon = at(2024, 6, 1, 12);
    const struct {
        const char* what;
        bool signedIn;
        SyncStatus status;
        // Number of flagged rows. It matters only when signed in: 2 turn a synced account orange,
        // while 3 leave a local workspace blue even with an error status.
        qint64 flagged;
        AccountMenuModel::Glyph glyph;
    } cases[] = {
        {"local, whatever the status",
         false,
         {SyncStatus::Error{QStringLiteral("x")}},
         3,
         {"person.crop.circle.fill", "blue"}},
        {"synced", true, {SyncStatus::Synced{noon}}, 0, {"person.crop.circle.fill", "green"}},
        {"syncing", true, {SyncStatus::Syncing{}}, 0, {"person.crop.circle.fill", "green"}},
        {"not synced yet", true, {SyncStatus::Idle{}}, 0, {"person.crop.circle.fill", "green"}},
        {"offline", true, {SyncStatus::Offline{}}, 0, {"wifi.slash", "secondary"}},
        {"synced with flagged rows",
         true,
         {SyncStatus::Synced{noon}},
         2,
         {"exclamationmark.arrow.triangle.2.circlepath", "orange"}},
        {"error",
         true,
         {SyncStatus::Error{QStringLiteral("x")}},
         0,
         {"exclamationmark.triangle.fill", "orange"}},
        {"needs sign-in",
         true,
         {SyncStatus::AccountNeedsSignIn{}},
         0,
         {"person.crop.circle.badge.exclamationmark", "orange"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Called on the class with plain values, so statuses the fixture's engine would not reach
        // by itself can be tested.
        EXPECT_EQ(AccountMenuModel::glyphFor(c.signedIn, c.status, c.flagged), c.glyph);
    }
}

// The button's glyph and names are told only when they change: a completion changes the menu's entries
// (what Sweep offers) but not the button, whose bindings would read its texts and colour again.
TEST_F(AccountMenuModelTest, TheButtonIsToldOnlyWhenWhatItShowsChanges) {
    // Finds the notify signal through the property's metadata, the same signal a QML binding on
    // that property listens to. Spying on it by property name keeps the test independent of what
    // the signal is called.
    const QMetaObject* meta = menu->metaObject();
    const auto notifier = [&](const char* property) {
        return meta->property(meta->indexOfProperty(property)).notifySignal();
    };
    QSignalSpy entries(menu.get(), notifier("entries"));
    // Held by pointer because a QSignalSpy can be neither copied nor moved into a vector.
    std::vector<std::unique_ptr<QSignalSpy>> face;
    for (const char* property : {"glyphSymbol", "glyphTint", "glyphColor", "label", "accessibleName"})
        face.push_back(std::make_unique<QSignalSpy>(menu.get(), notifier(property)));
    published([&] { stores->actions().completeTask(dig, QStringLiteral("Complete")); });
    // Completing a task enables the sweep entry, so the entries must be announced. One or more
    // signals are accepted, since only a missing one would leave the menu stale.
    EXPECT_GE(entries.count(), 1);
    for (const auto& spy : face)
        EXPECT_EQ(spy->count(), 0) << spy->signal().toStdString();
    // Going from local to an account changes the glyph from blue to green and the names along with
    // it, so each of the five properties must notify.
    bind(QStringLiteral("alice@example.test"));
    for (const auto& spy : face)
        EXPECT_GE(spy->count(), 1) << spy->signal().toStdString();
    EXPECT_EQ(menu->glyph(), (AccountMenuModel::Glyph{"person.crop.circle.fill", "green"}));
}

// The count appears only once the trash holds something: "Trash" becomes "Trash (1)". The id stays
// the same, so triggering does not depend on the title.
TEST_F(AccountMenuModelTest, TheTrashEntryCountsTheTrashAndOpensIt) {
    EXPECT_TRUE(shape().contains(QStringLiteral("button:account-menu-trash:Trash")));
    published([&] { stores->actions().trashing().moveToTrash(EntitySelection{{dig}, {}}); });
    EXPECT_TRUE(shape().contains(QStringLiteral("button:account-menu-trash:Trash (1)")));
    EXPECT_TRUE(menu->trigger(QStringLiteral("account-menu-trash")));
    EXPECT_EQ(stores->navigation().shownView(), AppView::trash);
}

TEST_F(AccountMenuModelTest, SweepIsOfferedOnceSomethingCompletedWaitsForTheLogbook) {
    published([&] { stores->actions().completeTask(dig, QStringLiteral("Complete")); });
    EXPECT_TRUE(shape().contains(QStringLiteral("button:account-menu-sweep:Sweep Completed to Logbook")));
    EXPECT_TRUE(menu->trigger(QStringLiteral("account-menu-sweep")));
    // The sweep may end after trigger() has returned, so the menu is read again until the entry is
    // off, which shows that nothing completed is left to move.
    EXPECT_TRUE(waitUntil([&] {
        return shape().contains(QStringLiteral("button:account-menu-sweep:Sweep Completed to Logbook (off)"));
    }));
}

} // namespace
} // namespace vorlenk::test
