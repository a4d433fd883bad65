#include "VorlenkCore/Integration/Widgets/WidgetActionQueue.h"

#include "Platform/AppGroup/AppGroupContainer.h"
#include "Platform/AppGroup/SharedFileError.h"
#include "Platform/Files/AtomicFile.h"
#include "Platform/Files/OutsideFile.h"
#include "Platform/Json/JsonError.h"
#include "Platform/Log/LogCategories.h"
#include "VorlenkCore/Dates/Calendar.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace vorlenk {

namespace {

// Every entry but hidden ones (temporary files still being written): what is not a regular file (a
// symlink, a pipe, a folder) is listed unreadable, so it is set aside and never read through.
const QDir::Filters visibleEntries = QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot;

// A request is a task id and a moment; a larger file is no request.
constexpr qint64 requestSizeLimit = 64 << 10;

std::optional<WidgetCompletionRequest> readRequest(const QString& path, QString* error) {
    const OutsideFile file = OutsideFile::read(path, requestSizeLimit);
    if (!file.isRead()) {
        if (error)
            *error = file.status == OutsideFile::Status::missing ? QStringLiteral("the file is gone")
                                                                 : file.reason;
        return std::nullopt;
    }
    try {
        return WidgetCompletionRequest::decode(file.bytes);
    } catch (const JsonError& e) {
        if (error)
            *error = QString::fromUtf8(e.what());
        return std::nullopt;
    }
}

qint64 wholeSeconds(const QDateTime& instant) {
    return instant.toSecsSinceEpoch();
}

} // namespace

std::optional<WidgetActionQueue> WidgetActionQueue::inContainer(const std::optional<QString>& container) {
    if (!container)
        return std::nullopt;
    return WidgetActionQueue(QDir(*container).filePath(QStringLiteral("widget-actions")));
}

QString WidgetActionQueue::signalName(const QString& groupIdentifier) {
    return groupIdentifier + QStringLiteral(".widget-actions");
}

QString WidgetActionQueue::queueDirectory() const {
    return QDir(root_).filePath(QStringLiteral("queue"));
}

QString WidgetActionQueue::doneDirectory() const {
    return QDir(root_).filePath(QStringLiteral("done"));
}

QString WidgetActionQueue::failedDirectory() const {
    return QDir(root_).filePath(QStringLiteral("failed"));
}

QString WidgetActionQueue::enqueue(const WidgetCompletionRequest& request) const {
    const QDir queue(queueDirectory());
    AppGroupContainer::makeFolder(queue.path());
    const QString finalPath = queue.filePath(request.fileName());
    AtomicFile::publish(finalPath, request.encoded(), AtomicFile::Flush::toSystem);
    return finalPath;
}

QString WidgetActionQueue::claimedDirectory() const {
    return QDir(root_).filePath(QStringLiteral("claimed"));
}

std::vector<WidgetActionQueue::Item> WidgetActionQueue::load() const {
    return loadFolder(queueDirectory());
}

std::vector<WidgetActionQueue::Item> WidgetActionQueue::loadClaimed() const {
    return loadFolder(claimedDirectory());
}

QString WidgetActionQueue::claim(const QString& path) const {
    const QDir claimed(claimedDirectory());
    AppGroupContainer::makeFolder(claimed.path());
    const QString destination = claimed.filePath(QFileInfo(path).fileName());
    AtomicFile::moveNew(path, destination);
    return destination;
}

void WidgetActionQueue::unclaim(const QString& path) const {
    const QDir queue(queueDirectory());
    AppGroupContainer::makeFolder(queue.path());
    AtomicFile::moveNew(path, queue.filePath(QFileInfo(path).fileName()));
}

std::vector<WidgetActionQueue::Item> WidgetActionQueue::loadFolder(const QString& folder) const {
    const QDir queue(folder);
    if (!queue.exists())
        return {};
    if (!QFileInfo(queue.path()).isReadable()) {
        qCWarning(lcWidgets, "widget action queue listing failed: %s", qPrintable(queue.path()));
        return {};
    }
    std::vector<Item> items;
    for (const QFileInfo& entry : queue.entryInfoList(visibleEntries, QDir::Name)) {
        if (entry.suffix() != QStringLiteral("json"))
            continue;
        Item item{entry.absoluteFilePath(), std::nullopt, {}};
        item.request = readRequest(item.path, &item.error);
        items.push_back(std::move(item));
    }
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        const qint64 keyA = a.request ? wholeSeconds(a.request->requestedAt) : wholeSeconds(distantPast());
        const qint64 keyB = b.request ? wholeSeconds(b.request->requestedAt) : wholeSeconds(distantPast());
        if (keyA != keyB)
            return keyA < keyB;
        return QFileInfo(a.path).fileName() < QFileInfo(b.path).fileName();
    });
    return items;
}

QSet<ID<TaskItem>> WidgetActionQueue::pendingTaskIds() const {
    QSet<ID<TaskItem>> ids;
    if (!QFileInfo::exists(queueDirectory()) && !QFileInfo::exists(claimedDirectory()))
        return ids;
    for (const Item& item : load()) {
        if (item.request)
            ids.insert(item.request->taskId);
    }
    for (const Item& item : loadClaimed()) {
        if (item.request)
            ids.insert(item.request->taskId);
    }
    return ids;
}

QSet<ID<TaskItem>> WidgetActionQueue::doneTaskIds(const QDateTime& after) const {
    QSet<ID<TaskItem>> ids;
    const QDir done(doneDirectory());
    for (const QFileInfo& entry : done.entryInfoList(visibleEntries)) {
        const std::optional<WidgetCompletionRequest> request = readRequest(entry.absoluteFilePath(), nullptr);
        if (request && wholeSeconds(request->requestedAt) > wholeSeconds(after))
            ids.insert(request->taskId);
    }
    return ids;
}

void WidgetActionQueue::markDone(const QString& path) const {
    const QDir done(doneDirectory());
    AppGroupContainer::makeFolder(done.path());
    const QString destination = done.filePath(QFileInfo(path).fileName());
    if (QFileInfo(destination).isDir())
        AppGroupContainer::remove(destination);
    AtomicFile::move(path, destination);
}

void WidgetActionQueue::pruneDone(const QDateTime& before) const {
    const QDir done(doneDirectory());
    for (const QFileInfo& entry : done.entryInfoList(visibleEntries)) {
        const std::optional<WidgetCompletionRequest> request = readRequest(entry.absoluteFilePath(), nullptr);
        const qint64 date = request ? wholeSeconds(request->requestedAt) : wholeSeconds(distantPast());
        if (date < wholeSeconds(before)) {
            try {
                AppGroupContainer::remove(entry.absoluteFilePath());
            } catch (const SharedFileError&) {
            }
        }
    }
}

void WidgetActionQueue::remove(const QString& path) const {
    AppGroupContainer::remove(path);
}

void WidgetActionQueue::moveToFailed(const QString& path) const {
    AppGroupContainer::setAside(path, failedDirectory());
}

} // namespace vorlenk
