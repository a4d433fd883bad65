#pragma once

#include <QString>
#include <QStringView>
#include <array>
#include <optional>

namespace vorlenk {

// The GTD list a task is placed in; each case matches one status flag of a task.
enum class GtdStatus { inbox, today, anytime, somedayMaybe, waitingFor, delegated };

inline constexpr std::array<GtdStatus, 6> allGtdStatuses{GtdStatus::inbox,      GtdStatus::today,
                                                         GtdStatus::anytime,    GtdStatus::somedayMaybe,
                                                         GtdStatus::waitingFor, GtdStatus::delegated};

QString toRaw(GtdStatus status);
std::optional<GtdStatus> gtdStatusFromRaw(QStringView raw);

} // namespace vorlenk
