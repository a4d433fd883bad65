#pragma once

#include <QString>
#include <QStringView>
#include <array>
#include <optional>

namespace vorlenk {

// How tightly list rows are packed. Stored as "normal" and "compact".
enum class RowDensity { normal, compact };

inline constexpr std::array<RowDensity, 2> allRowDensities{RowDensity::normal, RowDensity::compact};

QString toRaw(RowDensity density);
// Exact, case-sensitive match of a raw text.
std::optional<RowDensity> rowDensityFromRaw(QStringView raw);

// The density every metric function reads while a view computes its layout: one value for the
// process, normal until the density store sets it. Main thread only; a change is announced by
// InterfaceSettings.
RowDensity currentRowDensity();
void setCurrentRowDensity(RowDensity density);

} // namespace vorlenk
