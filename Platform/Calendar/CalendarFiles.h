#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QStringList>

namespace vorlenk {

// The iCalendar files a person chose to show, watched for changes: `changed` fires when one of them is
// written, replaced or removed, and when the choice itself changes. A file replaced by an editor (written
// beside and renamed over) stays watched.
class CalendarFiles : public QObject {
    Q_OBJECT

public:
    explicit CalendarFiles(QObject* parent = nullptr);

    const QStringList& paths() const { return paths_; }
    void setPaths(const QStringList& paths);

signals:
    void changed();

private:
    // Watches every chosen file that exists and its folder; true when a file came (back) into view.
    bool rewatch();

    QStringList paths_;
    QFileSystemWatcher watcher_;
};

} // namespace vorlenk
