/*
 * Represents a task's placement as six independent booleans and builds the combination that stands
 * for a single status.
 */
#pragma once

#include "VorlenkCore/Ordering/GtdStatus.h"

namespace vorlenk {

// A task's six GTD status fields as one value.
struct GtdStatusFlags {
    // All flags start false, a state that matches no status. The type itself does not stop several
    // flags from being set together.
    bool isInInbox = false;
    bool isInToday = false;
    bool isAnytime = false;
    bool isInSomedayMaybe = false;
    bool isWaitingFor = false;
    bool isDelegated = false;

    // Exactly the one flag of the status set.
    static GtdStatusFlags only(GtdStatus status) {
        // Starting from all false is what makes the result exclusive, since each case only sets
        // its own flag.
        GtdStatusFlags flags;
        switch (status) {
        case GtdStatus::inbox:
            flags.isInInbox = true;
            break;
        case GtdStatus::today:
            flags.isInToday = true;
            break;
        case GtdStatus::anytime:
            flags.isAnytime = true;
            break;
        case GtdStatus::somedayMaybe:
            flags.isInSomedayMaybe = true;
            break;
        case GtdStatus::waitingFor:
            flags.isWaitingFor = true;
            break;
        case GtdStatus::delegated:
            flags.isDelegated = true;
            break;
        }
        return flags;
    }

    // Compares all six flags, so a value equals only(status) just when no other flag is set.
    bool operator==(const GtdStatusFlags& other) const = default;
};

} // namespace vorlenk
