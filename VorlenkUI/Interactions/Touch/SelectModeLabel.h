#pragma once

#include <QString>
#include <optional>

namespace vorlenk {

// The label of a button that switches selection mode, wherever a layout offers one: "Done" as plain text
// while selecting, so the way out is spelled out; otherwise "Select" with the hand symbol, shown as the
// icon alone (the text stays the button's spoken name).
struct SelectModeLabel {
    QString text;
    std::optional<QString> symbolName{};
    bool iconOnly = false;

    static SelectModeLabel make(bool isSelecting);

    bool operator==(const SelectModeLabel&) const = default;
};

} // namespace vorlenk
