#pragma once

#include "VorlenkCore/Capture/Requests/CaptureRequest.h"

#include <QLoggingCategory>
#include <QString>
#include <optional>
#include <vector>

Q_DECLARE_LOGGING_CATEGORY(lcCapture)

namespace vorlenk {

class OwnFolder;

// Capture requests waiting as files under "capture" in the shared folder, so any process of the user
// can queue a task without the application running. A request file is named after the request's id and
// published whole (a hidden temporary file renamed into place); the importing application deletes a
// file once its request is answered and moves an unreadable one to "failed", never deleting it. The
// folders are the only state; writers and the importer meet through file names alone. Each is opened as
// the program's own (OwnFolder): a link in the place of "capture" or a folder in it is refused, so nothing
// behind it is ever read, moved or deleted.
class CaptureQueue {
public:
    struct Item {
        QString path;
        // None when the file could not be read or decoded; `error` says why.
        std::optional<CaptureRequest> request;
        QString error;
    };

    explicit CaptureQueue(QString root) : root_(std::move(root)) {}
    // "capture" in the shared folder; none without one. Creates nothing.
    static std::optional<CaptureQueue> inContainer(const std::optional<QString>& container);

    const QString& root() const { return root_; }
    QString queueDirectory() const;
    QString failedDirectory() const;

    // "<lower-case id>.json"; a request queued again under the same id replaces the older file in one
    // step. Returns the file's path. Throws SharedFileError.
    QString enqueue(const CaptureRequest& request) const;
    // Whether `name` is one enqueue() gives a file: a lower-case id and ".json".
    static bool isEntryName(const QString& name);
    // The ".json" entries of "queue" (hidden and other names are never listed): unreadable ones first,
    // then by creation time, equal times by file name. Only a regular file is read; anything else under
    // such a name (a symlink, a named pipe, a folder) is listed unreadable and is never followed or waited
    // on. A missing folder is an empty queue, and so is a link in its place (logged).
    std::vector<Item> load() const;
    // Why "queue" cannot be listed (a link or something else in its place, a folder that cannot be
    // opened); none when it can, or is missing. What load() reads as an empty queue, said.
    std::optional<QString> refusal() const;
    // Throws SharedFileError.
    void remove(const QString& path) const;
    // Moves the file to "failed"; when its name is taken there, under a fresh UUID, "-" and the name.
    // Throws SharedFileError.
    void setAside(const QString& path) const;

    // Makes "queue" when missing, so a request queued later can be watched for. Throws SharedFileError.
    void makeQueueFolder() const;

private:
    std::optional<OwnFolder> openFolder(const QString& name) const;
    OwnFolder makeFolder(const QString& name) const;
    // "queue", when it holds the entry `path`. Throws SharedFileError for any other path.
    OwnFolder folderHolding(const QString& path) const;

    QString root_;
};

} // namespace vorlenk
