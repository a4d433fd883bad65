/*
 * Works out which badges a task row shows and hands them to the view as a list of maps. badges()
 * picks them in display order, taking the dated ones from dueBadge and deferBadge, whose wording
 * comes from dayText; entries() then turns each badge into a map with its colours filled in. Two
 * caches, one of day texts and one of finished maps, belong to the calling thread and start afresh
 * when what they were made from changes or when they have grown past 4096 items.
 */
#include "VorlenkUI/RowParts/Badges/TaskBadges.h"

#include "VorlenkCore/Dates/RelativeDay.h"
#include "VorlenkUI/Design/Appearance/SystemInk.h"
#include "VorlenkUI/Model/UiText.h"
#include "VorlenkUI/RowParts/Badges/BadgeInks.h"

#include <QHash>
#include <optional>

namespace vorlenk {

namespace {

// Puts the text in place of every "%@" in the looked-up wording: "Due %@" with "Today" gives "Due
// Today".
QString filled(const char* key, const char* englishDefault, const QString& text) {
    return uiText(key, englishDefault).replace(QStringLiteral("%@"), text);
}

QString madeDayText(const DayDate& day, const DayDate& today, const Calendar& calendar,
                    const QLocale& locale) {
    // Only today and the days next to it are worded here; the rest go to RelativeDay::label, the
    // one branch that needs the calendar and the locale.
    const RelativeDay relative = RelativeDay::classify(day, today);
    if (std::holds_alternative<RelativeDay::Today>(relative.value))
        return uiText("relativeDay.today", "Today");
    if (std::holds_alternative<RelativeDay::Tomorrow>(relative.value))
        return uiText("relativeDay.tomorrow", "Tomorrow");
    if (std::holds_alternative<RelativeDay::Yesterday>(relative.value))
        return uiText("relativeDay.yesterday", "Yesterday");
    return RelativeDay::label(day, today, calendar, locale);
}

// What a badge's entry is made of besides the palette.
struct BadgeEntryKey {
    TaskBadge::Kind kind;
    QString symbol;
    QString text;
    BadgeTint tint;
    QString label;
    QString id;
    bool isChip;
    bool isButton;
    bool isRevealed;

    // Each value that toVariant() writes must be part of the key: one left out would let two
    // badges that differ only in it share a map.
    bool operator==(const BadgeEntryKey&) const = default;
};

size_t qHash(const BadgeEntryKey& key, size_t seed = 0) {
    return qHashMulti(seed, int(key.kind), key.symbol, key.text, int(key.tint), key.label, key.id, key.isChip,
                      key.isButton, key.isRevealed);
}

// Both colours go into every map, chip or not, and hold for this palette only.
QVariant entry(const TaskBadge& badge, const QPalette& palette) {
    QVariantMap entry = badge.toVariant();
    entry.insert(QStringLiteral("color"), BadgeInks::resolve(badge.tint, palette));
    // The repeat chip's capsule: the quaternary ink at 0.6.
    entry.insert(QStringLiteral("fillColor"),
                 SystemInks::withOpacity(SystemInks::resolve(SystemInk::quaternary, palette), 0.6));
    return entry;
}

} // namespace

QString TaskBadges::dayText(const DayDate& day, const DayDate& today, const Calendar& calendar,
                            const QLocale& locale) {
    // A long list asks for the same few days row after row, and a day's text takes date arithmetic and
    // formatting: each day is made once for as long as today, the calendar and the language stay.
    struct Made {
        DayDate today;
        Calendar calendar;
        QLocale locale;
        QHash<DayDate, QString> texts;
    };
    thread_local std::optional<Made> made;
    // A new today makes old texts wrong: the day that read "Tomorrow" has to read "Today" after
    // midnight. The size is tested before the insert, so the table can reach 4097 texts before the
    // next call starts it afresh.
    if (!made || made->today != today || made->calendar != calendar || made->locale != locale ||
        made->texts.size() > 4096)
        made = Made{today, calendar, locale, {}};
    if (const auto found = made->texts.constFind(day); found != made->texts.cend())
        return *found;
    return *made->texts.insert(day, madeDayText(day, today, calendar, locale));
}

DateBadge TaskBadges::dueBadge(const TaskItem& task, const Calendar& calendar, const DayDate& today,
                               const QLocale& locale) {
    // A task without a due date is worded as due today and so is never red.
    const DayDate due = task.dueDate.value_or(today);
    const QString text = dayText(due, today, calendar, locale);
    // With today the 10th, an open task due on the 9th is red; one due on the 10th, or a completed
    // one due on the 9th, stays secondary.
    const bool overdue = due < today && !task.isCompleted;
    return DateBadge{QStringLiteral("target"),
                     text,
                     overdue ? BadgeTint::red : BadgeTint::secondary,
                     filled("badge.due", "Due %@", text),
                     QStringLiteral("badge-due"),
                     false};
}

DateBadge TaskBadges::deferBadge(const DayDate& start, const Calendar& calendar, const DayDate& today,
                                 const QLocale& locale) {
    const QString text = dayText(start, today, calendar, locale);
    return DateBadge{std::nullopt,
                     text,
                     BadgeTint::green,
                     filled("badge.defer", "Deferred until %@", text),
                     QStringLiteral("badge-defer"),
                     false};
}

std::vector<TaskBadge> TaskBadges::badges(const QLocale& locale) const {
    std::vector<TaskBadge> shown;
    const auto dated = [&](TaskBadge::Kind kind, const DateBadge& badge) {
        shown.push_back(TaskBadge{kind, badge.symbol, badge.text, badge.tint, badge.label, badge.id});
    };
    if (showsDefer && task.startDate)
        dated(TaskBadge::Kind::defer, deferBadge(*task.startDate, calendar, today, locale));
    if (task.dueDate)
        dated(TaskBadge::Kind::due, dueBadge(task, calendar, today, locale));
    if (repeatChip)
        shown.push_back(TaskBadge{TaskBadge::Kind::repeat, QStringLiteral("repeat"),
                                  repeatChip->summary.value_or(QString()), BadgeTint::secondary,
                                  repeatChip->accessibilityLabel(), QStringLiteral("badge-repeat"), true});
    // Notes of blanks still are notes: nothing is trimmed.
    if (showsNotes && task.notes && !task.notes->isEmpty()) {
        TaskBadge notes{
            TaskBadge::Kind::notes, QStringLiteral("note.text"),        {},
            BadgeTint::secondary,   uiText("badge.notes", "Has notes"), QStringLiteral("badge-notes")};
        // Without a reveal the badge is a mere indicator: secondary ink, "Has notes", no toggle.
        if (notesReveal) {
            notes.isRevealed = notesReveal->isRevealed;
            notes.tint = notes.isRevealed ? BadgeTint::accent : BadgeTint::secondary;
            notes.label = notes.isRevealed ? uiText("badge.notes.hide", "Hide notes")
                                           : uiText("badge.notes.show", "Show notes");
            // isButton() looks for a toggle, so an empty one is replaced by a function that does
            // nothing and the badge stays a button.
            notes.toggle = notesReveal->toggle ? notesReveal->toggle : std::function<void()>([] {});
        }
        shown.push_back(std::move(notes));
    }
    if (attachments) {
        TaskBadge badge{
            TaskBadge::Kind::attachments,
            QStringLiteral("paperclip"),
            {},
            attachments->isRevealed ? BadgeTint::accent : BadgeTint::secondary,
            attachments->isRevealed
                ? uiCounted("badge.attachments.hide", "Hide %lld attachments", attachments->count)
                : uiCounted("badge.attachments.show", "Show %lld attachments", attachments->count),
            QStringLiteral("badge-attachments")};
        badge.isRevealed = attachments->isRevealed;
        badge.toggle = attachments->toggle ? attachments->toggle : std::function<void()>([] {});
        shown.push_back(std::move(badge));
    }
    return shown;
}

QVariantList TaskBadges::deferEntries(const DayDate& start, const Calendar& calendar, const DayDate& today,
                                      const QPalette& palette, const QLocale& locale) {
    TaskItem task;
    task.startDate = start;
    // A task with nothing but a start date, with notes switched off and no chip, attachments or
    // reveal, yields just the one badge. Going through entries() lets it share the cached maps.
    return TaskBadges{task, calendar, today, true, false, std::nullopt, std::nullopt, std::nullopt}.entries(
        palette, locale);
}

QVariantList TaskBadges::entries(const QPalette& palette, const QLocale& locale) const {
    // A long list shows the same few badges on row after row: each is made once and shared by the rows
    // that show it, for as long as the palette stays.
    thread_local qint64 madeInPalette = -1;
    thread_local QHash<BadgeEntryKey, QVariant> made;
    // Maps made for another palette hold its colours, so a changed cacheKey() drops them all. The
    // size is tested once per call, not per badge, so a call may end a few maps above 4096.
    if (madeInPalette != palette.cacheKey() || made.size() > 4096) {
        made.clear();
        madeInPalette = palette.cacheKey();
    }
    QVariantList list;
    for (const TaskBadge& badge : badges(locale)) {
        // The key holds whether there is a toggle, not which one. The map holds no more either, so
        // the due badges of two tasks due today can share one map.
        const BadgeEntryKey key{badge.kind,      badge.symbol.value_or(QString()),
                                badge.text,      badge.tint,
                                badge.label,     badge.id,
                                badge.isChip,    badge.isButton(),
                                badge.isRevealed};
        auto found = made.constFind(key);
        if (found == made.cend())
            found = made.insert(key, entry(badge, palette));
        list << *found;
    }
    return list;
}

} // namespace vorlenk
