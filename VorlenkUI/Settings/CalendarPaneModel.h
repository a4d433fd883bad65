#pragma once

#include "VorlenkCore/Lists/Agenda/CalendarInfo.h"
#include "VorlenkUI/Forecast/CalendarStore.h"

#include <QColor>
#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <vector>

namespace vorlenk {

// The Calendar pane of the Settings window: the switch that shows calendar events in the lists (asking
// for access when switched on), and while events are on, the calendars grouped by their account, each
// with its own switch. Denied access replaces the calendars with a note (and the way into the desktop's
// settings when the host has one). The switches write the calendar settings store at once; the pane keeps
// only its copies of the permission and of the calendars last read, which it reads again each time it
// comes on screen and after every request, not while it stays on screen. Main thread only.
class CalendarPaneModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the settings window")
    Q_PROPERTY(QString toggleTitle READ toggleTitle CONSTANT)
    Q_PROPERTY(bool toggleOn READ toggleOn WRITE setToggleOn NOTIFY changed)
    Q_PROPERTY(QString hint READ hint CONSTANT)
    Q_PROPERTY(bool showsDenied READ showsDenied NOTIFY changed)
    Q_PROPERTY(QString deniedNote READ deniedNote CONSTANT)
    Q_PROPERTY(bool showsOpenSettings READ showsOpenSettings NOTIFY changed)
    Q_PROPERTY(QString openSettingsTitle READ openSettingsTitle CONSTANT)
    Q_PROPERTY(bool showsCalendars READ showsCalendars NOTIFY changed)
    // Each group: "title" (its header) and "calendars", each with "id", "title", "color" and "name" (the
    // accessible identifier). Changes only when the calendars are read again.
    Q_PROPERTY(QVariantList sections READ sections NOTIFY calendarsChanged)
    // Grows with every change of the shown calendars, so the calendar switches read isShown again.
    Q_PROPERTY(int shownVersion READ shownVersion NOTIFY shownChanged)

public:
    // `openSystemSettings` empty: nothing to open, and no button.
    CalendarPaneModel(CalendarStore& calendarStore, std::function<void()> openSystemSettings,
                      QObject* parent = nullptr);

    // The account titles of the calendars, each once, in the order they first appear.
    static QStringList groupTitles(const std::vector<CalendarInfo>& calendars);
    // The dot of a calendar: its colour, grey when the text is no colour.
    static QColor dotColor(const QString& colorHex);

    CalendarAccess access() const { return access_; }
    const std::vector<CalendarInfo>& calendars() const { return calendars_; }

    bool toggleOn() const;
    void setToggleOn(bool on);
    bool showsDenied() const { return access_ == CalendarAccess::denied; }
    bool showsOpenSettings() const { return showsDenied() && bool(openSystemSettings_); }
    bool showsCalendars() const;
    QVariantList sections() const;
    int shownVersion() const { return shownVersion_; }
    // A group's header: its title, or "Other" for calendars without an account.
    static QString sectionTitle(const QString& groupTitle);

    QString toggleTitle() const;
    QString hint() const;
    QString deniedNote() const;
    QString openSettingsTitle() const;

    // Takes the store's permission; with access granted, reads the calendars again.
    void load();
    // The pane came on screen.
    Q_INVOKABLE void paneShown() { load(); }
    Q_INVOKABLE bool isShown(const QString& calendarId) const;
    Q_INVOKABLE void setShown(const QString& calendarId, bool shown);
    Q_INVOKABLE void openSystemSettings();

signals:
    void changed();
    void calendarsChanged();
    void shownChanged();

private:
    void setAccess(CalendarAccess access);

    CalendarStore& calendarStore_;
    std::function<void()> openSystemSettings_;
    std::vector<CalendarInfo> calendars_;
    CalendarAccess access_ = CalendarAccess::notDetermined;
    int shownVersion_ = 0;
};

} // namespace vorlenk
