#include "VorlenkUI/Interactions/Touch/TaskViewModel.h"

namespace vorlenk {

TaskViewModel::TaskViewModel(TaskEdit edit, QObject* parent) : QObject(parent), edit_(std::move(edit)) {}

void TaskViewModel::setEdit(TaskEdit edit) {
    edit_ = std::move(edit);
    emit editChanged();
}

void TaskViewModel::setScopeQuestion(std::optional<DateScopeEdit> question) {
    if (scopeQuestion_ == question)
        return;
    scopeQuestion_ = std::move(question);
    emit scopeQuestionChanged();
}

} // namespace vorlenk

#include "moc_TaskViewModel.cpp"
