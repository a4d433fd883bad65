/*
 * Keeps capture requests as one JSON file each in a queue folder, from which a reader loads them
 * and then removes each file or sets it aside in a failed folder. No state is held in memory
 * beyond the root path, so every call looks at the disk anew. Writers create folders as needed,
 * while readers treat a missing queue as empty. Removing and setting aside accept only paths
 * directly inside the queue.
 */
#include "VorlenkCore/Integration/CaptureQueue.h"

#include "Platform/AppGroup/AppGroupContainer.h"
#include "Platform/AppGroup/SharedFileError.h"
#include "Platform/Files/AtomicFile.h"
#include "Platform/Files/OutsideFile.h"
#include "Platform/Files/OwnFolder.h"
#include "Platform/Json/JsonError.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

Q_LOGGING_CATEGORY(lcCapture, "vorlenk.capture")

namespace vorlenk {

namespace {

// A request is a line of text with its notes; a larger file is no request.
constexpr qint64 requestSizeLimit = 8 << 20;

// Both writing and isEntryName build names through this, so they agree on one spelling of an id.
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

// The queue's own folder and those in it are opened below the shared folder without following a link;
// the shared folder itself is taken as the user has it.
std::optional<OwnFolder> CaptureQueue::openFolder(const QString& name) const {
    // Split so that only the last part of the root is opened as our own: for a root
    // /shared/capture, the base is /shared and the folder below it capture/queue.
    const QFileInfo root(root_);
    return OwnFolder::open(root.absolutePath(), root.fileName() + QLatin1Char('/') + name);
}

OwnFolder CaptureQueue::makeFolder(const QString& name) const {
    const QFileInfo root(root_);
    return OwnFolder::make(root.absolutePath(), root.fileName() + QLatin1Char('/') + name);
}

OwnFolder CaptureQueue::folderHolding(const QString& path) const {
    const QFileInfo entry(path);
    // Compared as cleaned absolute paths, so doubled slashes or dots do not matter, but a file in
    // the failed folder or in a subfolder of the queue is refused.
    if (QDir::cleanPath(entry.absolutePath()) !=
        QDir::cleanPath(QFileInfo(queueDirectory()).absoluteFilePath()))
        throw SharedFileError(path, QStringLiteral("not in the queue"));
    // Opened, not made: if the queue is gone, so is the entry, and an empty new folder would hide
    // that.
    std::optional<OwnFolder> folder = openFolder(QStringLiteral("queue"));
    if (!folder)
        throw SharedFileError(path, QStringLiteral("the folder is gone"));
    return std::move(*folder);
}

void CaptureQueue::makeQueueFolder() const {
    makeFolder(QStringLiteral("queue"));
}

QString CaptureQueue::enqueue(const CaptureRequest& request) const {
    const OwnFolder queue = makeFolder(QStringLiteral("queue"));
    // The name comes from the request's id, so queueing the same request again replaces its file
    // instead of adding a second.
    const QString name = lowerId(request.id) + QStringLiteral(".json");
    AtomicFile::replace(queue, name, request.encoded(), AtomicFile::Flush::toSystem);
    return queue.filePath(name);
}

std::optional<QString> CaptureQueue::refusal() const {
    try {
        // Opened only to see whether it throws. A missing folder is no refusal, because enqueue
        // makes it.
        openFolder(QStringLiteral("queue"));
        return std::nullopt;
    } catch (const SharedFileError& error) {
        return error.reason();
    }
}

bool CaptureQueue::isEntryName(const QString& name) {
    const QLatin1String suffix(".json");
    // The id is parsed and written out again, and must give the same name. Text that is no id
    // parses to the null id and so differs, as do upper case and braces.
    return name.endsWith(suffix) && lowerId(QUuid::fromString(name.chopped(suffix.size()))) + suffix == name;
}

std::vector<CaptureQueue::Item> CaptureQueue::load() const {
    // Declared outside the try because the entries are read through this same open folder after
    // the listing.
    std::optional<OwnFolder> queue;
    std::vector<OwnFolder::Entry> entries;
    try {
        queue = openFolder(QStringLiteral("queue"));
        if (!queue)
            return {};
        entries = queue->list();
    } catch (const SharedFileError& error) {
        qCWarning(lcCapture, "capture queue listing failed: %s", error.what());
        return {};
    }
    std::vector<Item> items;
    // Every entry, not only files: what is not a regular file (a symlink, a pipe, a folder) is listed
    // unreadable, so it is set aside and never read through. Hidden entries are temporary files still
    // being written.
    for (const OwnFolder::Entry& entry : entries) {
        if (entry.name.startsWith(QLatin1Char('.')) ||
            QFileInfo(entry.name).suffix() != QStringLiteral("json"))
            continue;
        Item item{queue->filePath(entry.name), std::nullopt, {}};
        const OutsideFile file = OutsideFile::read(*queue, entry.name, requestSizeLimit);
        // The file went away between listing and reading, for example because another reader took
        // it; that is no failed request.
        if (file.status == OutsideFile::Status::missing)
            continue;
        // An unreadable or undecodable file still becomes an item, with an error and no request,
        // so the caller can set it aside by its path.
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
    // Items without a request come first, then requests from oldest to newest; equal ones keep the
    // listing order. A request from 10:00, a broken file and one from 9:00 come out as broken,
    // 9:00, 10:00.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (!a.request || !b.request)
            return !a.request && b.request;
        return a.request->createdAt < b.request->createdAt;
    });
    return items;
}

void CaptureQueue::remove(const QString& path) const {
    // Only the file name is passed on, so the removal happens inside the folder that was just
    // checked and opened.
    folderHolding(path).remove(QFileInfo(path).fileName());
}

void CaptureQueue::setAside(const QString& path) const {
    // Checked first, so a path outside the queue throws before the failed folder is created.
    const OwnFolder queue = folderHolding(path);
    AppGroupContainer::setAside(queue, QFileInfo(path).fileName(), makeFolder(QStringLiteral("failed")));
}

} // namespace vorlenk
