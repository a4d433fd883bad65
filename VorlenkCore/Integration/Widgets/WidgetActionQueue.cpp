/*
 * Keeps a queue of request files in which the folder a file lies in is its state. enqueue()
 * publishes into "queue", claim() moves a file to "claimed" before the work and unclaim() moves it
 * back, while markDone(), moveToFailed() and remove() take it out of whichever folder holds it.
 * Paths handed in are first checked by folderHolding(). Listing methods log a folder failure and
 * carry on with what they have, whereas the moving ones let SharedFileError reach the caller.
 */
#include "VorlenkCore/Integration/Widgets/WidgetActionQueue.h"

#include "Platform/AppGroup/AppGroupContainer.h"
#include "Platform/AppGroup/SharedFileError.h"
#include "Platform/Files/AtomicFile.h"
#include "Platform/Files/OutsideFile.h"
#include "Platform/Files/OwnFolder.h"
#include "Platform/Json/JsonError.h"
#include "Platform/Log/LogCategories.h"
#include "VorlenkCore/Dates/Calendar.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <sys/stat.h>

namespace vorlenk {

namespace {

// A request is a task id and a moment; a larger file is no request.
constexpr qint64 requestSizeLimit = 64 << 10;

// Hidden entries are temporary files still being written.
bool isListed(const OwnFolder::Entry& entry) {
    // Looser than isRequestName(): a name without the .json suffix passes.
    return !entry.name.startsWith(QLatin1Char('.'));
}

// The names requests are published under; nothing else in "done" is the queue's to delete.
bool isRequestName(const QString& name) {
    // suffix() is the text after the last dot and case counts, so "a.b.json" passes and "a.JSON"
    // does not.
    return !name.startsWith(QLatin1Char('.')) && QFileInfo(name).suffix() == QStringLiteral("json");
}

std::optional<WidgetCompletionRequest> readRequest(const OwnFolder& folder, const QString& name,
                                                   QString* error) {
    const OutsideFile file = OutsideFile::read(folder, name, requestSizeLimit);
    // A name that was just listed can be missing by now, because another process may have moved
    // the file in between.
    if (!file.isRead()) {
        if (error)
            *error = file.status == OutsideFile::Status::missing ? QStringLiteral("the file is gone")
                                                                 : file.reason;
        return std::nullopt;
    }
    // Malformed content becomes none with a reason, so one bad file does not end the caller's loop
    // over the folder.
    try {
        return WidgetCompletionRequest::decode(file.bytes);
    } catch (const JsonError& e) {
        if (error)
            *error = QString::fromUtf8(e.what());
        return std::nullopt;
    }
}

// Times are compared without their fraction: 100.2 s and 100.9 s both count as 100, and the sort
// then falls back to the file name.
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

QString WidgetActionQueue::claimedDirectory() const {
    return QDir(root_).filePath(QStringLiteral("claimed"));
}

// The queue's own folder and those in it are opened below the shared folder without following a link;
// the shared folder itself is taken as the user has it.
std::optional<OwnFolder> WidgetActionQueue::openFolder(const QString& name) const {
    // Splits the root so that the link check covers its last part too: for /x/widget-actions and
    // "queue", the folder "widget-actions/queue" is opened below /x. The root must not end in a
    // slash, or fileName() would be empty.
    const QFileInfo root(root_);
    return OwnFolder::open(root.absolutePath(), root.fileName() + QLatin1Char('/') + name);
}

OwnFolder WidgetActionQueue::makeFolder(const QString& name) const {
    const QFileInfo root(root_);
    return OwnFolder::make(root.absolutePath(), root.fileName() + QLatin1Char('/') + name);
}

OwnFolder WidgetActionQueue::folderHolding(const QString& path) const {
    // Takes the parent's name from the path, rebuilds that folder under root_ and compares the
    // two. With the root /x/widget-actions, /x/widget-actions/queue/a.json matches, but
    // /y/queue/a.json does not. The comparison is of text alone; refusing links is left to
    // openFolder().
    const QFileInfo entry(path);
    const QString name = entry.dir().dirName();
    if (QDir::cleanPath(entry.absolutePath()) !=
        QDir::cleanPath(QFileInfo(QDir(root_).filePath(name)).absoluteFilePath()))
        throw SharedFileError(path, QStringLiteral("not in a folder of the queue"));
    std::optional<OwnFolder> folder = openFolder(name);
    if (!folder)
        throw SharedFileError(path, QStringLiteral("the folder is gone"));
    return std::move(*folder);
}

QString WidgetActionQueue::enqueue(const WidgetCompletionRequest& request) const {
    const OwnFolder queue = makeFolder(QStringLiteral("queue"));
    AtomicFile::publish(queue, request.fileName(), request.encoded(), AtomicFile::Flush::toSystem);
    return queue.filePath(request.fileName());
}

std::vector<WidgetActionQueue::Item> WidgetActionQueue::load() const {
    return loadFolder(QStringLiteral("queue"));
}

std::vector<WidgetActionQueue::Item> WidgetActionQueue::loadClaimed() const {
    return loadFolder(QStringLiteral("claimed"));
}

QString WidgetActionQueue::claim(const QString& path) const {
    // The source is resolved first, so a path outside the queue throws before the target folder is
    // made.
    const OwnFolder from = folderHolding(path);
    const OwnFolder claimed = makeFolder(QStringLiteral("claimed"));
    const QString name = QFileInfo(path).fileName();
    // A file already in "claimed" may be left from a run that ended early. Replacing it would lose
    // that request, hence moveNew.
    AtomicFile::moveNew(from, name, claimed, name);
    return claimed.filePath(name);
}

void WidgetActionQueue::unclaim(const QString& path) const {
    // Expects the path that claim() returned; the earlier path in "queue" no longer names the
    // file.
    const OwnFolder from = folderHolding(path);
    const OwnFolder queue = makeFolder(QStringLiteral("queue"));
    const QString name = QFileInfo(path).fileName();
    AtomicFile::moveNew(from, name, queue, name);
}

std::vector<WidgetActionQueue::Item> WidgetActionQueue::loadFolder(const QString& name) const {
    std::optional<OwnFolder> folder;
    std::vector<OwnFolder::Entry> entries;
    try {
        // A folder that does not exist is an empty list without a warning. A SharedFileError also
        // gives an empty list, but is logged, so callers cannot tell the two apart.
        folder = openFolder(name);
        if (!folder)
            return {};
        entries = folder->list();
    } catch (const SharedFileError& error) {
        qCWarning(lcWidgets, "widget action queue listing failed: %s", error.what());
        return {};
    }
    // Every entry, not only files: what is not a regular file (a symlink, a pipe, a folder) is listed
    // unreadable, so it is set aside and never read through.
    std::vector<Item> items;
    for (const OwnFolder::Entry& entry : entries) {
        if (!isRequestName(entry.name))
            continue;
        Item item{folder->filePath(entry.name), std::nullopt, {}};
        // A failed read still yields an item, which lets the caller see the reason and pass the
        // path to moveToFailed().
        item.request = readRequest(*folder, entry.name, &item.error);
        items.push_back(std::move(item));
    }
    // The distant past as key puts unreadable items first. Names are unique within a folder, so no
    // two items tie: an unreadable z.json, then b.json and a.json both at 100 s, come out as z, a,
    // b.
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
    // "queue" is read before "claimed" so that a request claimed between the two reads is still
    // found. In the opposite order it could be missed in both; one seen twice is merged by the
    // set.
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
    try {
        const std::optional<OwnFolder> done = openFolder(QStringLiteral("done"));
        if (!done)
            return ids;
        for (const OwnFolder::Entry& entry : done->list()) {
            if (!isListed(entry))
                continue;
            const std::optional<WidgetCompletionRequest> request = readRequest(*done, entry.name, nullptr);
            // The comparison is strict: with a moment of 100.9 s, a request at 100.2 s or 100.95 s
            // is left out and one at 101.0 s is taken.
            if (request && wholeSeconds(request->requestedAt) > wholeSeconds(after))
                ids.insert(request->taskId);
        }
    } catch (const SharedFileError& error) {
        qCWarning(lcWidgets, "widget action queue listing failed: %s", error.what());
    }
    return ids;
}

void WidgetActionQueue::markDone(const QString& path) const {
    // The folder comes from the path, so this files a claimed request as well as a queued one.
    const OwnFolder from = folderHolding(path);
    const OwnFolder done = makeFolder(QStringLiteral("done"));
    const QString name = QFileInfo(path).fileName();
    // A folder under the name is not the queue's to delete: the request goes beside it.
    const std::optional<struct stat> there = done.status(name);
    // File names come from the request id, so a file of the same name stands for the same request
    // and may be replaced.
    if (there && S_ISDIR(there->st_mode))
        AppGroupContainer::setAside(from, name, done);
    else
        AtomicFile::move(from, name, done, name);
}

void WidgetActionQueue::pruneDone(const QDateTime& before) const {
    try {
        const std::optional<OwnFolder> done = openFolder(QStringLiteral("done"));
        if (!done)
            return;
        for (const OwnFolder::Entry& entry : done->list()) {
            // Only the request files the queue filed there: never a folder, a link or a name of another's.
            if (entry.kind != OwnFolder::Kind::file || !isRequestName(entry.name))
                continue;
            const std::optional<WidgetCompletionRequest> request = readRequest(*done, entry.name, nullptr);
            // An unreadable file has no time of its own and counts as the distant past, which puts
            // it before an ordinary cutoff.
            const qint64 date = request ? wholeSeconds(request->requestedAt) : wholeSeconds(distantPast());
            // The cutoff second itself is kept: with a cutoff of 200 s, a request at 200 s stays
            // and one at 199 s is deleted.
            if (date >= wholeSeconds(before))
                continue;
            // A failed deletion is passed over so the remaining entries still get their turn; the
            // file stays for a later pruning.
            try {
                done->remove(entry.name);
            } catch (const SharedFileError&) {
            }
        }
    } catch (const SharedFileError& error) {
        qCWarning(lcWidgets, "widget action queue pruning failed: %s", error.what());
    }
}

void WidgetActionQueue::remove(const QString& path) const {
    folderHolding(path).remove(QFileInfo(path).fileName());
}

void WidgetActionQueue::moveToFailed(const QString& path) const {
    const OwnFolder from = folderHolding(path);
    // Unlike markDone(), this keeps an earlier file of the same name, so no failed request is
    // overwritten.
    AppGroupContainer::setAside(from, QFileInfo(path).fileName(), makeFolder(QStringLiteral("failed")));
}

} // namespace vorlenk
