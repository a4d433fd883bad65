/*
 * Fills in a row label from a title and a kind, reading the store only for a project's progress
 * and completed state.
 */
#include "VorlenkUI/Interactions/ContainerRowLabel.h"

#include "VorlenkUI/Design/Icons/LucideIcons.h"

namespace vorlenk {

ContainerRowLabel ContainerRowLabel::make(const QString& title, const Kind& kind,
                                          const WorkspaceStore& store) {
    ContainerRowLabel label;
    label.title = title;
    // A missing project id is what marks an area. Returning here leaves completion and indent at
    // zero, even if nested is set.
    if (!kind.project) {
        label.glyph = QStringLiteral("package");
        label.size = iconSize;
        label.strokeWidth = LucideIcons::strokeWidth(FontWeight::regular) * iconSize / 24;
        return label;
    }
    label.isProject = true;
    label.size = ringSize;
    label.indent = kind.nested ? nestedIndent : 0;
    label.completion = store.projectTally(*kind.project).completion();
    const std::optional<Project> project = store.project(*kind.project);
    label.isProjectCompleted = project && project->isCompleted;
    return label;
}

} // namespace vorlenk
