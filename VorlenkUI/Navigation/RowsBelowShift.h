#pragma once

#include "VorlenkUI/Navigation/RevealClock.h"
#include "VorlenkUI/Navigation/RevealTimeline.h"

#include <QString>
#include <memory>
#include <optional>

namespace vorlenk {

// The shift of the rows below one task's opening editor: its animation key, where the motion stands,
// its reveal clock and the leg it runs. The editor's open motion drives it.
struct RowsBelowShift {
    enum class Phase { idle, held, opening, open, closing, finished };

    QString key;
    Phase phase = Phase::idle;
    std::shared_ptr<RevealClock> clock = std::make_shared<RevealClock>();
    std::optional<RevealTimeline> leg{};

    explicit RowsBelowShift(QString animationKey) : key(std::move(animationKey)) {}
};

} // namespace vorlenk
