#include "VorlenkUI/Commands/Messages/ChangeToast.h"

#include "Platform/Util/Overloaded.h"
#include "VorlenkUI/Commands/Messages/ActionName.h"
#include "VorlenkUI/Model/UiText.h"

namespace vorlenk {

namespace {

QString countedTo(const char* key, const char* englishDefault, qint64 count, const QString& name) {
    return uiText(key, englishDefault)
        .replace(QStringLiteral("%1$lld"), QString::number(count))
        .replace(QStringLiteral("%2$@"), name);
}

} // namespace

std::optional<QString> ChangeToast::text(const Change& change) {
    return std::visit(
        Overloaded{
            [](const Moved& moved) -> std::optional<QString> {
                if (moved.tasks <= 0 || moved.destination.isEmpty())
                    return std::nullopt;
                if (moved.tasks == 1)
                    return ActionName::named("toast.movedOne", "Moved task to %@", moved.destination);
                return countedTo("toast.moved", "Moved %1$lld tasks to %2$@", moved.tasks, moved.destination);
            },
            [](const Trashed& trashed) -> std::optional<QString> {
                if (trashed.tasks < 0 || trashed.projects < 0 || trashed.tasks + trashed.projects == 0)
                    return std::nullopt;
                if (trashed.projects == 0)
                    return trashed.tasks == 1
                               ? uiText("toast.trashedOne", "Moved task to Trash")
                               : ActionName::counted("toast.trashed", "Moved %lld tasks to Trash",
                                                     trashed.tasks);
                if (trashed.projects == 1 && trashed.tasks == 0)
                    return trashed.projectName.isEmpty()
                               ? uiText("toast.trashedProjectUntitled", "Moved project to Trash")
                               : ActionName::named("toast.trashedProject", "Moved %@ to Trash",
                                                   trashed.projectName);
                return ActionName::counted("toast.trashedItems", "Moved %lld items to Trash",
                                           trashed.tasks + trashed.projects);
            },
            [](const Restored& restored) -> std::optional<QString> {
                if (restored.tasks < 0 || restored.projects < 0 || restored.tasks + restored.projects == 0)
                    return std::nullopt;
                if (restored.projects == 0)
                    return restored.tasks == 1
                               ? uiText("toast.restoredOne", "Restored task from Trash")
                               : ActionName::counted("toast.restored", "Restored %lld tasks from Trash",
                                                     restored.tasks);
                if (restored.projects == 1 && restored.tasks == 0)
                    return restored.projectName.isEmpty()
                               ? uiText("toast.restoredProjectUntitled", "Restored project from Trash")
                               : ActionName::named("toast.restoredProject", "Restored %@ from Trash",
                                                   restored.projectName);
                return ActionName::counted("toast.restoredItems", "Restored %lld items from Trash",
                                           restored.tasks + restored.projects);
            },
        },
        change);
}

} // namespace vorlenk
