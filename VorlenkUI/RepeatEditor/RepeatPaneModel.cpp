/*
 * Holds the editable state of one repeat and converts between it and a stored rule. A constructor
 * fills the fields from a task or a rule; for a schedule, loadSchedule first moves the start to
 * the slot to show, then load spreads the rule over the fields. Edits change those fields, and
 * formSpec or spec reads them back for makeRule. Two members tie this together: countBefore_ is
 * how many counted occurrences lie before the shown start, and custom_ is rule text kept as it
 * stands because the fields cannot express it. next_ must be set before load, which takes its
 * defaults from it.
 */
#include "VorlenkUI/RepeatEditor/RepeatPaneModel.h"

#include "VorlenkCore/Recurrence/Rules/Materialise.h"
#include "VorlenkCore/Recurrence/Rules/PlainDate.h"
#include "VorlenkCore/Recurrence/Rules/RecurrenceExpand.h"
#include "VorlenkCore/Recurrence/Rules/RecurrenceRuleError.h"
#include "VorlenkCore/Recurrence/Rules/RecurrenceShift.h"

#include <algorithm>

namespace vorlenk {

namespace {

// A missing day and one that is not a real date both give nullopt, so callers test once.
std::optional<PlainDate> plain(const std::optional<DayDate>& day) {
    return day ? PlainDate::fromDayDate(*day) : std::nullopt;
}

// Days that are not real dates are dropped, so the result can be shorter than the input.
std::vector<PlainDate> plainDays(const std::vector<DayDate>& days) {
    std::vector<PlainDate> result;
    for (const DayDate& day : days)
        if (const std::optional<PlainDate> valid = PlainDate::fromDayDate(day))
            result.push_back(*valid);
    return result;
}

std::vector<DayDate> dayDates(const std::vector<PlainDate>& days) {
    std::vector<DayDate> result;
    result.reserve(days.size());
    for (const PlainDate& day : days)
        result.push_back(day.dayDate());
    return result;
}

RepeatPaneModel::Frequency frequencyOf(RecurrenceFreq freq) {
    // Converts by number, here and in freqOf, so both enums must list their values in the same
    // order.
    return static_cast<RepeatPaneModel::Frequency>(static_cast<int>(freq));
}

RecurrenceFreq freqOf(RepeatPaneModel::Frequency frequency) {
    return static_cast<RecurrenceFreq>(static_cast<int>(frequency));
}

// The rule's first occurrence counted from `dtstart` within the options; none on any failure.
std::optional<PlainDate> firstOccurrence(const RecurrenceRuleSpec& spec, const PlainDate& dtstart,
                                         RecurrenceOccurrenceOptions options) {
    // Only the first slot is wanted, so the caller's limit is overwritten.
    options.limit = 1;
    try {
        const std::vector<PlainDate> found = RecurrenceExpand::occurrences(spec, dtstart, options);
        if (!found.empty())
            return found.front();
    } catch (const RecurrenceRuleError&) {
    }
    return std::nullopt;
}

// The series restarted at `next`; none when that fails or yields nothing.
std::optional<RebasedSeries> rebased(const RecurrenceRuleSpec& spec, const std::optional<DayDate>& dtstart,
                                     const std::vector<DayDate>& exdates,
                                     const std::optional<DayDate>& next) {
    const std::optional<PlainDate> start = plain(dtstart);
    const std::optional<PlainDate> at = plain(next);
    if (!start || !at)
        return std::nullopt;
    try {
        return Materialise::rebase(spec, *start, plainDays(exdates), *at);
    } catch (const RecurrenceRuleError&) {
        return std::nullopt;
    }
}

// The count a rebase took off for the slots before its new start.
qint64 usedBefore(const RecurrenceRuleSpec& from, const RecurrenceRuleSpec& rebasedRule) {
    // A count of 10 that a rebase leaves at 7 gives 3. Without a count on both sides nothing was
    // used, and the result is 0.
    return from.count && rebasedRule.count ? std::max<qint64>(*from.count - *rebasedRule.count, 0) : 0;
}

RecurrenceRuleSpec withoutEnd(RecurrenceRuleSpec spec) {
    spec.count.reset();
    spec.until.reset();
    return spec;
}

} // namespace

RecurrenceWeekday RepeatPaneModel::weekdayOf(const std::optional<DayDate>& day) {
    const std::optional<PlainDate> valid = plain(day);
    // A missing or unreal day falls back to Monday, so the weekday set built from it is never
    // empty.
    if (!valid)
        return RecurrenceWeekday::mo;
    return recurrenceWeekdayFromIndex(valid->weekday()).value_or(RecurrenceWeekday::mo);
}

RepeatPaneModel::RepeatPaneModel(const TaskItem& task, const DayDate& today) {
    // The due date is preferred, then the start date, then today, so next_ has a value from here
    // on and can be dereferenced below.
    next_ = task.dueDate ? *task.dueDate : task.startDate ? *task.startDate : today;
    anchor_ = task.dueDate ? RecurrenceRule::DateAnchor::dueDate : RecurrenceRule::DateAnchor::startDate;
    const std::optional<PlainDate> start = plain(task.startDate);
    const std::optional<PlainDate> due = plain(task.dueDate);
    // A start on the 10th and a due date on the 13th give 3 lead days. A due date before the start
    // turns the lead off, which keeps leadDays_ from going negative.
    if (start && due && *due >= *start) {
        leadEnabled_ = true;
        leadDays_ = start->daysUntil(*due);
    } else {
        leadEnabled_ = false;
        // Not in force while the lead is off; it is the number offered once the lead is switched
        // on.
        leadDays_ = 3;
    }
    weekdays_ = {weekdayOf(next_)};
    position_ = next_->day;
    month_ = next_->month;
    // Kept so that setAnchor can move next_ between the task's two dates.
    taskStart_ = task.startDate;
    taskDue_ = task.dueDate;
}

RepeatPaneModel::RepeatPaneModel(const RecurrenceRule& rule, const std::optional<DayDate>& latestRealSlot,
                                 const DayDate& today, const std::optional<DayDate>& openSlot) {
    mode_ =
        rule.repeatMode == RecurrenceRule::RepeatMode::onCompletion ? Mode::afterCompletion : Mode::schedule;
    anchor_ = rule.dateAnchor;
    next_ = rule.dtstart ? rule.dtstart : std::optional(today);
    weekdays_ = {weekdayOf(next_)};
    position_ = next_->day;
    month_ = next_->month;
    leadEnabled_ = rule.dateOffsetDays.has_value();
    // A negative stored offset is loaded as 0.
    leadDays_ = rule.dateOffsetDays ? std::max<qint64>(*rule.dateOffsetDays, 0) : 3;
    isNew_ = false;
    // The stored rule is the starting point of a later save, so values this form does not edit are
    // carried over.
    base_ = rule;
    // Holds the full list of skipped days, while exdates_ keeps only those from the shown start
    // on. restore needs the earlier ones.
    savedExdates_ = rule.exdates;

    const std::optional<RecurrenceRuleSpec> stored = specOf(rule);
    // A rule that cannot be parsed is kept as text: the end comes from the rule's own fields, and
    // custom_ carries the text through to saving.
    if (!stored) {
        if (rule.count) {
            ends_ = Ends::count;
            count_ = *rule.count;
        } else {
            ends_ = rule.until ? Ends::date : Ends::never;
            count_ = 10;
        }
        until_ = rule.until;
        for (const DayDate& day : rule.exdates)
            if (!next_ || day >= *next_)
                exdates_.push_back(day);
        custom_ = rule.rruleString;
        return;
    }
    // An after-completion repeat has no calendar slots to search, so its spec is loaded directly.
    if (mode_ == Mode::afterCompletion) {
        load(*stored);
        return;
    }
    loadSchedule(*stored, rule, latestRealSlot, today, openSlot);
}

// The rule text is preferred; without it, an interval of 5 days after completion becomes
// FREQ=DAILY;INTERVAL=5. Returns nullopt when there is neither, or when the text does not parse or
// validate.
std::optional<RecurrenceRuleSpec> RepeatPaneModel::specOf(const RecurrenceRule& rule) {
    QString text;
    if (rule.rruleString)
        text = *rule.rruleString;
    else if (rule.completionIntervalDays)
        text = QStringLiteral("FREQ=DAILY;INTERVAL=") + QString::number(*rule.completionIntervalDays);
    else
        return std::nullopt;
    try {
        RecurrenceRuleSpec spec = RecurrenceRuleSpec::parse(text);
        // The rule's own count or until overrides an end written in the text. Setting one clears
        // the other so the spec carries a single kind of end, and count wins if both are stored.
        if (rule.count) {
            spec.count = rule.count;
            spec.until.reset();
        } else if (rule.until) {
            spec.until = PlainDate::fromDayDate(*rule.until);
            spec.count.reset();
        }
        return spec.validated();
    } catch (const RecurrenceRuleError&) {
        return std::nullopt;
    }
}

// Overwrites the pattern and end fields and drops custom_. Set next_ and countBefore_ first: the
// defaults for weekday, day and month come from one, and the count shown needs the other.
void RepeatPaneModel::load(const RecurrenceRuleSpec& spec) {
    frequency_ = frequencyOf(spec.freq);
    interval_ = spec.interval;
    custom_.reset();
    weekdays_ = {weekdayOf(next_)};
    position_ = next_ ? next_->day : 1;
    kind_ = Kind::day();
    month_ = next_ ? next_->month : 1;
    if (spec.count) {
        ends_ = Ends::count;
        // The row shows the whole count: 7 left in the spec plus 3 used before the shown start
        // gives 10.
        count_ = *spec.count + countBefore_;
    } else {
        ends_ = spec.until ? Ends::date : Ends::never;
        count_ = 10;
    }
    until_ = dayDate(spec.until);
    if (frequency_ == Frequency::daily)
        return;
    if (frequency_ == Frequency::weekly) {
        // A weekly rule that names no days keeps the weekday of next_ set above.
        if (!spec.byDay.empty()) {
            weekdays_.clear();
            for (const RecurrenceByDay& entry : spec.byDay)
                weekdays_.insert(entry.day);
        }
        return;
    }
    if (frequency_ == Frequency::yearly && spec.byMonth)
        month_ = *spec.byMonth;
    // A set position is read as the weekday kind whichever days the rule lists. When loading a
    // schedule, formShows then finds any mismatch and the text is kept as custom.
    if (spec.bySetPos) {
        kind_ = Kind::weekdays();
        // One numbered weekday: second Tuesday gives the named kind for Tuesday with position 2.
        position_ = *spec.bySetPos;
    } else if (spec.byDay.size() == 1 && spec.byDay.front().n) {
        kind_ = Kind::named(spec.byDay.front().day);
        position_ = *spec.byDay.front().n;
    } else if (spec.byMonthDay) {
        position_ = *spec.byMonthDay;
    }
}

// Chooses the slot to show, restarts the rule there, and moves on again if that slot is already
// past. If no slot can be used, it falls back to the pattern without an end. Only then are the
// fields loaded and the restorable skipped days collected.
void RepeatPaneModel::loadSchedule(const RecurrenceRuleSpec& spec, const RecurrenceRule& rule,
                                   const std::optional<DayDate>& latestRealSlot, const DayDate& today,
                                   const std::optional<DayDate>& openSlot) {
    const DayDate start = rule.dtstart.value_or(today);
    const std::optional<PlainDate> plainStart = PlainDate::fromDayDate(start);
    const std::optional<PlainDate> plainToday = PlainDate::fromDayDate(today);
    RecurrenceRuleSpec shown = spec;
    std::optional<DayDate> shownNext;
    std::vector<DayDate> shownExdates;
    bool found = false;
    // A stopped rule has no coming slot to look up, so it goes straight to the fallback.
    if (!rule.stoppedAt && plainStart) {
        std::optional<PlainDate> slot;
        // The open occurrence on display is the series' next one while it is still ahead and one of the
        // rule's slots; a save from there restarts the rule after the written occurrences all the same.
        const bool fromOpen = openSlot && *openSlot >= today &&
                              std::ranges::find(rule.exdates, *openSlot) == rule.exdates.end() &&
                              !occurrenceDates({*openSlot}, spec, start).empty();
        try {
            slot = fromOpen ? plain(openSlot)
                            : Materialise::nextProjectedSlot(spec, *plainStart, rule.plainExdates(),
                                                             plain(latestRealSlot));
        } catch (const RecurrenceRuleError&) {
        }
        if (slot)
            if (const std::optional<RebasedSeries> series =
                    rebased(spec, start, rule.exdates, slot->dayDate())) {
                // The shortened count is remembered here so that load can add it back.
                countBefore_ += usedBefore(spec, series->rule);
                shown = series->rule;
                shownNext = slot->dayDate();
                shownExdates = dayDates(series->exdates);
                found = true;
            }
    }
    // The fallback shows the pattern from its first slot on or after today, with no end.
    // countBefore_ is 0 because no count is left to split.
    if (!found) {
        countBefore_ = 0;
        shown = spec;
        if (plainStart) {
            try {
                // Made against the stored start, before the shown start moves to a later day; if
                // it fails, the plain spec is used.
                shown = RecurrenceExpand::explicitRule(spec, *plainStart);
            } catch (const RecurrenceRuleError&) {
                shown = spec;
            }
        }
        shown = withoutEnd(shown);
        std::optional<PlainDate> first;
        if (plainStart && plainToday)
            first = firstOccurrence(shown, *plainStart, {.from = plainToday});
        shownNext = first ? first->dayDate() : today;
        shownExdates.clear();
    }
    // Both paths above set shownNext, so it has a value. A slot before today is replaced by the
    // first unskipped one from today on.
    if (*shownNext < today) {
        std::optional<PlainDate> later;
        if (const std::optional<PlainDate> from = plain(shownNext); from && plainToday)
            later = firstOccurrence(shown, *from, {.from = plainToday, .exdates = plainDays(shownExdates)});
        const std::optional<RebasedSeries> series =
            later ? rebased(shown, shownNext, shownExdates, later->dayDate()) : std::nullopt;
        if (series) {
            // Adds to what the first rebase took. Going from 10 to 7 and then 7 to 5 makes
            // countBefore_ 3 + 2 = 5, and load shows 5 + 5 = 10.
            countBefore_ += usedBefore(shown, series->rule);
            shown = series->rule;
            shownNext = later->dayDate();
            shownExdates = dayDates(series->exdates);
        } else {
            // With no later slot the series has run out, so the form offers the same pattern from
            // today without an end.
            shownNext = today;
            shown = withoutEnd(shown);
            countBefore_ = 0;
        }
    }
    next_ = shownNext;
    load(shown);
    exdates_ = shownExdates;
    // Must follow load, because load clears custom_ and formShows compares against the fields it
    // has just filled.
    if (!formShows(shown))
        custom_ = rule.rruleString;
    // Skipped days can be restored only from today on and after the latest real slot. They are
    // tested against the stored rule and start, not the shown ones, so only days the series would
    // really have hit are offered.
    if (!rule.stoppedAt) {
        std::vector<DayDate> ahead;
        for (const DayDate& day : rule.exdates)
            if (day >= today && (!latestRealSlot || day > *latestRealSlot))
                ahead.push_back(day);
        skipped_ = occurrenceDates(ahead, spec, start);
    }
}

// Writes both the rule and the fields as canonical text and compares them, so a part of the rule
// with no row in the form counts as a difference. Any failure means no.
bool RepeatPaneModel::formShows(const RecurrenceRuleSpec& spec) const {
    const std::optional<PlainDate> at = plain(next_);
    if (!at)
        return false;
    try {
        return RecurrenceExpand::explicitRule(spec, *at).canonical() == formSpec().canonical();
    } catch (const RecurrenceRuleError&) {
        return false;
    }
}

void RepeatPaneModel::applyPattern(RecurrenceRuleSpec& spec) const {
    switch (frequency_) {
    case Frequency::daily:
        return;
    case Frequency::weekly:
        // Throws so that an empty set makes the save fail instead of writing a weekly rule with no
        // days.
        if (weekdays_.empty())
            throw RecurrenceRuleError(RecurrenceRuleError::Code::invalidValue,
                                      QStringLiteral("a weekly repeat needs at least one weekday"));
        for (const RecurrenceWeekday day : weekdays_)
            spec.byDay.push_back(RecurrenceByDay{std::nullopt, day});
        return;
    case Frequency::monthly:
    case Frequency::yearly:
        if (frequency_ == Frequency::yearly)
            spec.byMonth = month_;
        // Position 2 becomes the 2nd of the month for a day, or the second Tuesday for a named
        // Tuesday. The weekday kind lists Monday to Friday and uses the position to pick from that
        // whole set.
        switch (kind_.kind) {
        case Kind::Case::weekday:
            for (const RecurrenceWeekday day :
                 {RecurrenceWeekday::mo, RecurrenceWeekday::tu, RecurrenceWeekday::we, RecurrenceWeekday::th,
                  RecurrenceWeekday::fr})
                spec.byDay.push_back(RecurrenceByDay{std::nullopt, day});
            spec.bySetPos = position_;
            break;
        case Kind::Case::day:
            spec.byMonthDay = position_;
            break;
        case Kind::Case::named:
            spec.byDay.push_back(RecurrenceByDay{position_, kind_.weekday});
            break;
        }
        return;
    }
}

// Throws RecurrenceRuleError when the fields do not make a valid rule; callers catch it. The count
// written is what is left from next_, not the total shown.
RecurrenceRuleSpec RepeatPaneModel::formSpec() const {
    RecurrenceRuleSpec spec;
    spec.freq = freqOf(frequency_);
    spec.interval = interval_;
    if (ends_ == Ends::count)
        spec.count = countLeft();
    else if (ends_ == Ends::date)
        spec.until = plain(until_);
    // An after-completion repeat is only a frequency and an interval, so pattern fields left from
    // schedule mode are not written.
    if (mode_ == Mode::schedule)
        applyPattern(spec);
    return spec.validated();
}

// With custom text, only the end comes from the form. Under Ends::never, an end written in the
// text stays.
RecurrenceRuleSpec RepeatPaneModel::spec() const {
    if (!custom_)
        return formSpec();
    RecurrenceRuleSpec spec = RecurrenceRuleSpec::parse(*custom_);
    if (ends_ == Ends::date) {
        spec.until = plain(until_);
        spec.count.reset();
    } else if (ends_ == Ends::count) {
        spec.count = countLeft();
        spec.until.reset();
    }
    return spec.validated();
}

qint64 RepeatPaneModel::countLeft() const {
    // A total of 10 with 3 used leaves 7. A total of 2 with 3 used leaves 1, since the result
    // never drops below 1.
    return std::max<qint64>(count_ - countBefore_, 1);
}

// Returns, in date order, those of the given days on which the rule has an occurrence. An unreal
// start or a failed expansion gives an empty list.
std::vector<DayDate> RepeatPaneModel::occurrenceDates(std::vector<DayDate> among,
                                                      const RecurrenceRuleSpec& spec,
                                                      const DayDate& dtstart) {
    // Sorted first because the earliest and latest days bound the expansion below.
    std::sort(among.begin(), among.end());
    if (among.empty())
        return {};
    const std::optional<PlainDate> start = PlainDate::fromDayDate(dtstart);
    if (!start)
        return {};
    std::vector<PlainDate> occurrences;
    try {
        occurrences = RecurrenceExpand::occurrences(
            spec, *start,
            {.from = PlainDate::fromDayDate(among.front()), .to = PlainDate::fromDayDate(among.back())});
    } catch (const RecurrenceRuleError&) {
        return {};
    }
    std::vector<DayDate> result;
    for (const DayDate& day : among)
        if (const std::optional<PlainDate> valid = PlainDate::fromDayDate(day);
            valid && std::binary_search(occurrences.begin(), occurrences.end(), *valid))
            result.push_back(day);
    return result;
}

std::optional<DayDate> RepeatPaneModel::firstSlot() const {
    if (!next_)
        return std::nullopt;
    // After completion the chosen day itself is the first date. A schedule instead looks for the
    // first unskipped slot from next_, which can be a later day.
    if (mode_ == Mode::afterCompletion)
        return next_;
    const std::optional<PlainDate> at = plain(next_);
    if (!at)
        return std::nullopt;
    try {
        const RecurrenceRuleSpec rule = spec();
        return dayDate(firstOccurrence(rule, *at, {.exdates = plainDays(exdates_)}));
    } catch (const RecurrenceRuleError&) {
        return std::nullopt;
    }
}

RepeatPaneModel::NextDates RepeatPaneModel::nextDates(const DayDate& today) const {
    if (!next_)
        return {};
    if (mode_ == Mode::afterCompletion)
        return {next_, {}, false};
    // The dates shown are the saved rule's own: the rule Save would write, expanded by the engine the
    // series is expanded by, from its start and without its skipped days.
    RecurrenceRule saved;
    // Uses the rule before keepingSeriesStart, which accepts the longer form only if it rebases to
    // this same rule.
    try {
        saved = makeRuleFromFirstSlot();
    } catch (const SaveFailure&) {
        return {};
    }
    const std::optional<RecurrenceRuleSpec> rule = specOf(saved);
    const std::optional<PlainDate> start = plain(saved.dtstart);
    if (!rule || !start)
        return {};
    std::vector<PlainDate> found;
    try {
        // A new repeat is listed from its start even if that is past, while an existing one is
        // listed from today. Seven are asked for: one next date, five that follow, and one that
        // only shows there are more.
        found = RecurrenceExpand::occurrences(*rule, *start,
                                              {.from = isNew_ ? std::nullopt : PlainDate::fromDayDate(today),
                                               .limit = 7,
                                               .exdates = saved.plainExdates()});
    } catch (const RecurrenceRuleError&) {
        found.clear();
    }
    NextDates result;
    if (!found.empty())
        result.next = found.front().dayDate();
    for (size_t i = 1; i < found.size() && i < 6; ++i)
        result.then.push_back(found[i].dayDate());
    result.hasMore = found.size() == 7;
    return result;
}

std::pair<std::vector<DayDate>, qint64> RepeatPaneModel::visibleSkipped() const {
    if (mode_ == Mode::afterCompletion)
        return {{}, 0};
    // Eight skipped days give the first five and a remainder of 3.
    if (skipped_.size() <= 5)
        return {skipped_, 0};
    return {std::vector<DayDate>(skipped_.begin(), skipped_.begin() + 5), qint64(skipped_.size()) - 5};
}

RepeatPaneModel::SummaryInputs RepeatPaneModel::summaryInputs() const {
    // Passes count_, the total shown in the row, not the count left.
    return {
        mode_,     frequency_, interval_, std::vector<RecurrenceWeekday>(weekdays_.begin(), weekdays_.end()),
        position_, kind_,      month_,    ends_,
        count_,    until_,     next_,     custom_.has_value()};
}

std::vector<qint64> RepeatPaneModel::positionChoices(const Kind& kind) {
    switch (kind.kind) {
    case Kind::Case::day: {
        std::vector<qint64> days;
        for (qint64 day = 1; day <= 31; ++day)
            days.push_back(day);
        days.push_back(-1);
        return days;
    }
    case Kind::Case::weekday:
        return {1, -1};
    case Kind::Case::named:
        // A fifth weekday is missing from many months, so the choices go from fourth to last.
        return {1, 2, 3, 4, -1};
    }
    return {};
}

// Changes the frequency alone; setFrequency also brings the pattern into line with next_.
void RepeatPaneModel::assignFrequency(Frequency frequency) {
    frequency_ = frequency;
    // Editing a row gives up the custom text, here and in the setters below, so that spec builds
    // from the fields again.
    custom_.reset();
}

void RepeatPaneModel::setInterval(qint64 interval) {
    interval_ = interval;
    custom_.reset();
}

void RepeatPaneModel::setWeekdays(std::set<RecurrenceWeekday> weekdays) {
    weekdays_ = std::move(weekdays);
    custom_.reset();
}

// Removing the last day is allowed and leaves an empty set, which cannot be saved as a weekly
// schedule.
void RepeatPaneModel::toggleWeekday(RecurrenceWeekday weekday) {
    std::set<RecurrenceWeekday> days = weekdays_;
    if (!days.erase(weekday))
        days.insert(weekday);
    setWeekdays(std::move(days));
}

void RepeatPaneModel::setPosition(qint64 position) {
    position_ = position;
    custom_.reset();
}

void RepeatPaneModel::setMonth(qint64 month) {
    month_ = month;
    custom_.reset();
}

void RepeatPaneModel::setEnds(Ends ends) {
    ends_ = ends;
    custom_.reset();
}

void RepeatPaneModel::setCount(qint64 count) {
    // This is the whole series' count, including the occurrences in countBefore_.
    count_ = count;
    custom_.reset();
}

void RepeatPaneModel::setUntil(std::optional<DayDate> until) {
    until_ = until;
    custom_.reset();
}

void RepeatPaneModel::setMode(Mode mode) {
    // Choosing the current mode again must not discard custom text.
    if (mode_ == mode)
        return;
    mode_ = mode;
    custom_.reset();
}

void RepeatPaneModel::setKind(Kind kind) {
    kind_ = kind;
    custom_.reset();
    const std::vector<qint64> choices = positionChoices(kind_);
    // A position the new kind lacks moves to the nearer end: going from day to a named weekday, 12
    // becomes first and 31 becomes last. Positions both kinds offer are kept.
    if (std::find(choices.begin(), choices.end(), position_) == choices.end())
        position_ = position_ == -1 ? -1 : position_ < 25 ? 1 : -1;
}

void RepeatPaneModel::setFrequency(Frequency frequency) {
    if (frequency_ == frequency)
        return;
    // Read before the overwrite, because the last steps depend on where the change came from.
    const Frequency previous = frequency_;
    frequency_ = frequency;
    custom_.reset();
    if (mode_ != Mode::schedule || !next_)
        return;
    if (frequency == Frequency::weekly && weekdays_.empty())
        weekdays_ = {weekdayOf(next_)};
    // The weekday kind is not carried into a yearly repeat, so it turns into the day of the month
    // of next_.
    if (frequency == Frequency::yearly && kind_.kind == Kind::Case::weekday) {
        kind_ = Kind::day();
        position_ = next_->day;
    }
    // Daily and weekly have no day of the month, so the pattern starts from next_. Switching
    // between monthly and yearly keeps the position already chosen, apart from the weekday case
    // above.
    if ((frequency == Frequency::monthly || frequency == Frequency::yearly) &&
        (previous == Frequency::daily || previous == Frequency::weekly)) {
        kind_ = Kind::day();
        position_ = next_->day;
    }
    if (frequency == Frequency::yearly)
        month_ = next_->month;
}

// Moves the start and carries the pattern along with it. Custom text and after-completion repeats
// only take the new date.
void RepeatPaneModel::setNext(std::optional<DayDate> day) {
    // With no earlier date the move is from the new day to itself.
    const std::optional<DayDate> previous = next_ ? next_ : day;
    next_ = day;
    if (!day || mode_ != Mode::schedule || custom_)
        return;
    const std::optional<PlainDate> from = plain(previous);
    const std::optional<PlainDate> to = plain(day);
    if (!from || !to)
        return;
    RecurrenceRuleSpec moved;
    try {
        // The pattern is first tied to the old date and then moved to the new one. If either step
        // fails, the new date stays and the pattern is left as it was.
        moved = RecurrenceShift::reanchor(RecurrenceExpand::explicitRule(formSpec(), *from), *to, false);
    } catch (const RecurrenceRuleError&) {
        return;
    }
    // Skips before the new start no longer matter to the form, but savedExdates_ still has the
    // stored ones in case restore moves the start back.
    std::erase_if(exdates_, [&](const DayDate& excluded) { return excluded < *day; });
    load(moved);
}

std::optional<DayDate> RepeatPaneModel::taskDateFor(RecurrenceRule::DateAnchor anchor) const {
    if (anchor == RecurrenceRule::DateAnchor::startDate)
        return taskStart_ ? taskStart_ : taskDue_;
    return taskDue_ ? taskDue_ : taskStart_;
}

// True only for a new repeat whose next date still equals the task date for the current anchor,
// meaning no other date has been put in its place.
bool RepeatPaneModel::nextFollowsTask() const {
    if (!isNew_)
        return false;
    const std::optional<DayDate> date = taskDateFor(anchor_);
    return date && next_ && *next_ == *date;
}

void RepeatPaneModel::setAnchor(RecurrenceRule::DateAnchor anchor) {
    if (anchor_ == anchor)
        return;
    // Asked before anchor_ changes, since the answer compares with the current anchor. For a task
    // from the 10th to the 13th, a next date of the 13th moves to the 10th when the start is
    // chosen, but a picked 20th stays.
    const bool follows = nextFollowsTask();
    anchor_ = anchor;
    if (follows)
        setNext(taskDateFor(anchor));
}

// Brings a skipped day back into the series. A day before next_ becomes the new start, so the
// count and the skipped days in between have to be worked out again.
void RepeatPaneModel::restore(const DayDate& day) {
    if (mode_ != Mode::schedule)
        return;
    const auto drop = [&](std::vector<DayDate>& days) { std::erase(days, day); };
    drop(exdates_);
    drop(skipped_);
    drop(savedExdates_);
    if (custom_ || !next_ || !(day < *next_))
        return;
    const DayDate oldNext = *next_;
    if (ends_ == Ends::count) {
        // A copy without an end is expanded, so that the count being corrected cannot cut the
        // result short.
        RepeatPaneModel open = *this;
        open.ends_ = Ends::never;
        try {
            const RecurrenceRuleSpec unbounded = open.formSpec();
            if (const std::optional<PlainDate> from = PlainDate::fromDayDate(day))
                if (const auto back =
                        qint64(RecurrenceExpand::occurrences(
                                   unbounded, *from, {.to = PlainDate::fromDayDate(oldNext.addingDays(-1))})
                                   .size())) {
                    // The regained slots come out of countBefore_ first, and only the rest raises
                    // the total. With a total of 10, 1 used and 2 regained, countBefore_ becomes 0
                    // and the total 11, so the count left goes from 9 to 11.
                    const qint64 before = std::min(back, countBefore_);
                    countBefore_ -= before;
                    count_ += back - before;
                }
        } catch (const RecurrenceRuleError&) {
        }
    }
    // Other days skipped between the restored day and the old start were outside exdates_; without
    // this they would come back too.
    for (const DayDate& saved : savedExdates_)
        if (day < saved && saved < oldNext)
            exdates_.push_back(saved);
    std::sort(exdates_.begin(), exdates_.end());
    // unique removes only neighbouring duplicates, so the sort above has to come first.
    exdates_.erase(std::unique(exdates_.begin(), exdates_.end()), exdates_.end());
    // Set before load, which takes its defaults from the new start.
    next_ = day;
    try {
        load(formSpec());
    } catch (const RecurrenceRuleError&) {
    }
}

RecurrenceRule RepeatPaneModel::startingRule() const {
    return base_ ? *base_ : RecurrenceRule();
}

// Saves custom text that cannot be read as a rule. No slot can be worked out from it, so the start
// is next_ as it stands, and the caller must have checked that it is set.
RecurrenceRule RepeatPaneModel::makeRuleKeepingText() const {
    RecurrenceRule rule = startingRule();
    rule.repeatMode = mode_ == Mode::afterCompletion ? RecurrenceRule::RepeatMode::onCompletion
                                                     : RecurrenceRule::RepeatMode::schedule;
    rule.rruleString = custom_;
    rule.dateAnchor = anchor_;
    rule.dateOffsetDays = leadEnabled_ && leadApplies() ? std::optional(leadDays_) : std::nullopt;
    rule.dtstart = next_;
    rule.count = ends_ == Ends::count ? std::optional(countLeft()) : std::nullopt;
    rule.until = ends_ == Ends::date ? until_ : std::nullopt;
    rule.exdates.clear();
    for (const DayDate& day : exdates_)
        if (day >= *next_)
            rule.exdates.push_back(day);
    return rule;
}

// Throws SaveFailure when the form makes no rule.
RecurrenceRule RepeatPaneModel::makeRule() const {
    return keepingSeriesStart(makeRuleFromFirstSlot());
}

// A series counted from its first slot keeps that start when the form still describes it: the stored
// count stays the count the person chose, which the rows show, and the series ends where it did.
RecurrenceRule RepeatPaneModel::keepingSeriesStart(const RecurrenceRule& made) const {
    // Applies only if occurrences were used before the shown start and the stored start is earlier
    // than the new one; otherwise the rule is returned as made.
    if (countBefore_ == 0 || ends_ != Ends::count || !base_ || !base_->dtstart || !made.dtstart ||
        !(*base_->dtstart < *made.dtstart) || made.repeatMode != RecurrenceRule::RepeatMode::schedule)
        return made;
    RecurrenceRule whole = made;
    whole.dtstart = base_->dtstart;
    whole.count = count_;
    whole.exdates.clear();
    // Earlier skips come from the stored rule and later ones from the form, so the two lists do
    // not overlap.
    for (const DayDate& day : base_->exdates)
        if (day < *made.dtstart)
            whole.exdates.push_back(day);
    whole.exdates.insert(whole.exdates.end(), made.exdates.begin(), made.exdates.end());
    const std::optional<RecurrenceRuleSpec> wholeSpec = specOf(whole);
    const std::optional<RecurrenceRuleSpec> madeSpec = specOf(made);
    const std::optional<PlainDate> start = plain(whole.dtstart);
    const std::optional<PlainDate> first = plain(made.dtstart);
    if (!wholeSpec || !madeSpec || !start || !first)
        return made;
    try {
        // Tests the longer series by restarting it at the new first slot. A total of 10 with 3
        // used must come back as the made rule with 7 left; after a pattern change the two differ
        // and the made rule is returned.
        const std::optional<RebasedSeries> again =
            Materialise::rebase(*wholeSpec, *start, whole.plainExdates(), *first);
        if (again && again->rule == RecurrenceExpand::explicitRule(*madeSpec, *first))
            return whole;
    } catch (const RecurrenceRuleError&) {
    }
    return made;
}

RecurrenceRule RepeatPaneModel::makeRuleFromFirstSlot() const {
    if (!next_)
        throw SaveFailure(SaveError::missingNext);
    RecurrenceRuleSpec rule;
    try {
        rule = spec();
    } catch (const RecurrenceRuleError&) {
        // Unreadable custom text is still saved as text, while fields that fail to make a rule are
        // an error.
        if (custom_)
            return makeRuleKeepingText();
        throw SaveFailure(SaveError::invalidRule);
    }
    const std::optional<DayDate> first = firstSlot();
    // A missing slot is blamed on the end date if there is one, and otherwise on the rule.
    if (!first)
        throw SaveFailure(rule.until ? SaveError::endsBeforeStart : SaveError::invalidRule);
    // Needed after completion, where firstSlot returns next_ without looking at the end: a start
    // on the 20th with an end on the 10th is refused here.
    if (rule.until && rule.until->dayDate() < *first)
        throw SaveFailure(SaveError::endsBeforeStart);
    QString text;
    // Custom text is written back word for word. An end set in the form goes into count or until
    // below, which specOf puts before the text's own.
    if (custom_) {
        text = *custom_;
    } else {
        try {
            text = rule.canonical();
        } catch (const RecurrenceRuleError&) {
            throw SaveFailure(SaveError::invalidRule);
        }
    }
    RecurrenceRule made = startingRule();
    const bool afterCompletion = mode_ == Mode::afterCompletion;
    made.repeatMode =
        afterCompletion ? RecurrenceRule::RepeatMode::onCompletion : RecurrenceRule::RepeatMode::schedule;
    made.rruleString = text;
    // The text now carries the interval, so the separate day interval is cleared.
    made.completionIntervalDays.reset();
    made.dateAnchor = anchor_;
    made.dateOffsetDays = leadEnabled_ && leadApplies() ? std::optional(leadDays_) : std::nullopt;
    // A schedule is stored from its first real slot, which may be later than the day picked.
    made.dtstart = afterCompletion ? next_ : first;
    made.count = rule.count;
    made.until = dayDate(rule.until);
    made.exdates.clear();
    if (!afterCompletion) {
        std::vector<DayDate> ahead;
        for (const DayDate& day : exdates_)
            if (day >= *first)
                ahead.push_back(day);
        // Skips that the rule would not hit anyway are left out, so days from an earlier pattern
        // do not build up in the stored rule.
        made.exdates = occurrenceDates(ahead, rule, *first);
    }
    // Saving a stopped series starts it again; with stoppedAt left in place, loadSchedule would
    // not look for its next slot.
    made.stoppedAt.reset();
    made.materialisedThrough.reset();
    return made;
}

} // namespace vorlenk
