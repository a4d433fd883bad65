#pragma once

#include "VorlenkCore/Values/GtdStatus.h"

#include <QString>
#include <QStringView>
#include <array>
#include <optional>

namespace vorlenk {

// The list a follow-up task goes to. Its texts are the options JSON vocabulary, not the stored status
// names ("someday", not "someday_maybe").
enum class FollowUpGtd { inbox, anytime, today, someday, waitingFor, delegated };

inline constexpr std::array<FollowUpGtd, 6> allFollowUpGtds{FollowUpGtd::inbox,      FollowUpGtd::anytime,
                                                            FollowUpGtd::today,      FollowUpGtd::someday,
                                                            FollowUpGtd::waitingFor, FollowUpGtd::delegated};

// "inbox", "anytime", "today", "someday", "waitingFor", "delegated".
QString toRaw(FollowUpGtd gtd);
// Exact, case-sensitive match.
std::optional<FollowUpGtd> followUpGtdFromRaw(QStringView raw);
GtdStatus statusOf(FollowUpGtd gtd);

} // namespace vorlenk
