#pragma once

#include "Platform/Defaults/UserDefaults.h"

#include <QObject>
#include <QSet>
#include <memory>

namespace vorlenk {

// Whether calendar events are shown at all, and which calendars the user switched off. Reads the
// user's defaults once; every change is written straight through.
class CalendarSettingsStore : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isEnabled READ isEnabled WRITE setEnabled NOTIFY isEnabledChanged)

public:
    static const QString enabledKey; // "calendar.enabled"
    static const QString hiddenKey;  // "calendar.hiddenCalendars"

    explicit CalendarSettingsStore(std::shared_ptr<UserDefaults> defaults, QObject* parent = nullptr);

    bool isEnabled() const { return isEnabled_; }
    void setEnabled(bool enabled);

    const QSet<QString>& hiddenCalendarIds() const { return hiddenCalendarIds_; }
    Q_INVOKABLE bool isShown(const QString& calendarId) const {
        return !hiddenCalendarIds_.contains(calendarId);
    }
    // Shows or hides one calendar; the whole hidden list is written every time.
    Q_INVOKABLE void setShown(bool shown, const QString& calendarId);

signals:
    void isEnabledChanged();
    void hiddenCalendarIdsChanged();

private:
    std::shared_ptr<UserDefaults> defaults_;
    bool isEnabled_;
    QSet<QString> hiddenCalendarIds_;
};

} // namespace vorlenk
