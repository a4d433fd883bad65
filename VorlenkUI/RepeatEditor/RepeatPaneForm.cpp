/*
 * Puts a RepeatPaneModel behind lists, indexes, texts and slots that a view can bind to. Choices
 * reach the model through edit(), which emits changed() when the model really differs, and the
 * getters then work their values out again from the model. The delete question, the expanded
 * skipped list and the calendar picker live outside the model and send their own signals. save()
 * turns the model into a rule and hands it to the owner's callback; the form writes nothing to the
 * workspace itself.
 */
#include "VorlenkUI/RepeatEditor/RepeatPaneForm.h"

#include "VorlenkCore/Dates/DateTexts.h"
#include "VorlenkUI/Model/UiText.h"
#include "VorlenkUI/RepeatEditor/RepeatPaneLabels.h"

#include <QLocale>
#include <algorithm>

namespace vorlenk {

RepeatPaneForm::RepeatPaneForm(RepeatPaneModel model, Context context, QObject* parent)
    : QObject(parent), model_(std::move(model)), context_(std::move(context)) {}

RepeatPaneForm::~RepeatPaneForm() = default;

// Copies the whole model, applies the change and compares, so a control that writes back the value
// it already has causes no signal. A change made to model_ without it would leave the view stale.
// One call gives at most one changed(), however many setters the change runs.
template <class Edit> void RepeatPaneForm::edit(Edit&& change) {
    const RepeatPaneModel before = model_;
    change(model_);
    if (!(model_ == before))
        emit changed();
}

// chooseFrequency() casts the row index straight to Frequency, so this order has to match the
// enum's values from 0 to 3. unitOptions() and chooseUnit() depend on the same order.
QStringList RepeatPaneForm::frequencyOptions() {
    QStringList names;
    for (const auto frequency : {RepeatPaneModel::Frequency::daily, RepeatPaneModel::Frequency::weekly,
                                 RepeatPaneModel::Frequency::monthly, RepeatPaneModel::Frequency::yearly})
        names << RepeatPaneLabels::frequencyName(frequency);
    return names;
}

QStringList RepeatPaneForm::modeOptions() {
    return {uiText("repeatPane.mode.schedule", "On a schedule"),
            uiText("repeatPane.mode.afterCompletion", "After completion")};
}

QStringList RepeatPaneForm::anchorOptions() {
    return {uiText("repeatPane.anchor.start", "Start date"), uiText("repeatPane.anchor.due", "Due date")};
}

int RepeatPaneForm::anchorIndex() const {
    return model_.anchor() == RecurrenceRule::DateAnchor::startDate ? 0 : 1;
}

// With an interval of 3 the schedule text "Every %lld %@" first becomes "Every 3 %@" and then
// takes the unit word, which is given the interval too so that it can agree in number. After
// completion the text ends at the number, as the unit is chosen from unitOptions().
QString RepeatPaneForm::intervalLabel() const {
    if (!isSchedule())
        return RepeatPaneLabels::withNumber(uiText("repeatPane.everyN", "Every %lld"), model_.interval());
    return RepeatPaneLabels::withText(
        RepeatPaneLabels::withNumber(uiText("repeatPane.every", "Every %lld %@"), model_.interval()),
        RepeatPaneLabels::unitWord(model_.frequency(), model_.interval()));
}

QStringList RepeatPaneForm::unitOptions() const {
    QStringList words;
    for (const auto frequency : {RepeatPaneModel::Frequency::daily, RepeatPaneModel::Frequency::weekly,
                                 RepeatPaneModel::Frequency::monthly, RepeatPaneModel::Frequency::yearly})
        words << RepeatPaneLabels::unitWord(frequency, model_.interval());
    return words;
}

// Names the pattern controls that fit the form: none for a daily or after-completion repeat,
// weekday toggles for weekly, and the position and kind choice for monthly and yearly, which share
// the default case.
QString RepeatPaneForm::pattern() const {
    if (!isSchedule())
        return QStringLiteral("none");
    switch (model_.frequency()) {
    case RepeatPaneModel::Frequency::daily:
        return QStringLiteral("none");
    case RepeatPaneModel::Frequency::weekly:
        return QStringLiteral("weekdays");
    default:
        return QStringLiteral("onThe");
    }
}

// The calendar decides which weekday stands at each of the seven positions, so the row follows its
// week order and not the enum's. The code is what comes back through toggleWeekday(); face and
// name are for display.
QVariantList RepeatPaneForm::weekdayToggles() const {
    QVariantList toggles;
    for (int position = 0; position < 7; ++position) {
        const RecurrenceWeekday day = RepeatPaneLabels::weekday(position, context_.calendar);
        const int symbol = RepeatPaneLabels::symbolIndex(day);
        toggles.append(QVariantMap{
            {QStringLiteral("code"), toRaw(day)},
            {QStringLiteral("face"), RepeatPaneLabels::weekdayName(symbol, QLocale::NarrowFormat)},
            {QStringLiteral("name"), RepeatPaneLabels::weekdayName(symbol, QLocale::LongFormat)},
            {QStringLiteral("on"), model_.weekdays().contains(day)},
            {QStringLiteral("identifier"), QStringLiteral("repeat-weekday-") + toRaw(day)},
        });
    }
    return toggles;
}

QStringList RepeatPaneForm::positionOptions() const {
    QStringList names;
    for (const qint64 position : model_.positionChoices())
        names << RepeatPaneLabels::positionName(position);
    return names;
}

int RepeatPaneForm::positionIndex() const {
    const std::vector<qint64> choices = model_.positionChoices();
    const auto found = std::find(choices.begin(), choices.end(), model_.position());
    return found == choices.end() ? -1 : int(found - choices.begin());
}

// The list that kindOptions(), kindIndex() and chooseKind() share, so an index means the same in
// all three. Its length depends on the frequency: monthly has nine entries with the first named
// weekday at index 2, other frequencies have eight with it at index 1. An index kept across a
// change of frequency can therefore point at another kind.
std::vector<RepeatPaneModel::Kind> RepeatPaneForm::kinds() const {
    std::vector<RepeatPaneModel::Kind> kinds{RepeatPaneModel::Kind::day()};
    if (model_.frequency() == RepeatPaneModel::Frequency::monthly)
        kinds.push_back(RepeatPaneModel::Kind::weekdays());
    for (int position = 0; position < 7; ++position)
        kinds.push_back(RepeatPaneModel::Kind::named(RepeatPaneLabels::weekday(position, context_.calendar)));
    return kinds;
}

QStringList RepeatPaneForm::kindOptions() const {
    QStringList names;
    for (const RepeatPaneModel::Kind& kind : kinds())
        names << RepeatPaneLabels::kindName(kind);
    return names;
}

int RepeatPaneForm::kindIndex() const {
    const std::vector<RepeatPaneModel::Kind> offered = kinds();
    const auto found = std::find(offered.begin(), offered.end(), model_.kind());
    return found == offered.end() ? -1 : int(found - offered.begin());
}

QStringList RepeatPaneForm::monthOptions() {
    QStringList names;
    for (int month = 1; month <= 12; ++month)
        names << RepeatPaneLabels::monthName(month);
    return names;
}

// The year is left out for days in the current year: with today in 2025, a day in 2025 gets day
// and month, and one in 2026 gets the year as well.
QString RepeatPaneForm::dayText(const DayDate& day) const {
    return DateTexts::day(day, day.year == context_.today.year ? u"dMMM" : u"dMMMy", context_.calendar,
                          QLocale());
}

DayDate RepeatPaneForm::shownNext() const {
    // The first day the saved series holds, which is not the form's day when the pattern leaves it out.
    if (const std::optional<DayDate> first = model_.nextDates(context_.today).next)
        return *first;
    return model_.next().value_or(context_.today);
}

QString RepeatPaneForm::nextText() const {
    return dayText(shownNext());
}

// The ellipsis says that the series goes on past the listed days; it is not added to an empty
// list, where it would stand alone. Three days with more to come read as "a, b, c …".
QString RepeatPaneForm::thenText() const {
    if (!isSchedule())
        return {};
    const RepeatPaneModel::NextDates dates = model_.nextDates(context_.today);
    QStringList days;
    for (const DayDate& day : dates.then)
        days << dayText(day);
    QString text = days.join(QStringLiteral(", "));
    if (!text.isEmpty() && dates.hasMore)
        text += QStringLiteral(" \u2026");
    return text;
}

QString RepeatPaneForm::afterCompletionText() const {
    return RepeatPaneLabels::withText(
        RepeatPaneLabels::withNumber(
            uiText("repeatPane.nextAfterCompletion", "%lld %@ after you complete this"), model_.interval()),
        RepeatPaneLabels::unitWord(model_.frequency(), model_.interval()));
}

QVariantList RepeatPaneForm::skippedChips() const {
    if (!isSchedule())
        return {};
    const std::vector<DayDate> days = showsAllSkipped_ ? model_.skipped() : model_.visibleSkipped().first;
    QVariantList chips;
    for (const DayDate& day : days) {
        const QString text = dayText(day);
        // "day" carries the text that restore() parses back with DayDate::fromText(); the label
        // follows the locale and is for display.
        chips.append(QVariantMap{
            {QStringLiteral("day"), day.description()},
            {QStringLiteral("label"), text},
            {QStringLiteral("accessibleName"),
             RepeatPaneLabels::withText(uiText("repeatPane.restoreDate", "Restore %@"), text)},
        });
    }
    return chips;
}

QString RepeatPaneForm::skippedMoreTitle() const {
    // The second value counts the skipped days that the short list leaves out, so the title goes
    // away when nothing is hidden or the list is already expanded.
    const qint64 hidden = model_.visibleSkipped().second;
    if (showsAllSkipped_ || hidden < 1)
        return {};
    return RepeatPaneLabels::withNumber(uiText("repeatPane.skippedMore", "%lld more"), hidden);
}

// chooseEnds() casts the index to Ends, so the order here has to match that enum.
QStringList RepeatPaneForm::endsOptions() {
    return {uiText("repeatPane.ends.never", "Never"), uiText("repeatPane.ends.after", "After"),
            uiText("repeatPane.ends.on", "On date")};
}

QString RepeatPaneForm::countLabel() const {
    return uiCounted("repeatPane.times", "%lld times", model_.count());
}

// Falls back from the chosen end date to the next date and then to today, so the picker has a day
// to open on before an end date exists.
DayDate RepeatPaneForm::shownUntil() const {
    return model_.until() ? *model_.until() : model_.next() ? *model_.next() : context_.today;
}

QString RepeatPaneForm::untilText() const {
    return dayText(shownUntil());
}

// One lead value serves both anchors, and the wording gives its direction: days before a due date,
// or days after a start date.
QString RepeatPaneForm::leadToggleLabel() const {
    return model_.anchor() == RecurrenceRule::DateAnchor::dueDate
               ? uiText("repeatPane.lead.show", "Show before the due date")
               : uiText("repeatPane.lead.deadline", "Deadline after the start date");
}

QString RepeatPaneForm::leadDaysLabel() const {
    return model_.anchor() == RecurrenceRule::DateAnchor::dueDate
               ? uiCounted("repeatPane.lead.beforeDue", "%lld days before", model_.leadDays())
               : uiCounted("repeatPane.lead.afterStart", "%lld days after", model_.leadDays());
}

// Runs makeRule() just for its exceptions and drops the rule, so the message follows the same
// checks as save(). An empty text means that a rule could be made.
QString RepeatPaneForm::errorMessage(const RepeatPaneModel& model) {
    // A weekly schedule without weekdays is flagged to errorText(), except under a custom rule,
    // where an empty weekday list is not a missing choice.
    const bool needsWeekday = model.mode() == RepeatPaneModel::Mode::schedule &&
                              model.frequency() == RepeatPaneModel::Frequency::weekly &&
                              model.weekdays().empty() && !model.custom();
    try {
        model.makeRule();
        return {};
    } catch (const RepeatPaneModel::SaveFailure& failure) {
        return RepeatPaneLabels::errorText(failure.error, needsWeekday);
    } catch (const std::exception&) {
        return uiText("repeatPane.error.invalidRule", "That repeat rule isn't valid");
    }
}

// openCount was fixed when the form was made, so the question does not follow occurrences opened
// or closed since.
QString RepeatPaneForm::deleteConfirmation() const {
    return RepeatPaneLabels::deleteConfirmation(context_.openCount);
}

QVariantMap RepeatPaneForm::texts() {
    return {
        {QStringLiteral("repeat"), uiText("repeatPane.title", "Repeat")},
        {QStringLiteral("mode"), uiText("repeatPane.mode", "Mode")},
        {QStringLiteral("seriesNote"), uiText("repeatPane.seriesNote", "Edits apply to the series")},
        {QStringLiteral("customNote"),
         uiText("repeatPane.customNote",
                "This repeat uses a custom rule. Changing the pattern replaces it.")},
        {QStringLiteral("repeatsOn"), uiText("repeatPane.repeatsOn", "Repeats on")},
        {QStringLiteral("unit"), uiText("repeatPane.unit", "Unit")},
        {QStringLiteral("afterCompletion"), uiText("repeatPane.afterCompletionSuffix", "after completion")},
        {QStringLiteral("onThe"), uiText("repeatPane.onThe", "On the")},
        {QStringLiteral("position"), uiText("repeatPane.position", "Position")},
        {QStringLiteral("kind"), uiText("repeatPane.kind", "Day")},
        {QStringLiteral("inMonth"), uiText("repeatPane.inMonth", "In")},
        {QStringLiteral("next"), uiText("repeatPane.next", "Next")},
        {QStringLiteral("then"), uiText("repeatPane.then", "Then")},
        {QStringLiteral("skipped"), uiText("repeatPane.skipped", "Skipped")},
        {QStringLiteral("ends"), uiText("repeatPane.ends", "Ends")},
        {QStringLiteral("endDate"), uiText("repeatPane.endDate", "End date")},
        {QStringLiteral("stop"), uiText("repeatPane.stop", "Stop repeating")},
        {QStringLiteral("delete"), uiText("repeatPane.delete", "Delete series\u2026")},
        {QStringLiteral("deleteAction"), uiText("repeatPane.deleteAction", "Delete series")},
        {QStringLiteral("cancel"), uiText("common.cancel", "Cancel")},
        {QStringLiteral("save"), uiText("repeatPane.save", "Save")},
    };
}

void RepeatPaneForm::chooseFrequency(int index) {
    if (index < 0 || index > 3)
        return;
    edit([&](RepeatPaneModel& m) { m.setFrequency(RepeatPaneModel::Frequency(index)); });
}

void RepeatPaneForm::chooseMode(int index) {
    if (index < 0 || index > 1)
        return;
    edit([&](RepeatPaneModel& m) { m.setMode(RepeatPaneModel::Mode(index)); });
}

void RepeatPaneForm::chooseAnchor(int index) {
    if (index < 0 || index > 1)
        return;
    edit([&](RepeatPaneModel& m) {
        m.setAnchor(index == 0 ? RecurrenceRule::DateAnchor::startDate : RecurrenceRule::DateAnchor::dueDate);
    });
}

// Out-of-range input is pulled in rather than refused: 0 becomes 1 and 1500 becomes 999.
void RepeatPaneForm::setInterval(int interval) {
    edit([&](RepeatPaneModel& m) { m.setInterval(std::clamp(interval, 1, 999)); });
}

void RepeatPaneForm::chooseUnit(int index) {
    if (index < 0 || index > 3)
        return;
    // A plain write: the unit row does not seed the pattern as the frequency row does.
    edit([&](RepeatPaneModel& m) { m.assignFrequency(RepeatPaneModel::Frequency(index)); });
}

void RepeatPaneForm::toggleWeekday(const QString& code) {
    if (const std::optional<RecurrenceWeekday> day = recurrenceWeekdayFromRaw(code))
        edit([&](RepeatPaneModel& m) { m.toggleWeekday(*day); });
}

void RepeatPaneForm::choosePosition(int index) {
    const std::vector<qint64> choices = model_.positionChoices();
    if (index < 0 || size_t(index) >= choices.size())
        return;
    edit([&](RepeatPaneModel& m) { m.setPosition(choices[size_t(index)]); });
}

void RepeatPaneForm::chooseKind(int index) {
    const std::vector<RepeatPaneModel::Kind> offered = kinds();
    if (index < 0 || size_t(index) >= offered.size())
        return;
    edit([&](RepeatPaneModel& m) { m.setKind(offered[size_t(index)]); });
}

// Rows count from 0 and months from 1: index 0 is month 1, index 11 is month 12.
void RepeatPaneForm::chooseMonth(int index) {
    if (index < 0 || index > 11)
        return;
    edit([&](RepeatPaneModel& m) { m.setMonth(index + 1); });
}

void RepeatPaneForm::restore(const QString& day) {
    if (const std::optional<DayDate> restored = DayDate::fromText(day))
        edit([&](RepeatPaneModel& m) { m.restore(*restored); });
}

// The flag is not part of the model, so edit() would see no difference; changed() is sent here
// instead.
void RepeatPaneForm::showAllSkipped() {
    if (showsAllSkipped_)
        return;
    showsAllSkipped_ = true;
    emit changed();
}

void RepeatPaneForm::chooseEnds(int index) {
    if (index < 0 || index > 2)
        return;
    edit([&](RepeatPaneModel& m) {
        m.setEnds(RepeatPaneModel::Ends(index));
        // Seeds an end date one month after the next date, or after today without one: a next date
        // of 10 March gives 10 April. It is done within the same edit, so no signal goes out
        // between choosing a dated end and having its date. A date already set is kept.
        if (m.ends() == RepeatPaneModel::Ends::date && !m.until())
            m.setUntil(m.next().value_or(context_.today).addingMonths(1, context_.calendar));
    });
}

void RepeatPaneForm::setCount(int count) {
    edit([&](RepeatPaneModel& m) { m.setCount(std::clamp(count, 1, 999)); });
}

void RepeatPaneForm::setLeadEnabled(bool enabled) {
    edit([&](RepeatPaneModel& m) { m.setLeadEnabled(enabled); });
}

void RepeatPaneForm::setLeadDays(int days) {
    // Zero is allowed here, unlike for the interval and the count, which start at 1.
    edit([&](RepeatPaneModel& m) { m.setLeadDays(std::clamp(days, 0, 999)); });
}

void RepeatPaneForm::setNext(const DayDate& day) {
    edit([&](RepeatPaneModel& m) { m.setNext(day); });
}

void RepeatPaneForm::setUntil(const DayDate& day) {
    edit([&](RepeatPaneModel& m) { m.setUntil(day); });
}

void RepeatPaneForm::openPicker(const QString& target) {
    closePicker();
    const bool forNext = target == QStringLiteral("next");
    if (!forNext && target != QStringLiteral("until"))
        return;
    picker_ = std::make_unique<SurfaceCalendarModel>(forNext ? shownNext() : shownUntil(), context_.today,
                                                     context_.calendar, [this, forNext](const DayDate& day) {
                                                         // Picking the date already set changes nothing in
                                                         // the model and sends no changed(), so the picker is
                                                         // closed here explicitly.
                                                         forNext ? setNext(day) : setUntil(day);
                                                         closePicker();
                                                     });
    emit pickerChanged();
}

// picker_ is null by the time pickerChanged() goes out, so a view reading it then finds no picker
// and a nested call returns early.
void RepeatPaneForm::closePicker() {
    if (!picker_)
        return;
    // The pick that closes it runs inside the calendar itself.
    picker_.release()->deleteLater();
    emit pickerChanged();
}

// True means that the model gave a rule and the callback, if there is one, was run; it says
// nothing about the outcome of the write. On false nothing was handed over, and errorMessage()
// gives the reason.
bool RepeatPaneForm::save() {
    RecurrenceRule rule;
    try {
        rule = model_.makeRule();
    } catch (const std::exception&) {
        return false;
    }
    if (context_.save)
        context_.save(rule, model_.summaryInputs());
    return true;
}

void RepeatPaneForm::stop() {
    if (context_.stop)
        context_.stop();
}

// First of two steps: this raises the question, and confirmDelete() runs the removal. The flag
// sits outside the model, so the signal is sent by hand.
void RepeatPaneForm::requestDelete() {
    if (confirmingDelete_)
        return;
    confirmingDelete_ = true;
    emit changed();
}

void RepeatPaneForm::cancelDelete() {
    if (!confirmingDelete_)
        return;
    confirmingDelete_ = false;
    emit changed();
}

void RepeatPaneForm::confirmDelete() {
    if (context_.remove)
        context_.remove();
}

// The model keeps its edits; closing the form is up to the owner's callback.
void RepeatPaneForm::cancel() {
    if (context_.cancel)
        context_.cancel();
}

} // namespace vorlenk

#include "moc_RepeatPaneForm.cpp"
