/*
 * Builds the task that follows a completed one. Source::of() copies what is needed from the
 * completed task, and build() expands the title and notes templates against that copy, then fills
 * in dates, status, container, tags and origin. The calendar decides on which day the completion
 * instant falls, while `now` only decides whether a date text shows its year. isUnmodified() runs
 * build() again and compares, so a change to the expansion rules also changes which existing
 * follow-ups count as untouched.
 */
#include "VorlenkCore/Gtd/FollowUps/FollowUps.h"

#include "Platform/Json/AnyJSON.h"
#include "Platform/Text/Graphemes.h"
#include "VorlenkCore/Dates/DateFormatterCache.h"
#include "VorlenkCore/Records/TaskItem.h"
#include "VorlenkCore/Values/InstantText.h"

#include <QLocale>
#include <QStringList>

namespace vorlenk::FollowUps {

namespace {

bool isBlank(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

// A run of two or more blanks becomes one space, but a lone tab stays a tab. Line breaks are not
// blanks here, so the lines of a text survive.
QString collapseBlankRuns(const QString& text) {
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        if (!isBlank(text[i])) {
            result.append(text[i++]);
            continue;
        }
        qsizetype end = i;
        while (end < text.size() && isBlank(text[end]))
            ++end;
        if (end - i >= 2)
            result.append(QLatin1Char(' '));
        else
            result.append(text[i]);
        i = end;
    }
    return result;
}

QString trimSpaces(const QString& line) {
    qsizetype start = 0;
    qsizetype end = line.size();
    while (start < end && line[start] == QLatin1Char(' '))
        ++start;
    while (end > start && line[end - 1] == QLatin1Char(' '))
        --end;
    return line.mid(start, end - start);
}

} // namespace

Source Source::of(const TaskItem& task, const std::optional<QString>& projectName,
                  const std::optional<QString>& areaName) {
    return Source{task.id,     task.title,   task.notes,  task.projectId, task.areaId,
                  task.tagIds, task.dueDate, projectName, areaName};
}

QString dayText(const DayDate& day, const Calendar& calendar, const QDateTime& now, const QLocale& locale) {
    // Both years are taken in the given calendar, so with `now` in 2025 a day in December 2024
    // shows its year and one in January 2025 does not.
    const bool sameYear = calendar.dateOf(now).year() == day.year;
    const DateFormatterCache::Template fields{sameYear ? QStringLiteral("dMMM") : QStringLiteral("dMMMy")};
    return DateFormatterCache::formatter(fields, calendar, locale)->string(day.date(calendar));
}

QString expand(const QString& templateText, const Source& source, const std::optional<QDateTime>& completedAt,
               const Calendar& calendar, const QDateTime& now) {
    // A known name without a value gives an empty text, so its token disappears; an unknown name
    // gives none, which makes the loop below keep the braces as typed.
    const auto value = [&](QStringView name) -> std::optional<QString> {
        if (name == u"title")
            return source.title;
        if (name == u"notes")
            return source.notes.value_or(QString());
        if (name == u"project")
            return source.projectName.value_or(QString());
        if (name == u"area")
            return source.areaName.value_or(QString());
        if (name == u"due")
            return source.dueDate ? dayText(*source.dueDate, calendar, now) : QString();
        if (name == u"completedDate")
            return completedAt ? dayText(DayDate::fromInstant(*completedAt, calendar), calendar, now)
                               : QString();
        return std::nullopt;
    };

    QString result;
    qsizetype position = 0;
    while (position < templateText.size()) {
        const qsizetype open = templateText.indexOf(QLatin1Char('{'), position);
        if (open < 0) {
            result += templateText.mid(position);
            break;
        }
        // Replacements go straight to the result and the scan moves on in the template, so a task
        // title that itself contains "{notes}" is not expanded again.
        result += templateText.mid(position, open - position);
        const qsizetype close = templateText.indexOf(QLatin1Char('}'), open + 1);
        if (close >= 0) {
            if (const std::optional<QString> replacement =
                    value(QStringView(templateText).mid(open + 1, close - open - 1))) {
                result += *replacement;
                position = close + 1;
                continue;
            }
        }
        // Only the brace is copied and the scan resumes right after it, so a token further inside
        // is still found: "{x {title}}" first fails on the name "x {title", then expands "{title}"
        // and yields "{x ", the title and "}".
        result += QLatin1Char('{');
        position = open + 1;
    }

    // Collapsing comes before trimming because trimSpaces() removes spaces only: two leading tabs
    // first become one space, which is then trimmed away. It runs on the expanded text, so blanks
    // left around an empty token, and blanks inside inserted notes, are tidied too.
    QStringList lines = collapseBlankRuns(result).split(QLatin1Char('\n'));
    for (QString& line : lines)
        line = trimSpaces(line);
    return lines.join(QLatin1Char('\n')).trimmed();
}

DayDate dueDate(qint64 offsetDays, const QDateTime& completedAt, const Calendar& calendar) {
    // The instant is turned into a calendar day before the offset is added, so the time of day
    // plays no part; offset 0 is the completion day itself.
    return DayDate::fromInstant(completedAt, calendar).addingDays(offsetDays);
}

QString originOptionsJSON(const QString& taskId, const QDateTime& at) {
    // TaskOptions::origin() reads these three keys back and gives none if one is missing or has
    // another type, so both places must change together.
    AnyJSON::Object origin{{QStringLiteral("type"), AnyJSON("onComplete")},
                           {QStringLiteral("taskId"), AnyJSON(taskId)},
                           {QStringLiteral("at"), AnyJSON(InstantText::toJsonText(at))}};
    return AnyJSON(AnyJSON::Object{{QStringLiteral("origin"), AnyJSON(std::move(origin))}}).jsonString();
}

TaskItem build(const CreateTaskAction& action, const Source& source, const QDateTime& completedAt,
               const Calendar& calendar, const QDateTime& now) {
    TaskItem task;
    task.id = ID<TaskItem>::generate();
    QString title = expand(action.title, source, completedAt, calendar, now);
    // A template such as "{notes}" expands to nothing when the task has no notes; the completed
    // task's title then stands in. The length limit comes after this step, so it covers the
    // fallback too.
    if (title.isEmpty())
        title = source.title;
    title = boundedText(title, titleMax);
    task.title = title;
    if (action.notes) {
        const QString notes = expand(*action.notes, source, completedAt, calendar, now);
        if (!notes.isEmpty())
            task.notes = notes;
    }
    if (action.dueOffsetDays)
        task.dueDate = dueDate(*action.dueOffsetDays, completedAt, calendar);
    task.isFlagged = action.flagged;
    task.setStatusFlags(GtdStatusFlags::only(statusOf(action.gtd)));
    if (action.inheritProject)
        task.projectId = source.projectId;
    // Inheriting a project brings its task's area along even when inheritArea is off, so the
    // follow-up does not land in the project without the area the source had.
    if (action.inheritArea || (action.inheritProject && source.projectId))
        task.areaId = source.areaId;
    if (action.inheritTags)
        task.tagIds = source.tagIds;
    task.rare.set(&TaskRareFields::optionsJSON, originOptionsJSON(source.id.rawValue, completedAt));
    task.createdAt = completedAt;
    task.updatedAt = completedAt;
    return task;
}

bool isUnmodified(const TaskItem& followUp, const CreateTaskAction& action, const Source& source,
                  const QDateTime& completedAt, const Calendar& calendar, const QDateTime& now) {
    // The rebuilt task has a new identifier, so only chosen fields are compared; edits to the due
    // date, tags, project or area go unnoticed. A `now` from another year than at creation can
    // change the {due} and {completedDate} texts and make an untouched task look edited.
    const TaskItem expected = build(action, source, completedAt, calendar, now);
    return expected.title == followUp.title && expected.notes == followUp.notes &&
           expected.statusFlags() == followUp.statusFlags();
}

} // namespace vorlenk::FollowUps
