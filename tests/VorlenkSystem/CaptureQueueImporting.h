#pragma once

#include "Platform/Clock/Clock.h"
#include "VorlenkCore/Mutations/MutationHandler.h"
#include "VorlenkCore/ReadModel/WorkspaceFixture.h"
#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkSystem/CaptureQueueImport.h"
#include "support/EventLoop.h"
#include "support/StoreCaughtUp.h"

#include <QDir>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

namespace vorlenk::test {

// The capture queue in a real shared folder, filled by `vorlenk add --queue` in other processes and
// imported into a real workspace file by the import the application runs.
class CaptureQueueImporting : public ::testing::Test, public WorkspaceFixture {
public:
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(at(2024, 6, 1, 10));
    Calendar calendar = Calendar::gregorian(QTimeZone("Europe/Berlin"));
    WorkspaceStore store{database, calendar, clock};
    MutationHandler handler{database, std::make_shared<NoSyncSignal>(), clock};
    QString data = dir.file(QStringLiteral("data"));
    // Where the program puts the shared folder for this data home.
    CaptureQueue queue{QDir(data).filePath(QStringLiteral("Vorlenk/group/capture"))};
    CaptureQueueImport import{queue, [this](const CaptureRequest& request) {
                                  return handler.importCapture(request, CaptureImportExtras::none(), store);
                              }};

    void SetUp() override {
        store.start();
        ASSERT_TRUE(waitUntil([&] { return store.snapshotVersion() >= 1; }));
    }

    QProcessEnvironment environment() const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_DATA_HOME"), data);
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.file(QStringLiteral("config")));
        environment.remove(QStringLiteral("DISPLAY"));
        return environment;
    }

    // The titles of the tasks the store holds once it has published every write made so far.
    QStringList titles() {
        EXPECT_TRUE(storeCaughtUp(store, *database));
        QStringList result;
        for (const TaskItem& task : store.snapshot().tasks)
            result << task.title;
        result.sort();
        return result;
    }

    static CaptureRequest request(const char* text, int second = 0) {
        CaptureRequest request;
        request.id = QUuid::createUuid();
        request.text = QString::fromUtf8(text);
        request.source = CaptureRequest::Source::intent;
        request.createdAt = at(2024, 6, 1, 9).addSecs(second);
        return request;
    }
};

} // namespace vorlenk::test
