#pragma once

#include "VorlenkCore/Dates/Calendar.h"
#include "VorlenkUI/Popovers/SurfaceCalendarModel.h"
#include "VorlenkUI/RepeatEditor/RepeatPaneModel.h"

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>

namespace vorlenk {

// The repeat editor's form over its model: the kind rows (frequency, mode, the series and custom-rule
// notes, the anchor), the pattern rows (interval, weekdays, "On the" position and kind, month, or the
// unit of an after-completion repeat), the date rows (next date with the dates that follow and the
// skipped days that can be restored, the end, the lead days), the error line and the actions. Save is
// enabled exactly when the form makes a rule, and sends that rule; "Delete series…" asks inline before
// Delete sends anything; Stop repeating acts at once. The pane never closes or resets itself: its
// owner's commands do. The date pickers are month calendars made when opened. Every label and choice
// list is decided here; the view lays them out. Main thread only.
class RepeatPaneForm : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its popover host")
    Q_PROPERTY(bool isNew READ isNew NOTIFY changed)
    Q_PROPERTY(bool isSchedule READ isSchedule NOTIFY changed)
    // Kind rows.
    Q_PROPERTY(QStringList frequencyOptions READ frequencyOptions CONSTANT)
    Q_PROPERTY(int frequencyIndex READ frequencyIndex NOTIFY changed)
    Q_PROPERTY(QStringList modeOptions READ modeOptions CONSTANT)
    Q_PROPERTY(int modeIndex READ modeIndex NOTIFY changed)
    Q_PROPERTY(QStringList anchorOptions READ anchorOptions CONSTANT)
    Q_PROPERTY(int anchorIndex READ anchorIndex NOTIFY changed)
    Q_PROPERTY(bool showsCustomNote READ showsCustomNote NOTIFY changed)
    // Pattern rows.
    Q_PROPERTY(QString intervalLabel READ intervalLabel NOTIFY changed)
    Q_PROPERTY(int interval READ interval NOTIFY changed)
    Q_PROPERTY(QStringList unitOptions READ unitOptions NOTIFY changed)
    Q_PROPERTY(QString pattern READ pattern NOTIFY changed)
    Q_PROPERTY(QVariantList weekdayToggles READ weekdayToggles NOTIFY changed)
    Q_PROPERTY(QStringList positionOptions READ positionOptions NOTIFY changed)
    Q_PROPERTY(int positionIndex READ positionIndex NOTIFY changed)
    Q_PROPERTY(QStringList kindOptions READ kindOptions NOTIFY changed)
    Q_PROPERTY(int kindIndex READ kindIndex NOTIFY changed)
    Q_PROPERTY(QStringList monthOptions READ monthOptions CONSTANT)
    Q_PROPERTY(int monthIndex READ monthIndex NOTIFY changed)
    // Date rows.
    Q_PROPERTY(QString nextText READ nextText NOTIFY changed)
    Q_PROPERTY(QString thenText READ thenText NOTIFY changed)
    Q_PROPERTY(QString afterCompletionText READ afterCompletionText NOTIFY changed)
    Q_PROPERTY(QVariantList skippedChips READ skippedChips NOTIFY changed)
    Q_PROPERTY(QString skippedMoreTitle READ skippedMoreTitle NOTIFY changed)
    Q_PROPERTY(QStringList endsOptions READ endsOptions CONSTANT)
    Q_PROPERTY(int endsIndex READ endsIndex NOTIFY changed)
    Q_PROPERTY(int count READ count NOTIFY changed)
    Q_PROPERTY(QString countLabel READ countLabel NOTIFY changed)
    Q_PROPERTY(QString untilText READ untilText NOTIFY changed)
    Q_PROPERTY(bool leadApplies READ leadApplies NOTIFY changed)
    Q_PROPERTY(bool leadEnabled READ leadEnabled NOTIFY changed)
    Q_PROPERTY(QString leadToggleLabel READ leadToggleLabel NOTIFY changed)
    Q_PROPERTY(int leadDays READ leadDays NOTIFY changed)
    Q_PROPERTY(QString leadDaysLabel READ leadDaysLabel NOTIFY changed)
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed)
    Q_PROPERTY(bool canSave READ canSave NOTIFY changed)
    Q_PROPERTY(bool confirmingDelete READ confirmingDelete NOTIFY changed)
    Q_PROPERTY(QString deleteConfirmation READ deleteConfirmation CONSTANT)
    Q_PROPERTY(vorlenk::SurfaceCalendarModel* picker READ picker NOTIFY pickerChanged)
    Q_PROPERTY(QVariantMap texts READ texts CONSTANT)

public:
    struct Context {
        DayDate today;
        Calendar calendar;
        qint64 openCount = 0;
        std::function<void(const RecurrenceRule&, const RepeatPaneModel::SummaryInputs&)> save;
        std::function<void()> stop;
        std::function<void()> remove;
        std::function<void()> cancel;
    };

    RepeatPaneForm(RepeatPaneModel model, Context context, QObject* parent = nullptr);
    ~RepeatPaneForm() override;

    const RepeatPaneModel& model() const { return model_; }

    bool isNew() const { return model_.isNew(); }
    bool isSchedule() const { return model_.mode() == RepeatPaneModel::Mode::schedule; }
    static QStringList frequencyOptions();
    int frequencyIndex() const { return int(model_.frequency()); }
    static QStringList modeOptions();
    int modeIndex() const { return int(model_.mode()); }
    static QStringList anchorOptions();
    int anchorIndex() const;
    bool showsCustomNote() const { return model_.custom().has_value(); }
    QString intervalLabel() const;
    int interval() const { return int(model_.interval()); }
    QStringList unitOptions() const;
    // "none" (daily, or after completion), "weekdays" or "onThe".
    QString pattern() const;
    // One per weekday in the calendar's week: code, face, name, on, identifier.
    QVariantList weekdayToggles() const;
    QStringList positionOptions() const;
    int positionIndex() const;
    // The kinds offered: day, weekday (monthly only), then each weekday in the calendar's week.
    std::vector<RepeatPaneModel::Kind> kinds() const;
    QStringList kindOptions() const;
    int kindIndex() const;
    static QStringList monthOptions();
    int monthIndex() const { return int(model_.month()) - 1; }
    // The Next picker's day: the next date, else the first of the next dates, else today.
    DayDate shownNext() const;
    QString nextText() const;
    QString thenText() const;
    QString afterCompletionText() const;
    // The restore chips shown: day, label, accessibleName.
    QVariantList skippedChips() const;
    QString skippedMoreTitle() const;
    static QStringList endsOptions();
    int endsIndex() const { return int(model_.ends()); }
    int count() const { return int(model_.count()); }
    QString countLabel() const;
    DayDate shownUntil() const;
    QString untilText() const;
    bool leadApplies() const { return model_.leadApplies(); }
    bool leadEnabled() const { return model_.leadEnabled(); }
    QString leadToggleLabel() const;
    int leadDays() const { return int(model_.leadDays()); }
    QString leadDaysLabel() const;
    // Why the form cannot be saved; empty when it can.
    static QString errorMessage(const RepeatPaneModel& model);
    QString errorText() const { return errorMessage(model_); }
    bool canSave() const { return errorText().isEmpty(); }
    bool confirmingDelete() const { return confirmingDelete_; }
    QString deleteConfirmation() const;
    SurfaceCalendarModel* picker() const { return picker_.get(); }
    // The pane's fixed words, by name.
    static QVariantMap texts();
    // A day in the form's own words: day and month, with the year only outside today's year.
    QString dayText(const DayDate& day) const;

    Q_INVOKABLE void chooseFrequency(int index);
    Q_INVOKABLE void chooseMode(int index);
    Q_INVOKABLE void chooseAnchor(int index);
    Q_INVOKABLE void setInterval(int interval);
    Q_INVOKABLE void chooseUnit(int index);
    Q_INVOKABLE void toggleWeekday(const QString& code);
    Q_INVOKABLE void choosePosition(int index);
    Q_INVOKABLE void chooseKind(int index);
    Q_INVOKABLE void chooseMonth(int index);
    Q_INVOKABLE void restore(const QString& day);
    Q_INVOKABLE void showAllSkipped();
    Q_INVOKABLE void chooseEnds(int index);
    Q_INVOKABLE void setCount(int count);
    Q_INVOKABLE void setLeadEnabled(bool enabled);
    Q_INVOKABLE void setLeadDays(int days);
    // Opens a month calendar for the next date ("next") or the end date ("until"); a pick sets it.
    Q_INVOKABLE void openPicker(const QString& target);
    Q_INVOKABLE void closePicker();
    // Whether a rule was sent.
    Q_INVOKABLE bool save();
    Q_INVOKABLE void stop();
    Q_INVOKABLE void requestDelete();
    Q_INVOKABLE void cancelDelete();
    Q_INVOKABLE void confirmDelete();
    Q_INVOKABLE void cancel();

    void setNext(const DayDate& day);
    void setUntil(const DayDate& day);

signals:
    void changed();
    void pickerChanged();

private:
    template <class Edit> void edit(Edit&& change);

    RepeatPaneModel model_;
    Context context_;
    bool showsAllSkipped_ = false;
    bool confirmingDelete_ = false;
    std::unique_ptr<SurfaceCalendarModel> picker_;
};

} // namespace vorlenk
