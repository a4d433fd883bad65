#pragma once

#include <QString>
#include <QUuid>

namespace vorlenk {

// A notice without undo; the window clears it 2.5 s after it starts showing it, unless a newer one with
// another id replaced it.
struct StatusToastMessage {
    QUuid id = QUuid::createUuid();
    QString text;

    bool operator==(const StatusToastMessage&) const = default;
};

} // namespace vorlenk
