/*
 * Shows the edited task's stored reminders as rows and keeps, beside them, buffers of what the
 * fields show. Reading goes through refresh, which matches the store's snapshot to rows_ by
 * identifier and updates the buffers in its callbacks. Edits land in a buffer, setDate or
 * commitMessage sends them to ReminderCommands, and the published result comes back through
 * refresh. Each update sends time and message together, so the part not being edited goes along as
 * stored. A single-shot timer covers what no write announces: a pending reminder becoming passed.
 */
#include "VorlenkUI/TaskEditor/ReminderSection.h"

#include "VorlenkCore/Dates/DateFormatterCache.h"
#include "VorlenkCore/Dates/DateTexts.h"
#include "VorlenkCore/Dates/WallClock.h"
#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkCore/Settings/NotificationSettingsStore.h"
#include "VorlenkUI/Commands/Actions/CommandContext.h"
#include "VorlenkUI/Commands/Actions/Tasks/ReminderCommands.h"
#include "VorlenkUI/Model/UiText.h"

#include <algorithm>
#include <cstdlib>

namespace vorlenk {

ReminderSection::ReminderSection(CommandContext& context, ReminderCommands& reminders,
                                 const NotificationSettingsStore* settings, TaskItem task, GetField field,
                                 QObject* parent)
    : KeyedListModel(parent), context_(context), reminders_(reminders), settings_(settings),
      task_(std::move(task)), field_(std::move(field)), passing_(new QTimer(this)) {
    passing_->setSingleShot(true);
    // The rows have not changed here, only the clock, so views must be told to read the two
    // time-dependent roles again. An empty list has no last row to name and is passed over. Arming
    // again finds the next moment, or goes on with a wait that was cut to a day.
    connect(passing_, &QTimer::timeout, this, [this] {
        if (!rows_.empty())
            emit dataChanged(index(0), index(int(rows_.size()) - 1), {PassedRole, StateLabelRole});
        armPassing();
    });
    refresh();
}

QString ReminderSection::label() {
    return uiText("editor.reminders", "Reminders");
}
QString ReminderSection::addTitle() {
    return uiText("editor.addReminder", "Add Reminder\u2026");
}
QString ReminderSection::timeLabel() {
    return uiText("editor.reminderTime", "Reminder time");
}
QString ReminderSection::messageTitle() {
    return uiText("editor.reminderMessage", "Message");
}
QString ReminderSection::removeLabel() {
    return uiText("editor.removeReminder", "Remove Reminder");
}
QString ReminderSection::pickDayLabel() {
    return uiText("editor.reminderPickDay", "Choose Day");
}
// A delivery on record wins whatever the time says. Otherwise the comparison is strict: a reminder
// for 9:00:00.000 is pending at exactly that time and passed one millisecond later.
ReminderSection::State ReminderSection::state(const Reminder& reminder) const {
    if (reminder.isSent)
        return State::sent;
    // A reminder whose moment has passed has gone off, delivered or not (notifications off, or the program
    // not running then): it is no longer one to come. One due this instant is still about to go off, as
    // the notifications plan it.
    return reminder.scheduledAt < context_.now() ? State::passed : State::pending;
}

QString ReminderSection::stateLabel(State state) {
    switch (state) {
    case State::sent:
        return uiText("editor.reminderSent", "Sent");
    case State::passed:
        return uiText("editor.reminderPassed", "Passed");
    case State::pending:
        break;
    }
    return uiText("editor.reminderPending", "Pending");
}

void ReminderSection::armPassing() {
    // Read once, so that choosing the next reminder and measuring the wait to it use the same
    // instant, and the wait cannot come out negative.
    const QDateTime now = context_.now();
    std::optional<QDateTime> next;
    for (const Reminder& reminder : rows_) {
        if (!reminder.isSent && reminder.scheduledAt >= now && (!next || reminder.scheduledAt < *next))
            next = reminder.scheduledAt;
    }
    if (!next) {
        passing_->stop();
        return;
    }
    // A day at most, then again: a timer's interval is an int of milliseconds.
    constexpr qint64 longest = qint64(24) * 60 * 60 * 1000;
    // The extra millisecond carries the wake past the strict comparison in state: a reminder 90
    // seconds ahead gives 90001, while one three days ahead is cut to 86400000 and measured again
    // then.
    passing_->start(int(std::min(now.msecsTo(*next) + 1, longest)));
}

QString ReminderSection::dateText(const QDateTime& date) const {
    return DateTexts::dayAndTime(date, context_.calendar(), QLocale());
}

QString ReminderSection::widestDateText() const {
    const Calendar& calendar = context_.calendar();
    // Built in the calendar's own zone, so that dateText shows 22:48 and not that time moved by a
    // zone offset.
    return dateText(QDateTime(QDate(2000, 9, 28), QTime(22, 48), calendar.timeZone));
}

int ReminderSection::indexOf(const ID<Reminder>& id) const {
    for (size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i].id == id)
            return int(i);
    return -1;
}

void ReminderSection::setTask(const TaskItem& task) {
    // Taken before task_ is replaced, because isShown looks at task_.
    const bool wasShown = isShown();
    task_ = task;
    if (wasShown != isShown())
        emit shownChanged();
    refresh();
}

void ReminderSection::refresh() {
    KeyedSteps<Reminder> steps;
    // A reminder that leaves takes everything held under its identifier with it, text not yet
    // stored included.
    steps.leaving = [this](const Reminder& gone) {
        if (pickerReminder_ == gone.id)
            closePicker();
        dates_.remove(gone.id);
        messages_.remove(gone.id);
        typing_.remove(gone.id);
        typedDates_.remove(gone.id);
    };
    steps.arriving = [this](const Reminder& added) {
        dates_.insert(added.id, added.scheduledAt);
        messages_.insert(added.id, added.message.value_or(QString()));
    };
    // The buffers follow the stored reminder when it changes, except a time or message being typed and
    // not yet stored: the person's text stays until it is stored or the editor closes, which stores it.
    steps.changed = [this](const Reminder&, const Reminder& now) {
        // The buffered time follows even while a time is being typed, since dateFieldText prefers
        // the text in typedDates_. A message has just one buffer, so typing_ has to guard it.
        dates_[now.id] = now.scheduledAt;
        if (!typing_.contains(now.id))
            messages_[now.id] = now.message.value_or(QString());
    };
    applyKeyed(rows_, context_.store().snapshot().remindersFor(task_.id), steps);
    armPassing();
}

// settings_ may be null, and default settings stand in then. No row is made here: it arrives
// through refresh.
void ReminderSection::add() {
    reminders_.addReminder(task_.id, std::nullopt, std::nullopt,
                           settings_ ? settings_->settings() : NotificationSettings{});
}

void ReminderSection::setDate(const QString& id, const QDateTime& date) {
    const ID<Reminder> key(id);
    const int at = indexOf(key);
    if (at < 0 || !date.isValid())
        return;
    // The buffer moves first, so the field shows the new time before the store answers. The
    // comparison with the stored time below is separate, because the buffer may already hold a
    // time that the store does not.
    if (dates_.value(key) != date) {
        dates_[key] = date;
        emit dataChanged(index(at), index(at), {DateRole, DateTextRole});
    }
    const Reminder& stored = rows_[size_t(at)];
    // The stored message goes with the new time, not the text still being typed.
    if (date != stored.scheduledAt)
        reminders_.updateReminder(key, date, stored.message);
}

QString ReminderSection::dateFieldText(const ID<Reminder>& id) const {
    const auto typed = typedDates_.constFind(id);
    return typed != typedDates_.cend() ? *typed : dateText(dates_.value(id));
}

bool ReminderSection::setDateText(const QString& id, const QString& text) {
    const ID<Reminder> key(id);
    const int at = indexOf(key);
    // The typed text is dropped before it is read, so the field falls back to the buffered time
    // when the text does not read as one.
    if (typedDates_.remove(key) && at >= 0)
        emit dataChanged(index(at), index(at), {DateTextRole});
    const std::optional<QDateTime> date = DateTexts::readDayAndTime(text, context_.calendar(), QLocale());
    if (!date)
        return false;
    setDate(id, date->toUTC());
    return true;
}

void ReminderSection::setDateTyped(const QString& id, const QString& text) {
    const ID<Reminder> key(id);
    if (indexOf(key) >= 0)
        typedDates_[key] = text;
}

void ReminderSection::commitDate(const ID<Reminder>& id) {
    // setDateText gets a copy, because it removes this entry before it reads the text, and a
    // reference into the hash would dangle.
    const auto typed = typedDates_.constFind(id);
    if (typed != typedDates_.cend())
        setDateText(id.rawValue, QString(*typed));
}

namespace {

// The field letters of a date pattern in their order, one per field: "MMM d, y, h:mm a" gives "Mdyhma".
QString reminderFieldLetters(QStringView pattern) {
    QString letters;
    bool quoted = false;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        // Quoted text is literal and gives no letters. A doubled quote flips the flag twice and
        // leaves it as it was.
        if (c == u'\'') {
            quoted = !quoted;
        } else if (!quoted && c.isLetter() && (i == 0 || pattern[i - 1] != c)) {
            letters += c;
        }
    }
    return letters;
}

// Which of the text's runs of letters and digits the cursor stands in or just after; the first when it
// stands before them all.
qsizetype reminderRunAt(QStringView text, qsizetype cursor) {
    // Counts the starts of runs before the cursor. In "Jun 2, 2024, 9:00 AM" they lie at 0, 4, 7,
    // 13, 15 and 18, so cursor 5 has passed two and gives run 1, while cursor 4, just before the
    // 2, still gives run 0.
    qsizetype run = -1;
    for (qsizetype i = 0; i < text.size() && i < cursor; ++i) {
        if (text[i].isLetterOrNumber() && (i == 0 || !text[i - 1].isLetterOrNumber()))
            ++run;
    }
    return std::max<qsizetype>(run, 0);
}

} // namespace

bool ReminderSection::stepDate(const QString& id, int cursor, int steps) {
    const ID<Reminder> key(id);
    const int at = indexOf(key);
    if (at < 0)
        return false;
    if (typedDates_.remove(key))
        emit dataChanged(index(at), index(at), {DateTextRole});
    const Calendar& calendar = context_.calendar();
    const QDateTime shown = dates_.value(key);
    const QString pattern = DateFormatterCache::formatter(
                                DateFormatterCache::Template{QString::fromUtf16(DateTexts::dayAndTimeFields)},
                                calendar, QLocale())
                                ->pattern();
    const QString letters = reminderFieldLetters(pattern);
    // The run's number serves as the index of its letter: with letters "Mdyhma", cursor 14 in "Jun
    // 2, 2024, 9:00 AM" stands just after the 9, which is run 3 and so h.
    const qsizetype run = reminderRunAt(dateText(shown), cursor);
    if (run >= letters.size())
        return true;
    const QDateTime local = shown.toTimeZone(calendar.timeZone);
    DayDate day = DayDate::fromInstant(shown, calendar);
    // Minutes since midnight on the calendar's clock, 570 for 9:30. The year, month and day steps
    // move the day and join it to these minutes again, which keeps the time on the clock.
    qint64 minutes = local.time().hour() * 60 + local.time().minute();
    std::optional<QDateTime> moved;
    switch (letters[run].unicode()) {
    case u'y':
    case u'u':
        moved = WallClock::at(day.addingMonths(12 * qint64(steps), calendar), minutes, calendar);
        break;
    case u'M':
    case u'L':
        moved = WallClock::at(day.addingMonths(steps, calendar), minutes, calendar);
        break;
    case u'd':
        moved = WallClock::at(day.addingDays(steps), minutes, calendar);
        break;
    // Hours and minutes go by as the clock runs, on into the next day and through a change of the clocks,
    // so a step never lands on an hour the change skips.
    case u'h':
    case u'H':
    case u'K':
    case u'k':
        moved = shown.addSecs(60 * 60 * qint64(steps));
        break;
    case u'm':
        moved = shown.addSecs(60 * qint64(steps));
        break;
    // Twelve hours are added and wrapped at 24: 9:00 is 540 and becomes 1260, or 21:00, and 21:00
    // becomes 1980, wrapped to 540. An even number of steps cancels out.
    case u'a':
        // Morning and afternoon trade places on the same day.
        minutes = (minutes + 12 * 60 * qint64(std::abs(steps) % 2)) % (24 * 60);
        moved = WallClock::at(day, minutes, calendar);
        break;
    default:
        return true;
    }
    // WallClock::at may give no moment, and then the time stays as it is.
    if (moved)
        setDate(id, moved->toUTC());
    return true;
}

void ReminderSection::pickDay(const QString& id, const DayDate& day) {
    const ID<Reminder> key(id);
    if (indexOf(key) < 0)
        return;
    const Calendar& calendar = context_.calendar();
    // Read in the calendar's zone, since the buffer may be in UTC. A time of 9:30 becomes 570
    // minutes on the picked day, and seconds are dropped.
    const QTime time = dates_.value(key).toTimeZone(calendar.timeZone).time();
    if (const std::optional<QDateTime> moved = WallClock::at(day, time.hour() * 60 + time.minute(), calendar))
        setDate(id, moved->toUTC());
}

void ReminderSection::openPicker(const QString& id) {
    closePicker();
    const ID<Reminder> key(id);
    if (indexOf(key) < 0)
        return;
    const Calendar& calendar = context_.calendar();
    pickerReminder_ = key;
    // The callback keeps its own copy of id, because it runs after this call has returned.
    picker_ = std::make_unique<SurfaceCalendarModel>(DayDate::fromInstant(dates_.value(key), calendar),
                                                     DayDate::fromInstant(context_.now(), calendar), calendar,
                                                     [this, id](const DayDate& day) {
                                                         pickDay(id, day);
                                                         closePicker();
                                                     });
    emit pickerChanged();
}

void ReminderSection::closePicker() {
    if (!picker_)
        return;
    pickerReminder_.reset();
    // The pick that closes it runs inside the calendar itself.
    picker_.release()->deleteLater();
    emit pickerChanged();
}

void ReminderSection::setMessage(const QString& id, const QString& text) {
    const ID<Reminder> key(id);
    const int at = indexOf(key);
    // Text equal to the buffer does not count as typing, so a field that hands back what it was
    // given does not stop the buffer from following the store.
    if (at < 0 || messages_.value(key) == text)
        return;
    messages_[key] = text;
    typing_.insert(key);
    emit dataChanged(index(at), index(at), {MessageRole});
}

void ReminderSection::commitMessage(const ID<Reminder>& id) {
    const int at = indexOf(id);
    if (at < 0)
        return;
    // Stored from here on: the buffer follows the stored text again (trimmed, as the command stores it).
    typing_.remove(id);
    // The stored time goes along, so a time still being typed is not written with the message.
    reminders_.updateReminder(id, rows_[size_t(at)].scheduledAt, messages_.value(id));
}

void ReminderSection::commitTyped() {
    // Copies: each write publishes, which refreshes the rows.
    const QList<ID<Reminder>> dates = typedDates_.keys();
    for (const ID<Reminder>& id : dates)
        commitDate(id);
    // Taken after the times are written, so a reminder that left during those writes is no longer
    // in it.
    const QSet<ID<Reminder>> typed = typing_;
    for (const ID<Reminder>& id : typed)
        commitMessage(id);
}

void ReminderSection::submitMessage(const QString& id) {
    commitMessage(ID<Reminder>(id));
}

void ReminderSection::remove(const QString& id) {
    if (indexOf(ID<Reminder>(id)) >= 0)
        reminders_.removeReminder(ID<Reminder>(id));
}

// Equal values mean the focus did not move, and the typing goes on uncommitted. A commit for a
// reminder that is gone finds no row or no typed text and does nothing.
void ReminderSection::fieldChanged(const std::optional<EditorField>& old,
                                   const std::optional<EditorField>& now) {
    if (old && old->kind == EditorField::Kind::reminderMessage && old != now)
        commitMessage(ID<Reminder>(old->id));
    if (old && old->kind == EditorField::Kind::reminderDate && old != now)
        commitDate(ID<Reminder>(old->id));
}

int ReminderSection::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(rows_.size());
}

// The fields read from the buffers, while sent, passed and the state label come from the stored
// reminder. The last two are worked out from the clock at each read, so a view needs dataChanged
// to learn that they are different.
QVariant ReminderSection::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= int(rows_.size()))
        return {};
    const Reminder& reminder = rows_[size_t(index.row())];
    switch (role) {
    case IdRole:
        return reminder.id.rawValue.toString();
    case DateRole:
        return dates_.value(reminder.id);
    case DateTextRole:
        return dateFieldText(reminder.id);
    case MessageRole:
        return messages_.value(reminder.id);
    case SentRole:
        return reminder.isSent;
    case PassedRole:
        return state(reminder) == State::passed;
    case StateLabelRole:
        return stateLabel(state(reminder));
    case IdentifierRole:
        return QStringLiteral("task-reminder-") + reminder.id.rawValue;
    // Both tokens are built from the identifier and not the row number, so fieldChanged can find
    // the reminder again after rows have moved.
    case DateFieldRole:
        return EditorField::of(EditorField::Kind::reminderDate, reminder.id.rawValue).token();
    case MessageFieldRole:
        return EditorField::of(EditorField::Kind::reminderMessage, reminder.id.rawValue).token();
    default:
        return {};
    }
}

QHash<int, QByteArray> ReminderSection::roleNames() const {
    return {{IdRole, "reminderId"},
            {DateRole, "date"},
            {DateTextRole, "dateText"},
            {MessageRole, "message"},
            {SentRole, "sent"},
            {PassedRole, "passed"},
            {StateLabelRole, "stateLabel"},
            {IdentifierRole, "identifier"},
            {DateFieldRole, "dateField"},
            {MessageFieldRole, "messageField"}};
}

} // namespace vorlenk

#include "moc_ReminderSection.cpp"
