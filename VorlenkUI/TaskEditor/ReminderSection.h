#pragma once

#include "VorlenkCore/Records/Reminder.h"
#include "VorlenkCore/Records/TaskItem.h"
#include "VorlenkUI/Model/KeyedListModel.h"
#include "VorlenkUI/Popovers/SurfaceCalendarModel.h"
#include "VorlenkUI/TaskEditor/EditorField.h"

#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QTimer>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace vorlenk {

class CommandContext;
class NotificationSettingsStore;
class ReminderCommands;

// The edited task's reminders, one row each in the store's order (by time, then identifier), keyed by the
// reminder so a row keeps what is being typed while its reminder stays. The time field is a picker: a
// day picked on its month calendar and a step of the part at the cursor (Up, Down) are stored at once,
// and a time typed is stored when its editing finishes (Return, the focus leaving it, the edit ending);
// the message when Return is pressed in it, the focus leaves it or the edit ends. The buffers follow the
// stored reminder when it changes, except a time or a message typed and not yet stored: what the person is
// typing is never rewritten under the cursor. Adding uses the default alert time. Headings and series
// templates take no reminders, so the section is hidden for them. Main thread only.
class ReminderSection : public vorlenk::KeyedListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its editor")
    Q_PROPERTY(bool isShown READ isShown NOTIFY shownChanged)
    Q_PROPERTY(QString label READ label CONSTANT)
    Q_PROPERTY(QString addTitle READ addTitle CONSTANT)
    Q_PROPERTY(QString timeLabel READ timeLabel CONSTANT)
    Q_PROPERTY(QString messageTitle READ messageTitle CONSTANT)
    Q_PROPERTY(QString removeLabel READ removeLabel CONSTANT)
    Q_PROPERTY(QString widestDateText READ widestDateText CONSTANT)
    Q_PROPERTY(QString pickDayLabel READ pickDayLabel CONSTANT)
    // The month calendar open for one row's time, and that row's reminder; none while it is closed.
    Q_PROPERTY(vorlenk::SurfaceCalendarModel* picker READ picker NOTIFY pickerChanged)
    Q_PROPERTY(QString pickerReminder READ pickerReminder NOTIFY pickerChanged)

public:
    enum Role {
        IdRole = Qt::UserRole + 1,
        DateRole,
        DateTextRole,
        MessageRole,
        SentRole,
        PassedRole,
        StateLabelRole,
        IdentifierRole,
        DateFieldRole,
        MessageFieldRole,
    };

    using GetField = std::function<std::optional<EditorField>()>;

    ReminderSection(CommandContext& context, ReminderCommands& reminders,
                    const NotificationSettingsStore* settings, TaskItem task, GetField field,
                    QObject* parent = nullptr);

    bool isShown() const { return task_.type != TaskType::header && !task_.isTemplate; }
    static QString label();
    static QString addTitle();
    static QString timeLabel();
    static QString messageTitle();
    static QString removeLabel();
    static QString pickDayLabel();
    // Where a reminder stands: sent, its moment come without a delivery on record, or still to come.
    enum class State { pending, passed, sent };
    State state(const Reminder& reminder) const;
    static QString stateLabel(State state);
    const std::vector<Reminder>& reminders() const { return rows_; }
    QDateTime dateBuffer(const ID<Reminder>& id) const { return dates_.value(id); }
    QString messageBuffer(const ID<Reminder>& id) const { return messages_.value(id); }
    // What the time field shows: the text being typed, else the buffered time.
    QString dateFieldText(const ID<Reminder>& id) const;

    void setTask(const TaskItem& task);
    void refresh();

    Q_INVOKABLE void add();
    // The time field's new value, stored at once when it differs from the stored time.
    Q_INVOKABLE void setDate(const QString& id, const QDateTime& date);
    // The time field's text, its editing finished: the typing ends, and text that does not read as a time
    // (the day and time as the field shows them, or "yyyy-MM-dd HH:mm", in the calendar's zone) stores
    // nothing (the field shows the stored time again).
    Q_INVOKABLE bool setDateText(const QString& id, const QString& text);
    // The time field's text as it is being typed: kept, whatever is published, until its editing ends.
    Q_INVOKABLE void setDateTyped(const QString& id, const QString& text);
    // Up (one on) or Down (one back) in the time field: the month, day, year, hour, minute or half of
    // the day under the cursor of the text it shows, from the stored time, stored at once. What was
    // being typed is dropped. False for a row that is gone.
    Q_INVOKABLE bool stepDate(const QString& id, int cursor, int steps);
    // The month calendar for the row's day; a day picked there moves the reminder to that day at its
    // time of day, stored at once, and closes it.
    Q_INVOKABLE void openPicker(const QString& id);
    Q_INVOKABLE void closePicker();
    SurfaceCalendarModel* picker() const { return picker_.get(); }
    QString pickerReminder() const {
        return pickerReminder_ ? pickerReminder_->rawValue.toString() : QString();
    }
    // The reminder's time on another day, at the same time on the clock.
    void pickDay(const QString& id, const DayDate& day);
    Q_INVOKABLE void setMessage(const QString& id, const QString& text);
    // Return in the message field.
    Q_INVOKABLE void submitMessage(const QString& id);
    // The edit ends: every time and message typed and not yet stored is written.
    void commitTyped();
    Q_INVOKABLE void remove(const QString& id);

    void fieldChanged(const std::optional<EditorField>& old, const std::optional<EditorField>& now);

    // The day and time in the region's form and clock ("Jun 2, 2024, 9:00 AM").
    QString dateText(const QDateTime& date) const;
    // A time the field is made wide enough for: a long month name, two-digit day and hour, afternoon.
    QString widestDateText() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void shownChanged();
    void pickerChanged();

private:
    int indexOf(const ID<Reminder>& id) const;
    // Wakes the rows at the next moment a pending reminder's time comes, so that none is shown pending
    // past it.
    void armPassing();
    void commitMessage(const ID<Reminder>& id);
    void commitDate(const ID<Reminder>& id);

    CommandContext& context_;
    ReminderCommands& reminders_;
    const NotificationSettingsStore* settings_;
    TaskItem task_;
    GetField field_;
    std::vector<Reminder> rows_;
    QHash<ID<Reminder>, QDateTime> dates_;
    QHash<ID<Reminder>, QString> messages_;
    // The rows whose message was typed and not stored yet.
    QSet<ID<Reminder>> typing_;
    // The time text of the rows whose time field is being typed in.
    QHash<ID<Reminder>, QString> typedDates_;
    QTimer* passing_ = nullptr;
    std::unique_ptr<SurfaceCalendarModel> picker_;
    std::optional<ID<Reminder>> pickerReminder_;
};

} // namespace vorlenk
