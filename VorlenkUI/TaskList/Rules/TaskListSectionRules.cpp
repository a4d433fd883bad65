/*
 * Decides from a section's kind, and for some kinds from its rows and collapsed state, whether it
 * has a header, is shown or leads the page. No state is kept.
 */
#include "VorlenkUI/TaskList/Rules/TaskListSectionRules.h"

namespace vorlenk {

namespace {

bool isBare(const ListModel::SectionKind& kind) {
    if (kind.is<ListModel::SectionKind::Flat>() || kind.is<ListModel::SectionKind::LooseTags>())
        return true;
    if (const auto* status = kind.get<ListModel::SectionKind::StatusGroup>())
        return status->group == StatusGroupID::active;
    return false;
}

} // namespace

bool TaskListSectionRules::hasHeader(const ListModel::Section& section) {
    return !isBare(section.kind);
}

TaskListSectionRules::Insets TaskListSectionRules::headerInsets(const ListModel::SectionKind& kind,
                                                                RowDensity density) {
    const bool compact = density == RowDensity::compact;
    const bool group =
        kind.is<ListModel::SectionKind::ProjectGroup>() || kind.is<ListModel::SectionKind::AreaGroup>();
    return {compact ? 28.0 : 32.0, group ? 0.0 : (compact ? 4.0 : 6.0)};
}

double TaskListSectionRules::rowLeadingInset(RowDensity density) {
    // The same numbers as the leading value in headerInsets; change both together or rows and
    // headers no longer line up.
    return density == RowDensity::compact ? 28 : 32;
}

std::optional<QString>
TaskListSectionRules::leadingSectionId(const std::vector<ListModel::Section>& sections) {
    // For a collapsed flat section, an empty active group and then an empty overdue section, the
    // result is the overdue section's id.
    for (const ListModel::Section& section : sections) {
        if (leads(section))
            return section.id;
    }
    return std::nullopt;
}

bool TaskListSectionRules::leads(const ListModel::Section& section) {
    return !isBare(section.kind) || (!section.isCollapsed && !section.rows.empty());
}

bool TaskListSectionRules::isShown(const ListModel::Section& section) {
    // Narrower than isBare: an empty active status group is still shown, although it cannot lead.
    const bool plain = section.kind.is<ListModel::SectionKind::Flat>() ||
                       section.kind.is<ListModel::SectionKind::LooseTags>();
    return !plain || (!section.isCollapsed && !section.rows.empty());
}

} // namespace vorlenk
