#pragma once

#include "VorlenkUI/Forecast/CalendarEventDetail.h"

#include <QColor>
#include <QObject>
#include <QPalette>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace vorlenk {

// The event detail sheet as its view reads it: shown from a click on an event until dismissed, with the
// event's title, date lines, calendar and colour, and the location and notes (as rich text with their web
// and mail links) only when the event has them. It shows the event it was given, whatever the calendar
// store loads meanwhile, and keeps it after dismissal so the closing sheet does not empty. Links open
// only when they are web or mail links, drawn in an ink that stands out from the sheet in the palette of
// the moment (the texts are told as changed when the desktop's palette changes, so the links are drawn
// again in the new ink). Main thread only.
class CalendarEventSheetModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its page")
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(QString eventTitle READ eventTitle NOTIFY changed)
    Q_PROPERTY(QStringList dateLines READ dateLines NOTIFY changed)
    Q_PROPERTY(QString summary READ summary NOTIFY changed)
    Q_PROPERTY(QString calendarTitle READ calendarTitle NOTIFY changed)
    Q_PROPERTY(QColor calendarColor READ calendarColor NOTIFY changed)
    Q_PROPERTY(bool showsLocation READ showsLocation NOTIFY changed)
    Q_PROPERTY(QString locationText READ locationText NOTIFY changed)
    Q_PROPERTY(bool showsNotes READ showsNotes NOTIFY changed)
    Q_PROPERTY(QString notesText READ notesText NOTIFY changed)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString doneTitle READ doneTitle CONSTANT)
    Q_PROPERTY(QString calendarLabel READ calendarLabel CONSTANT)
    Q_PROPERTY(QString locationLabel READ locationLabel CONSTANT)
    Q_PROPERTY(QString notesLabel READ notesLabel CONSTANT)

public:
    explicit CalendarEventSheetModel(QObject* parent = nullptr);

    // The ink of the links: the palette's link colour when it stands out from the window colour (a
    // contrast of at least 3:1), else its accent (highlight) when that does, else its window text.
    static QColor linkColor(const QPalette& palette);
    // The rich text with its links in that ink; text without links is left as it is.
    static QString inkedLinks(const QString& html, const QPalette& palette);

    void show(CalendarEventDetail detail);
    const std::optional<CalendarEventDetail>& detail() const { return detail_; }

    bool shown() const { return shown_; }
    QString eventTitle() const { return detail_ ? detail_->event.title : QString(); }
    QStringList dateLines() const { return dateLines_; }
    // The title and the date lines, as one spoken text.
    QString summary() const;
    QString calendarTitle() const { return detail_ ? detail_->event.calendarTitle : QString(); }
    QColor calendarColor() const;
    bool showsLocation() const { return detail_ && detail_->showsLocation(); }
    QString locationText() const;
    bool showsNotes() const { return detail_ && detail_->showsNotes(); }
    QString notesText() const;
    static QString title() { return CalendarEventDetail::title(); }
    static QString doneTitle() { return CalendarEventDetail::done(); }
    static QString calendarLabel() { return CalendarEventDetail::calendarLabel(); }
    static QString locationLabel() { return CalendarEventDetail::locationLabel(); }
    static QString notesLabel() { return CalendarEventDetail::notesLabel(); }

    // Done, Escape or the page going away.
    Q_INVOKABLE void dismiss();
    // A link clicked in the location or the notes: opened by the desktop only when it is a web or mail
    // link; whether it opened.
    Q_INVOKABLE bool openLink(const QString& link);

signals:
    void changed();

private:
    std::optional<CalendarEventDetail> detail_;
    QStringList dateLines_;
    bool shown_ = false;
};

} // namespace vorlenk
