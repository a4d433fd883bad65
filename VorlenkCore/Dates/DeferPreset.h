#pragma once

#include "VorlenkCore/Dates/Calendar.h"
#include "VorlenkCore/Dates/DayDate.h"

#include <QString>
#include <QStringView>
#include <array>
#include <functional>
#include <optional>

namespace vorlenk {

// The quick choices offered beside a date field.
enum class DeferPreset { today, tomorrow, nextWeek, nextMonth, random, pickDate };

inline constexpr std::array<DeferPreset, 6> allDeferPresets{DeferPreset::today,    DeferPreset::tomorrow,
                                                            DeferPreset::nextWeek, DeferPreset::nextMonth,
                                                            DeferPreset::random,   DeferPreset::pickDate};

QString toRaw(DeferPreset preset);
// Exact, case-sensitive match of one of the six raw texts.
std::optional<DeferPreset> deferPresetFromRaw(QStringView raw);

// Returns a whole number in the closed range [lower, upper].
using RandomDayPicker = std::function<qint64(qint64 lower, qint64 upper)>;

// The day a preset stands for; none for pickDate, where the user chooses.
std::optional<DayDate> resolve(DeferPreset preset, const DayDate& today, const Calendar& calendar,
                               const RandomDayPicker& random);

} // namespace vorlenk
