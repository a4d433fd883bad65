#pragma once

#include <QColor>
#include <QString>
#include <QVariant>
#include <optional>

namespace vorlenk {

// One choice of a picker list. The value is the entry's identity (one entry per value); the title is
// shown as given, never looked up.
struct PickerListEntry {
    QVariant value;
    QString title;
    int indent = 0;
    std::optional<QColor> dot{};
    // A separator is drawn above the entry, unless it is the first row.
    bool startsGroup = false;
    // A symbol drawn before the title, by its system name; none draws nothing.
    QString symbol{};
    // A heading over the entries that follow: shown, never highlighted or picked, left out by a query.
    bool isHeading = false;

    bool operator==(const PickerListEntry&) const = default;
};

} // namespace vorlenk
