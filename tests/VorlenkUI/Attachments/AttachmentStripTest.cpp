#include "VorlenkUI/Attachments/AttachmentStrip.h"

#include "Platform/Clock/DayChangeNotifier.h"
#include "VorlenkCore/API/Attachments/AttachmentService.h"
#include "VorlenkCore/API/Attachments/UnavailableAttachmentAPI.h"
#include "VorlenkCore/ReadModel/WorkspaceFixture.h"
#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkCore/Records/Attachments/AttachmentLimits.h"
#include "VorlenkUI/Attachments/AttachmentDrafts.h"
#include "VorlenkUI/Attachments/AttachmentDropTarget.h"
#include "support/EventLoop.h"
#include "support/RunTask.h"

#include <QFile>
#include <QSet>
#include <gtest/gtest.h>

namespace vorlenk::test {
namespace {

// Strips over a real workspace file, whose attachments the core's attachment service writes (a local
// workspace: nothing uploads) or which are written as rows in a chosen state. The store's own state
// (banners, thumbnails, expiry marks) is held here, and every call the strip makes is recorded.
class AttachmentStripTest : public ::testing::Test, public WorkspaceFixture {
public:
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(at(2025, 2, 2, 10));
    Calendar calendar = Calendar::gregorian(QTimeZone("Europe/Berlin"));
    DayChangeNotifier dayChanges{clock};
    WorkspaceStore store{database, calendar, clock, &dayChanges};
    std::shared_ptr<AttachmentService> service =
        AttachmentService::make(database, AttachmentByteStore{dir.file(QStringLiteral("Attachments"))},
                                std::make_shared<UnavailableAttachmentAPI>(), clock);

    std::vector<AttachmentRejection> rejections;
    std::optional<QString> lastError;
    QHash<QString, QImage> thumbnails;
    QSet<QString> expired;
    QStringList calls;
    std::vector<std::pair<std::vector<AttachmentDraft>, AttachmentOwner>> attached;

    void SetUp() override {
        put(task("t1"));
        put(task("t2"));
        put(project("p1"));
        store.start();
        ASSERT_TRUE(waitUntil([&] { return store.snapshotVersion() >= 1; }));
    }
    ~AttachmentStripTest() override { service->stop(); }

    AttachmentStrip::Store storeFunctions() {
        AttachmentStrip::Store s;
        s.attachments = [this](const AttachmentOwner& owner) {
            std::vector<Attachment> list;
            if (const auto* task = std::get_if<AttachmentOwner::Task>(&owner.value)) {
                const auto found = store.indexes().attachmentsByTask.constFind(task->id);
                if (found != store.indexes().attachmentsByTask.cend())
                    list.assign(found->begin(), found->end());
            } else if (const auto* project = std::get_if<AttachmentOwner::Project>(&owner.value)) {
                const auto found = store.indexes().attachmentsByProject.constFind(project->id);
                if (found != store.indexes().attachmentsByProject.cend())
                    list.assign(found->begin(), found->end());
            }
            return list;
        };
        s.rejections = [this] { return rejections; };
        s.lastError = [this] { return lastError; };
        s.thumbnail = [this](const Attachment& a) -> std::optional<QImage> {
            const auto found = thumbnails.constFind(a.id.rawValue);
            return found == thumbnails.cend() ? std::nullopt : std::optional<QImage>(*found);
        };
        s.isExpired = [this](const Attachment& a) { return a.expiredAt.has_value() || expired.contains(a.id.rawValue); };
        s.open = [this](const Attachment& a) { calls << "open " + a.filename; };
        s.remove = [this](const Attachment& a) { calls << "remove " + a.filename; };
        s.setPinned = [this](bool on, const Attachment& a) {
            calls << QStringLiteral("pin %1 %2").arg(on ? "on" : "off", a.filename);
        };
        s.loadThumbnail = [this](const Attachment& a, double scale) {
            calls << QStringLiteral("thumbnail %1 %2").arg(a.filename).arg(scale);
        };
        s.attach = [this](std::vector<AttachmentDraft> drafts, const AttachmentOwner& owner) {
            attached.emplace_back(std::move(drafts), owner);
        };
        s.clearRejections = [this] { rejections.clear(); };
        s.dismissError = [this] { lastError.reset(); };
        return s;
    }

    std::unique_ptr<AttachmentStrip> strip(const AttachmentOwner& owner, bool control = true,
                                           AttachmentStrip::PickFiles pick = {}) {
        return std::make_unique<AttachmentStrip>(owner, control, storeFunctions(), std::move(pick),
                                                 [this] { return clock->now(); });
    }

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
            drafts.push_back({name, QStringLiteral("text/plain"), AttachmentDraft::File{QUrl::fromLocalFile(file(name))}});
        const qint64 before = store.snapshotVersion();
        const AttachmentAttachResult result = service->attach(drafts, owner);
        ASSERT_TRUE(result.rejected.empty());
        ASSERT_TRUE(waitUntil([&] { return store.snapshotVersion() > before; }));
    }

    Attachment row(const char* id, const char* filename, std::optional<QString> remoteId, bool pinned = false) {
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
    void putAll(const std::vector<Attachment>& rows) {
        const qint64 before = store.snapshotVersion();
        for (const Attachment& a : rows)
            put(a);
        ASSERT_TRUE(waitUntil([&] { return store.snapshotVersion() > before; }));
    }

    static QStringList column(const AttachmentStrip& strip, const char* key) {
        QStringList values;
        for (const KeyedRows::Line& line : const_cast<AttachmentStrip&>(strip).tiles().lines())
            values << line.values.value(QLatin1String(key)).toString();
        return values;
    }
};

TEST_F(AttachmentStripTest, AnOwnerWithoutAttachmentsShowsNothingNotEvenBanners) {
    rejections.emplace_back(AttachmentRejection::Unreadable{QStringLiteral("gone.txt")});
    lastError = QStringLiteral("The network connection was lost.");
    const auto s = strip(AttachmentOwner::task(ID<TaskItem>("t1")));
    EXPECT_FALSE(s->isVisible());
    EXPECT_FALSE(s->showsAttachControl());
    EXPECT_EQ(s->rejectionBanner(), QString());
    EXPECT_EQ(s->errorBanner(), QString());
    EXPECT_EQ(s->tiles().count(), 0);
}

TEST_F(AttachmentStripTest, TilesFollowTheWorkspaceInOrderAndKeepTheirPlace) {
    const AttachmentOwner owner = AttachmentOwner::task(ID<TaskItem>("t1"));
    attachFiles(owner, {QStringLiteral("one.txt"), QStringLiteral("two.txt")});
    const auto s = strip(owner);
    QObject::connect(&store, &WorkspaceStore::snapshotChanged, s.get(), &AttachmentStrip::refresh);
    ASSERT_TRUE(s->isVisible());
    EXPECT_EQ(column(*s, "filename"), (QStringList{"one.txt", "two.txt"}));
    // Attached here and never uploaded: pending, dimmed, no pin action.
    EXPECT_EQ(column(*s, "description"),
              (QStringList{"one.txt, 5 bytes, waiting to upload", "two.txt, 5 bytes, waiting to upload"}));
    EXPECT_EQ(column(*s, "pinOnHover"), (QStringList{"false", "false"}));
    EXPECT_EQ(column(*s, "contentOpacity"), (QStringList{"0.6", "0.6"}));
    EXPECT_EQ(column(*s, "symbol"), (QStringList{"doc.text", "doc.text"}));
    EXPECT_TRUE(s->showsAttachControl());

    int inserts = 0, removes = 0, resets = 0;
    QObject::connect(&s->tiles(), &QAbstractItemModel::rowsInserted, [&] { ++inserts; });
    QObject::connect(&s->tiles(), &QAbstractItemModel::rowsRemoved, [&] { ++removes; });
    QObject::connect(&s->tiles(), &QAbstractItemModel::modelReset, [&] { ++resets; });
    attachFiles(owner, {QStringLiteral("three.txt")});
    EXPECT_EQ(column(*s, "filename"), (QStringList{"one.txt", "two.txt", "three.txt"}));
    const QString first = s->tiles().lines().front().id;
    s->remove(first);
    EXPECT_EQ(calls, QStringList{"remove one.txt"});
    const qint64 before = store.snapshotVersion();
    runTask(service->remove(ID<Attachment>(first), {}));
    ASSERT_TRUE(waitUntil([&] { return store.snapshotVersion() > before; }));
    EXPECT_EQ(column(*s, "filename"), (QStringList{"two.txt", "three.txt"}));
    EXPECT_EQ(inserts, 1);
    EXPECT_EQ(removes, 1);
    EXPECT_EQ(resets, 0);
}

TEST_F(AttachmentStripTest, PendingExpiredAndPinnedStatesAndThePinAction) {
    Attachment expiredRow = row("a3", "old.pdf", QStringLiteral("r3"));
    expiredRow.expiredAt = at(2025, 1, 20);
    putAll({row("a1", "draft.pdf", std::nullopt, true), row("a2", "kept.pdf", QStringLiteral("r2"), true),
            expiredRow, row("a4", "marked.pdf", QStringLiteral("r4"))});
    expired.insert(QStringLiteral("a4"));
    thumbnails.insert(QStringLiteral("a4"), QImage(88, 88, QImage::Format_ARGB32));
    const auto s = strip(AttachmentOwner::task(ID<TaskItem>("t2")), false);
    EXPECT_FALSE(s->showsAttachControl());
    EXPECT_EQ(column(*s, "filename"), (QStringList{"draft.pdf", "kept.pdf", "old.pdf", "marked.pdf"}));
    EXPECT_EQ(column(*s, "description"),
              (QStringList{"draft.pdf, 1.2 MB, waiting to upload, kept on this computer",
                           "kept.pdf, 1.2 MB, kept on this computer", "old.pdf, 1.2 MB, expired",
                           "marked.pdf, 1.2 MB, expired"}));
    // Expired by its record or by the store's mark; a thumbnail wins over the warning.
    EXPECT_EQ(column(*s, "content"), (QStringList{"symbol", "symbol", "expired", "thumbnail"}));
    EXPECT_EQ(column(*s, "symbol"),
              (QStringList{"doc.richtext", "doc.richtext", "exclamationmark.triangle", "exclamationmark.triangle"}));
    EXPECT_EQ(column(*s, "pinAtRest"), (QStringList{"false", "true", "false", "false"}));
    EXPECT_EQ(column(*s, "pinOnHover"), (QStringList{"false", "true", "true", "true"}));
    EXPECT_EQ(column(*s, "pinLabel"), (QStringList{"Stop Keeping on This Computer", "Stop Keeping on This Computer",
                                                    "Keep on This Computer", "Keep on This Computer"}));

    s->togglePin(QStringLiteral("a1")); // not uploaded: no pin action
    s->togglePin(QStringLiteral("a2"));
    s->togglePin(QStringLiteral("a4"));
    s->open(QStringLiteral("a3"));
    s->open(QStringLiteral("nope"));
    s->loadThumbnail(QStringLiteral("a2"), 2);
    EXPECT_EQ(calls, (QStringList{"pin off kept.pdf", "pin on marked.pdf", "open old.pdf", "thumbnail kept.pdf 2"}));
}

TEST_F(AttachmentStripTest, BannersAreTheStoresAndDismissingClearsThemForEveryStrip) {
    putAll({row("a1", "kept.pdf", QStringLiteral("r1"))});
    const AttachmentOwner owner = AttachmentOwner::task(ID<TaskItem>("t2"));
    const auto first = strip(owner);
    const auto second = strip(owner, false);
    rejections = {AttachmentRejection(AttachmentRejection::TooLarge{QStringLiteral("movie.mov"), 104'857'601,
                                                                    AttachmentLimits::maxUploadBytes}),
                  AttachmentRejection(AttachmentRejection::UnsupportedType{QStringLiteral("tool.exe"), std::nullopt}),
                  AttachmentRejection(AttachmentRejection::Unreadable{QStringLiteral("gone.txt")})};
    lastError = QStringLiteral("The network connection was lost.");
    first->refresh();
    second->refresh();
    const QString rejectionText = QStringLiteral(
        "movie.mov: over the 104.9 MB limit  tool.exe: file type not supported  gone.txt: could not be read");
    for (const auto* s : {first.get(), second.get()}) {
        EXPECT_EQ(s->rejectionBanner(), rejectionText);
        EXPECT_EQ(s->errorBanner(), QStringLiteral("The network connection was lost."));
    }
    first->dismissRejections();
    second->dismissError();
    first->refresh();
    second->refresh();
    for (const auto* s : {first.get(), second.get()}) {
        EXPECT_EQ(s->rejectionBanner(), QString());
        EXPECT_EQ(s->errorBanner(), QString());
    }
}

TEST_F(AttachmentStripTest, PickerCancelAttachesNothingAndAPickAttachesInOrderInOneCall) {
    putAll({row("a1", "kept.pdf", QStringLiteral("r1"))});
    std::function<void(std::optional<QList<QUrl>>)> close;
    int shown = 0;
    auto s = strip(AttachmentOwner::task(ID<TaskItem>("t2")), true, [&](auto done) {
        ++shown;
        close = std::move(done);
    });
    s->requestAttach();
    s->requestAttach(); // already up
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(s->attachRequested());
    close(std::nullopt);
    EXPECT_FALSE(s->attachRequested());
    EXPECT_TRUE(attached.empty());

    s->requestAttach();
    const QList<QUrl> picked{QUrl::fromLocalFile(file("c.txt")), QUrl::fromLocalFile(file("a.png")),
                             QUrl::fromLocalFile(file("b.json", "{}"))};
    close(picked);
    ASSERT_EQ(attached.size(), 1u);
    EXPECT_EQ(attached[0].second, AttachmentOwner::task(ID<TaskItem>("t2")));
    QStringList names;
    for (const AttachmentDraft& draft : attached[0].first)
        names << draft.filename;
    EXPECT_EQ(names, (QStringList{"c.txt", "a.png", "b.json"}));

    // A picker closing after its strip went away reaches nobody.
    s->requestAttach();
    const auto late = std::move(close);
    s.reset();
    late(picked);
    EXPECT_EQ(attached.size(), 1u);
}

TEST_F(AttachmentStripTest, DropTargetTakesLocalFilesOnlyInDropOrder) {
    std::vector<std::pair<std::vector<AttachmentDraft>, AttachmentOwner>> dropped;
    const AttachmentOwner owner = AttachmentOwner::project(ID<Project>("p1"));
    AttachmentDropTarget target(owner, [&](std::vector<AttachmentDraft> drafts, const AttachmentOwner& to) {
        dropped.emplace_back(std::move(drafts), to);
    });
    const QUrl web(QStringLiteral("https://example.com/a.pdf"));
    const QUrl a = QUrl::fromLocalFile(file("a.txt"));
    const QUrl b = QUrl::fromLocalFile(file("b.csv", "x,y\n"));
    EXPECT_FALSE(target.enter({web}));
    EXPECT_FALSE(target.isTargeted());
    EXPECT_FALSE(target.enter({}));
    EXPECT_TRUE(target.enter({web, b}));
    EXPECT_TRUE(target.isTargeted());
    target.leave();
    EXPECT_FALSE(target.isTargeted());
    EXPECT_TRUE(target.enter({b, a}));
    EXPECT_TRUE(target.drop({b, web, a}));
    EXPECT_FALSE(target.isTargeted());
    ASSERT_EQ(dropped.size(), 1u);
    EXPECT_EQ(dropped[0].second, owner);
    ASSERT_EQ(dropped[0].first.size(), 2u);
    EXPECT_EQ(dropped[0].first[0].filename, QStringLiteral("b.csv"));
    EXPECT_EQ(dropped[0].first[0].mimeType, QStringLiteral("text/csv"));
    EXPECT_EQ(dropped[0].first[1].filename, QStringLiteral("a.txt"));
    // A drop that carried no readable file still reaches the attach operation, empty.
    EXPECT_TRUE(target.drop({web}));
    ASSERT_EQ(dropped.size(), 2u);
    EXPECT_TRUE(dropped[1].first.empty());
    // Without an attach operation a drop is taken and ignored.
    AttachmentDropTarget bare(owner, {});
    EXPECT_TRUE(bare.drop({a}));
}

TEST_F(AttachmentStripTest, DraftsTakeTheirTypeFromContentsElseFromTheExtension) {
    const struct {
        QString path;
        std::optional<QString> mime;
    } cases[] = {
        {file("notes.txt", "plain words"), QStringLiteral("text/plain")},
        {file("data.csv", "a,b\n1,2\n"), QStringLiteral("text/csv")},
        {file("report.pdf", "%PDF-1.4\n"), QStringLiteral("application/pdf")},
        // Missing: the extension alone decides.
        {dir.file(QStringLiteral("missing.png")), QStringLiteral("image/png")},
        // Neither the contents nor the extension say anything.
        {dir.file(QStringLiteral("missing.zzqx")), std::nullopt},
    };
    for (const auto& c : cases) {
        const AttachmentDraft draft = AttachmentDrafts::fromFileURL(QUrl::fromLocalFile(c.path));
        EXPECT_EQ(draft.mimeType, c.mime) << c.path.toStdString();
        EXPECT_EQ(draft.filename, QUrl::fromLocalFile(c.path).fileName());
        EXPECT_EQ(draft.source, AttachmentDraft::Source(AttachmentDraft::File{QUrl::fromLocalFile(c.path)}));
    }
}

} // namespace
} // namespace vorlenk::test
