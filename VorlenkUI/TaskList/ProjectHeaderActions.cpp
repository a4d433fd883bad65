/*
 * Builds the wording and state of the project header's buttons from the values passed in, keeping
 * nothing between calls.
 */
#include "VorlenkUI/TaskList/ProjectHeaderActions.h"

#include "VorlenkUI/Model/UiText.h"

namespace vorlenk {

QString ProjectHeaderActions::loggedToggleTitle(qint64 count, bool isShown) {
    const QString format = isShown ? uiText("loggedTasks.hide", "Hide %lld logged tasks")
                                   : uiText("loggedTasks.show", "Show %lld logged tasks");
    // Replaced as plain text because QString::arg knows only numbered markers such as %1. The
    // digits are not grouped: 1200 gives "Show 1200 logged tasks".
    return QString(format).replace(QStringLiteral("%lld"), QString::number(count));
}

std::optional<ProjectHeaderActions::CompleteButton>
ProjectHeaderActions::completeButton(const std::optional<Project>& project) {
    if (!project)
        return std::nullopt;
    if (project->isCompleted)
        return CompleteButton{uiText("project.completed", "Completed"),
                              uiText("project.reopen", "Reopen Project"), QStringLiteral("project-reopen"),
                              true};
    // The help stays empty here, since the title already names the action.
    return CompleteButton{uiText("project.complete", "Complete Project\u2026"), QString(),
                          QStringLiteral("project-complete"), false};
}

} // namespace vorlenk
