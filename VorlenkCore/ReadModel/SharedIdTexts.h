#pragma once

#include "VorlenkCore/Records/TaskItem.h"

#include <QHash>
#include <QString>
#include <QStringView>

namespace vorlenk {

// The identifiers a read of many task rows meets again and again (the project, the area, the tags, the
// parent that is itself a row read) held as one text each: every row naming a project otherwise keeps a
// copy of its id of its own, some megabytes at tens of thousands of tasks. Equal values, shared storage.
// One read at a time; the pool only borrows, so the rows stay valid after it has gone.
class SharedIdTexts {
public:
    // Points the task's identifiers at the texts already met, and keeps its own id for the rows after it.
    void share(TaskItem& task);

private:
    void share(QString& text);

    QHash<QStringView, QString> texts_;
};

} // namespace vorlenk
