#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>

namespace vorlenk {

// A wake-up call between processes of the same user that carries nothing: the sender rewrites a small
// signal file in a shared folder, the receiver watches the folder and hears `posted()` once per change it
// notices (several quick posts may merge into one). A receiver must look for itself what changed. Only a
// regular file under the name counts; anything else planted there (a symlink, a named pipe) is never
// followed or waited on, and is no post.
class CrossProcessSignal : public QObject {
    Q_OBJECT

public:
    // Watches the signal `name` in `folder`, making the folder when it is missing.
    CrossProcessSignal(QString folder, QString name, QObject* parent = nullptr);

    // Rewrites the signal file in one step; false when it could not be written.
    static bool post(const QString& folder, const QString& name);

    bool isWatching() const;

signals:
    void posted();

private:
    void check();
    QString stamp() const;

    QString folder_;
    QString path_;
    QString lastStamp_;
    QFileSystemWatcher watcher_;
};

} // namespace vorlenk
