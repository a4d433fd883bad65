#pragma once

#include "VorlenkCore/Records/TaskItem.h"

#include <QObject>
#include <QSet>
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

    // From how many tasks a step changed the selection settles in the event loop's next turn rather than
    // as the store shows the step: reading a long page's rows for thousands of tasks, and the page taking
    // that selection, would otherwise hold the window in the same turn as the page taking the step's rows.
    static constexpr qsizetype settledLaterFrom = 2000;
    // Tests settle smaller steps so.
    void setSettledLaterFrom(qsizetype tasks) { settledLaterFrom_ = tasks; }

private:
    void stepRun(const QList<IdText>& changed);
    void snapshotShown();
    void settle();

    CommandContext& context_;
    QSet<ID<TaskItem>> changed_;
    std::optional<ID<TaskItem>> heir_;
    bool pending_ = false;
    // Counts the steps run, so a settle put off to the next turn is dropped when another step ran since.
    quint64 steps_ = 0;
    qsizetype settledLaterFrom_ = settledLaterFrom;
};

} // namespace vorlenk
