#pragma once

#include "VorlenkCore/Dates/Calendar.h"
#include "VorlenkCore/Dates/DayDate.h"
#include "VorlenkUI/Design/Motion.h"
#include "VorlenkUI/Popovers/MonthGrid.h"
#include "VorlenkUI/Popovers/MonthScroll.h"

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>

namespace vorlenk {

// The month calendar a day is picked from: knows nothing of tasks; the owner gives the selected day,
// today, the calendar and what a picked day does. It opens on the month of the selected day (else
// today's) and keeps its own month once the user moves it. The header buttons, wheel notches and
// trackpad swipes move it; a swipe drags the grid with the fingers and, on release, slides on to the
// neighbouring month when it passed a third of the width (or a flick would carry it past half), else
// springs back. A slide is the view's animation: the model starts it with a generation number and acts
// on its end only while that is still the latest slide, so a newer step finishes the older slide's month
// change at once. Without motion (reduced) or before the width is known, months change at once.
// Every cell can be picked, by a click or from the keyboard: the arrows move the day the keys stand on
// (from the selected day, else today) by a day or a week, the month on screen following it, and Return
// or Space picks it. Main thread only.
class SurfaceCalendarModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its popover")
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QStringList weekdaySymbols READ weekdaySymbols CONSTANT)
    Q_PROPERTY(QVariantList cells READ cells NOTIFY changed)
    Q_PROPERTY(QVariantList previousCells READ previousCells NOTIFY changed)
    Q_PROPERTY(QVariantList nextCells READ nextCells NOTIFY changed)
    Q_PROPERTY(QString hovered READ hoveredText NOTIFY hoveredChanged)
    // The day the keys stand on, once an arrow moved them; empty before.
    Q_PROPERTY(QString keyed READ keyedText NOTIFY changed)
    Q_PROPERTY(double drag READ drag NOTIFY offsetChanged)
    Q_PROPERTY(double settle READ settle NOTIFY offsetChanged)
    Q_PROPERTY(bool isSliding READ isSliding NOTIFY offsetChanged)
    Q_PROPERTY(QString accessibleName READ accessibleName CONSTANT)
    Q_PROPERTY(QString previousLabel READ previousLabel CONSTANT)
    Q_PROPERTY(QString thisMonthLabel READ thisMonthLabel CONSTANT)
    Q_PROPERTY(QString nextLabel READ nextLabel CONSTANT)

public:
    using Pick = std::function<void(const DayDate&)>;
    using MotionSource = std::function<std::optional<MotionPreset>()>;

    SurfaceCalendarModel(std::optional<DayDate> current, DayDate today, Calendar calendar, Pick onPick,
                         MotionSource motion = &Motion::standard, QObject* parent = nullptr);

    // The month on screen.
    MonthGrid grid() const;
    void setGrid(MonthGrid grid);
    const std::optional<DayDate>& current() const { return current_; }
    const std::optional<DayDate>& hoveredDay() const { return hovered_; }
    QString hoveredText() const { return hovered_ ? hovered_->description() : QString(); }
    double drag() const { return drag_; }
    double settle() const { return settle_; }
    double width() const { return width_; }
    bool isSliding() const { return sliding_.has_value(); }
    const std::optional<int>& sliding() const { return sliding_; }
    int slideGeneration() const { return slideGeneration_; }

    QString title() const { return title(grid()); }
    // The wide month name and the year of the grid's month.
    static QString title(const MonthGrid& grid);
    QStringList weekdaySymbols() const;
    // One entry per cell (6 rows, so always 42): day (its text form), label, isSelected, isToday, inMonth,
    // isKeyed, accessibleName.
    QVariantList cells() const { return cellsOf(grid()); }
    // The neighbouring months, built only once the width is known.
    QVariantList previousCells() const;
    QVariantList nextCells() const;
    QVariantList cellsOf(const MonthGrid& grid) const;
    QString accessibleName() const;
    static QString previousLabel();
    static QString thisMonthLabel();
    static QString nextLabel();

    // Months from the displayed month to today's: positive when today's is later.
    Q_INVOKABLE int monthsToToday() const;
    // Moves by `months`, sliding when motion is available and the width known.
    Q_INVOKABLE void step(int months);
    void handle(const MonthScroll& scroll);
    // A wheel or trackpad event over the calendar, its phase numbered as Qt numbers scroll phases (0 none,
    // 1 begin, 2 update, 3 end, 4 momentum). Every event over the calendar is claimed.
    Q_INVOKABLE void scrolled(double dx, double dy, bool precise, int phase);
    void finishDrag(double offset, double flick);
    // The view's slide animation of that generation has ended.
    Q_INVOKABLE void slideFinished(int generation);
    Q_INVOKABLE void setWidth(double width);
    // A day cell, by its text form.
    Q_INVOKABLE void pick(const QString& day);
    Q_INVOKABLE void hover(const QString& day, bool entered);
    // The day Return or Space picks: where an arrow moved the keys, else the selected day, else today.
    DayDate keyedDay() const { return keyed_.value_or(current_.value_or(today_)); }
    QString keyedText() const { return keyed_ ? keyed_->description() : QString(); }
    // An arrow key: the keys move `days` on from the day they stand on (Left and Right one, Up and Down
    // seven), and the month that holds it is shown.
    Q_INVOKABLE void moveKeyed(int days);
    // Return or Space: the day the keys stand on is picked.
    Q_INVOKABLE void pickKeyed();

signals:
    void changed();
    void hoveredChanged();
    void offsetChanged();
    // The view animates the settle offset to `to` over `durationMs`, then calls slideFinished(generation).
    void slideStarted(int generation, double to, int durationMs);

private:
    void setSettle(double settle);

    std::optional<DayDate> current_;
    DayDate today_;
    Calendar calendar_;
    Pick onPick_;
    MotionSource motion_;
    std::optional<MonthGrid> ownGrid_;
    std::optional<DayDate> hovered_;
    std::optional<DayDate> keyed_;
    double drag_ = 0;
    double settle_ = 0;
    double width_ = 0;
    std::optional<int> sliding_;
    int slideGeneration_ = 0;
    MonthScrollTracker tracker_;
};

} // namespace vorlenk
