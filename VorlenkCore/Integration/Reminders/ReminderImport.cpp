/*
 * Turns one reminder from the source into a capture request, its extras (flag and reminder times)
 * and what to do with the original afterwards. Identifiers are computed from the reminder's source
 * key, so planning the same reminder again gives the same request id. Alarms are read twice:
 * places go into the notes, times into the reminder list.
 */
#include "VorlenkCore/Integration/Reminders/ReminderImport.h"

#include "Platform/Identifiers/NameBasedIdentifier.h"
#include "Platform/Util/Overloaded.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace vorlenk::ReminderImport {

namespace {

// Text of nothing but whitespace counts as absent, so it adds no blank line to the notes.
std::optional<QString> trimmedPart(const std::optional<QString>& text) {
    if (!text)
        return std::nullopt;
    const QString trimmed = text->trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    return trimmed;
}

// The nearest whole second, halves away from zero.
qint64 roundedSeconds(const QDateTime& instant) {
    return qint64(std::llround(double(instant.toMSecsSinceEpoch()) / 1000.0));
}

} // namespace

QUuid importNamespace() {
    // Every identifier made here depends on this value; changing it would give reminders already
    // imported new ids.
    static const QUuid ns = QUuid::fromString(QStringLiteral("a51f352b-eff7-42c6-a0b4-13f8b17c812d"));
    return ns;
}

ReminderImportPlan plan(const ImportedReminder& reminder, ReminderAfterAction afterImport,
                        const QDateTime& now, const Calendar& calendar) {
    const QString key = reminder.sourceKey();
    ReminderImportPlan result;
    result.request.id = NameBasedIdentifier::uuidV5(importNamespace(), key);
    result.request.text = reminder.title;

    QStringList notes;
    if (const auto part = trimmedPart(reminder.notes))
        notes.append(*part);
    if (const auto part = trimmedPart(reminder.url))
        notes.append(*part);
    for (const ImportedReminder::Alarm& alarm : reminder.alarms) {
        if (const auto* location = std::get_if<ImportedReminder::Location>(&alarm)) {
            const QString place = location->title.trimmed();
            notes.append(place.isEmpty() ? QString::fromUtf16(locationPrefix)
                                         : QString::fromUtf16(locationPrefix) + QStringLiteral(": ") + place);
        }
    }
    if (reminder.hasRecurrence)
        notes.append(QString::fromUtf16(repeatsLine));
    if (!notes.isEmpty())
        result.request.notes = notes.join(QLatin1Char('\n'));

    if (reminder.dueDay) {
        CaptureOverrides overrides;
        overrides.deadline = reminder.dueDay->description();
        result.request.overrides = overrides;
    }
    result.request.source = CaptureRequest::Source::reminders;
    result.request.createdAt = reminder.creationDate.value_or(now);

    // Priorities 1 to 4 set the flag; 0 and 5 or more do not.
    result.extras.isFlagged = reminder.priority >= 1 && reminder.priority <= 4;

    // Relative alarms count from the due time, or from the calendar's instant for the due day when
    // there is no time. Due at 10:00 with an offset of -900 gives 9:45. With neither, they are
    // dropped.
    std::optional<QDateTime> anchor = reminder.dueAt;
    if (!anchor && reminder.dueDay)
        anchor = reminder.dueDay->date(calendar);
    std::vector<QDateTime> times;
    if (reminder.dueAt)
        times.push_back(*reminder.dueAt);
    for (const ImportedReminder::Alarm& alarm : reminder.alarms) {
        std::visit(
            Overloaded{[&](const ImportedReminder::Absolute& absolute) { times.push_back(absolute.at); },
                       [&](const ImportedReminder::Relative& relative) {
                           if (anchor)
                               times.push_back(
                                   anchor->addMSecs(qint64(std::llround(relative.offset * 1000))));
                       },
                       [](const ImportedReminder::Location&) {}},
            alarm);
    }
    // unique() removes only neighbours, so the sort must come first. A due time of 10:00 and an
    // alarm with offset 0 then give one reminder.
    std::sort(times.begin(), times.end());
    times.erase(std::unique(times.begin(), times.end()), times.end());
    for (const QDateTime& time : times) {
        // The time is part of the name, so each reminder time of a task gets an id that a later
        // import can compute again.
        const QString name = key + QStringLiteral("#reminder@") + QString::number(roundedSeconds(time));
        result.extras.reminders.push_back(
            {ID<Reminder>(NameBasedIdentifier::text(NameBasedIdentifier::uuidV5(importNamespace(), name))),
             time.toUTC()});
    }

    // A repeating reminder is left as it is, whatever action was chosen.
    result.afterAction = reminder.hasRecurrence ? ReminderAfterAction::leave : afterImport;
    return result;
}

} // namespace vorlenk::ReminderImport
