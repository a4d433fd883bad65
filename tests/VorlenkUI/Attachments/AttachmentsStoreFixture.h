#pragma once

#include "Platform/Network/NetworkPathStore.h"
#include "Platform/QuickLook/FilePreview.h"
#include "VorlenkCore/API/Attachments/AttachmentFixture.h"
#include "VorlenkCore/Database/Rows/ProjectRow.h"
#include "VorlenkCore/Database/Rows/TaskItemRow.h"
#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkUI/Attachments/AttachmentsStore.h"
#include "support/StorePublished.h"

#include <QImage>
#include <QTimeZone>

namespace vorlenk::test {

// The attachments store over a real workspace file, its live read model, the real attachment service
// and cache on a real folder, and the test server; the cache settings in a defaults file, a network path
// and a preview that records what it was asked to show (and can refuse). The workspace is an account
// workspace holding the open task "t1", the flagged project "p1" and the task "t2" changed long ago.
class AttachmentsStoreFixture : public AttachmentFixture {
protected:
    AttachmentsStoreFixture() {
        TaskItem t1;
        t1.id = ID<TaskItem>("t1");
        t1.title = QStringLiteral("Plan the trip");
        t1.createdAt = t1.updatedAt = at(8);
        putRow(t1);
        TaskItem t2;
        t2.id = ID<TaskItem>("t2");
        t2.title = QStringLiteral("Old receipts");
        t2.createdAt = t2.updatedAt = at(8).addDays(-60);
        putRow(t2);
        Project p1;
        p1.id = ID<Project>("p1");
        p1.name = QStringLiteral("House");
        p1.isFlagged = true;
        p1.createdAt = p1.updatedAt = at(8);
        putRow(p1);
    }
    ~AttachmentsStoreFixture() override {
        attachments.reset();
        settle(20);
    }

    template <class Model> void putRow(const Model& model) {
        database->writer().write([&](Connection& db) {
            TableRows::save(db, Synced<Model>{model, SyncMeta{SyncState::synced, {}, at(8), {}, 0, {}}});
        });
    }
    // Runs a change that commits, then waits until the store has published it (see storePublished).
    void published(const std::function<void()>& change) {
        ASSERT_TRUE(storePublished(workspace, *database, change));
    }
    void start() {
        workspace.start();
        ASSERT_TRUE(waitUntil([&] { return workspace.snapshotVersion() >= 1; }));
        attachments =
            std::make_unique<AttachmentsStore>(workspace, service, cache, &settings, &network, preview);
    }
    // A small PNG of the given size written at path.
    static QString writePicture(const QString& path, QSize size) {
        QImage image(size, QImage::Format_ARGB32);
        image.fill(Qt::darkCyan);
        image.save(path, "PNG");
        return path;
    }

    struct RecordingPreview : PreviewSource {
        RecordingPreview()
            : PreviewSource([this](const QUrl& url) {
                  shown.push_back(url);
                  return accepts;
              }) {}
        std::vector<QUrl> shown;
        bool accepts = true;
    };

    Calendar berlin = Calendar::gregorian(QTimeZone("Europe/Berlin"));
    WorkspaceStore workspace{database, berlin, clock};
    std::shared_ptr<UserDefaults> defaults = UserDefaults::atPath(dir.file(QStringLiteral("defaults.json")));
    AttachmentCacheSettingsStore settings{defaults};
    NetworkPathStore network;
    std::shared_ptr<AttachmentCache> cache = std::make_shared<AttachmentCache>(database, store);
    std::shared_ptr<RecordingPreview> preview = std::make_shared<RecordingPreview>();
    std::unique_ptr<AttachmentsStore> attachments;
};

} // namespace vorlenk::test
