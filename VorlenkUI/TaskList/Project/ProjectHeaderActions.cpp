/*
 * Supplies the wording and colours of a project header's logged-tasks toggle and complete button.
 * completeButton derives the button from the project, and look then takes that button, the page it
 * is on and the palette to work out its colours. Nothing is kept between calls.
 */
#include "VorlenkUI/TaskList/Project/ProjectHeaderActions.h"

#include "VorlenkUI/Design/Appearance/SystemInk.h"
#include "VorlenkUI/Design/HexColor.h"
#include "VorlenkUI/Model/UiText.h"

#include <algorithm>

namespace vorlenk {

QString ProjectHeaderActions::loggedToggleTitle(qint64 count, bool isShown) {
    return isShown ? uiCounted("loggedTasks.hide", "Hide %lld logged tasks", count)
                   : uiCounted("loggedTasks.show", "Show %lld logged tasks", count);
}

std::optional<ProjectHeaderActions::CompleteButton>
ProjectHeaderActions::completeButton(const std::optional<Project>& project) {
    // Without a project there is no button at all.
    if (!project)
        return std::nullopt;
    if (project->isCompleted)
        return CompleteButton{uiText("project.completed", "Completed"),
                              uiText("project.reopen", "Reopen Project"), QStringLiteral("project-reopen"),
                              true};
    return CompleteButton{uiText("project.complete", "Complete Project\u2026"), QString(),
                          QStringLiteral("project-complete"), false};
}

ProjectHeaderActions::ButtonLook ProjectHeaderActions::look(const CompleteButton& button, bool onReview,
                                                            const QPalette& palette) {
    // On review the colours ignore whether the project is completed: no fill, secondary ink and a
    // separator colour.
    if (onReview)
        return ButtonLook{Qt::transparent, Qt::transparent,
                          SystemInks::resolve(SystemInk::secondary, palette),
                          SystemInks::resolve(SystemInk::separator, palette)};
    // A green deep enough for white text on either appearance.
    const QColor fill = button.completed ? QColor(0x24, 0x8A, 0x3D) : palette.color(QPalette::Highlight);
    const auto darker = [](const QColor& c) {
        // Lowers a channel by 0.1 and stops at zero, because fromRgbF takes channels from 0 to 1.
        // A channel of 0.5 becomes 0.4, and one of 0.05 becomes 0.
        const auto lower = [](double v) { return std::max(0.0, v - 0.1); };
        return QColor::fromRgbF(float(lower(c.redF())), float(lower(c.greenF())), float(lower(c.blueF())),
                                c.alphaF());
    };
    // The highlight comes from the palette and may be light or dark, so the ink is chosen from the
    // fill. HexRgb leaves alpha out of the colour text.
    const QColor ink = HexColor::resolve(HexColor::readableText(fill.name(QColor::HexRgb)), palette);
    return ButtonLook{fill, darker(fill), ink, Qt::transparent};
}

} // namespace vorlenk
