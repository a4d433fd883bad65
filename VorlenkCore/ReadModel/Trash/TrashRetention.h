#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

// How long trashed records stay: the server announces whole days; a record is expired once that many
// fixed 86,400-second days have passed since it was trashed.
namespace vorlenk::TrashRetention {

inline constexpr qint64 defaultDays = 30;
inline constexpr double secondsPerDay = 86400.0;
inline constexpr auto header = "x-vorlenk-trash-retention-days";

// The announced days when at least 1, else the default.
qint64 days(const std::optional<qint64>& announced);
// A header value: optional sign and decimal digits after trimming spaces and tabs; positive only.
std::optional<qint64> parse(const std::optional<QString>& text);
// A record without a trash time never expires; the boundary itself is expired.
bool isExpired(const std::optional<QDateTime>& trashedAt, qint64 retentionDays, const QDateTime& now);
// The latest trash time that is expired.
QDateTime cutoff(qint64 retentionDays, const QDateTime& now);
// Whole days since trashing, never negative; none without a trash time.
std::optional<qint64> daysInTrash(const std::optional<QDateTime>& trashedAt, const QDateTime& now);
// Whole days left, rounded up, never negative; none without a trash time.
std::optional<qint64> daysUntilPurge(const std::optional<QDateTime>& trashedAt, qint64 retentionDays,
                                     const QDateTime& now);

} // namespace vorlenk::TrashRetention
