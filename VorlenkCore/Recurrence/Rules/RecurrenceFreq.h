#pragma once

#include <QString>
#include <QStringView>
#include <array>
#include <optional>

namespace vorlenk {

// The period a repeat rule steps by.
enum class RecurrenceFreq { daily, weekly, monthly, yearly };

inline constexpr std::array<RecurrenceFreq, 4> allRecurrenceFreqs{
    RecurrenceFreq::daily, RecurrenceFreq::weekly, RecurrenceFreq::monthly, RecurrenceFreq::yearly};

// "DAILY", "WEEKLY", "MONTHLY", "YEARLY".
QString toRaw(RecurrenceFreq freq);
// Exact upper-case match only.
std::optional<RecurrenceFreq> recurrenceFreqFromRaw(QStringView raw);

} // namespace vorlenk
