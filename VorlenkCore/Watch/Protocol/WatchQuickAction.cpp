#include "VorlenkCore/Watch/Protocol/WatchQuickAction.h"

#include <QUuid>

namespace vorlenk {

std::vector<WatchQuickAction> offeredQuickActions(const WidgetTask& task, GtdList list,
                                                  const DayDate& today) {
    std::vector<WatchQuickAction> actions;
    if (list != GtdList::today)
        actions.push_back(WatchQuickAction::today);
    if (task.startDate != today.addingDays(1))
        actions.push_back(WatchQuickAction::tomorrow);
    actions.push_back(WatchQuickAction::someday);
    actions.push_back(task.isFlagged ? WatchQuickAction::unflag : WatchQuickAction::flag);
    return actions;
}

WatchCommand quickActionCommand(WatchQuickAction action, const ID<TaskItem>& task, const DayDate& today,
                                const QDateTime& issuedAt) {
    WatchCommand command{QUuid::createUuid(), issuedAt, {}};
    switch (action) {
    case WatchQuickAction::today:
        command.action = WatchCommand::SetWhen{task, {WatchWhen::Kind::today, std::nullopt}};
        break;
    case WatchQuickAction::tomorrow:
        command.action = WatchCommand::SetWhen{task, WatchWhen::onDay(today.addingDays(1))};
        break;
    case WatchQuickAction::someday:
        command.action = WatchCommand::SetWhen{task, {WatchWhen::Kind::someday, std::nullopt}};
        break;
    case WatchQuickAction::flag:
    case WatchQuickAction::unflag:
        command.action = WatchCommand::SetFlagged{task, action == WatchQuickAction::flag};
        break;
    }
    return command;
}

bool pendingHidesRow(const PendingCommands& pending, const WidgetTask& task, GtdList list,
                     const DayDate& today) {
    const std::optional<WatchWhen> when = pending.when(ID<TaskItem>(task.id));
    if (!when)
        return false;
    const DayDate tomorrow = today.addingDays(1);
    const bool dueSoon = task.dueDate && *task.dueDate <= tomorrow;
    const auto day = [&] { return when->day.value_or(today); };
    switch (list) {
    case GtdList::inbox:
        return when->kind != WatchWhen::Kind::day;
    case GtdList::today:
        switch (when->kind) {
        case WatchWhen::Kind::today:
            return false;
        case WatchWhen::Kind::someday:
            return !(dueSoon || task.startDate == today);
        case WatchWhen::Kind::day:
            return day() > today && !dueSoon;
        }
        return false;
    case GtdList::upcoming:
        switch (when->kind) {
        case WatchWhen::Kind::today:
            return true;
        case WatchWhen::Kind::someday:
            return false;
        case WatchWhen::Kind::day:
            return day() <= today;
        }
        return false;
    case GtdList::anytime:
    case GtdList::someday:
    case GtdList::waitingFor:
    case GtdList::delegated:
        break;
    }
    return false;
}

} // namespace vorlenk
