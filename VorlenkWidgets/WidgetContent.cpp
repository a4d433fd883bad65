/*
 * Turns a snapshot entry into the nested maps a widget's view draws, with texts, links, tints and
 * heights already worked out. make picks the builder for the widget's kind; each builder returns
 * the placeholder when the entry has no snapshot. Task lines, forecast bars and events have their
 * own helpers, which the kinds share. Nothing is stored between calls: the entry's date stands for
 * now throughout, so the same snapshot gives different content at a later entry.
 */
#include "VorlenkWidgets/WidgetContent.h"

#include "VorlenkWidgets/TaskLines/CheckRing.h"
#include "VorlenkWidgets/WidgetMetrics.h"
#include "VorlenkWidgets/WidgetTexts.h"

namespace vorlenk {

namespace {

QString url(const OpenRequest& request) {
    return request.url().toString();
}

// The footnote comes from the entry's environment label, the rest from the caller.
QVariantMap header(const QString& title, qint64 count, const QString& symbol, const QColor& tint,
                   const SnapshotEntry& entry) {
    return {{QStringLiteral("title"), title},
            {QStringLiteral("count"), WidgetTexts::count(count)},
            {QStringLiteral("symbol"), symbol},
            {QStringLiteral("tint"), tint},
            {QStringLiteral("footnote"), WidgetTexts::footnote(entry.environmentLabel())}};
}

QVariantList lines(const std::vector<WidgetTask>& tasks, const SnapshotEntry& entry, const DayDate& today,
                   bool compact, bool interactive) {
    QVariantList result;
    // Done is looked up per task in the entry's ids, because the snapshot may still list a
    // checked-off task as open.
    for (const WidgetTask& task : tasks)
        result.append(
            WidgetContent::taskLine(task, today, entry.doneIds.contains(task.id), compact, interactive));
    return result;
}

// The day comes from the entry's date and not from the snapshot's own today. An entry at the next
// day's start is therefore drawn as that new day, although its snapshot was written the day
// before.
DayDate dayOf(const SnapshotEntry& entry, const Calendar& calendar) {
    return DayDate::fromInstant(entry.date, calendar);
}

} // namespace

// Only the Today and summary kinds use live, which lets their task lines have links and ring
// buttons; the other two have no task lines.
QVariantMap WidgetContent::make(WidgetKind kind, WidgetFamily family, const SnapshotEntry& entry,
                                const Calendar& calendar, bool live) {
    QVariantMap content;
    switch (kind) {
    case WidgetKind::today:
        content = today(family, entry, calendar, live);
        break;
    case WidgetKind::inbox:
        content = inbox(entry);
        break;
    case WidgetKind::forecast:
        content = forecast(entry, calendar);
        break;
    case WidgetKind::summary:
        content = summary(family, entry, calendar, live);
        break;
    }
    // Added after the switch so that a placeholder carries its kind and family too.
    content.insert(QStringLiteral("kind"), WidgetKindInfo::toRaw(kind));
    content.insert(QStringLiteral("family"), toRaw(family));
    return content;
}

// Callers pass the link of the list they would have shown, so a click leads to the same place with
// or without a snapshot.
QVariantMap WidgetContent::placeholder(const OpenRequest& link) {
    return {{QStringLiteral("placeholder"), true},
            {QStringLiteral("link"), url(link)},
            {QStringLiteral("symbol"), QStringLiteral("tray.and.arrow.down")},
            {QStringLiteral("text"),
             WidgetTexts::tr("Open Vorlenk to populate", "Widget placeholder when no snapshot exists")}};
}

// The comparison is strict: a task due on the 5th is not overdue on the 5th but is on the 6th. A
// task without a due date is never overdue.
bool WidgetContent::isOverdue(const WidgetTask& task, const DayDate& today) {
    return task.dueDate && *task.dueDate < today;
}

QVariantMap WidgetContent::taskLine(const WidgetTask& task, const DayDate& today, bool isDone, bool compact,
                                    bool interactive) {
    const CheckRing ring{task.id, isDone, isOverdue(task, today), compact, interactive};
    // A compact line hides the context even if the task has one. The same flag goes into the
    // height below, so the height reserved matches what is drawn.
    const bool showsContext = !compact && task.context.has_value();
    // The ring values come from the CheckRing, so an open task on a non-interactive line gets the
    // plain glyph, an empty name and an empty link.
    return {{QStringLiteral("id"), task.id},
            {QStringLiteral("title"), task.title},
            {QStringLiteral("context"), showsContext ? *task.context : QString()},
            {QStringLiteral("flagged"), task.isFlagged},
            {QStringLiteral("done"), isDone},
            {QStringLiteral("compact"), compact},
            {QStringLiteral("link"), interactive ? url(task.open()) : QString()},
            {QStringLiteral("height"), WidgetMetrics::taskLineHeight(compact, showsContext)},
            {QStringLiteral("ringButton"), ring.isButton()},
            {QStringLiteral("ringSymbol"), ring.symbol()},
            {QStringLiteral("ringRed"), ring.isRed()},
            {QStringLiteral("ringSize"), ring.size()},
            {QStringLiteral("ringName"), ring.accessibleName()}};
}

QVariantMap WidgetContent::today(WidgetFamily family, const SnapshotEntry& entry, const Calendar& calendar,
                                 bool live) {
    const OpenRequest link = OpenRequest::list(GtdList::today);
    if (!entry.snapshot)
        return placeholder(link);
    const WidgetSnapshot& snapshot = *entry.snapshot;
    // The small family gets compact lines that are not interactive even when live, which leaves
    // the widget's own link as its one target.
    const bool small = family == WidgetFamily::small;
    // The header shows the snapshot's count while the empty text depends on the task list, so the
    // two are independent. Check-offs change neither; they only mark lines as done.
    return {{QStringLiteral("placeholder"), false},
            {QStringLiteral("link"), url(link)},
            {QStringLiteral("header"),
             header(WidgetTexts::tr("Today", "Today widget header"), snapshot.todayCount,
                    QStringLiteral("star.fill"), WidgetTexts::todayTint(), entry)},
            {QStringLiteral("lines"),
             lines(snapshot.todayTasks, entry, dayOf(entry, calendar), small, live && !small)},
            {QStringLiteral("limit"), -1},
            {QStringLiteral("spacing"), todaySpacing},
            {QStringLiteral("emptyText"),
             snapshot.todayTasks.empty() ? WidgetTexts::tr("Nothing due today", "Today widget empty state")
                                         : QString()}};
}

// Needs neither calendar nor live, since it shows a number and no tasks. The caption is built from
// the same count as the number, so they agree.
QVariantMap WidgetContent::inbox(const SnapshotEntry& entry) {
    const OpenRequest link = OpenRequest::list(GtdList::inbox);
    if (!entry.snapshot)
        return placeholder(link);
    // The application's count as written: check-offs made since do not change it.
    const qint64 count = entry.snapshot->inboxCount;
    return {{QStringLiteral("placeholder"), false},
            {QStringLiteral("link"), url(link)},
            {QStringLiteral("title"), WidgetTexts::tr("Inbox", "Inbox widget header")},
            {QStringLiteral("symbol"), QStringLiteral("tray")},
            {QStringLiteral("tint"), WidgetTexts::inboxTint()},
            {QStringLiteral("footnote"), WidgetTexts::footnote(entry.environmentLabel())},
            {QStringLiteral("count"), WidgetTexts::count(count)},
            {QStringLiteral("caption"), WidgetTexts::itemsToProcess(count)}};
}

QVariantMap WidgetContent::bars(const ForecastStrip& strip, const DayDate& today, double barHeight,
                                const Calendar& calendar) {
    // One peak scales the overdue bar and the day bars, so their heights can be compared. With a
    // bar height of 40, overdue 2 and a busiest day of 4, the bars are 2 × 40 ÷ 4 + 6 = 26 and 46
    // high, and an empty day's is 6.
    const qint64 peak = strip.peak();
    const auto column = [&](qint64 count) {
        return QVariantMap{{QStringLiteral("count"), WidgetTexts::count(count)},
                           {QStringLiteral("zero"), count == 0},
                           {QStringLiteral("height"), ForecastStrip::barHeight(count, peak, barHeight)}};
    };
    QVariantMap overdue = column(strip.overdue);
    overdue.insert(QStringLiteral("label"),
                   WidgetTexts::tr("Overdue", "Forecast widget column of tasks due before today"));
    // The overdue label is red only when there is something overdue.
    overdue.insert(QStringLiteral("labelRed"), strip.overdue != 0);
    QVariantList days;
    for (const WidgetDayCount& entry : strip.days) {
        QVariantMap day = column(entry.count);
        day.insert(QStringLiteral("label"), WidgetTexts::weekdayLetter(entry.day, calendar));
        // Each day is compared with today rather than taking the first as today, so a strip that
        // starts later marks none.
        day.insert(QStringLiteral("isToday"), entry.day == today);
        day.insert(QStringLiteral("day"), entry.day.description());
        days.append(day);
    }
    return {{QStringLiteral("overdue"), overdue},
            {QStringLiteral("days"), days},
            {QStringLiteral("barHeight"), barHeight},
            {QStringLiteral("link"), url(OpenRequest::forecast())},
            {QStringLiteral("name"), WidgetTexts::tr("Forecast", "Forecast widget header")}};
}

QVariantMap WidgetContent::forecast(const SnapshotEntry& entry, const Calendar& calendar) {
    const OpenRequest link = OpenRequest::forecast();
    if (!entry.snapshot)
        return placeholder(link);
    const DayDate today = dayOf(entry, calendar);
    // The strip and the bars must get the same today: it decides which counts move to overdue and
    // which column is marked.
    const ForecastStrip strip = ForecastStrip::make(*entry.snapshot, today);
    // The header adds overdue to the days, while the empty text looks at the days alone. With 2
    // overdue and nothing ahead, the header counts 2 and the empty text still appears.
    return {{QStringLiteral("placeholder"), false},
            {QStringLiteral("link"), url(link)},
            {QStringLiteral("header"),
             header(WidgetTexts::tr("Forecast", "Forecast widget header"), strip.dueTotal() + strip.overdue,
                    QStringLiteral("calendar"), WidgetTexts::forecastTint(), entry)},
            // Overdue tasks alone do not make the coming week busy.
            {QStringLiteral("emptyText"),
             strip.dueTotal() == 0
                 ? WidgetTexts::tr("Nothing due in the next seven days", "Forecast widget empty state")
                 : QString()},
            {QStringLiteral("bars"), bars(strip, today, forecastBarHeight, calendar)}};
}

// Keeps the order of the events it is given and does not sort them.
QVariantList WidgetContent::events(const std::vector<WidgetEvent>& events, const QDateTime& now, qint64 limit,
                                   const Calendar& calendar) {
    QVariantList result;
    for (const WidgetEvent& event : events) {
        // An event ending exactly now is left out. The timeline has an entry at each such end, so
        // the event disappears at that entry.
        if (event.end <= now)
            continue;
        // Tested after ended events are skipped, so they take up no places. With a limit of 2 and
        // one ended, one running and two later events, the running one and the first later one are
        // shown.
        if (result.size() >= limit)
            break;
        // A colour that cannot be given leaves hasColor false, which tells the view not to use the
        // invalid QColor beside it.
        const std::optional<QColor> color = WidgetTexts::eventColor(event.colorHex);
        result.append(
            QVariantMap{{QStringLiteral("id"), event.id},
                        {QStringLiteral("title"), event.title},
                        {QStringLiteral("time"), WidgetTexts::eventTime(event, calendar)},
                        {QStringLiteral("height"), WidgetMetrics::lineHeight(WidgetMetrics::captionSize)},
                        {QStringLiteral("hasColor"), color.has_value()},
                        {QStringLiteral("color"), color.value_or(QColor())}});
    }
    return result;
}

// Combines bars, next up, the two task columns and events in one map. The family decides the bar
// height, the row limit and the event limit; the task lines are compact in either case.
QVariantMap WidgetContent::summary(WidgetFamily family, const SnapshotEntry& entry, const Calendar& calendar,
                                   bool live) {
    const OpenRequest link = OpenRequest::list(GtdList::today);
    if (!entry.snapshot)
        return placeholder(link);
    const WidgetSnapshot& snapshot = *entry.snapshot;
    const bool extraLarge = family == WidgetFamily::extraLarge;
    const DayDate today = dayOf(entry, calendar);
    const qint64 rowLimit = extraLarge ? summaryExtraLargeRowLimit : summaryLargeRowLimit;

    QVariantList picks;
    for (const WidgetRecommendation& pick : snapshot.nextUp) {
        // A task just checked off leaves next up at once; in the columns it stays, drawn as done.
        if (entry.doneIds.contains(pick.task.id))
            continue;
        // Done is passed as false because checked-off tasks were skipped just above.
        picks.append(QVariantMap{{QStringLiteral("line"), taskLine(pick.task, today, false, true, live)},
                                 {QStringLiteral("reason"), WidgetTexts::reason(pick.reason)},
                                 {QStringLiteral("tint"), WidgetTexts::reasonTint(pick.reason)}});
    }
    // Both columns go through this lambda so that they have the same keys. Its count is the
    // snapshot's own, which may be larger than the number of tasks listed.
    const auto column = [&](const QString& title, const QString& symbol, const QColor& tint, qint64 count,
                            const std::vector<WidgetTask>& tasks, const QString& emptyText, GtdList list) {
        return QVariantMap{{QStringLiteral("title"), title},
                           {QStringLiteral("symbol"), symbol},
                           {QStringLiteral("tint"), tint},
                           {QStringLiteral("count"), WidgetTexts::count(count)},
                           {QStringLiteral("lines"), lines(tasks, entry, today, true, live)},
                           {QStringLiteral("emptyText"), tasks.empty() ? emptyText : QString()},
                           {QStringLiteral("link"), url(OpenRequest::list(list))}};
    };
    const QVariantList columns{
        column(WidgetTexts::tr("Today", "Today widget header"), QStringLiteral("star.fill"),
               WidgetTexts::todayTint(), snapshot.todayCount, snapshot.todayTasks,
               WidgetTexts::tr("Nothing due today", "Today widget empty state"), GtdList::today),
        column(WidgetTexts::tr("Inbox", "Inbox widget header"), QStringLiteral("tray"),
               WidgetTexts::inboxTint(), snapshot.inboxCount, snapshot.inboxTasks,
               WidgetTexts::tr("Inbox is empty", "Summary widget empty Inbox"), GtdList::inbox)};
    // rowLimit is handed on with the full columns and picks, whereas the events are already cut to
    // their limit here.
    return {{QStringLiteral("placeholder"), false},
            {QStringLiteral("link"), url(link)},
            {QStringLiteral("extraLarge"), extraLarge},
            {QStringLiteral("date"), WidgetTexts::summaryDate(entry.date, calendar)},
            {QStringLiteral("footnote"), WidgetTexts::footnote(entry.environmentLabel())},
            {QStringLiteral("bars"),
             bars(ForecastStrip::make(snapshot, today), today,
                  extraLarge ? summaryExtraLargeBarHeight : summaryLargeBarHeight, calendar)},
            {QStringLiteral("nextUpTitle"),
             WidgetTexts::tr("Next up", "Summary widget section of tasks to do now")},
            {QStringLiteral("nextUp"), picks},
            {QStringLiteral("columns"), columns},
            {QStringLiteral("rowLimit"), rowLimit},
            {QStringLiteral("spacing"), summaryColumnSpacing},
            {QStringLiteral("events"),
             events(snapshot.events, entry.date,
                    extraLarge ? summaryExtraLargeEventLimit : summaryLargeEventLimit, calendar)},
            {QStringLiteral("eventsLink"), url(OpenRequest::forecast())}};
}

} // namespace vorlenk
