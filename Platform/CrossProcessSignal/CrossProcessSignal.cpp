#include "Platform/CrossProcessSignal/CrossProcessSignal.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QUuid>

namespace vorlenk {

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
    QSaveFile file(QDir(folder).filePath(name));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // A fresh token each time, so every post is a change even within one clock tick.
    file.write(QUuid::createUuid().toByteArray());
    return file.commit();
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
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(file.readAll());
}

} // namespace vorlenk
