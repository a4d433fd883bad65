#pragma once

#include <QString>
#include <QUuid>

namespace vorlenk {

// A notice without undo; the window clears it 2.5 s after it starts showing it, unless a newer one with
// another id replaced it. A notice about a change goes once that change is undone.
struct StatusToastMessage {
    QUuid id = QUuid::createUuid();
    QString text;
    // The undo step of the change it tells of (UndoManager::undoStepSerial); 0 when it tells of none.
    quint64 undoStep = 0;

    bool operator==(const StatusToastMessage&) const = default;
};

} // namespace vorlenk
