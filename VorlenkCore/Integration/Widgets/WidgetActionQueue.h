#pragma once

#include "VorlenkCore/Integration/Widgets/WidgetCompletionRequest.h"

#include <QSet>
#include <QString>
#include <optional>
#include <vector>

namespace vorlenk {

class OwnFolder;

// The hand-over of widget check-offs to the application: request files under "widget-actions" in the
// shared folder. The widget process only creates files, each published by renaming a hidden temporary
// file, so no reader sees half a request; the application reads a published file and only then moves
// it to "done" or "failed" or deletes it. The folders are the only state. Each is opened as the
// program's own (OwnFolder): a link in the place of "widget-actions" or a folder in it is refused, so
// nothing behind it is ever read, moved or deleted.
class WidgetActionQueue {
public:
    struct Item {
        // The request file.
        QString path;
        // The request, or none when the file could not be read or decoded (then `error` says why).
        std::optional<WidgetCompletionRequest> request;
        QString error;
    };

    explicit WidgetActionQueue(QString root) : root_(std::move(root)) {}
    // "widget-actions" in the shared folder; none without one. Creates nothing.
    static std::optional<WidgetActionQueue> inContainer(const std::optional<QString>& container);
    // The name of the cross-process signal that something was queued.
    static QString signalName(const QString& groupIdentifier);

    const QString& root() const { return root_; }
    QString queueDirectory() const;
    QString doneDirectory() const;
    QString failedDirectory() const;
    // Requests the application has taken out of "queue" and is completing. A file still here when a drain
    // begins was taken by a run that ended before filing it, so it may or may not have been applied.
    QString claimedDirectory() const;

    // Writes the request as a hidden temporary file and publishes it under its file name; an existing file
    // of that name is never overwritten (the temporary file is deleted). Returns the published path.
    // Throws JsonError or SharedFileError.
    QString enqueue(const WidgetCompletionRequest& request) const;
    // The ".json" entries of "queue": unreadable ones first (by file name), then by request time (whole
    // seconds), then by file name. Hidden and other names are left alone. Only a regular file is read;
    // anything else under such a name (a symlink, a named pipe, a folder) is listed unreadable and is
    // never followed or waited on.
    std::vector<Item> load() const;
    // The files of "claimed", in the order of load().
    std::vector<Item> loadClaimed() const;
    // Moves a queued file to "claimed" before its task is completed, refusing an existing name there.
    // Returns the new path. Throws SharedFileError.
    QString claim(const QString& path) const;
    // Puts a claimed file back into "queue" for a later drain, refusing an existing name there. Throws
    // SharedFileError.
    void unclaim(const QString& path) const;
    // Task ids of the readable waiting requests, claimed ones included.
    QSet<ID<TaskItem>> pendingTaskIds() const;
    // Task ids of the readable handled requests made after the moment (whole seconds).
    QSet<ID<TaskItem>> doneTaskIds(const QDateTime& after) const;
    // Moves a queued file to "done", replacing a file of the same name. Throws SharedFileError.
    void markDone(const QString& path) const;
    // Deletes handled requests made before the cutoff, and the files under a request's name in "done"
    // that are no readable request; nothing else (a folder, a link, another name) is touched. Never
    // throws.
    void pruneDone(const QDateTime& before) const;
    // Throws SharedFileError.
    void remove(const QString& path) const;
    // Moves a queued file to "failed"; when its name is taken there, under a fresh UUID, "-" and the name.
    // Throws SharedFileError.
    void moveToFailed(const QString& path) const;

private:
    std::optional<OwnFolder> openFolder(const QString& name) const;
    OwnFolder makeFolder(const QString& name) const;
    // The folder of the queue that holds the entry `path`. Throws SharedFileError for any other path.
    OwnFolder folderHolding(const QString& path) const;
    std::vector<Item> loadFolder(const QString& name) const;

    QString root_;
};

} // namespace vorlenk
