/*
 * Builds the account menu, and the face of the button that opens it, from the current state of the
 * account store, the command context and the logbook commands. The menu itself is not stored:
 * entries() makes a fresh list on demand, entryMaps() turns it into plain maps for QML, and
 * trigger() builds it once more to find the chosen id and run its action. Changes signalled by the
 * account store or the workspace store arrive at follow(), which announces the menu each time but
 * the button only when its glyph or accessible name differs from the pair kept in face_.
 */
#include "VorlenkUI/Account/AccountMenuModel.h"

#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkUI/Account/SyncStatusPresentation.h"
#include "VorlenkUI/Commands/Actions/CommandContext.h"
#include "VorlenkUI/Commands/Actions/SidebarItems/LogbookCommands.h"
#include "VorlenkUI/Model/UiText.h"
#include "VorlenkUI/Navigation/AppView.h"
#include "VorlenkUI/Navigation/NavigationSelection.h"

#include <QGuiApplication>
#include <QPalette>
#include <QVariantMap>

namespace vorlenk {

namespace {

using Kind = AccountMenuEntry::Kind;

// The id and action stay empty and the kind is not button, so findEntry() never returns a section.
// With an empty title it serves as a bare break between groups.
AccountMenuEntry section(QString title) {
    AccountMenuEntry entry;
    entry.kind = Kind::section;
    entry.title = std::move(title);
    return entry;
}

// Entries made here are the ones trigger() can reach, so an id has to be unique in the whole tree,
// submenus included: the first match wins.
AccountMenuEntry button(const char* id, QString title, const char* symbol, bool enabled,
                        std::function<void()> action) {
    AccountMenuEntry entry;
    entry.id = QString::fromLatin1(id);
    entry.title = std::move(title);
    entry.symbol = QString::fromLatin1(symbol);
    entry.enabled = enabled;
    entry.action = std::move(action);
    return entry;
}

// The names in kinds are picked by the enum's numeric value, so they must keep the order of
// AccountMenuEntry::Kind: submenu is 3 and reads the fourth name. The action has no place in the
// map; the view hands the id back to trigger() instead.
QVariantMap toMap(const AccountMenuEntry& entry) {
    static const char* const kinds[] = {"section", "status", "button", "submenu"};
    QVariantList children;
    for (const AccountMenuEntry& child : entry.children)
        children.append(toMap(child));
    return {{QStringLiteral("kind"), QString::fromLatin1(kinds[static_cast<int>(entry.kind)])},
            {QStringLiteral("id"), entry.id},
            {QStringLiteral("title"), entry.title},
            {QStringLiteral("symbol"), entry.symbol},
            {QStringLiteral("enabled"), entry.enabled},
            {QStringLiteral("destructive"), entry.destructive},
            {QStringLiteral("children"), children}};
}

// Searches depth first and gives the first button with the id. A status line or submenu with the
// same id is passed over, though its children are still searched. The pointer leads into the
// caller's vector and is good only while that vector lives unchanged.
const AccountMenuEntry* findEntry(const std::vector<AccountMenuEntry>& entries, const QString& id) {
    for (const AccountMenuEntry& entry : entries) {
        if (entry.id == id && entry.kind == Kind::button)
            return &entry;
        if (const AccountMenuEntry* found = findEntry(entry.children, id))
            return found;
    }
    return nullptr;
}

} // namespace

// The account store, context and logbook commands are held by reference, so they must outlive the
// model. An empty openSettings is allowed and leaves the Settings entry out.
AccountMenuModel::AccountMenuModel(AccountStore& account, CommandContext& context, LogbookCommands& logbook,
                                   std::function<void()> openSettings, QObject* parent)
    : QObject(parent), account_(account), context_(context), logbook_(logbook),
      openSettings_(std::move(openSettings)) {
    for (const auto signal :
         {&AccountStore::workspaceChanged, &AccountStore::syncStatusChanged, &AccountStore::flaggedChanged,
          &AccountStore::pendingChanged, &AccountStore::isBusyChanged, &AccountStore::isOnlineChanged})
        connect(&account_, signal, this, &AccountMenuModel::follow);
    connect(&context_.store(), &WorkspaceStore::snapshotChanged, this, &AccountMenuModel::follow);
    // Taken here so that the first follow() compares with the face the button starts with, not
    // with an empty one.
    face_ = {glyph(), accessibleName()};
}

// Emits changed() without comparing, since an entry's title or enabled state can change while the
// face stays the same.
void AccountMenuModel::follow() {
    emit changed();
    // Most changes of the workspace (every completion) leave the button as it is: its bindings would
    // otherwise read its texts and colour again each time.
    Face face{glyph(), accessibleName()};
    if (face == face_)
        return;
    face_ = std::move(face);
    emit faceChanged();
}

// A name that matches none of the four tests, "secondary" among them, gets the palette's
// placeholder ink.
QColor AccountMenuModel::tintColor(const QString& tint) {
    if (tint == QLatin1String("blue"))
        return QColor(0x0a, 0x84, 0xff);
    if (tint == QLatin1String("green"))
        return QColor(0x30, 0xb0, 0x50);
    if (tint == QLatin1String("orange"))
        return QColor(0xff, 0x95, 0x00);
    if (tint == QLatin1String("accent"))
        return QGuiApplication::palette().color(QPalette::Highlight);
    return QGuiApplication::palette().color(QPalette::PlaceholderText);
}

AccountMenuModel::Glyph AccountMenuModel::glyph() const {
    return glyphFor(account_.isSignedIn(), account_.syncStatus(),
                    static_cast<qint64>(account_.flagged().size()));
}

// Without an account the status is not looked at. With one, only an orange presentation or the
// offline symbol replaces the green person.
AccountMenuModel::Glyph AccountMenuModel::glyphFor(bool signedIn, const SyncStatus& status,
                                                   qint64 flaggedRows) {
    if (!signedIn)
        return {QStringLiteral("person.crop.circle.fill"), QStringLiteral("blue")};
    const SyncStatusPresentation presentation = SyncStatusPresentation::of(status, flaggedRows);
    // The offline symbol is tested by name as well, so it is shown with whatever tint it comes
    // with.
    if (presentation.tint == SyncStatusPresentation::Tint::orange ||
        presentation.symbolName == QStringLiteral("wifi.slash"))
        return {presentation.symbolName, SyncStatusPresentation::tintName(presentation.tint)};
    return {QStringLiteral("person.crop.circle.fill"), QStringLiteral("green")};
}

QString AccountMenuModel::label() const {
    return uiText("account.menu.label", "Account");
}

QString AccountMenuModel::accessibleName() const {
    // The name starts with the word the button shows; the sync status beside it is the button named
    // after the workspace.
    if (!account_.isSignedIn())
        return uiText("account.menu.localName", "Account, Local workspace");
    const SyncStatusPresentation presentation = account_.syncPresentation();
    // The numbered placeholders let a translation put the address and the status in either order.
    // A missing address leaves its place empty.
    return uiText("account.footer.label", "Account %1$@, %2$@")
        .replace(QStringLiteral("%1$@"), account_.email().value_or(QString()))
        .replace(QStringLiteral("%2$@"), presentation.text);
}

QString AccountMenuModel::accessibleHint() const {
    return uiText("account.menu.hint", "Shows sync status and account actions");
}

// The order of the calls is the order on screen. Whether an entry is enabled is worked out while
// the list is built, so a list kept past a change of the stores can be out of date. The actions
// made here capture pointers to the stores, not the model.
std::vector<AccountMenuEntry> AccountMenuModel::entries() const {
    AccountStore* const account = &account_;
    LogbookCommands* const logbook = &logbook_;
    CommandContext* const context = &context_;
    std::vector<AccountMenuEntry> out;
    if (account_.isSignedIn()) {
        out.push_back(section(account_.email().value_or(QString())));
        const SyncStatusPresentation presentation = account_.syncPresentation();
        AccountMenuEntry status;
        status.kind = Kind::status;
        status.id = QStringLiteral("account-menu-status");
        status.title = presentation.text;
        status.symbol = presentation.symbolName;
        status.enabled = false;
        out.push_back(std::move(status));
        if (account_.needsSignIn()) {
            // Sync stays halted until the session is back: signing in again is the way on.
            out.push_back(button("account-menu-sign-in", uiText("account.signIn.button", "Sign In\u2026"),
                                 "person.crop.circle", true,
                                 [account] { account->setSignInPresented(true); }));
        } else {
            // Not while a cycle runs or without a network.
            const bool canSync = !account_.syncStatus().isSyncing() && account_.isOnline();
            out.push_back(button("sync-now", uiText("command.syncNow", "Sync Now"),
                                 "arrow.triangle.2.circlepath", canSync,
                                 [account] { account->startSyncNow(); }));
        }
    } else {
        out.push_back(section(uiText("account.localWorkspace", "Local workspace")));
        out.push_back(button("sidebar-sign-in", uiText("account.signIn.button", "Sign In\u2026"),
                             "person.crop.circle", true, [account] { account->setSignInPresented(true); }));
    }

    out.push_back(section({}));
    // Each sweep entry asks canSweep() about its own scope, so one can be enabled while another is
    // not.
    out.push_back(button("account-menu-sweep", uiText("command.sweepCompleted", "Sweep Completed to Logbook"),
                         "archivebox", logbook_.canSweep(LogbookSweepScope::all),
                         [logbook] { logbook->sweepCompleted(LogbookSweepScope::all); }));
    AccountMenuEntry options;
    options.kind = Kind::submenu;
    options.id = QStringLiteral("account-menu-sweep-options");
    options.title = uiText("sweep.options", "Sweep Options");
    options.symbol = QStringLiteral("line.3.horizontal.decrease");
    options.children.push_back(
        button("sweep-current-view", uiText("sweep.currentView", "Current View"), "rectangle.stack",
               logbook_.canSweep(LogbookSweepScope::currentView),
               [logbook] { logbook->sweepCompleted(LogbookSweepScope::currentView); }));
    options.children.push_back(
        button("sweep-older-than-week", uiText("sweep.olderThanWeek", "Completed over 1 Week Ago"),
               "calendar.badge.clock", logbook_.canSweep(LogbookSweepScope::olderThanWeek),
               [logbook] { logbook->sweepCompleted(LogbookSweepScope::olderThanWeek); }));
    out.push_back(std::move(options));

    out.push_back(section({}));
    if (openSettings_)
        out.push_back(button("account-menu-settings", uiText("account.menu.settings", "Settings"),
                             "gearshape", true, openSettings_));
    // A count of 0 gives the plain title, a count of 3 gives "Trash (3)". The %lld is replaced as
    // text here, not formatted by printf.
    const qint64 trashed = context_.store().trashCount();
    const QString trashTitle = trashed == 0 ? uiText("view.trash", "Trash")
                                            : uiText("account.menu.trash.title", "Trash (%lld)")
                                                  .replace(QStringLiteral("%lld"), QString::number(trashed));
    out.push_back(button("account-menu-trash", trashTitle, "trash", true,
                         [context] { context->navigationSelection().showView(AppView::trash); }));

    if (account_.isSignedIn()) {
        out.push_back(section({}));
        // Disabled while the account store is busy, so the menu does not start a sign-out on top
        // of another account action.
        AccountMenuEntry signOut = button("sign-out", uiText("account.signOut", "Sign Out\u2026"),
                                          "rectangle.portrait.and.arrow.right", !account_.isBusy(),
                                          [account] { account->startSignOut(); });
        signOut.destructive = true;
        out.push_back(std::move(signOut));
    }
    return out;
}

QVariantList AccountMenuModel::entryMaps() const {
    QVariantList maps;
    for (const AccountMenuEntry& entry : entries())
        maps.append(toMap(entry));
    return maps;
}

// Looks the id up in a list built at this moment. If "sync-now" is chosen from a menu drawn before
// the network went away, the entry is found but disabled, so nothing runs and the answer is false.
bool AccountMenuModel::trigger(const QString& id) {
    const std::vector<AccountMenuEntry> all = entries();
    const AccountMenuEntry* entry = findEntry(all, id);
    if (!entry || !entry->enabled || !entry->action)
        return false;
    // The list and this copy both belong to this call, so an action that changes the stores, and
    // so makes the view read its entries again, does not disturb the function that is running.
    const std::function<void()> action = entry->action;
    action();
    return true;
}

} // namespace vorlenk

#include "moc_AccountMenuModel.cpp"
