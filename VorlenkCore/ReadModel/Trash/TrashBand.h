#pragma once

#include "VorlenkCore/Dates/Calendar.h"
#include "VorlenkCore/ReadModel/Trash/TrashRow.h"

#include <QDateTime>
#include <QString>
#include <array>
#include <map>
#include <optional>
#include <vector>

namespace vorlenk {

// The overlapping time bands of the trash page, relative to now; weeks start on Monday.
enum class TrashBand { lastHour, today, thisWeek, thisMonth, older, all };

inline constexpr std::array<TrashBand, 6> allTrashBands{TrashBand::lastHour, TrashBand::today,
                                                        TrashBand::thisWeek, TrashBand::thisMonth,
                                                        TrashBand::older,    TrashBand::all};

// "last_hour", "today", "this_week", "this_month", "older", "all".
QString toRaw(TrashBand band);
std::optional<TrashBand> trashBandFromRaw(QStringView raw);
size_t qHash(TrashBand band, size_t seed = 0);

namespace TrashBands {

// A record without a trash time counts as trashed now.
bool contains(TrashBand band, const std::optional<QDateTime>& trashedAt, const QDateTime& now,
              const Calendar& calendar);
// The rows in the band, in their order.
std::vector<TrashRow> filter(const std::vector<TrashRow>& rows, TrashBand band, const QDateTime& now,
                             const Calendar& calendar);
// An entry for every band; each time counts in every band that holds it.
std::map<TrashBand, qint64> counts(const std::vector<std::optional<QDateTime>>& trashedAt,
                                   const QDateTime& now, const Calendar& calendar);

} // namespace TrashBands

} // namespace vorlenk
