#include "Platform/CrossProcessSignal/CrossProcessSignal.h"

#include "Platform/AppGroup/SharedFileError.h"
#include "Platform/Files/AtomicFile.h"
#include "Platform/Files/OutsideFile.h"

#include <QDir>
#include <QUuid>

namespace vorlenk {

namespace {

// A token is a braced UUID; a larger file is no signal of ours.
constexpr qint64 tokenLimit = 1024;

} // namespace

CrossProcessSignal::CrossProcessSignal(QString folder, QString name, QObject* parent)
    : QObject(parent), folder_(std::move(folder)), path_(QDir(folder_).filePath(name)) {
    QDir().mkpath(folder_);
    lastStamp_ = stamp();
    // The file is replaced by a rename on every post, so the folder is what is watched.
    watcher_.addPath(folder_);
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, &CrossProcessSignal::check);
}

bool CrossProcessSignal::post(const QString& folder, const QString& name) {
    if (!QDir().mkpath(folder))
        return false;
    // A fresh token each time, so every post is a change even within one clock tick.
    try {
        AtomicFile::replace(QDir(folder).filePath(name), QUuid::createUuid().toByteArray());
    } catch (const SharedFileError&) {
        return false;
    }
    return true;
}

bool CrossProcessSignal::isWatching() const {
    return watcher_.directories().contains(folder_);
}

void CrossProcessSignal::check() {
    const QString current = stamp();
    if (current.isEmpty() || current == lastStamp_)
        return;
    lastStamp_ = current;
    emit posted();
}

QString CrossProcessSignal::stamp() const {
    // Read on the receiver's thread, so whatever stands under the name must not make it wait.
    const OutsideFile file = OutsideFile::read(path_, tokenLimit);
    return file.isRead() ? QString::fromLatin1(file.bytes) : QString();
}

} // namespace vorlenk

#include "moc_CrossProcessSignal.cpp"
