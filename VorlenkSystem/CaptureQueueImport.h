#pragma once

#include "Platform/Concurrency/SerialExecutor.h"
#include "VorlenkCore/Capture/Requests/CaptureImportOutcome.h"
#include "VorlenkCore/Integration/CaptureQueue.h"
#include "VorlenkSystem/SerialRunGate.h"

#include <QCoroTask>
#include <QObject>
#include <chrono>
#include <functional>
#include <memory>

namespace vorlenk {

// Turns the capture requests queued in the shared folder into tasks: each readable request goes to the
// importer, and its file is deleted once answered (imported, already there, or nothing to add); an
// unreadable file is set aside in "failed"; a request whose import failed stays queued for a later run.
// The importer recognises a request imported before (its id fixes the task's), so a file left behind by
// a run cut short is never imported twice. One run at a time through a gate that opens once after
// launch; triggers before then are ignored, importNow() always runs. File work runs on a thread of its
// own. Main thread only.
class CaptureQueueImport : public QObject {
    Q_OBJECT

public:
    // May throw: the request then stays queued.
    using Importer = std::function<CaptureImportOutcome(const CaptureRequest&)>;

    struct Counts {
        int imported = 0;
        // Answered without a new task: already imported, or nothing to add.
        int spent = 0;
        // Unreadable, set aside.
        int failed = 0;
        // The import failed; the request waits for the next run.
        int kept = 0;
        bool operator==(const Counts&) const = default;
    };

    CaptureQueueImport(CaptureQueue queue, Importer importer, QObject* parent = nullptr);
    ~CaptureQueueImport() override;

    const CaptureQueue& queue() const { return queue_; }
    bool isOpen() const { return gate_.isOpen(); }

    // Opens the gate after the delay and imports then; only the first call does anything.
    void start(std::chrono::milliseconds delay);
    // A trigger's event (the folder changed, the application came forward): one run once open.
    void trigger();
    // One run through the gate, open or not; the number of tasks it created.
    QCoro::Task<int> importNow();
    // One pass over the queue, outside the gate.
    QCoro::Task<Counts> process();

signals:
    void imported(vorlenk::CaptureQueueImport::Counts counts);

private:
    QCoro::Task<int> runThroughGate();

    CaptureQueue queue_;
    Importer importer_;
    std::unique_ptr<SerialExecutor> files_;
    SerialRunGate<int> gate_;
};

} // namespace vorlenk
