#pragma once

#include "VorlenkUI/Design/Appearance/RowDensity.h"
#include "VorlenkUI/ListModel/ListModel.h"

#include <QString>
#include <optional>
#include <vector>

namespace vorlenk {

// How one section of a task list is laid out: whether it has a header row, the header's and the rows'
// insets at a row density, and which section leads a page.
struct TaskListSectionRules {
    struct Insets {
        double leading = 0;
        double top = 0;
        bool operator==(const Insets&) const = default;
    };

    // Flat and loose-tag sections and the active status group show their rows bare; every other kind
    // has a header.
    static bool hasHeader(const ListModel::Section& section);
    // 32 leading (28 compact); 6 on top (4 compact), none for project and area groups.
    static Insets headerInsets(const ListModel::SectionKind& kind, RowDensity density);
    static double rowLeadingInset(RowDensity density);
    // The first section really shown: a bare section only when open and holding rows; any section with
    // a header at once, even collapsed or empty. None when no section counts.
    static std::optional<QString> leadingSectionId(const std::vector<ListModel::Section>& sections);
    // Whether the section counts as the first really shown, when none before it does.
    static bool leads(const ListModel::Section& section);
    // The sections a list shows: all but flat and loose-tag sections that are collapsed or empty.
    static bool isShown(const ListModel::Section& section);
};

} // namespace vorlenk
