#include "VorlenkSystem/CaptureQueueImport.h"

#include "Platform/AppGroup/SharedFileError.h"
#include "Platform/Log/IntervalRecorder.h"
#include "Platform/Log/LogCategories.h"

#include <QFileInfo>
#include <QPointer>

namespace vorlenk {

namespace {

QString fileName(const QString& path) {
    return QFileInfo(path).fileName();
}

} // namespace

CaptureQueueImport::CaptureQueueImport(CaptureQueue queue, Importer importer, QObject* parent)
    : QObject(parent), queue_(std::move(queue)), importer_(std::move(importer)),
      files_(SerialExecutor::onOwnThread(QStringLiteral("vorlenk.capture"))) {}

CaptureQueueImport::~CaptureQueueImport() {
    blockSignals(true);
    gate_.stop();
    gate_.settle();
}

void CaptureQueueImport::start(std::chrono::milliseconds delay) {
    const QPointer<CaptureQueueImport> self(this);
    gate_.launch(delay, [self] {
        if (self)
            self->runThroughGate();
    });
}

void CaptureQueueImport::trigger() {
    if (gate_.isOpen())
        runThroughGate();
}

QCoro::Task<int> CaptureQueueImport::importNow() {
    const int imported = co_await runThroughGate();
    co_return imported;
}

QCoro::Task<int> CaptureQueueImport::runThroughGate() {
    const QPointer<CaptureQueueImport> self(this);
    SerialRunGate<int>::Job job = [self](std::stop_token stop) -> QCoro::Task<int> {
        if (!self || stop.stop_requested())
            co_return 0;
        const SignpostInterval interval(QStringLiteral("capture.queue.import"));
        const Counts counts = co_await self->process();
        co_return counts.imported;
    };
    const int imported = co_await gate_.run(std::move(job));
    co_return imported;
}

QCoro::Task<CaptureQueueImport::Counts> CaptureQueueImport::process() {
    const QPointer<CaptureQueueImport> self(this);
    const CaptureQueue queue = queue_;
    auto list = [queue] { return queue.load(); };
    const std::vector<CaptureQueue::Item> items = co_await files_->run(std::move(list));
    if (!self || items.empty())
        co_return Counts{};

    Counts counts;
    std::vector<QString> finished;
    std::vector<QString> unreadable;
    for (const CaptureQueue::Item& item : items) {
        if (!item.request) {
            qCWarning(lcCapture, "Capture request %s is unreadable: %s", qUtf8Printable(fileName(item.path)),
                      qUtf8Printable(item.error));
            unreadable.push_back(item.path);
            continue;
        }
        try {
            const CaptureImportOutcome outcome = importer_(*item.request);
            if (std::holds_alternative<CaptureImportOutcome::Imported>(outcome.value))
                ++counts.imported;
            else
                ++counts.spent;
            finished.push_back(item.path);
        } catch (const std::exception& error) {
            ++counts.kept;
            qCInfo(lcCapture, "Capture request %s kept for a later run: %s",
                   qUtf8Printable(item.request->id.toString(QUuid::WithoutBraces).toUpper()), error.what());
        }
    }
    counts.failed = static_cast<int>(unreadable.size());
    auto cleanUp = [queue, finished, unreadable] {
        for (const QString& path : finished) {
            try {
                queue.remove(path);
            } catch (const SharedFileError& error) {
                qCWarning(lcCapture, "Could not delete %s: %s", qUtf8Printable(fileName(path)), error.what());
            }
        }
        for (const QString& path : unreadable) {
            try {
                queue.setAside(path);
            } catch (const SharedFileError& error) {
                qCWarning(lcCapture, "Could not set aside %s: %s", qUtf8Printable(fileName(path)),
                          error.what());
            }
        }
    };
    co_await files_->run(std::move(cleanUp));
    if (counts.imported > 0 || counts.failed > 0)
        qCInfo(lcCapture, "Capture queue: %d imported, %d spent, %d failed", counts.imported, counts.spent,
               counts.failed);
    if (self)
        emit self->imported(counts);
    co_return counts;
}

} // namespace vorlenk

#include "moc_CaptureQueueImport.cpp"
