#pragma once

#include "Platform/Database/Connection.h"
#include "VorlenkCore/Dates/DayDate.h"
#include "VorlenkCore/Mutations/Mutation.h"
#include "VorlenkCore/Mutations/Watch/WatchCommandOutcome.h"
#include "VorlenkCore/Watch/Command/WatchCommand.h"

#include <QDateTime>
#include <QHash>
#include <variant>
#include <vector>

namespace vorlenk {

// Whether a command from the watch still makes sense against the rows as stored now, and the mutations
// that carry it out. Reads rows, writes nothing; runs inside the write transaction that applies it.
// State-setting commands are refused by a row changed after they were issued, unless an earlier watch
// import wrote that change (its stamp equals the row's updatedAt); value-replacing ones by a row that no
// longer holds the value the watch saw.
struct WatchCommandDecision {
    using Stamps = QHash<ID<TaskItem>, QDateTime>;

    struct SkipIt {
        WatchCommandOutcome::Skip reason;
        bool operator==(const SkipIt&) const = default;
    };
    // In order, in one transaction.
    struct Apply {
        std::vector<Mutation> mutations;
        bool operator==(const Apply&) const = default;
    };
    std::variant<SkipIt, Apply> value;

    // Throws the database's error.
    static WatchCommandDecision decide(const WatchCommand& command, bool ranksFrozen, const DayDate& today,
                                       const Stamps& stamps, Connection& db);

    bool operator==(const WatchCommandDecision&) const = default;
};

} // namespace vorlenk
