#pragma once

#include "VorlenkCore/Dates/DayDate.h"
#include "VorlenkCore/Records/TaskItem.h"
#include "VorlenkCore/Recurrence/Rules/RecurrenceRule.h"
#include "VorlenkCore/Recurrence/Rules/RecurrenceRuleSpec.h"
#include "VorlenkCore/Recurrence/Rules/RecurrenceWeekday.h"

#include <QString>
#include <exception>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace vorlenk {

// The editable form of a repeat: built for a task that does not repeat yet (seeded from its dates) or
// from a series' stored rule, translated both ways between the form's fields and the rule engine's rule
// text. A stored text the form cannot express is kept as custom text and written back unchanged until a
// pattern field is edited. It computes the next dates and the skipped days shown under the form,
// validates, and makes the rule that Save stores. A plain value: it never touches the workspace, and
// every computation takes today from the caller. Days that are not calendar dates count as absent.
class RepeatPaneModel {
public:
    enum class Frequency { daily, weekly, monthly, yearly };
    enum class Mode { schedule, afterCompletion };
    enum class Ends { never, count, date };
    // What a monthly or yearly position counts: the day of the month, the first or last weekday
    // (Monday to Friday), or the n-th given weekday.
    struct Kind {
        enum class Case { day, weekday, named };
        Case kind = Case::day;
        RecurrenceWeekday weekday = RecurrenceWeekday::mo;
        static Kind day() { return {Case::day, RecurrenceWeekday::mo}; }
        static Kind weekdays() { return {Case::weekday, RecurrenceWeekday::mo}; }
        static Kind named(RecurrenceWeekday d) { return {Case::named, d}; }
        bool operator==(const Kind& other) const {
            return kind == other.kind && (kind != Case::named || weekday == other.weekday);
        }
    };
    struct NextDates {
        std::optional<DayDate> next;
        std::vector<DayDate> then;
        bool hasMore = false;
        bool operator==(const NextDates&) const = default;
    };
    struct SummaryInputs {
        Mode mode = Mode::schedule;
        Frequency frequency = Frequency::weekly;
        qint64 interval = 1;
        std::vector<RecurrenceWeekday> weekdays;
        qint64 position = 1;
        Kind kind;
        qint64 month = 1;
        Ends ends = Ends::never;
        qint64 count = 10;
        std::optional<DayDate> until;
        std::optional<DayDate> next;
        bool isCustom = false;
        bool operator==(const SummaryInputs&) const = default;
    };
    enum class SaveError { invalidRule, endsBeforeStart, missingNext };
    // What makeRule() throws.
    struct SaveFailure : std::exception {
        explicit SaveFailure(SaveError error) : error(error) {}
        SaveError error;
        const char* what() const noexcept override { return "repeat form cannot be saved"; }
    };

    // A new repeat for a task that does not repeat yet.
    RepeatPaneModel(const TaskItem& task, const DayDate& today);
    // The form of a stored series; `latestRealSlot` is the slot of its latest written occurrence. Opened
    // on an open occurrence (`openSlot`, its slot) of today or later that is a slot of the rule, the form
    // starts there, where the series strip marks it current; else at the first slot after the written ones.
    RepeatPaneModel(const RecurrenceRule& rule, const std::optional<DayDate>& latestRealSlot,
                    const DayDate& today, const std::optional<DayDate>& openSlot = std::nullopt);

    Frequency frequency() const { return frequency_; }
    Mode mode() const { return mode_; }
    qint64 interval() const { return interval_; }
    const std::set<RecurrenceWeekday>& weekdays() const { return weekdays_; }
    qint64 position() const { return position_; }
    const Kind& kind() const { return kind_; }
    qint64 month() const { return month_; }
    Ends ends() const { return ends_; }
    qint64 count() const { return count_; }
    const std::optional<DayDate>& until() const { return until_; }
    const std::optional<DayDate>& next() const { return next_; }
    RecurrenceRule::DateAnchor anchor() const { return anchor_; }
    bool leadEnabled() const { return leadEnabled_; }
    qint64 leadDays() const { return leadDays_; }
    const std::vector<DayDate>& exdates() const { return exdates_; }
    const std::optional<QString>& custom() const { return custom_; }
    const std::vector<DayDate>& skipped() const { return skipped_; }
    bool isNew() const { return isNew_; }
    const std::optional<DayDate>& taskStart() const { return taskStart_; }
    const std::optional<DayDate>& taskDue() const { return taskDue_; }
    const std::vector<DayDate>& savedExdates() const { return savedExdates_; }
    const std::optional<RecurrenceRule>& base() const { return base_; }

    // Plain writes. Every pattern field (frequency, interval, weekdays, position, month, end) drops the
    // custom text; the anchor, the lead and the day lists never do.
    void assignFrequency(Frequency frequency);
    void setInterval(qint64 interval);
    void setWeekdays(std::set<RecurrenceWeekday> weekdays);
    // Adds the weekday, or removes it when it is there.
    void toggleWeekday(RecurrenceWeekday weekday);
    void setPosition(qint64 position);
    void setMonth(qint64 month);
    void setEnds(Ends ends);
    void setCount(qint64 count);
    void setUntil(std::optional<DayDate> until);
    void setLeadEnabled(bool enabled) { leadEnabled_ = enabled; }
    void setLeadDays(qint64 days) { leadDays_ = days; }
    void setExdates(std::vector<DayDate> days) { exdates_ = std::move(days); }
    void setSkipped(std::vector<DayDate> days) { skipped_ = std::move(days); }
    void setSavedExdates(std::vector<DayDate> days) { savedExdates_ = std::move(days); }

    // Edits with rules of their own.
    void setFrequency(Frequency frequency);
    void setKind(Kind kind);
    void setMode(Mode mode);
    // Moves the next date; on a plain schedule the pattern follows the new day.
    void setNext(std::optional<DayDate> day);
    void setAnchor(RecurrenceRule::DateAnchor anchor);
    // Takes a skipped day back into the schedule.
    void restore(const DayDate& day);

    std::vector<qint64> positionChoices() const { return positionChoices(kind_); }
    static std::vector<qint64> positionChoices(const Kind& kind);
    bool leadApplies() const {
        return !(mode_ == Mode::afterCompletion && anchor_ == RecurrenceRule::DateAnchor::startDate);
    }
    bool nextFollowsTask() const;
    std::optional<DayDate> firstSlot() const;
    NextDates nextDates(const DayDate& today) const;
    // The skipped days shown (at most five) and how many more there are.
    std::pair<std::vector<DayDate>, qint64> visibleSkipped() const;
    SummaryInputs summaryInputs() const;
    // The rule text of the form, or of the custom text with the form's end; throw RecurrenceRuleError.
    RecurrenceRuleSpec spec() const;
    RecurrenceRuleSpec formSpec() const;

    // The rule Save stores; throws SaveFailure.
    RecurrenceRule makeRule() const;

    static RecurrenceWeekday weekdayOf(const std::optional<DayDate>& day);

    bool operator==(const RepeatPaneModel&) const = default;

private:
    static std::optional<RecurrenceRuleSpec> specOf(const RecurrenceRule& rule);
    void load(const RecurrenceRuleSpec& spec);
    void loadSchedule(const RecurrenceRuleSpec& spec, const RecurrenceRule& rule,
                      const std::optional<DayDate>& latestRealSlot, const DayDate& today,
                      const std::optional<DayDate>& openSlot);
    bool formShows(const RecurrenceRuleSpec& spec) const;
    void applyPattern(RecurrenceRuleSpec& spec) const;
    static std::vector<DayDate> occurrenceDates(std::vector<DayDate> among, const RecurrenceRuleSpec& spec,
                                                const DayDate& dtstart);
    RecurrenceRule makeRuleKeepingText() const;
    RecurrenceRule makeRuleFromFirstSlot() const;
    RecurrenceRule keepingSeriesStart(const RecurrenceRule& made) const;
    qint64 countLeft() const;
    RecurrenceRule startingRule() const;
    std::optional<DayDate> taskDateFor(RecurrenceRule::DateAnchor anchor) const;

    Frequency frequency_ = Frequency::weekly;
    Mode mode_ = Mode::schedule;
    qint64 interval_ = 1;
    std::set<RecurrenceWeekday> weekdays_;
    qint64 position_ = 1;
    Kind kind_;
    qint64 month_ = 1;
    Ends ends_ = Ends::never;
    // The whole series' count, as the person chose it; countBefore_ of it came before next_.
    qint64 count_ = 10;
    qint64 countBefore_ = 0;
    std::optional<DayDate> until_;
    std::optional<DayDate> next_;
    RecurrenceRule::DateAnchor anchor_ = RecurrenceRule::DateAnchor::dueDate;
    bool leadEnabled_ = false;
    qint64 leadDays_ = 3;
    std::vector<DayDate> exdates_;
    std::optional<QString> custom_;
    std::vector<DayDate> skipped_;
    bool isNew_ = true;
    std::optional<DayDate> taskStart_;
    std::optional<DayDate> taskDue_;
    std::vector<DayDate> savedExdates_;
    std::optional<RecurrenceRule> base_;
};

} // namespace vorlenk
