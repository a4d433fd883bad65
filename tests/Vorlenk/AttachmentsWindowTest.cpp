/*
 * Checks that a bulk download started in one window is shown and cancelled in another, and that
 * the byte totals follow the files on disk. Both windows stand on one AppStores: a click in
 * Settings starts a run in the attachments store, and the main window shows that run's progress.
 * SetUp writes two attachment records locally and puts their contents on the test server, so the
 * files start out known but not downloaded. It builds from client to stores to windows, and
 * TearDown takes the windows down before the stores. The tests poll with waitUntil because the
 * results arrive while the event loop runs.
 */
#include "Platform/QuickLook/FilePreview.h"
#include "Vorlenk/DesktopGrabber.h"
#include "Vorlenk/PartWindow.h"
#include "Vorlenk/SettingsWindow.h"
#include "VorlenkCore/API/Attachments/ClientAttachmentAPI.h"
#include "VorlenkCore/API/Requests/APIClient.h"
#include "VorlenkUI/Model/ByteCountText.h"
#include "VorlenkUI/Shell/ShellFixture.h"
#include "VorlenkUI/Shell/Window/MainWindow.h"
#include "support/ButtonFit.h"
#include "support/FixedBearerToken.h"
#include "support/RunTask.h"
#include "support/TestServer.h"
#include "support/WindowDriver.h"

#include <QFile>

namespace vorlenk::test {
namespace {

// The real main window and the real Settings window on the offscreen platform over the fixture workspace
// attached to an account, with the attachments store over a real attachments folder and the test server:
// the Attachments pane measures, downloads everything and clears the cache, and the main window shows the
// download sheet while the run goes, with Cancel. Pictures go to the build tree's "screens" folder.
class AttachmentsWindowTest : public ShellFixture {
public:
    // The client's initialiser below reads this server's address, and members are built in
    // declaration order, so the server has to stay declared ahead of the client.
    TestServer server;
    FixedBearerToken token{QStringLiteral("token-1"), QStringLiteral("token-1")};
    std::shared_ptr<APIClient> client = std::make_shared<APIClient>(
        server.baseUrl(), clock, ClientIdentity::make("linux", "1.4.2", "debian", "12", "x86_64"),
        std::chrono::milliseconds(5000));
    std::shared_ptr<SyncEngine> engine = SyncEngine::localOnly();
    PageBuildQueue queue;
    DesktopGrabber::State desktop;
    std::unique_ptr<GlobalHotKey> hotKey;
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<SettingsWindow> settings;
    std::vector<QUrl> previewed;
    QString folder;

    void SetUp() override {
        ShellFixture::SetUp();
        // The client gets a bare pointer to the token member. TearDown takes it back after the
        // stores, which reach the client through their attachment API, are gone.
        client->setTokenProvider(&token);
        database->updateWorkspace([](WorkspaceRecord& record) {
            record.mode = WorkspaceMode::account;
            record.accountEmail = QStringLiteral("sam@example.com");
        });
        // The ids come from the name up to its first dot: "site-plan.pdf" gives the id
        // "att-site-plan" and the remote id "r-att-site-plan". The request path
        // "attachments/r-att-site-plan/download" in the first test depends on this, so renaming a
        // file here means changing that path too.
        for (const char* name : {"site-plan.pdf", "quote.txt"}) {
            Attachment a;
            a.id =
                ID<Attachment>(QStringLiteral("att-%1").arg(QString::fromLatin1(name).section(u'.', 0, 0)));
            a.remoteId = QStringLiteral("r-%1").arg(a.id.rawValue);
            a.taskId = dig;
            a.filename = QString::fromLatin1(name);
            a.mimeType = QStringLiteral("text/plain");
            a.size = 4000;
            a.createdAt = a.updatedAt = at(2024, 5, 30);
            // The server's copy goes under the record's remote id and is as long as the record's
            // size, 4000 bytes. The later total of 8000 is the two files together.
            server.putAttachment({*a.remoteId, QStringLiteral("taskId"), dig.rawValue, a.filename,
                                  QStringLiteral("text/plain"), QByteArray(4000, 'a')});
            published([&] { put(a); });
        }
        folder = dir.file(QStringLiteral("Attachments"));
        // The stores made by the base fixture go before a second set is built over the same store
        // and database.
        stores.reset();
        AppStores::Services services{store,    handler, notifications, defaults, {},
                                     calendar, clock,   database,      engine,   nullptr};
        services.attachmentsFolder = folder;
        services.attachmentAPI = std::make_shared<ClientAttachmentAPI>(client);
        services.preview = std::make_shared<PreviewSource>([this](const QUrl& url) {
            previewed.push_back(url);
            return true;
        });
        stores = std::make_unique<AppStores>(std::move(services));
        window = std::make_unique<MainWindow>(*stores, PageKeeping{true, 12, false}, queue);
        window->show();
        ASSERT_TRUE(waitUntil([&] { return window->window()->isExposed(); }));
        hotKey = std::make_unique<GlobalHotKey>(defaults, std::make_unique<DesktopGrabber>(desktop));
        SettingsWindow::Panes panes;
        // The account pointer is captured bare and may be null, hence the test inside the lambda.
        // It belongs to the stores, so the pane must not outlive them.
        AccountStore* account = stores->account();
        panes.attachments = std::make_unique<AttachmentsPaneModel>(
            *stores->attachments(), [account] { return account && account->isAccountWorkspace(); });
        settings = std::make_unique<SettingsWindow>(*hotKey, defaults, std::move(panes));
        settings->show(QStringLiteral("attachments"));
        ASSERT_TRUE(waitUntil([&] { return settings->window()->isExposed(); }));
    }
    // The order matters: Settings was built on the hot key and the attachments store, and the main
    // window on the stores, so both windows go first. The pauses let the event loop run between
    // the steps.
    void TearDown() override {
        settings.reset();
        window.reset();
        settle(50);
        hotKey.reset();
        stores.reset();
        settle(50);
        client->setTokenProvider(nullptr);
    }

    AttachmentsStore& attachments() { return *stores->attachments(); }
    AttachmentsPaneModel& pane() { return *settings->attachmentsPane(); }
    QQuickItem* inSettings(const char* name) {
        return WindowDriver::waitFor(settings->window(), QString::fromLatin1(name));
    }
    QQuickItem* inMain(const char* name) {
        return WindowDriver::waitFor(window->window(), QString::fromLatin1(name));
    }
    // A failed ASSERT in here leaves only this helper, and the calling test carries on. The width
    // check expects one picture pixel for each unit of window width, so it holds at a scale factor
    // of 1.
    void save(QQuickWindow* view, const char* name) {
        settle(150);
        bool saved = false;
        const QImage image =
            WindowDriver::save(view, QStringLiteral(VORLENK_SCREENS_DIR), QString::fromLatin1(name), &saved);
        ASSERT_FALSE(image.isNull());
        EXPECT_TRUE(saved);
        EXPECT_EQ(image.width(), view->width());
    }
};

TEST_F(AttachmentsWindowTest, ThePaneDownloadsEverythingWithTheSheetUpAndCancelStopsTheRun) {
    // Shown, the pane measures: nothing is on this computer yet.
    ASSERT_TRUE(waitUntil([&] { return attachments().usage().has_value(); }));
    QQuickItem* total = inSettings("settings-attachments-total");
    ASSERT_NE(total, nullptr);
    EXPECT_EQ(total->property("text").toString(), ByteCountText::of(0));
    QQuickItem* download = inSettings("settings-attachments-download-all");
    ASSERT_NE(download, nullptr);
    EXPECT_TRUE(download->isVisible());
    EXPECT_TRUE(download->isEnabled());
    EXPECT_FALSE(inSettings("settings-attachments-clear")->isEnabled()) << "nothing reclaimable yet";
    EXPECT_FALSE(WindowDriver::find(settings->window()->contentItem(),
                                    QStringLiteral("settings-attachments-over-budget"))
                     ->isVisible());
    save(settings->window(), "attachments-pane-empty");

    // The second file takes its time, so the sheet can be seen and cancelled.
    server.addFault("GET", "attachments/r-att-site-plan/download",
                    TestServer::Fault::delayed(std::chrono::milliseconds(4000)));
    WindowDriver::click(settings->window(), download);
    // Checked without waiting: the pane has to count as working by the time the click returns,
    // which leaves no gap for a second click to start another run.
    EXPECT_TRUE(pane().isWorking());
    EXPECT_FALSE(download->isEnabled()) << "the pane waits for its own work";
    QQuickItem* sheet = inMain("attachment-transfer-sheet");
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(waitUntil([&] { return sheet->isVisible(); }));
    // Once the server has seen this request, the run is inside the delayed download. The reply is
    // held for 4000 ms, so everything up to the Escape key has to fit in that time.
    ASSERT_TRUE(
        waitUntil([&] { return !server.requests("GET", "attachments/r-att-site-plan/download").empty(); }));
    QQuickItem* count = inMain("attachment-transfer-count");
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(inMain("attachment-transfer-filename")->property("text").toString(),
              QStringLiteral("site-plan.pdf"));
    // Only the total is fixed here; the number in front of " of 2" is left open.
    EXPECT_TRUE(count->property("text").toString().endsWith(QStringLiteral(" of 2")));
    save(window->window(), "attachments-transfer-sheet");

    // Escape cancels like the button; the sheet goes once the run has ended.
    window->window()->requestActivate();
    // The click on Download All went to the Settings window, and activation is not immediate, so
    // the key is sent only once the main window is active.
    ASSERT_TRUE(waitUntil([&] { return window->window()->isActive(); }));
    WindowDriver::key(window->window(), Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return !attachments().isRunning(); }));
    ASSERT_TRUE(waitUntil([&] { return !sheet->isVisible(); }));
    EXPECT_FALSE(attachments().transfer());
    // The pane keeps its own working state apart from the store's run, so it is waited for
    // separately before the second download.
    ASSERT_TRUE(waitUntil([&] { return !pane().isWorking(); }));
    server.clearFaults();

    // Again, to the end: both files arrive and the pane measures what is now reclaimable.
    ASSERT_TRUE(waitUntil([&] { return download->isEnabled(); }));
    WindowDriver::click(settings->window(), download);
    // An idle pane alone would not show success, since a cancelled run ends that way too. An empty
    // missing list shows that both files arrived.
    ASSERT_TRUE(waitUntil([&] { return !pane().isWorking() && attachments().missingAttachments().empty(); }));
    // Measuring again to completion makes the figures below count both downloads: 2 files of 4000
    // bytes give 8000.
    runTask(attachments().refreshUsage());
    ASSERT_TRUE(waitUntil([&] { return inSettings("settings-attachments-clear")->isEnabled(); }));
    EXPECT_EQ(inSettings("settings-attachments-reclaimable")->property("text").toString(),
              ByteCountText::of(8000));
    save(settings->window(), "attachments-pane-downloaded");
    // Download All and Clear Cache Now each have room for their text and stand apart.
    EXPECT_EQ(ButtonFit::cramped(inSettings("settings-attachments"), 8), "");

    // Clear Cache Now empties what can be fetched again.
    WindowDriver::click(settings->window(), inSettings("settings-attachments-clear"));
    ASSERT_TRUE(waitUntil([&] { return !pane().isWorking(); }));
    // The usage is optional, so it is tested for a value before its total is read.
    ASSERT_TRUE(waitUntil([&] { return attachments().usage() && attachments().usage()->totalBytes == 0; }));
    // Clearing removes the local copies but keeps the records, so both attachments count as
    // missing again and could be downloaded once more.
    EXPECT_EQ(attachments().missingAttachments().size(), 2u);
    EXPECT_FALSE(inSettings("settings-attachments-clear")->isEnabled());
}

// The hold needs both conditions, the Wi-Fi only setting and an expensive network. The end of the
// test drops just the setting, with the network still expensive, and that alone must free the
// button and hide the note.
TEST_F(AttachmentsWindowTest, WaitingForWifiHoldsDownloadAllBack) {
    attachments().settings().setWifiOnly(true);
    stores->networkPath().setIsExpensive(true);
    QQuickItem* download = inSettings("settings-attachments-download-all");
    ASSERT_NE(download, nullptr);
    ASSERT_TRUE(waitUntil([&] { return !download->isEnabled(); }));
    QQuickItem* note = inSettings("settings-attachments-waiting-wifi");
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->isVisible());
    EXPECT_EQ(note->property("text").toString(), QStringLiteral("Waiting for Wi-Fi."));
    save(settings->window(), "attachments-pane-waiting-wifi");
    attachments().settings().setWifiOnly(false);
    ASSERT_TRUE(waitUntil([&] { return download->isEnabled() && !note->isVisible(); }));
}

} // namespace
} // namespace vorlenk::test
