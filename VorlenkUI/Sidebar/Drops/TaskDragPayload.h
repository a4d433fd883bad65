#pragma once

#include "VorlenkCore/Gtd/ContainerKey.h"
#include "VorlenkCore/Records/TaskItem.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class QMimeData;

namespace vorlenk {

// The tasks of a drag as they travel on the drag data: their identifiers and titles in the order the
// drag gives them, and the container they left when one is known. The application reads them back from
// its own JSON type; every other program receives the titles as plain text, one per line.
struct TaskDragPayload {
    static inline const QString contentType = QStringLiteral("application/x-vorlenk.tasks");

    std::vector<ID<TaskItem>> taskIds;
    std::optional<ContainerKey> source;
    QStringList titles;

    bool operator==(const TaskDragPayload&) const = default;

    // One JSON object: "taskIds", "titles" and, only when there is one, "source".
    QByteArray json() const;
    // The titles joined with single line breaks, none trailing.
    QString plainText() const { return titles.join(u'\n'); }
    // The drag data: the JSON under the application's type and the plain text. The caller owns it.
    QMimeData* mimeData() const;

    // None for malformed JSON, a missing or mistyped "taskIds" or "titles", or a source of no known
    // form; unknown keys are ignored and a null source reads as none.
    static std::optional<TaskDragPayload> fromJson(QByteArrayView json);
    // None when the data carries no payload of the application's type (plain text alone included).
    static std::optional<TaskDragPayload> load(const QMimeData* data);
};

} // namespace vorlenk
