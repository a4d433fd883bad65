#pragma once

#include "Platform/Json/JsonCodec.h"

#include <QString>
#include <QStringView>
#include <array>
#include <optional>

namespace vorlenk {

// The status a task is moved to; each case matches one status flag of a task. There is no Upcoming
// status: a task is upcoming by its start date alone.
enum class GtdStatus { inbox, today, anytime, somedayMaybe, waitingFor, delegated };

inline constexpr std::array<GtdStatus, 6> allGtdStatuses{GtdStatus::inbox,      GtdStatus::today,
                                                         GtdStatus::anytime,    GtdStatus::somedayMaybe,
                                                         GtdStatus::waitingFor, GtdStatus::delegated};

// "inbox", "today", "anytime", "someday_maybe", "waiting_for", "delegated".
QString toRaw(GtdStatus status);
// Exact, case-sensitive match of one of the six raw texts.
std::optional<GtdStatus> gtdStatusFromRaw(QStringView raw);

size_t qHash(GtdStatus status, size_t seed = 0);

// One JSON string holding the raw text.
template <> struct JsonCodec<GtdStatus> {
    static JsonValue encode(GtdStatus status) { return toRaw(status); }
    static GtdStatus decode(const JsonValue& json, const QString& path);
};

} // namespace vorlenk
