#pragma once

#include "VorlenkCore/Records/TaskItem.h"

#include <QObject>
#include <QSet>
#include <QStringList>
#include <optional>

namespace vorlenk {

class CommandContext;
class UndoManager;

// Where a window's selection stands after an undo or a redo: on the rows of the page on screen that the
// step brought back or changed, once the store shows them; when they left the page, on the row that stood
// after them (else before them). Nothing moves while an editor is open. Main thread only.
class UndoSelection : public QObject {
    Q_OBJECT

public:
    // The context and the manager outlive this object.
    UndoSelection(CommandContext& context, UndoManager& manager, QObject* parent = nullptr);

private:
    void stepRun(const QStringList& changed);
    void settle();

    CommandContext& context_;
    QSet<ID<TaskItem>> changed_;
    std::optional<ID<TaskItem>> heir_;
    bool pending_ = false;
};

} // namespace vorlenk
