/*
 * Turns a row's selection and its place in a group into a tint and rounded ends, with no state of
 * its own.
 */
#include "VorlenkUI/TaskList/Rules/SoftSelection.h"

#include "VorlenkUI/Design/Appearance/SystemInk.h"

namespace vorlenk {

QColor SoftSelection::fill(bool isSelected, bool windowActive, const QColor& accent, const QColor& label) {
    if (!isSelected)
        return Qt::transparent;
    return windowActive ? SystemInks::withOpacity(accent, 0.16) : SystemInks::withOpacity(label, 0.08);
}

bool SoftSelection::roundsTop(std::optional<GroupShade::Position> shade) {
    // A row without a shade matches neither position, so it rounds neither end.
    return shade == GroupShade::Position::first || shade == GroupShade::Position::only;
}

bool SoftSelection::roundsBottom(std::optional<GroupShade::Position> shade) {
    return shade == GroupShade::Position::last || shade == GroupShade::Position::only;
}

} // namespace vorlenk
