#include "Platform/Keychain/InMemorySecretStore.h"
#include "Vorlenk/PartWindow.h"
#include "VorlenkCore/API/Auth/KeychainCredentialStore.h"
#include "VorlenkCore/Sync/Remote/ClientSyncAPI.h"
#include "VorlenkUI/Account/ServiceAuthenticator.h"
#include "VorlenkUI/Account/SignInModel.h"
#include "VorlenkUI/Account/SyncStatusPresentation.h"
#include "VorlenkUI/Account/WelcomeViewModel.h"
#include "VorlenkUI/Design/Appearance/BrandPalette.h"
#include "VorlenkUI/Design/Appearance/DisplayAccessibility.h"
#include "VorlenkUI/Design/Icons/BrandWordmark.h"
#include "VorlenkUI/Shell/ShellFixture.h"
#include "VorlenkUI/Shell/Window/MainWindow.h"
#include "support/Eventually.h"
#include "support/FrameFit.h"
#include "support/OpenedLinks.h"
#include "support/RunTask.h"
#include "support/TestServer.h"
#include "support/WindowDriver.h"

#include <QAccessible>
#include <QDesktopServices>
#include <QPainter>
#include <QPointer>
#include <QQmlContext>
#include <QQmlProperty>
#include <QTest>
#include <stdexcept>

namespace vorlenk::test {
namespace {

// The account's question once it is open and takes the keys: its text holds the focus, where Return
// answers with the default button. None when it did not come.
QQuickItem* questionTakingKeys(QQuickWindow* window) {
    QObject* dialog = nullptr;
    QQuickItem* text = nullptr;
    waitUntil([&] {
        dialog = window->findChild<QObject*>(QStringLiteral("accountDialog"));
        text = dialog && dialog->property("opened").toBool()
                   ? qvariant_cast<QQuickItem*>(dialog->property("contentItem"))
                   : nullptr;
        return text && text->hasActiveFocus();
    });
    return text && text->hasActiveFocus() ? text : nullptr;
}

// The real main window on the offscreen platform over the fixture workspace, with the account store over
// an engine that has no account: the account menu at the foot of the sidebar, opened and driven by
// pointer and keys, in a local and in an account workspace, light and dark. Pictures go to the build
// tree's "screens" folder.
class AccountMenuWindowTest : public ShellFixture {
public:
    PageBuildQueue queue;
    std::shared_ptr<SyncEngine> engine = SyncEngine::localOnly();
    std::unique_ptr<MainWindow> window;
    QPalette before = QGuiApplication::palette();

    void SetUp() override {
        ShellFixture::SetUp();
        stores.reset();
        stores = std::make_unique<AppStores>(AppStores::Services{
            store, handler, notifications, defaults, {}, calendar, clock, database, engine, nullptr});
    }
    void TearDown() override {
        window.reset();
        stores.reset();
        QGuiApplication::setPalette(before);
    }
    void open() {
        window = std::make_unique<MainWindow>(*stores, PageKeeping{true, 12, false}, queue);
        window->show();
        ASSERT_TRUE(waitUntil([&] { return window->window()->isExposed(); }));
    }
    QQuickWindow* view() { return window->window(); }
    void screen(const QString& name) {
        for (const bool dark : {false, true}) {
            QGuiApplication::setPalette(PartWindow::palette(dark));
            settle(150);
            WindowDriver::save(view(), QStringLiteral(VORLENK_SCREENS_DIR),
                               QStringLiteral("account-") + name + (dark ? "-dark" : "-light"));
        }
        QGuiApplication::setPalette(before);
    }
    void openMenu() {
        QQuickItem* button = WindowDriver::waitFor(view(), QStringLiteral("account-menu"));
        ASSERT_NE(button, nullptr);
        WindowDriver::click(view(), button);
        ASSERT_NE(WindowDriver::waitFor(view(), QStringLiteral("account-menu-trash")), nullptr);
        settle(150);
    }
    // The workspace becomes Alice's account workspace, in the file alone.
    void bindToAlicesAccount() {
        database->updateWorkspace([](WorkspaceRecord& record) {
            record.mode = WorkspaceMode::account;
            record.accountEmail = QStringLiteral("alice@example.test");
        });
    }
    // The same, and the account store reads it.
    void useAlicesAccount() {
        bindToAlicesAccount();
        stores->account()->reloadWorkspace();
    }
    // The account's dialog once it has opened; none when it did not come.
    QObject* openedDialog() {
        QObject* dialog = nullptr;
        waitUntil([&] {
            dialog = view()->findChild<QObject*>(QStringLiteral("accountDialog"));
            return dialog && dialog->property("opened").toBool();
        });
        return dialog && dialog->property("opened").toBool() ? dialog : nullptr;
    }
    // Whether the account store has left the account and finished doing so.
    bool signedOut() {
        return waitUntil([&] { return !stores->account()->isSignedIn() && !stores->account()->isBusy(); });
    }
    // Whether the window has let the sign-in sheet go, on a later turn of the event loop.
    bool signInSheetGone() {
        return waitUntil([&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return view()->findChild<QObject*>(QStringLiteral("sign-in-sheet")) == nullptr;
        });
    }
    qint64 taskRows() {
        return database->reader().read([](Connection& db) {
            return *db.fetchValue(QStringLiteral("SELECT COUNT(*) FROM task")).integer();
        });
    }
};

TEST_F(AccountMenuWindowTest, ALocalWorkspaceOpensSignInFromTheMenu) {
    open();
    QQuickItem* button = WindowDriver::waitFor(view(), QStringLiteral("account-menu"));
    ASSERT_NE(button, nullptr);
    const QRectF frame = button->mapRectToScene(QRectF(0, 0, button->width(), button->height()));
    EXPECT_GE(frame.width(), 28);
    EXPECT_GE(frame.height(), 28);
    EXPECT_GT(frame.top(), view()->height() / 2) << "at the foot of the sidebar";
    screen(QStringLiteral("local-closed"));
    openMenu();
    EXPECT_EQ(WindowDriver::find(view()->contentItem(), QStringLiteral("sign-out")), nullptr);
    screen(QStringLiteral("local-open"));
    QQuickItem* signIn = WindowDriver::waitFor(view(), QStringLiteral("sidebar-sign-in"));
    ASSERT_NE(signIn, nullptr);
    // The menu shows what it holds inside its frame, in the face the run draws with.
    WindowDriver::waitAtRest(signIn);
    EXPECT_NE(FrameFit::popupOf(signIn), nullptr);
    EXPECT_EQ(FrameFit::pastFrame(FrameFit::popupOf(signIn)), "") << FrameFit::drawnFamily().toStdString();
    WindowDriver::click(view(), signIn);
    EXPECT_TRUE(stores->account()->isSignInPresented());
}

// The button's tooltip shows while the pointer rests on it, but not over the open menu, whose last entry
// (Sign Out… in an account workspace) stands just above the button.
TEST_F(AccountMenuWindowTest, TheButtonsToolTipStaysOffTheOpenMenu) {
    useAlicesAccount();
    open();
    QQuickItem* button = WindowDriver::waitFor(view(), QStringLiteral("account-menu"));
    ASSERT_NE(button, nullptr);
    // Whether the button asks for its tooltip, as its attached property says.
    const auto toolTipShown = [&] {
        return QQmlProperty(button, QStringLiteral("ToolTip.visible"), qmlContext(button)).read().toBool();
    };
    QTest::mouseMove(view(), (WindowDriver::centre(button) - QPointF(4, 0)).toPoint());
    QTest::mouseMove(view(), WindowDriver::centre(button).toPoint());
    ASSERT_TRUE(waitUntil([&] { return button->property("hovered").toBool(); }, 5000));
    ASSERT_TRUE(waitUntil(toolTipShown, 5000)) << "the pointer resting on the button shows its name";
    WindowDriver::click(view(), button);
    QQuickItem* signOut = WindowDriver::waitFor(view(), QStringLiteral("sign-out"));
    ASSERT_NE(signOut, nullptr);
    WindowDriver::waitAtRest(signOut);
    settle(200);
    EXPECT_FALSE(toolTipShown()) << "nothing covers the menu's entries";
    screen(QStringLiteral("account-open-hovered"));
}

// The Trash's rows sync too: its page shows the account and its sync status under its sidebar, as the
// lists do; the other views keep only the account menu.
TEST_F(AccountMenuWindowTest, TheTrashPageShowsTheSyncStatusUnderItsSidebar) {
    useAlicesAccount();
    open();
    stores->navigation().showView(AppView::trash);
    QQuickItem* status = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        status = WindowDriver::findVisible(view()->contentItem(), QStringLiteral("sidebar-sync-status"));
        return status != nullptr;
    }));
    QQuickItem* menu = WindowDriver::waitFor(view(), QStringLiteral("account-menu"));
    ASSERT_NE(menu, nullptr);
    const QRectF glyph = status->mapRectToScene(QRectF(0, 0, status->width(), status->height()));
    const QRectF button = menu->mapRectToScene(QRectF(0, 0, menu->width(), menu->height()));
    EXPECT_LT(glyph.bottom(), button.top() + 1) << "above the account menu, at the foot of the sidebar";
    EXPECT_GT(glyph.top(), view()->height() / 2);
    screen(QStringLiteral("trash-footer"));
    stores->navigation().showView(AppView::tags);
    ASSERT_TRUE(waitUntil([&] {
        return WindowDriver::findVisible(view()->contentItem(), QStringLiteral("sidebar-sync-status")) ==
               nullptr;
    }));
}

TEST_F(AccountMenuWindowTest, AnAccountWorkspaceAsksBeforeSigningOutItsRows) {
    useAlicesAccount();
    open();
    screen(QStringLiteral("signed-in-closed"));
    openMenu();
    ASSERT_NE(WindowDriver::waitFor(view(), QStringLiteral("account-menu-status")), nullptr);
    ASSERT_NE(WindowDriver::waitFor(view(), QStringLiteral("sync-now")), nullptr);
    screen(QStringLiteral("signed-in-open"));
    QQuickItem* signOut = WindowDriver::waitFor(view(), QStringLiteral("sign-out"));
    ASSERT_NE(signOut, nullptr);
    WindowDriver::click(view(), signOut);
    // The fixture's rows are all on the server: the push leaves nothing, so the question is the local copy.
    ASSERT_TRUE(waitUntil([&] { return stores->account()->prompt().has_value(); }));
    EXPECT_TRUE(stores->account()->prompt()->is<AccountPrompt::Detach>());
    EXPECT_TRUE(stores->account()->isSignedIn());
    // The question shows as the window's dialog; keeping a local copy leaves a local workspace with the rows.
    QQuickItem* keep = WindowDriver::waitFor(view(), QStringLiteral("accountDialog-button-0"));
    ASSERT_NE(keep, nullptr);
    ASSERT_NE(questionTakingKeys(view()), nullptr);
    WindowDriver::waitAtRest(keep);
    screen(QStringLiteral("detach-question"));
    WindowDriver::click(view(), keep);
    ASSERT_TRUE(signedOut());
    EXPECT_EQ(database->workspace().mode, WorkspaceMode::local);
    EXPECT_FALSE(stores->account()->prompt().has_value());
    EXPECT_GT(taskRows(), 0);
    QObject* dialog = view()->findChild<QObject*>(QStringLiteral("accountDialog"));
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(waitUntil([&] { return !dialog->property("visible").toBool(); }));
}

// Remove empties the workspace in one write: the window follows it, and neither the project and its
// area nor their tasks stay on screen.
TEST_F(AccountMenuWindowTest, RemovingTheRowsAtSignOutLeavesNothingOfThemInTheWindow) {
    useAlicesAccount();
    open();
    const QString gardenRow = QStringLiteral("sidebar-project-") + garden.rawValue.toString();
    const QString homeRow = QStringLiteral("sidebar-area-") + home.rawValue.toString();
    const auto shown = [&](const QString& name) {
        QQuickItem* row = WindowDriver::find(view()->contentItem(), name);
        return row && row->isVisible();
    };
    ASSERT_TRUE(waitUntil([&] { return shown(gardenRow) && shown(homeRow); }));
    openMenu();
    QQuickItem* signOut = WindowDriver::waitFor(view(), QStringLiteral("sign-out"));
    ASSERT_NE(signOut, nullptr);
    WindowDriver::click(view(), signOut);
    ASSERT_TRUE(waitUntil([&] { return stores->account()->prompt().has_value(); }));
    QQuickItem* remove = WindowDriver::waitFor(view(), QStringLiteral("accountDialog-button-1"));
    ASSERT_NE(remove, nullptr);
    ASSERT_EQ(remove->property("text").toString(), QStringLiteral("Remove"));
    WindowDriver::waitAtRest(remove);
    WindowDriver::click(view(), remove);
    ASSERT_TRUE(signedOut());

    EXPECT_TRUE(waitUntil([&] {
        return store.snapshot().projects.empty() && store.snapshot().areas.empty();
    })) << store.snapshot().projects.size()
        << " projects and " << store.snapshot().areas.size() << " areas still shown";
    EXPECT_TRUE(store.snapshot().tasks.empty());
    EXPECT_TRUE(waitUntil([&] { return !shown(gardenRow) && !shown(homeRow); }));
    screen(QStringLiteral("removed"));
}

// Reached with the keyboard, the sign-out question holds the keyboard itself, draws the safe answer as
// the default and takes it on Return: Remove neither holds the focus ring nor looks like the default.
TEST_F(AccountMenuWindowTest, ReturnOnTheSignOutQuestionKeepsALocalCopy) {
    useAlicesAccount();
    open();
    openMenu();
    QQuickItem* signOut = WindowDriver::waitFor(view(), QStringLiteral("sign-out"));
    ASSERT_NE(signOut, nullptr);
    signOut->forceActiveFocus();
    ASSERT_TRUE(waitUntil([&] { return signOut->hasActiveFocus(); }));
    WindowDriver::key(view(), Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    ASSERT_TRUE(waitUntil([&] { return stores->account()->prompt().has_value(); }));
    ASSERT_NE(openedDialog(), nullptr);
    QQuickItem* keep = WindowDriver::waitFor(view(), QStringLiteral("accountDialog-button-0"));
    QQuickItem* remove = WindowDriver::waitFor(view(), QStringLiteral("accountDialog-button-1"));
    ASSERT_TRUE(keep && remove);
    ASSERT_EQ(remove->property("text").toString(), QStringLiteral("Remove"));
    ASSERT_NE(questionTakingKeys(view()), nullptr);
    EXPECT_TRUE(keep->property("highlighted").toBool());
    EXPECT_FALSE(remove->property("highlighted").toBool());
    EXPECT_FALSE(remove->hasActiveFocus());
    QQuickItem* ring = WindowDriver::find(view()->contentItem(), QStringLiteral("focus-ring-frame"));
    if (ring && ring->isVisible()) {
        const QRectF around = ring->mapRectToScene(QRectF(0, 0, ring->width(), ring->height()));
        const QRectF button = remove->mapRectToScene(QRectF(0, 0, remove->width(), remove->height()));
        EXPECT_FALSE(around.contains(button.center())) << "the ring is around Remove";
    }
    screen(QStringLiteral("detach-question-keyboard"));

    WindowDriver::key(view(), Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    ASSERT_TRUE(signedOut());
    EXPECT_GT(taskRows(), 0) << "Return kept the rows";
}

// The account's alert closes from the keyboard alone: Return presses its OK, Escape closes it.
TEST_F(AccountMenuWindowTest, TheAccountsAlertClosesWithReturnAndWithEscape) {
    open();
    const struct {
        const char* name;
        Qt::Key key;
    } cases[] = {{"Return", Qt::Key_Return}, {"Escape", Qt::Key_Escape}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        stores->account()->reportActionError(
            std::make_exception_ptr(std::runtime_error("The server said no.")));
        QObject* dialog = openedDialog();
        ASSERT_NE(dialog, nullptr);
        WindowDriver::key(view(), c.key);
        EXPECT_TRUE(waitUntil([&] { return !stores->account()->lastError().has_value(); }));
        EXPECT_TRUE(waitUntil([&] { return !dialog->property("visible").toBool(); }));
    }
}

TEST_F(AccountMenuWindowTest, TheTrashEntryIsReachedWithTheKeyboard) {
    open();
    QQuickItem* button = WindowDriver::waitFor(view(), QStringLiteral("account-menu"));
    ASSERT_NE(button, nullptr);
    button->forceActiveFocus();
    ASSERT_TRUE(waitUntil([&] { return button->hasActiveFocus(); }));
    WindowDriver::key(view(), Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QObject* popup = view()->findChild<QObject*>(QStringLiteral("account-menu-popup"));
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(waitUntil([&] { return popup->property("opened").toBool(); }));
    QQuickItem* trash = WindowDriver::waitFor(view(), QStringLiteral("account-menu-trash"));
    ASSERT_NE(trash, nullptr);
    trash->forceActiveFocus();
    ASSERT_TRUE(waitUntil([&] { return trash->hasActiveFocus(); }));
    WindowDriver::key(view(), Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    ASSERT_TRUE(waitUntil([&] { return stores->navigation().shownView() == AppView::trash; }));
}

// The local workspace's popover opened by Return on its row takes the keys on its Trash row and is named
// by its title for a screen reader; Tab and Shift+Tab stay on that row, never reaching the window
// behind, and Return there opens the Trash.
TEST_F(AccountMenuWindowTest, TheLocalWorkspacePopoverHoldsTheKeysOnItsTrashRow) {
    open();
    QQuickItem* local = WindowDriver::waitFor(view(), QStringLiteral("sidebar-local-workspace"));
    ASSERT_NE(local, nullptr);
    local->forceActiveFocus(Qt::TabFocusReason);
    ASSERT_TRUE(waitUntil([&] { return local->hasActiveFocus(); }));
    WindowDriver::key(view(), Qt::Key_Return);
    QObject* popover = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        popover = view()->findChild<QObject*>(QStringLiteral("local-workspace-popover"));
        return popover && popover->property("opened").toBool();
    }));
    QQuickItem* trash = WindowDriver::waitFor(view(), QStringLiteral("account-menu-trash"));
    ASSERT_NE(trash, nullptr);
    EXPECT_TRUE(waitUntil([&] { return trash->hasActiveFocus(); }));
    auto* content = popover->property("contentItem").value<QQuickItem*>();
    ASSERT_NE(content, nullptr);
    QAccessibleInterface* surface = QAccessible::queryAccessibleInterface(content->parentItem());
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(surface->text(QAccessible::Name), QStringLiteral("Local workspace"));
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Tab}) {
        WindowDriver::key(view(), key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        ASSERT_TRUE(WindowDriver::nextFrame(view()));
        EXPECT_TRUE(trash->hasActiveFocus()) << key;
        EXPECT_TRUE(popover->property("opened").toBool()) << key;
    }
    WindowDriver::key(view(), Qt::Key_Return);
    EXPECT_TRUE(waitUntil([&] { return stores->navigation().shownView() == AppView::trash; }));
}

TEST_F(AccountMenuWindowTest, TheSidebarFooterSaysLocalOrShowsTheAccountAndItsSyncStatus) {
    open();
    // The popovers are made the first time their row opens them.
    for (const char* popover : {"local-workspace-popover", "sync-status-popover", "account-menu-popup"})
        EXPECT_EQ(view()->findChild<QObject*>(QString::fromLatin1(popover)), nullptr) << popover;
    QQuickItem* local = WindowDriver::waitFor(view(), QStringLiteral("sidebar-local-workspace"));
    ASSERT_NE(local, nullptr);
    EXPECT_TRUE(local->isVisible());
    // The account row is made the first time the workspace is bound to an account.
    EXPECT_EQ(view()->findChild<QObject*>(QStringLiteral("sidebar-account")), nullptr);
    WindowDriver::click(view(), local);
    QObject* localPopover = view()->findChild<QObject*>(QStringLiteral("local-workspace-popover"));
    ASSERT_NE(localPopover, nullptr);
    ASSERT_TRUE(waitUntil([&] { return localPopover->property("opened").toBool(); }));
    screen(QStringLiteral("footer-local-popover"));
    WindowDriver::key(view(), Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return !localPopover->property("visible").toBool(); }));
    QQuickItem* signIn = WindowDriver::waitFor(view(), QStringLiteral("sidebar-footer-sign-in"));
    ASSERT_NE(signIn, nullptr);
    WindowDriver::click(view(), signIn);
    EXPECT_TRUE(stores->account()->isSignInPresented());
    // The sheet opened over the window; it goes once the store no longer asks for it.
    ASSERT_TRUE(
        waitUntil([&] { return view()->findChild<QObject*>(QStringLiteral("sign-in-sheet")) != nullptr; }));
    stores->account()->setSignInPresented(false);
    ASSERT_TRUE(signInSheetGone());

    useAlicesAccount();
    QQuickItem* account = WindowDriver::waitFor(view(), QStringLiteral("sidebar-account"));
    ASSERT_NE(account, nullptr);
    ASSERT_TRUE(waitUntil([&] { return account->isVisible(); }));
    EXPECT_FALSE(signIn->isVisible()) << "an account workspace never offers Sign In… here";
    EXPECT_EQ(WindowDriver::find(view()->contentItem(), QStringLiteral("sidebar-account-email"))
                  ->property("text")
                  .toString(),
              QStringLiteral("alice@example.test"));
    WindowDriver::click(view(), account);
    // The footer (and its popover) leaves with the lists sidebar, as when the Trash is shown.
    const QPointer<QObject> popover = view()->findChild<QObject*>(QStringLiteral("sync-status-popover"));
    ASSERT_NE(popover, nullptr);
    ASSERT_TRUE(waitUntil([&] { return popover->property("opened").toBool(); }));
    QQuickItem* status = WindowDriver::waitFor(view(), QStringLiteral("sync-status-label"));
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->property("text").toString(),
              SyncStatusPresentation::of(stores->account()->syncStatus(), 0).text);
    EXPECT_EQ(
        WindowDriver::waitFor(view(), QStringLiteral("sync-pending-label"))->property("text").toString(),
        QStringLiteral("Everything is on the server"));
    screen(QStringLiteral("footer-sync-popover"));
    // The Trash row closes the popover and opens the Trash.
    QQuickItem* trash = nullptr;
    for (QQuickItem* candidate : view()->findChildren<QQuickItem*>(QStringLiteral("account-menu-trash")))
        if (candidate->isVisible())
            trash = candidate;
    ASSERT_NE(trash, nullptr);
    WindowDriver::click(view(), trash);
    ASSERT_TRUE(waitUntil([&] { return stores->navigation().shownView() == AppView::trash; }));
    EXPECT_TRUE(waitUntil([&] { return !popover || !popover->property("visible").toBool(); }));
}

// Pixels of a picture drawn in exactly this ink (anti-aliased edges aside).
int inkPixels(const QImage& picture, const QRect& within, const QColor& ink) {
    int count = 0;
    for (int y = std::max(0, within.top()); y <= std::min(picture.height() - 1, within.bottom()); ++y)
        for (int x = std::max(0, within.left()); x <= std::min(picture.width() - 1, within.right()); ++x) {
            const QColor pixel = picture.pixelColor(x, y);
            count += std::abs(pixel.red() - ink.red()) <= 2 && std::abs(pixel.green() - ink.green()) <= 2 &&
                     std::abs(pixel.blue() - ink.blue()) <= 2;
        }
    return count;
}

// The welcome card shows the wordmark, in ink, where its title would stand, and reads it as its heading;
// without a drawing the name stands in, in ink too.
TEST_F(AccountMenuWindowTest, TheWelcomeCardShowsTheWordmarkAsItsHeading) {
    WelcomeViewModel welcome(*stores->account());
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        PartWindow part(QStringLiteral(R"(
            required property QtObject welcome
            WelcomeView { anchors.fill: parent; welcome: window.welcome }
            )"),
                        {{QStringLiteral("welcome"), QVariant::fromValue<QObject*>(&welcome)}}, dark,
                        QSize(560, 560));
        ASSERT_TRUE(part.ok());
        QQuickItem* wordmark = part.item(QStringLiteral("welcome-wordmark"));
        ASSERT_NE(wordmark, nullptr);
        EXPECT_TRUE(wordmark->property("drawn").toBool()) << "the drawing ships";
        EXPECT_DOUBLE_EQ(wordmark->height(), 40);
        QAccessibleInterface* heading = QAccessible::queryAccessibleInterface(wordmark);
        ASSERT_NE(heading, nullptr);
        EXPECT_EQ(heading->role(), QAccessible::Heading);
        EXPECT_EQ(heading->text(QAccessible::Name), QStringLiteral("Welcome to Vorlenk"));
        // The title is not drawn as text beside it.
        for (QQuickItem* label : part.window->contentItem()->findChildren<QQuickItem*>())
            if (label->isVisible() && label->property("text").toString() == welcome.title())
                ADD_FAILURE() << "the title is drawn as text";
        part.screen(QStringLiteral("welcome-wordmark") +
                    (dark ? QStringLiteral("-dark") : QStringLiteral("-light")));
        const QImage picture = part.window->grabWindow();
        const QRect drawnAt =
            wordmark
                ->mapRectToScene(BrandWordmark::fitted(QRectF(0, 0, wordmark->width(), wordmark->height())))
                .toAlignedRect();
        const QColor ink = BrandPalette::ink().resolve(dark);
        EXPECT_GT(inkPixels(picture, drawnAt, ink), 400);
        // Nothing beside it: the drawing keeps its 949:357 within the card's width.
        const QRect item =
            wordmark->mapRectToScene(QRectF(0, 0, wordmark->width(), wordmark->height())).toAlignedRect();
        EXPECT_EQ(inkPixels(picture,
                            QRect(item.left(), item.top(), drawnAt.left() - item.left() - 1, item.height()),
                            ink),
                  0);
        EXPECT_EQ(inkPixels(picture,
                            QRect(drawnAt.right() + 2, item.top(), item.right() - drawnAt.right() - 2,
                                  item.height()),
                            ink),
                  0);

        QImage named(320, 60, QImage::Format_ARGB32_Premultiplied);
        named.fill(BrandPalette::card().resolve(dark));
        QPainter painter(&named);
        BrandWordmark::paint(painter, QRectF(0, 0, 320, 60), dark, nullptr);
        painter.end();
        EXPECT_GT(inkPixels(named, named.rect(), ink), 100) << "the name stands in for a missing drawing";
    }
}

// The sign-in sheet sets the brand mark beside its title; creating an account, the terms toggle's
// "Terms of Service" is a link that opens the terms page through the desktop (by pointer, and by keys
// after the box), while a press on the rest of the label ticks the box.
TEST_F(AccountMenuWindowTest, TheSignInSheetShowsTheMarkAndItsTermsLinkOpensTheTermsPage) {
    open();
    WindowDriver::click(view(), WindowDriver::waitFor(view(), QStringLiteral("sidebar-footer-sign-in")));
    QQuickItem* mark = WindowDriver::waitFor(view(), QStringLiteral("sign-in-brand-mark"));
    QQuickItem* title = WindowDriver::waitFor(view(), QStringLiteral("sign-in-title"));
    ASSERT_NE(mark, nullptr);
    ASSERT_NE(title, nullptr);
    WindowDriver::waitAtRest(mark);
    EXPECT_EQ(QSizeF(mark->width(), mark->height()), QSizeF(26, 26));
    const QRectF markAt = mark->mapRectToScene(QRectF(0, 0, 26, 26));
    const QRectF titleAt = title->mapRectToScene(QRectF(0, 0, title->width(), title->height()));
    EXPECT_DOUBLE_EQ(titleAt.left() - markAt.right(), 10);
    EXPECT_NEAR(titleAt.center().y(), markAt.center().y(), 1);
    screen(QStringLiteral("sign-in-mark"));

    WindowDriver::click(view(), WindowDriver::waitFor(view(), QStringLiteral("signin-create")));
    QQuickItem* terms = WindowDriver::waitFor(view(), QStringLiteral("signin-terms"));
    QQuickItem* label = WindowDriver::waitFor(view(), QStringLiteral("signin-terms-label"));
    ASSERT_NE(terms, nullptr);
    ASSERT_NE(label, nullptr);
    ASSERT_TRUE(waitUntil([&] { return terms->isVisible(); }));
    WindowDriver::waitAtRest(terms);
    // Where on the label the link lies: along its middle, as the label itself tells.
    const auto linkAt = [&](double x) {
        QString link;
        QMetaObject::invokeMethod(label, "linkAt", Q_RETURN_ARG(QString, link), Q_ARG(qreal, x),
                                  Q_ARG(qreal, label->height() / 2));
        return link;
    };
    double linkX = -1;
    for (double x = 0; x < label->width() && linkX < 0; x += 2)
        if (!linkAt(x).isEmpty())
            linkX = x + 4;
    ASSERT_GE(linkX, 0) << "the label holds a link";
    EXPECT_EQ(linkAt(linkX), SignInModel::termsOfServiceURL().toString());
    screen(QStringLiteral("sign-in-terms"));

    QQuickItem* linkItem = WindowDriver::waitFor(view(), QStringLiteral("signin-terms-link"));
    ASSERT_NE(linkItem, nullptr);
    OpenedLinks opened;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &opened, "open");
    const QPointF onLink = label->mapToScene(QPointF(linkX, label->height() / 2));
    WindowDriver::mouse(view(), QEvent::MouseButtonPress, onLink, Qt::LeftButton, Qt::LeftButton);
    WindowDriver::mouse(view(), QEvent::MouseButtonRelease, onLink, Qt::NoButton, Qt::LeftButton);
    EXPECT_TRUE(waitUntil([&] { return opened.urls.size() == 1; }));
    EXPECT_FALSE(terms->property("checked").toBool()) << "the link opens the page and ticks nothing";
    // The keys: the link takes the focus after the box, and Return opens the page.
    terms->forceActiveFocus();
    WindowDriver::key(view(), Qt::Key_Tab);
    ASSERT_TRUE(waitUntil([&] { return linkItem->hasActiveFocus(); }));
    WindowDriver::key(view(), Qt::Key_Return);
    EXPECT_TRUE(waitUntil([&] { return opened.urls.size() == 2; }));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    EXPECT_EQ(opened.urls.value(0), SignInModel::termsOfServiceURL());
    EXPECT_EQ(opened.urls.value(1), SignInModel::termsOfServiceURL());
    QAccessibleInterface* link = QAccessible::queryAccessibleInterface(linkItem);
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->role(), QAccessible::Link);
    EXPECT_EQ(link->text(QAccessible::Name), QStringLiteral("Terms of Service"));

    const QPointF onText =
        label->mapToScene(QPointF(label->property("leftPadding").toDouble() + 3, label->height() / 2));
    ASSERT_TRUE(linkAt(label->mapFromScene(onText).x()).isEmpty());
    WindowDriver::mouse(view(), QEvent::MouseButtonPress, onText, Qt::LeftButton, Qt::LeftButton);
    WindowDriver::mouse(view(), QEvent::MouseButtonRelease, onText, Qt::NoButton, Qt::LeftButton);
    EXPECT_TRUE(waitUntil([&] { return terms->property("checked").toBool(); }));
    stores->account()->setSignInPresented(false);
}

// The same window over the real authentication service and sync engine of the test server on 127.0.0.1:
// signing in from the account menu through the sign-in sheet, then answering the attach question.
class SignInWindowTest : public AccountMenuWindowTest {
public:
    TestServer server;
    std::shared_ptr<APIClient> client = std::make_shared<APIClient>(
        server.baseUrl(), clock, ClientIdentity::make("linux", "1.0.0", "debian", "12", "x86_64"),
        std::chrono::milliseconds(3000));
    std::shared_ptr<AuthService> auth;
    std::shared_ptr<SyncEngine> accountEngine;

    void SetUp() override {
        ShellFixture::SetUp();
        server.addAccount(QStringLiteral("alice@example.test"), QStringLiteral("correct horse"));
        auth = runTask(
            AuthService::make(client,
                              std::make_shared<KeychainCredentialStore>(
                                  std::make_shared<InMemorySecretStore>(), QStringLiteral("app.vorlenk")),
                              APIEnvironment::prod, clock));
        client->setTokenProvider(auth.get());
        accountEngine = SyncEngine::make(database, std::make_shared<ClientSyncAPI>(client), auth, {}, clock);
        stores.reset();
        stores =
            std::make_unique<AppStores>(AppStores::Services{store,
                                                            handler,
                                                            notifications,
                                                            defaults,
                                                            {},
                                                            calendar,
                                                            clock,
                                                            database,
                                                            accountEngine,
                                                            std::make_shared<ServiceAuthenticator>(auth)});
    }
    void TearDown() override {
        DisplayAccessibility::setCurrent({});
        stores->account()->stop();
        window.reset();
        stores.reset();
        for (int round = 0; round < 3; ++round) {
            runTask(accountEngine->stopAndWait());
            settle(50);
        }
        client->setTokenProvider(nullptr);
        QGuiApplication::setPalette(before);
    }
    void type(const QString& field, const QString& text) {
        QQuickItem* item = WindowDriver::waitFor(view(), field);
        ASSERT_NE(item, nullptr) << field.toStdString();
        item->forceActiveFocus();
        for (const QChar c : text)
            WindowDriver::key(view(), 0, Qt::NoModifier, QString(c));
        settle(20);
    }
    // Submits the sign-in sheet once its button takes the click. The attach question's first answer,
    // Merge, once the question is asked; none when it was not.
    QQuickItem* submittedToTheAttachQuestion(QQuickItem* submit) {
        if (!waitUntil([&] { return submit->isEnabled(); }))
            return nullptr;
        WindowDriver::click(view(), submit);
        QQuickItem* merge = WindowDriver::waitFor(view(), QStringLiteral("accountDialog-button-0"));
        if (!merge || !waitUntil([&] { return stores->account()->prompt().has_value(); }))
            return nullptr;
        return merge;
    }
};

TEST_F(SignInWindowTest, SigningInFromTheSheetAsksToKeepTheRowsAndMergesThem) {
    open();
    openMenu();
    QQuickItem* signIn = WindowDriver::waitFor(view(), QStringLiteral("sidebar-sign-in"));
    ASSERT_NE(signIn, nullptr);
    WindowDriver::click(view(), signIn);
    QQuickItem* submit = WindowDriver::waitFor(view(), QStringLiteral("signin-submit"));
    ASSERT_NE(submit, nullptr);
    EXPECT_FALSE(submit->isEnabled()) << "nothing typed yet";
    type(QStringLiteral("signin-email"), QStringLiteral("alice@example.test"));
    type(QStringLiteral("signin-password"), QStringLiteral("wrong"));
    ASSERT_TRUE(waitUntil([&] { return submit->isEnabled(); }));
    WindowDriver::click(view(), submit);
    QQuickItem* error = WindowDriver::waitFor(view(), QStringLiteral("sign-in-error"));
    ASSERT_NE(error, nullptr);
    ASSERT_TRUE(waitUntil([&] { return error->isVisible(); }));
    screen(QStringLiteral("sign-in-refused"));
    // The password never shows as typed.
    QQuickItem* passwordField = WindowDriver::waitFor(view(), QStringLiteral("signin-password"));
    EXPECT_NE(passwordField->property("displayText").toString(), QStringLiteral("wrong"));

    passwordField->setProperty("text", QString());
    type(QStringLiteral("signin-password"), QStringLiteral("correct horse"));
    // The fixture's rows raise the attach question in the window's dialog; the sheet is gone.
    QQuickItem* merge = submittedToTheAttachQuestion(submit);
    ASSERT_NE(merge, nullptr);
    EXPECT_FALSE(stores->account()->isSignInPresented());
    ASSERT_NE(questionTakingKeys(view()), nullptr);
    WindowDriver::waitAtRest(merge);
    screen(QStringLiteral("attach-question"));
    // Merge is the default; Replace, which deletes the rows, is neither drawn as one nor focused.
    QQuickItem* replace = WindowDriver::waitFor(view(), QStringLiteral("accountDialog-button-1"));
    ASSERT_NE(replace, nullptr);
    ASSERT_EQ(replace->property("text").toString(), QStringLiteral("Replace"));
    EXPECT_TRUE(merge->property("highlighted").toBool());
    EXPECT_FALSE(replace->property("highlighted").toBool());
    EXPECT_FALSE(replace->hasActiveFocus());
    WindowDriver::click(view(), merge);
    ASSERT_TRUE(waitUntil([&] { return stores->account()->isSignedIn() && !stores->account()->isBusy(); }));
    EXPECT_EQ(database->workspace().accountEmail, QStringLiteral("alice@example.test"));
    EXPECT_TRUE(accountEngine->isStarted());
}

TEST_F(SignInWindowTest,
       AServerThatAsksForANewerVersionBringsTheUpdateBannerAndSyncingStandsStillUnderReduceMotion) {
    // The account store follows the engine's status, as the program starts it.
    stores->account()->start();
    open();
    EXPECT_EQ(WindowDriver::find(view()->contentItem(), QStringLiteral("update-required-banner")), nullptr);
    openMenu();
    WindowDriver::click(view(), WindowDriver::waitFor(view(), QStringLiteral("sidebar-sign-in")));
    QQuickItem* submit = WindowDriver::waitFor(view(), QStringLiteral("signin-submit"));
    ASSERT_NE(submit, nullptr);
    type(QStringLiteral("signin-email"), QStringLiteral("alice@example.test"));
    type(QStringLiteral("signin-password"), QStringLiteral("correct horse"));
    QQuickItem* merge = submittedToTheAttachQuestion(submit);
    ASSERT_NE(merge, nullptr);
    // The question's dialog takes the click once it has come to rest.
    WindowDriver::waitAtRest(merge);
    settle(300);
    WindowDriver::click(view(), merge);
    ASSERT_TRUE(waitUntil(
        [&] {
            return stores->account()->isSignedIn() && !stores->account()->isBusy() &&
                   !stores->account()->syncStatus().isSyncing();
        },
        20000));

    // While a sync is under way the footer's glyph turns, except under Reduce Motion, where the
    // syncing symbol stands upright in the accent colour.
    QQuickItem* glyph = WindowDriver::waitFor(view(), QStringLiteral("sidebar-sync-status"));
    ASSERT_NE(glyph, nullptr);
    TestServer::Fault slow = TestServer::Fault::delayed(std::chrono::milliseconds(1500));
    for (const char* method : {"GET", "HEAD"})
        server.addFault(QString::fromLatin1(method), QStringLiteral("sync/.*"), slow);
    DisplayAccessibility::setCurrent({.reduceMotion = true});
    // Sync Now, as the account menu runs it.
    stores->account()->startSyncNow();
    ASSERT_TRUE(waitUntil([&] { return stores->account()->syncStatus().isSyncing(); }));
    EXPECT_EVENTUALLY_EQ(glyph->property("name").toString(), QStringLiteral("arrow.triangle.2.circlepath"));
    // Standing still: frames pass while it syncs and the glyph does not turn.
    for (int frame = 0; frame < 3; ++frame)
        ASSERT_TRUE(WindowDriver::nextFrame(view()));
    ASSERT_TRUE(stores->account()->syncStatus().isSyncing());
    EXPECT_EQ(glyph->rotation(), 0.0);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(glyph)->text(QAccessible::Name),
              QStringLiteral("Syncing…"));
    EXPECT_FALSE(window->model().sidebarFooter()->glyphSpins());
    DisplayAccessibility::setCurrent({});
    EXPECT_TRUE(!stores->account()->syncStatus().isSyncing() ||
                window->model().sidebarFooter()->glyphSpins());
    ASSERT_TRUE(waitUntil([&] { return !stores->account()->syncStatus().isSyncing(); }));
    EXPECT_FALSE(window->model().sidebarFooter()->glyphSpins());

    TestServer::Fault outdated =
        TestServer::Fault::status(426, {{ClientIdentity::minimumVersionHeader, "9.9.9"}});
    outdated.times = -1;
    for (const char* method : {"GET", "HEAD"})
        server.addFault(QString::fromLatin1(method), QStringLiteral("sync/.*"), outdated);
    // Sync Now, as the account menu runs it.
    stores->account()->startSyncNow();
    QQuickItem* banner = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] {
            return (banner = WindowDriver::find(view()->contentItem(),
                                                QStringLiteral("update-required-banner"))) != nullptr;
        },
        10000));
    ASSERT_TRUE(waitUntil([&] { return banner->isVisible() && banner->opacity() == 1.0; }));
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(banner);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->text(QAccessible::Name),
              *syncStatusDetail(SyncStatus{SyncStatus::ClientOutdated{}}, clock->now()));
    // A strip across the top of the content column, beside the sidebar.
    const QRectF frame = banner->mapRectToScene(QRectF(0, 0, banner->width(), banner->height()));
    EXPECT_GT(frame.left(), 150);
    EXPECT_LT(frame.top(), 120);
    EXPECT_GT(frame.width(), 300);
    screen(QStringLiteral("update-required"));

    // The engine stops until the program is updated: Sync Now offers nothing more and the strip stays,
    // after the run that met the refusal has ended and what it posted has been delivered.
    ASSERT_TRUE(waitUntil([&] { return !accountEngine->isRunning(); }));
    ASSERT_TRUE(postedEventsRun());
    EXPECT_TRUE(std::holds_alternative<SyncStatus::ClientOutdated>(stores->account()->syncStatus().value));
    EXPECT_TRUE(banner->isVisible());
}

// Alice's account workspace after the server stopped honouring her session, a change waiting: the
// footer, its popover, the account menu and Settings each offer Sign In…, and signing in through the
// sheet sends the change without a question; the sheet goes without a script error.
TEST_F(SignInWindowTest, AnExpiredSessionOffersSignInEverywhereAndItsSheetSendsTheWaitingChange) {
    runTask(auth->signIn(QStringLiteral("alice@example.test"), QStringLiteral("correct horse")));
    bindToAlicesAccount();
    // The fixture's rows are this computer's own, sent with the first sync.
    database->writer().write([](Connection& db) {
        for (const char* table : {"area", "project", "task"})
            db.execute(QStringLiteral(R"(UPDATE "%1" SET "syncState" = ?)").arg(QLatin1String(table)),
                       {toRaw(SyncState::created)});
    });
    AccountStore& account = *stores->account();
    account.reloadWorkspace();
    account.start();
    // The first sync has sent every row.
    ASSERT_TRUE(waitUntil(
        [&] {
            return std::holds_alternative<SyncStatus::Synced>(account.syncStatus().value) &&
                   account.pending() == 0 && server.row(QStringLiteral("tasks"), dig.rawValue).has_value();
        },
        20000));
    server.expireIdTokens();
    for (const QString& token : server.validRefreshTokens())
        server.revokeRefreshToken(token);
    // A rename made here while the session was gone, waiting to be sent.
    database->writer().write([](Connection& db) {
        db.execute(QStringLiteral(R"(UPDATE "task" SET "title" = ?, "syncState" = ? WHERE "id" = ?)"),
                   {QStringLiteral("Renamed while expired"), toRaw(SyncState::updated), dig.rawValue});
    });
    account.startSyncNow();
    ASSERT_TRUE(waitUntil([&] { return account.needsSignIn() && account.pending() == 1; }, 20000));

    open();
    QQuickItem* footerSignIn = WindowDriver::waitFor(view(), QStringLiteral("sidebar-footer-sign-in"));
    ASSERT_NE(footerSignIn, nullptr);
    ASSERT_TRUE(waitUntil([&] { return footerSignIn->isVisible(); }));
    QQuickItem* row = WindowDriver::waitFor(view(), QStringLiteral("sidebar-account"));
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->isVisible());
    WindowDriver::click(view(), row);
    QQuickItem* popoverSignIn = WindowDriver::waitFor(view(), QStringLiteral("sync-sign-in"));
    ASSERT_NE(popoverSignIn, nullptr);
    ASSERT_TRUE(waitUntil([&] { return popoverSignIn->isVisible(); }));
    EXPECT_FALSE(WindowDriver::find(view()->contentItem(), QStringLiteral("sync-now"))->isVisible());
    screen(QStringLiteral("expired-popover"));
    WindowDriver::key(view(), Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return !popoverSignIn->isVisible(); }));
    ASSERT_TRUE(window->model().accountMenu()->trigger(QStringLiteral("account-menu-sign-in")));
    EXPECT_TRUE(account.isSignInPresented());
    account.setSignInPresented(false);
    ASSERT_TRUE(signInSheetGone());

    WindowDriver::click(view(), footerSignIn);
    QQuickItem* submit = WindowDriver::waitFor(view(), QStringLiteral("signin-submit"));
    ASSERT_NE(submit, nullptr);
    // The sheet is for the same account: its address is there and the keys are in the password.
    QQuickItem* email = WindowDriver::waitFor(view(), QStringLiteral("signin-email"));
    ASSERT_NE(email, nullptr);
    EXPECT_EQ(email->property("text").toString(), QStringLiteral("alice@example.test"));
    QQuickItem* password = WindowDriver::waitFor(view(), QStringLiteral("signin-password"));
    ASSERT_NE(password, nullptr);
    ASSERT_TRUE(waitUntil([&] { return password->hasActiveFocus(); }));
    type(QStringLiteral("signin-password"), QStringLiteral("correct horse"));
    ASSERT_TRUE(waitUntil([&] { return submit->isEnabled(); }));
    WindowDriver::click(view(), submit);
    ASSERT_TRUE(waitUntil(
        [&] {
            const std::optional<JsonObject> sent = server.row(QStringLiteral("tasks"), dig.rawValue);
            return sent &&
                   sent->value(QStringLiteral("title")).toString() ==
                       QStringLiteral("Renamed while expired") &&
                   account.pending() == 0;
        },
        20000));
    EXPECT_FALSE(account.prompt().has_value()) << "nothing is asked about local copies";
    EXPECT_FALSE(account.isSignInPresented());
    EXPECT_FALSE(account.needsSignIn());
    ASSERT_TRUE(signInSheetGone());
    EXPECT_EVENTUALLY_EQ(footerSignIn->isVisible(), false);
}

} // namespace
} // namespace vorlenk::test
