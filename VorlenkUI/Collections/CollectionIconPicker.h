#pragma once

#include "VorlenkUI/Model/CollectionIcon.h"

#include <QString>
#include <QVariantList>
#include <optional>

namespace vorlenk {

// The icon menu of the collection editor: its label shows the symbol of the chosen icon (the folder for
// an identifier the table does not know), its items are the whole table in order, and choosing one
// writes its identifier. The current choice is not marked in the list; the label shows it.
struct CollectionIconPicker {
    // The system symbol's name that draws the icon: the entry's, else "folder".
    static QString symbol(const std::optional<QString>& icon);
    // The chosen entry's name, or the empty text when the identifier has no entry.
    static QString accessibleValue(const std::optional<QString>& icon);
    static QString accessibleLabel();
    // One map per table entry: lucide, symbol, label.
    static QVariantList choices();
};

} // namespace vorlenk
