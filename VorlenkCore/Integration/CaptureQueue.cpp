#include "VorlenkCore/Integration/CaptureQueue.h"

#include "Platform/AppGroup/AppGroupContainer.h"
#include "Platform/AppGroup/SharedFileError.h"
#include "Platform/Json/JsonError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

Q_LOGGING_CATEGORY(lcCapture, "vorlenk.capture")

namespace vorlenk {

namespace {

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
    const QString temporary =
        queue.filePath(QLatin1Char('.') + lowerId(request.id) + QLatin1Char('.') +
                       QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper() + QStringLiteral(".tmp"));
    const QByteArray bytes = request.encoded();
    QFile file(temporary);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.close();
        QFile::remove(temporary);
        throw SharedFileError(temporary, reason);
    }
    file.close();
    try {
        AppGroupContainer::replace(temporary, finalPath);
    } catch (const SharedFileError&) {
        QFile::remove(temporary);
        throw;
    }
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
    for (const QFileInfo& entry : queue.entryInfoList(QDir::Files, QDir::Name)) {
        if (entry.suffix() != QStringLiteral("json"))
            continue;
        Item item{entry.absoluteFilePath(), std::nullopt, {}};
        QFile file(item.path);
        if (!file.open(QIODevice::ReadOnly)) {
            item.error = file.errorString();
        } else {
            try {
                item.request = CaptureRequest::decode(file.readAll());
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
    const QDir failed(failedDirectory());
    AppGroupContainer::makeFolder(failed.path());
    const QString name = QFileInfo(path).fileName();
    QString destination = failed.filePath(name);
    if (QFileInfo::exists(destination))
        destination = failed.filePath(QUuid::createUuid().toString(QUuid::WithoutBraces).toLower() +
                                      QLatin1Char('-') + name);
    AppGroupContainer::publish(path, destination);
}

} // namespace vorlenk
