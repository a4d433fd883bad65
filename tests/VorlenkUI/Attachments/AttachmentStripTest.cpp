/*
 * Exercises attachment strips, the drop target and the banners from end to end over a real
 * workspace file. Changes enter through the attachment service, through rows written directly, or
 * through a strip's own actions; the workspace store publishes a new snapshot, and the strips
 * rebuild their tiles from it. Publishing happens later than the change, so the helpers note the
 * snapshot version, make the change and wait for a higher version before a test reads tiles.
 * Rejections and the last error live in the shared attachments store rather than in a strip, which
 * is why strips can affect one another.
 */
#include "VorlenkUI/Attachments/AttachmentStrip.h"

#include "Platform/Clock/DayChangeNotifier.h"
#include "VorlenkCore/API/Attachments/AttachmentService.h"
#include "VorlenkCore/API/Attachments/UnavailableAttachmentAPI.h"
#include "VorlenkCore/ReadModel/WorkspaceFixture.h"
#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkCore/Records/Attachments/AttachmentLimits.h"
#include "VorlenkUI/Attachments/AttachmentDropTarget.h"
#include "VorlenkUI/Attachments/AttachmentViews.h"
#include "VorlenkUI/Attachments/AttachmentsStore.h"
#include "support/EventLoop.h"
#include "support/Eventually.h"

#include <QFile>
#include <algorithm>
#include <gtest/gtest.h>

namespace vorlenk::test {
namespace {

// Strips over the real attachments store, on a real workspace file whose attachments the core's
// attachment service writes (a local workspace: nothing uploads) or which are written as rows in a chosen
// state. Opened files go to a recording preview.
class AttachmentStripTest : public ::testing::Test, public WorkspaceFixture {
public:
    // Members are built in the order they are declared, and later ones take earlier ones: the day
    // notifier needs the clock, the store needs the notifier, and the views need the attachments
    // store. Reordering them would hand out objects that do not exist yet.
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(at(2025, 2, 2, 10));
    // A fixed calendar and time zone, so dates in the expected texts do not depend on the
    // machine's settings.
    Calendar calendar = Calendar::gregorian(QTimeZone("Europe/Berlin"));
    DayChangeNotifier dayChanges{clock};
    WorkspaceStore store{database, calendar, clock, &dayChanges};
    std::shared_ptr<AttachmentService> service =
        AttachmentService::make(database, AttachmentByteStore{dir.file(QStringLiteral("Attachments"))},
                                std::make_shared<UnavailableAttachmentAPI>(), clock);
    std::shared_ptr<UserDefaults> defaults = UserDefaults::atPath(dir.file(QStringLiteral("defaults.json")));
    AttachmentCacheSettingsStore settings{defaults};
    QList<QUrl> previewed;
    // Stands in for the system preview: it records each URL and reports success, so a test can
    // tell what was opened and what was not.
    std::shared_ptr<PreviewSource> preview = std::make_shared<PreviewSource>([this](const QUrl& url) {
        previewed << url;
        return true;
    });
    AttachmentsStore attachments{store, service, {}, &settings, nullptr, preview};
    AttachmentViews views{&attachments, [this] { return clock->now(); }};

    void SetUp() override {
        put(task("t1"));
        put(task("t2"));
        put(project("p1"));
        store.start();
        // Waits for the first snapshot, so that later version comparisons start from a workspace
        // that is already loaded.
        ASSERT_TRUE(waitUntil([&] { return store.snapshotVersion() >= 1; }));
    }
    // The destructor body runs before any member is destroyed, so the service stops while the
    // store, the clock and the database are still there.
    ~AttachmentStripTest() override { service->stop(); }

    // An owner is either a task or a project, and anything that is not a task is read as a
    // project. The result is null if the views return something other than a strip. The strip
    // remains in the hands of the views, which give it up through release().
    AttachmentStrip* strip(const AttachmentOwner& owner, bool control = true) {
        const auto* task = std::get_if<AttachmentOwner::Task>(&owner.value);
        QObject* made =
            task ? views.taskStrip(task->id.rawValue, control)
                 : views.projectStrip(std::get<AttachmentOwner::Project>(owner.value).id.rawValue, control);
        return qobject_cast<AttachmentStrip*>(made);
    }
    // Waits until the workspace has published a change.
    void published(const std::function<void()>& change) {
        // The version has to be read before the change. Read afterwards, it might already include
        // the change, and the wait would then time out. A failed wait ends only this helper, not
        // the test that called it.
        const qint64 before = store.snapshotVersion();
        change();
        ASSERT_TRUE(waitUntil([&] { return store.snapshotVersion() > before; }));
    }

    // Writes a file into the fixture's directory, replacing one of the same name, and returns its
    // path. The data is on disk for the caller because the QFile closes when it goes out of scope.
    // The default content is 5 bytes long, which the tile descriptions show.
    QString file(const QString& name, const QByteArray& bytes = "hello") {
        const QString path = dir.file(name);
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        return path;
    }

    // Attaches through the service and waits for the workspace to publish the rows.
    void attachFiles(const AttachmentOwner& owner, const QStringList& names) {
        std::vector<AttachmentDraft> drafts;
        for (const QString& name : names)
            drafts.push_back(
                {name, QStringLiteral("text/plain"), AttachmentDraft::File{QUrl::fromLocalFile(file(name))}});
        // Taken before the attach for the same reason as in published(). All files go in one call,
        // so their order is the order of the names.
        const qint64 before = store.snapshotVersion();
        const AttachmentAttachResult result = service->attach(drafts, owner);
        ASSERT_TRUE(result.rejected.empty());
        ASSERT_TRUE(waitUntil([&] { return store.snapshotVersion() > before; }));
    }

    // A row owned by task t2. Without a remote id it counts as not yet uploaded. Its 1,200,000
    // bytes are displayed as "1.2 MB", so sizes use decimal megabytes. All rows share one creation
    // time, so that time cannot be what orders them.
    Attachment row(const char* id, const char* filename, std::optional<QString> remoteId,
                   bool pinned = false) {
        Attachment a;
        a.id = ID<Attachment>(id);
        a.taskId = ID<TaskItem>("t2");
        a.filename = QString::fromUtf8(filename);
        a.mimeType = QStringLiteral("application/pdf");
        a.size = 1'200'000;
        a.remoteId = std::move(remoteId);
        a.isPinned = pinned;
        a.createdAt = at(2025, 1, 1);
        a.updatedAt = a.createdAt;
        return a;
    }
    // Writes the rows in one commit and waits until the workspace has published them.
    void putAll(const std::vector<Attachment>& rows) {
        published([&] {
            database->writer().write([&](Connection& db) {
                for (const Attachment& a : rows)
                    TableRows::save(db,
                                    Synced<Attachment>{a, SyncMeta{SyncState::synced, {}, {}, {}, 0, {}}});
            });
        });
    }

    // One value of every tile, in order, as "a | b | c".
    static std::string column(const AttachmentStrip& strip, const char* key) {
        // tiles() is not const, hence the cast; the rows are only read. Booleans come out as
        // "true" or "false", and a missing value as an empty text, so three tiles without a value
        // followed by one with "x" give " |  |  | x".
        QStringList values;
        for (const KeyedRows::Line& line : const_cast<AttachmentStrip&>(strip).tiles().lines())
            values << line.values.value(QLatin1String(key)).toString();
        return values.join(QStringLiteral(" | ")).toStdString();
    }
};

TEST_F(AttachmentStripTest, AnOwnerWithoutAttachmentsShowsNothingNotEvenBanners) {
    // Both messages are set before the strip is made, so the empty banners below show that the
    // strip holds them back and not that there was nothing to say. The attach control is hidden
    // too, although the strip was made with it.
    attachments.setRejections(
        {AttachmentRejection(AttachmentRejection::Unreadable{QStringLiteral("gone.txt")})});
    attachments.setLastError(QStringLiteral("The network connection was lost."));
    AttachmentStrip* s = strip(AttachmentOwner::task(ID<TaskItem>("t1")));
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(s->isVisible());
    EXPECT_FALSE(s->showsAttachControl());
    EXPECT_EQ(s->rejectionBanner(), QString());
    EXPECT_EQ(s->errorBanner(), QString());
    EXPECT_EQ(s->tiles().count(), 0);
}

TEST_F(AttachmentStripTest, TilesFollowTheWorkspaceInOrderAndKeepTheirPlace) {
    const AttachmentOwner owner = AttachmentOwner::task(ID<TaskItem>("t1"));
    attachFiles(owner, {QStringLiteral("one.txt"), QStringLiteral("two.txt")});
    AttachmentStrip* s = strip(owner);
    ASSERT_TRUE(s->isVisible());
    EXPECT_EQ(column(*s, "filename"), "one.txt | two.txt");
    // Attached here and never uploaded: pending, dimmed, no pin action.
    EXPECT_EQ(column(*s, "description"),
              "one.txt, 5 bytes, waiting to upload | two.txt, 5 bytes, waiting to upload");
    EXPECT_EQ(column(*s, "pinOnHover"), "false | false");
    EXPECT_EQ(column(*s, "contentOpacity"), "0.6 | 0.6");
    EXPECT_EQ(column(*s, "symbol"), "doc.text | doc.text");
    EXPECT_TRUE(s->showsAttachControl());

    // Connected once the first two tiles exist, so only the later changes count: one attach and
    // one removal must give exactly one insert and one remove. A model reset would make a view
    // rebuild all its tiles and lose their place.
    int inserts = 0, removes = 0, resets = 0;
    QObject::connect(&s->tiles(), &QAbstractItemModel::rowsInserted, [&] { ++inserts; });
    QObject::connect(&s->tiles(), &QAbstractItemModel::rowsRemoved, [&] { ++removes; });
    QObject::connect(&s->tiles(), &QAbstractItemModel::modelReset, [&] { ++resets; });
    // Gives the third file a later time than the first two.
    clock->advance(60'000);
    attachFiles(owner, {QStringLiteral("three.txt")});
    EXPECT_EQ(column(*s, "filename"), "one.txt | two.txt | three.txt");
    // Never uploaded, so the removal takes the row at once.
    published([&] { s->remove(s->tiles().lines().front().id); });
    EXPECT_EQ(column(*s, "filename"), "two.txt | three.txt");
    EXPECT_EQ(inserts, 1);
    EXPECT_EQ(removes, 1);
    EXPECT_EQ(resets, 0);
    // Another owner's strip saw none of it.
    EXPECT_FALSE(strip(AttachmentOwner::task(ID<TaskItem>("t2")))->isVisible());
}

TEST_F(AttachmentStripTest, PendingExpiredAndPinnedStatesOpenAndThePinAction) {
    Attachment expiredRow = row("a3", "old.pdf", QStringLiteral("r3"));
    // The clock stands at 2 February 2025, so this row expired about two weeks ago, while the next
    // one has ten days left and shows its date.
    expiredRow.expiredAt = at(2025, 1, 20);
    Attachment expiring = row("a4", "soon.pdf", QStringLiteral("r4"));
    expiring.expiresAt = at(2025, 2, 12, 10);
    // The first row is pinned but not uploaded. That combination is described as kept on this
    // computer, yet offers no pin, either at rest or on hover.
    putAll({row("a1", "draft.pdf", std::nullopt, true), row("a2", "kept.pdf", QStringLiteral("r2"), true),
            expiredRow, expiring});
    AttachmentStrip* s = strip(AttachmentOwner::task(ID<TaskItem>("t2")), false);
    EXPECT_FALSE(s->showsAttachControl());
    EXPECT_EQ(column(*s, "filename"), "draft.pdf | kept.pdf | old.pdf | soon.pdf");
    EXPECT_EQ(column(*s, "description"),
              "draft.pdf, 1.2 MB, waiting to upload, kept on this computer | kept.pdf, 1.2 MB, kept on this "
              "computer | old.pdf, 1.2 MB, expired | soon.pdf, 1.2 MB, Expires Feb 12, 2025");
    // Expiry replaces the normal content and symbol of a tile. Having an expiry date still ahead
    // changes only the text.
    EXPECT_EQ(column(*s, "content"), "symbol | symbol | expired | symbol");
    EXPECT_EQ(column(*s, "symbol"), "doc.richtext | doc.richtext | exclamationmark.triangle | doc.richtext");
    EXPECT_EQ(column(*s, "expiryText"), " |  |  | Expires Feb 12, 2025");
    // Pinning is offered for uploaded files only; a pinned one shows its pin at rest.
    EXPECT_EQ(column(*s, "pinAtRest"), "false | true | false | false");
    EXPECT_EQ(column(*s, "pinOnHover"), "false | true | true | true");
    EXPECT_EQ(column(*s, "pinLabel"), "Stop Keeping on This Computer | Stop Keeping on This Computer | Keep "
                                      "on This Computer | Keep on This Computer");

    s->togglePin(QStringLiteral("a1")); // not uploaded: nothing to release
    // Only the second toggle changes anything, so only that one is waited for. The filled symbol
    // on the first tile afterwards shows that its pin was left alone.
    published([&] { s->togglePin(QStringLiteral("a2")); });
    EXPECT_EQ(column(*s, "pinAtRest"), "false | false | false | false");
    EXPECT_EQ(column(*s, "pinSymbol"), "pin.circle.fill | pin.circle | pin.circle | pin.circle");
    // Asks the attachments store as well, so the change is known to have reached the record and
    // not just the tile.
    EXPECT_FALSE(attachments.attachment(ID<Attachment>("a2"))->isPinned);

    // An expired file is not opened and nothing is said.
    s->open(QStringLiteral("a3"));
    // Runs what the call may have posted, so that the empty list means the file was not opened
    // rather than not opened yet.
    ASSERT_TRUE(postedEventsRun());
    EXPECT_TRUE(previewed.isEmpty());
    EXPECT_EQ(s->errorBanner(), QString());
}

TEST_F(AttachmentStripTest, OpeningShowsTheFileAndAThumbnailReplacesTheSymbol) {
    const AttachmentOwner owner = AttachmentOwner::task(ID<TaskItem>("t1"));
    // A real image written to disk, because the thumbnail has to be made from actual picture data.
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const QString path = dir.file(QStringLiteral("red.png"));
    ASSERT_TRUE(picture.save(path));
    published([&] {
        AttachmentAttachResult result =
            service->attach({{QStringLiteral("red.png"), QStringLiteral("image/png"),
                              AttachmentDraft::File{QUrl::fromLocalFile(path)}}},
                            owner);
        // Inside the lambda a failed assertion leaves only the lambda; the wait in published()
        // still follows.
        ASSERT_TRUE(result.rejected.empty());
    });
    AttachmentStrip* s = strip(owner);
    EXPECT_EQ(column(*s, "content"), "symbol");
    EXPECT_EQ(column(*s, "symbol"), "photo");
    // The service chose this id when it attached the file, so it is read back from the tile.
    const QString id = s->tiles().lines().front().id;
    s->loadThumbnail(id, 2);
    // Loading finishes later, and the tile shows its symbol until then.
    ASSERT_TRUE(waitUntil([&] { return column(*s, "content") == "thumbnail"; }));
    const QImage shown = s->thumbnailImage(id);
    EXPECT_FALSE(shown.isNull());
    // Still pending: the thumbnail is dimmed like the symbol was.
    EXPECT_EQ(column(*s, "contentOpacity"), "0.6");

    s->open(id);
    // Opening is also finished later. The URL handed to the preview keeps the attachment's own
    // file name.
    ASSERT_TRUE(waitUntil([&] { return previewed.size() == 1; }));
    EXPECT_EQ(previewed.front().fileName(), QStringLiteral("red.png"));
}

TEST_F(AttachmentStripTest, BannersAreTheStoresAndDismissingClearsThemForEveryStrip) {
    // The owner needs at least one attachment, because a strip without any shows no banners.
    putAll({row("a1", "kept.pdf", QStringLiteral("r1"))});
    const AttachmentOwner owner = AttachmentOwner::task(ID<TaskItem>("t2"));
    AttachmentStrip* first = strip(owner);
    AttachmentStrip* second = strip(owner, false);
    attachments.setRejections(
        {AttachmentRejection(AttachmentRejection::TooLarge{QStringLiteral("movie.mov"), 104'857'601,
                                                           AttachmentLimits::maxUploadBytes}),
         AttachmentRejection(AttachmentRejection::UnsupportedType{QStringLiteral("tool.exe"), std::nullopt}),
         AttachmentRejection(AttachmentRejection::Unreadable{QStringLiteral("gone.txt")})});
    attachments.setLastError(QStringLiteral("The network connection was lost."));
    // The rejections are joined with two spaces, in the order they were set, each with its file
    // name and reason.
    const QString rejectionText = QStringLiteral(
        "movie.mov: over the 104.9 MB limit  tool.exe: file type not supported  gone.txt: could not be read");
    for (const AttachmentStrip* s : {first, second}) {
        EXPECT_EQ(s->rejectionBanner(), rejectionText);
        EXPECT_EQ(s->errorBanner(), QStringLiteral("The network connection was lost."));
    }
    // Each strip dismisses one banner, and both banners must disappear from both strips. This
    // shows that dismissing clears the shared store and not just the strip it was asked of.
    first->dismissRejections();
    second->dismissError();
    for (const AttachmentStrip* s : {first, second}) {
        EXPECT_EQ(s->rejectionBanner(), QString());
        EXPECT_EQ(s->errorBanner(), QString());
    }
}

TEST_F(AttachmentStripTest, PickerCancelAttachesNothingAndAPickAttachesInOrder) {
    putAll({row("a1", "kept.pdf", QStringLiteral("r1"))});
    std::function<void(std::optional<QList<QUrl>>)> close;
    int shown = 0;
    // Instead of opening a window, this keeps the completion callback. The test then decides when
    // the picker closes and with what: nullopt for a cancel, a list of URLs for a pick.
    views.setPickFiles([&](auto done) {
        ++shown;
        close = std::move(done);
    });
    AttachmentStrip* s = strip(AttachmentOwner::task(ID<TaskItem>("t2")));
    s->requestAttach();
    s->requestAttach(); // already up
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(s->attachRequested());
    close(std::nullopt);
    // A cancel also ends the request, so the next requestAttach() can show the picker again.
    EXPECT_FALSE(s->attachRequested());
    ASSERT_TRUE(postedEventsRun());
    EXPECT_EQ(column(*s, "filename"), "kept.pdf");

    s->requestAttach();
    // Picked in the order c, a, b, so that a result sorted by name would be noticed.
    const QList<QUrl> picked{QUrl::fromLocalFile(file("c.txt")), QUrl::fromLocalFile(file("a.md", "# A\n")),
                             QUrl::fromLocalFile(file("b.json", "{}"))};
    published([&] { close(picked); });
    // published() returns at the first new snapshot, so the full number of tiles, one old and
    // three new, is waited for separately.
    ASSERT_TRUE(waitUntil([&] { return s->tiles().count() == 4; }));
    EXPECT_EQ(column(*s, "filename"), "kept.pdf | c.txt | a.md | b.json");
    EXPECT_EQ(s->rejectionBanner(), QString());

    // The picker's window took the keyboard and the view closed, taking its strip: what is picked after
    // that still joins the owner's attachments, once, and a cancel then attaches nothing.
    s->requestAttach();
    // Keeps this picker's callback apart, because the next requestAttach() assigns a new one to
    // close.
    auto late = std::move(close);
    views.release(s);
    // Deletes the released strip now instead of at some later turn of the event loop. From here on
    // s must not be used, so the checks below ask the attachments store.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    published([&] { late(QList<QUrl>{QUrl::fromLocalFile(file("late.txt", "after\n"))}); });
    const auto owned = [&] { return attachments.attachments(AttachmentOwner::task(ID<TaskItem>("t2"))); };
    // Four attachments from before plus the late one. The count by name then makes sure the late
    // file was attached once and not twice.
    ASSERT_TRUE(waitUntil([&] { return owned().size() == 5; }));
    EXPECT_EQ(std::ranges::count(owned(), QStringLiteral("late.txt"), &Attachment::filename), 1);
    AttachmentStrip* again = strip(AttachmentOwner::task(ID<TaskItem>("t2")));
    // The same again with a cancel: the picker outlives its strip, and closing it with nothing
    // leaves the number at five.
    again->requestAttach();
    views.release(again);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    close(std::nullopt);
    EXPECT_EVENTUALLY_EQ(owned().size(), 5u);
}

TEST_F(AttachmentStripTest, DropTargetTakesLocalFilesOnlyInDropOrder) {
    auto* target = qobject_cast<AttachmentDropTarget*>(views.projectDropTarget(QStringLiteral("p1")));
    ASSERT_NE(target, nullptr);
    // A web address is not a local file, so it serves as the item the target has to leave out.
    const QUrl web(QStringLiteral("https://example.com/a.pdf"));
    const QUrl a = QUrl::fromLocalFile(file("a.txt"));
    const QUrl b = QUrl::fromLocalFile(file("b.csv", "x,y\n1,2\n"));
    // A drag is accepted if at least one of its URLs is a local file. A web address alone and an
    // empty drag are both turned down and do not highlight the target.
    EXPECT_FALSE(target->enter({web}));
    EXPECT_FALSE(target->isTargeted());
    EXPECT_FALSE(target->enter({}));
    EXPECT_TRUE(target->enter({web, b}));
    EXPECT_TRUE(target->isTargeted());
    target->leave();
    EXPECT_FALSE(target->isTargeted());
    EXPECT_TRUE(target->enter({b, a}));
    // The web address in the middle is skipped without disturbing the order of the others, so the
    // rows are b.csv and then a.txt. The drop also ends the highlight.
    published([&] { EXPECT_TRUE(target->drop({b, web, a})); });
    EXPECT_FALSE(target->isTargeted());
    ASSERT_TRUE(waitUntil(
        [&] { return attachments.attachments(AttachmentOwner::project(ID<Project>("p1"))).size() == 2u; }));
    const auto rows = attachments.attachments(AttachmentOwner::project(ID<Project>("p1")));
    EXPECT_EQ(rows.at(0).filename, QStringLiteral("b.csv"));
    // The draft's type follows from the file, and the tile symbol checked below differs between
    // the two types.
    EXPECT_EQ(rows.at(0).mimeType, QStringLiteral("text/csv"));
    EXPECT_EQ(rows.at(1).filename, QStringLiteral("a.txt"));
    AttachmentStrip* s = strip(AttachmentOwner::project(ID<Project>("p1")));
    EXPECT_EQ(column(*s, "symbol"), "tablecells | doc.text");
    // A drop that carried no local file is still taken, and attaches nothing.
    EXPECT_TRUE(target->drop({web}));
    // Leaves time for an attachment to turn up before the unchanged count is checked.
    settle(50);
    EXPECT_EQ(attachments.attachments(AttachmentOwner::project(ID<Project>("p1"))).size(), 2u);
    // Without an attach operation a drop is taken and ignored.
    AttachmentDropTarget bare(AttachmentOwner::project(ID<Project>("p1")), {});
    EXPECT_TRUE(bare.drop({a}));
}

} // namespace
} // namespace vorlenk::test
