#pragma once

#include "VorlenkUI/Commands/TaskEdit.h"
#include "VorlenkUI/Navigation/Presentation/DateScopeEdit.h"

#include <QObject>
#include <optional>

namespace vorlenk {

// The page a touch layout opens for one task: the task's pending edit and, while the layout asks whether
// a date change reaches the rest of a repeating series, that question. The desktop edits tasks inline in
// the list and never makes one. Writing the edit always notifies (an edit is compared part by part, never
// whole); the question notifies only when it changes. Main thread only.
class TaskViewModel : public QObject {
    Q_OBJECT

public:
    explicit TaskViewModel(TaskEdit edit, QObject* parent = nullptr);

    const TaskEdit& edit() const { return edit_; }
    void setEdit(TaskEdit edit);
    const std::optional<DateScopeEdit>& scopeQuestion() const { return scopeQuestion_; }
    void setScopeQuestion(std::optional<DateScopeEdit> question);

signals:
    void editChanged();
    void scopeQuestionChanged();

private:
    TaskEdit edit_;
    std::optional<DateScopeEdit> scopeQuestion_;
};

} // namespace vorlenk
