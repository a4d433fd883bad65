#pragma once

#include "VorlenkCore/Database/Schema/WorkspaceFolders.h"
#include "VorlenkIntents/TaskEntity.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>

namespace vorlenk {

// The answers of the last keyed adds from automation, so that a call repeated with its key (a retry
// after a lost answer) gets the first call's task instead of adding another. Kept in a file beside the
// workspace, replaced whole after every answer, so a retry after the program restarted is recognised
// too; without a file (an ephemeral run) they last as long as the process. At most `capacity` keys
// (1,000 unless told), the oldest dropped first. A file that cannot be read is logged and counts as empty.
// Main thread only.
class AnsweredAdds {
public:
    static constexpr qsizetype defaultCapacity = 1000;
    static constexpr const char* fileName = WorkspaceFolders::automationAnswersFileName;

    // Reads the answers kept at `path`, when given.
    explicit AnsweredAdds(std::optional<QString> path = std::nullopt, qsizetype capacity = defaultCapacity);

    // The identifier a keyed add gives its task, derived from the key alone (a name-based identifier):
    // a retry finds the task its key made in the workspace itself, however many keys were answered
    // since and whether or not the answer was ever kept.
    static QString taskId(const QString& key);

    std::optional<TaskEntity> find(const QString& key) const;
    // Keeps the answer and writes the file; a failed write is logged, and the answer still holds for
    // this process.
    void remember(const QString& key, const TaskEntity& task);

private:
    void read();
    void write() const;

    std::optional<QString> path_;
    qsizetype capacity_;
    QHash<QString, TaskEntity> answers_;
    // Oldest first.
    QStringList keys_;
};

} // namespace vorlenk
