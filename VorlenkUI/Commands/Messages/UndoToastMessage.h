#pragma once

#include "VorlenkUI/Commands/Messages/ToastFollowUp.h"

#include <QString>
#include <QUuid>
#include <chrono>
#include <optional>

namespace vorlenk {

// The notice a window shows after some commands: what was done, an Undo button and perhaps a follow-up.
// Every notice has a fresh id, so two with the same text are still two notices. Its Undo undoes the
// step named by `undoStep` and nothing else.
struct UndoToastMessage {
    QUuid id = QUuid::createUuid();
    QString actionName;
    std::optional<ToastFollowUp> followUp{};
    std::optional<QString> followUpTitle{};
    bool showsUndo = true;
    std::chrono::milliseconds duration{4000};
    // The undo step the command made (UndoManager::undoStepSerial); 0 when it made none.
    quint64 undoStep = 0;

    // A follow-up button needs both the action and its title.
    bool showsFollowUp() const { return followUp.has_value() && followUpTitle.has_value(); }

    bool operator==(const UndoToastMessage&) const = default;
};

} // namespace vorlenk
