/*
 * Builds the ring of a task from its flags, its dates and a completion supplied by the caller, and
 * carries it to and from JSON. The due-date urgency comes from ListMembership, the badge from the
 * status flags alone. Writing and reading share the same key constants, and the hash covers the
 * same five members that equality compares.
 */
#include "VorlenkCore/Gtd/Ring/RingAppearance.h"

#include "VorlenkCore/Gtd/ListMembership.h"
#include "VorlenkCore/Records/TaskItem.h"

#include <QHashFunctions>

namespace vorlenk {

// The order of the tests is the priority: a task both waiting and delegated shows waiting. Dates
// play no part, so a task due today without the flag gets no today badge.
std::optional<RingBadge> RingAppearance::badgeOf(const TaskItem& task) {
    if (task.isInToday)
        return RingBadge::today;
    if (task.isWaitingFor)
        return RingBadge::waiting;
    if (task.isDelegated)
        return RingBadge::delegated;
    return std::nullopt;
}

RingAppearance RingAppearance::of(const TaskItem& task, double completion, const DayDate& today,
                                  qint64 dueSoonDays) {
    // Returns before the badge and someday flags are read, since a completed task may still carry
    // them. The given completion is kept as it is: 0.5 stays 0.5 beside the done state.
    if (task.isCompleted)
        return RingAppearance{
            .state = RingState::done, .isFlagged = task.isFlagged, .completion = completion};
    return RingAppearance{
        .state = ListMembership::ringState(task, today, dueSoonDays),
        .isFlagged = task.isFlagged,
        .isSomeday = task.isInSomedayMaybe,
        .badge = badgeOf(task),
        .completion = completion,
    };
}

JsonObject RingAppearance::toJson() const {
    JsonObject object;
    jsonPut(object, Field::state, state);
    jsonPut(object, Field::isFlagged, isFlagged);
    jsonPut(object, Field::isSomeday, isSomeday);
    jsonPut(object, Field::badge, badge);
    jsonPut(object, Field::completion, completion);
    return object;
}

RingAppearance RingAppearance::fromJson(const JsonObject& object, const QString& path) {
    return RingAppearance{
        .state = jsonRequired<RingState>(object, Field::state, path),
        .isFlagged = jsonRequired<bool>(object, Field::isFlagged, path),
        .isSomeday = jsonRequired<bool>(object, Field::isSomeday, path),
        .badge = jsonOptional<RingBadge>(object, Field::badge, path),
        .completion = jsonRequired<double>(object, Field::completion, path),
    };
}

size_t qHash(const RingAppearance& ring, size_t seed) {
    // An absent badge hashes apart from every present one.
    const int badge = ring.badge ? int(*ring.badge) : -1;
    return qHashMulti(seed, int(ring.state), ring.isFlagged, ring.isSomeday, badge, ring.completion);
}

// A value that is no object fails here, before any key is looked up.
RingAppearance JsonCodec<RingAppearance>::decode(const JsonValue& json, const QString& path) {
    return RingAppearance::fromJson(JsonCodec<JsonObject>::decode(json, path), path);
}

} // namespace vorlenk
