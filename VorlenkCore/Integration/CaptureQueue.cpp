#include "VorlenkCore/Integration/CaptureQueue.h"

#include "Platform/AppGroup/AppGroupContainer.h"
#include "Platform/AppGroup/SharedFileError.h"
#include "Platform/Files/AtomicFile.h"
#include "Platform/Files/OutsideFile.h"
#include "Platform/Json/JsonError.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

Q_LOGGING_CATEGORY(lcCapture, "vorlenk.capture")

namespace vorlenk {

namespace {

// Hidden entries are temporary files still being written.
const QDir::Filters listedEntries = QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot;

// A request is a line of text with its notes; a larger file is no request.
constexpr qint64 requestSizeLimit = 8 << 20;

QString lowerId(const QUuid& id) {
    return id.toString(QUuid::WithoutBraces).toLower();
}

} // namespace

std::optional<CaptureQueue> CaptureQueue::inContainer(const std::optional<QString>& container) {
    if (!container)
        return std::nullopt;
    return CaptureQueue(QDir(*container).filePath(QStringLiteral("capture")));
}

QString CaptureQueue::queueDirectory() const {
    return QDir(root_).filePath(QStringLiteral("queue"));
}

QString CaptureQueue::failedDirectory() const {
    return QDir(root_).filePath(QStringLiteral("failed"));
}

QString CaptureQueue::enqueue(const CaptureRequest& request) const {
    const QDir queue(queueDirectory());
    AppGroupContainer::makeFolder(queue.path());
    const QString finalPath = queue.filePath(lowerId(request.id) + QStringLiteral(".json"));
    AtomicFile::replace(finalPath, request.encoded(), AtomicFile::Flush::toSystem);
    return finalPath;
}

std::vector<CaptureQueue::Item> CaptureQueue::load() const {
    const QDir queue(queueDirectory());
    if (!queue.exists())
        return {};
    if (!QFileInfo(queue.path()).isReadable()) {
        qCWarning(lcCapture, "capture queue listing failed: %s", qUtf8Printable(queue.path()));
        return {};
    }
    std::vector<Item> items;
    // Every entry, not only files: what is not a regular file (a symlink, a pipe, a folder) is listed
    // unreadable, so it is set aside and never read through.
    for (const QFileInfo& entry : queue.entryInfoList(listedEntries, QDir::Name)) {
        if (entry.suffix() != QStringLiteral("json"))
            continue;
        Item item{entry.absoluteFilePath(), std::nullopt, {}};
        const OutsideFile file = OutsideFile::read(item.path, requestSizeLimit);
        if (file.status == OutsideFile::Status::missing)
            continue;
        if (!file.isRead()) {
            item.error = file.reason;
        } else {
            try {
                item.request = CaptureRequest::decode(file.bytes);
            } catch (const JsonError& error) {
                item.error = QString::fromUtf8(error.what());
            }
        }
        items.push_back(std::move(item));
    }
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (!a.request || !b.request)
            return !a.request && b.request;
        return a.request->createdAt < b.request->createdAt;
    });
    return items;
}

void CaptureQueue::remove(const QString& path) const {
    AppGroupContainer::remove(path);
}

void CaptureQueue::setAside(const QString& path) const {
    AppGroupContainer::setAside(path, failedDirectory());
}

} // namespace vorlenk
