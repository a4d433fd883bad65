#pragma once

#include "VorlenkCore/Dates/DayDate.h"
#include "VorlenkCore/Gtd/Ring/RingAppearance.h"
#include "VorlenkCore/Watch/Command/WatchCommand.h"
#include "VorlenkCore/Watch/Model/WatchTaskDetail.h"
#include "VorlenkCore/Watch/Protocol/PendingValue.h"

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

namespace vorlenk {

// The edits the watch issued that its data does not show yet, one per edited thing (the newest wins),
// laid over rows, rings, details and list order so an edit shows at once. An entry goes once the watch
// holds data generated after it, or after a day.
struct PendingCommands {
    static constexpr qint64 lifetimeSeconds = 86400;

    // Keyed by the command's target.
    QHash<QString, WatchCommand> entries{};

    void record(const WatchCommand& command) { entries.insert(command.targetId(), command); }
    // Drops commands older than the data, or a day old; true when any went.
    bool retire(const std::optional<QDateTime>& dataGeneratedAt, const QDateTime& now);

    std::optional<QString> title(const ID<TaskItem>& task) const;
    PendingValue<QString> notes(const ID<TaskItem>& task) const;
    QSet<ID<Tag>> removedTags(const ID<TaskItem>& task) const;
    std::optional<WatchContainer> container(const ID<TaskItem>& task) const;
    PendingValue<DayDate> start(const ID<TaskItem>& task) const;
    PendingValue<DayDate> due(const ID<TaskItem>& task) const;
    // Completed once its fraction reaches 1.
    std::optional<bool> completion(const ID<TaskItem>& task) const;
    std::optional<double> fraction(const ID<TaskItem>& task) const;
    std::optional<bool> noteCheckbox(const ID<TaskItem>& task, qint64 index) const;
    std::optional<QDateTime> reviewedAt(const ID<Project>& project) const;
    std::optional<bool> flagged(const ID<TaskItem>& task) const;
    std::optional<WatchWhen> when(const ID<TaskItem>& task) const;
    bool hasMoves() const;

    // The ring the data gives, with the pending flag, someday choice, check-off and fraction; the
    // reopened ring is what the task shows when it is not completed.
    RingAppearance ring(const RingAppearance& ring, const ID<TaskItem>& task,
                        const std::optional<RingAppearance>& reopened) const;
    // Title, notes, removed tags, container (with its status) and dates; flag, when, completion and
    // checkboxes go through the ring and the rows.
    WatchTaskDetail applying(const WatchTaskDetail& detail) const;

    // The items in the order the pending moves give, oldest move first; a move whose task is not in the
    // list is passed over, and one whose neighbours are gone leaves the task where it was.
    template <class Item>
    std::vector<Item> ordered(std::vector<Item> items,
                              const std::function<ID<TaskItem>(const Item&)>& idOf) const {
        for (const WatchCommand* command : byIssue()) {
            const auto* move = std::get_if<WatchCommand::MoveTask>(&command->action);
            if (!move)
                continue;
            const auto at = [&](const ID<TaskItem>& id) {
                return std::find_if(items.begin(), items.end(), [&](const Item& i) { return idOf(i) == id; });
            };
            const auto found = at(move->task);
            if (found == items.end())
                continue;
            const auto position = found - items.begin();
            Item moved = std::move(*found);
            items.erase(found);
            if (const auto after = move->after ? at(*move->after) : items.end(); after != items.end())
                items.insert(after + 1, std::move(moved));
            else if (const auto before = move->before ? at(*move->before) : items.end();
                     before != items.end())
                items.insert(before, std::move(moved));
            else
                items.insert(items.begin() + position, std::move(moved));
        }
        return items;
    }

    // A JSON array of the commands, earliest first, instants as seconds since 2001.
    QByteArray encoded() const;
    // Throws JsonError; later elements replace earlier ones with the same target.
    static PendingCommands decode(QByteArrayView json);

    bool operator==(const PendingCommands&) const = default;

private:
    const WatchCommand* entry(const QString& key) const;
    // Earliest issued first, equal times in target order.
    std::vector<const WatchCommand*> byIssue() const;
};

// The ring of a task whose fraction is dialled to `fraction`: done at 1, else the reopened ring (or a
// plain one) when it was done, else the same ring with the new fraction.
RingAppearance dialled(const RingAppearance& ring, double fraction,
                       const std::optional<RingAppearance>& reopened);

} // namespace vorlenk
