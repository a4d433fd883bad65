/*
 * Joins the calendar switches of the pane to the calendar store. The stored settings are read from
 * the store on each call, while access_ and calendars_ are copies that load() refreshes. Three
 * signals split the updates: changed() for the main switch and the permission, calendarsChanged()
 * for the groups, shownChanged() for the single calendars. Switching on may wait for an answer
 * about access, so that path has to cope with a pane that is destroyed meanwhile.
 */
#include "VorlenkUI/Settings/CalendarPaneModel.h"

#include "VorlenkUI/Design/ColorSwatch.h"
#include "VorlenkUI/Model/UiText.h"
#include "VorlenkUI/Settings/AccessGate.h"

#include <QPointer>
#include <QVariantMap>

namespace vorlenk {

CalendarPaneModel::CalendarPaneModel(CalendarStore& calendarStore, std::function<void()> openSystemSettings,
                                     QObject* parent)
    : QObject(parent), calendarStore_(calendarStore), openSystemSettings_(std::move(openSystemSettings)) {
    CalendarSettingsStore& settings = calendarStore_.settings();
    connect(&settings, &CalendarSettingsStore::isEnabledChanged, this, &CalendarPaneModel::changed);
    // Hiding a calendar leaves calendars_ alone, so the groups are not rebuilt and only the
    // counter moves. It grows before the signal, so whoever rereads it on the signal finds a new
    // value.
    connect(&settings, &CalendarSettingsStore::hiddenCalendarIdsChanged, this, [this] {
        ++shownVersion_;
        emit shownChanged();
    });
}

// Calendars of the accounts A, B, A give the titles A, B. An empty account title counts as a group
// of its own.
QStringList CalendarPaneModel::groupTitles(const std::vector<CalendarInfo>& calendars) {
    QStringList titles;
    for (const CalendarInfo& calendar : calendars)
        if (!titles.contains(calendar.sourceTitle))
            titles.append(calendar.sourceTitle);
    return titles;
}

QColor CalendarPaneModel::dotColor(const QString& colorHex) {
    return ColorSwatch::fill(colorHex);
}

bool CalendarPaneModel::toggleOn() const {
    return AccessGate<CalendarAccess>::read(calendarStore_.settings().isEnabled(), access_);
}

void CalendarPaneModel::setToggleOn(bool on) {
    // Turns null when the pane is destroyed. The callbacks below test it before they touch the
    // pane, while their work on the store goes ahead either way.
    const QPointer<CalendarPaneModel> self(this);
    // The store outlives every pane; the request finishes even when the pane has gone.
    CalendarStore* store = &calendarStore_;
    AccessGate<CalendarAccess>::write(
        on, {[store](bool enabled) { store->settings().setEnabled(enabled); },
             [self](CalendarAccess access) {
                 if (self)
                     self->setAccess(access);
             },
             [store]() -> QCoro::Task<CalendarAccess> { co_return store->requestAccess(); },
             [self, store](bool) -> QCoro::Task<> {
                 // load() comes last because it copies the access and the calendars from the
                 // store, so the pane picks up what the two calls before it changed.
                 store->refreshAccess();
                 store->reload();
                 if (self)
                     self->load();
                 co_return;
             }});
    // The switch shows the stored state again until an answer arrives.
    emit changed();
}

// Only denied access hides the calendars. While access is still undetermined and events are
// enabled this is true, although calendars_ may be empty.
bool CalendarPaneModel::showsCalendars() const {
    return !showsDenied() && calendarStore_.settings().isEnabled();
}

QString CalendarPaneModel::sectionTitle(const QString& groupTitle) {
    if (groupTitle.isEmpty())
        return uiText("settings.calendar.otherCalendars", "Other");
    return groupTitle;
}

// Goes through all calendars once per group, so rows keep their order from calendars_: Home (A),
// Work (B), Trips (A) become A with Home and Trips, then B with Work. Groups are matched by the
// raw account title and the "Other" header is put in afterwards, so an account really called Other
// stays apart from the calendars without one.
QVariantList CalendarPaneModel::sections() const {
    QVariantList sections;
    for (const QString& group : groupTitles(calendars_)) {
        QVariantList rows;
        for (const CalendarInfo& calendar : calendars_) {
            if (calendar.sourceTitle != group)
                continue;
            rows.append(
                QVariantMap{{QStringLiteral("id"), calendar.id},
                            {QStringLiteral("title"), calendar.title},
                            {QStringLiteral("color"), dotColor(calendar.colorHex)},
                            {QStringLiteral("name"), QStringLiteral("settings-calendar-") + calendar.title}});
        }
        sections.append(
            QVariantMap{{QStringLiteral("title"), sectionTitle(group)}, {QStringLiteral("calendars"), rows}});
    }
    return sections;
}

QString CalendarPaneModel::toggleTitle() const {
    return uiText("settings.calendar.toggle", "Show Calendar Events");
}

QString CalendarPaneModel::hint() const {
    return uiText("settings.calendar.hint",
                  "Events from your calendars appear in Today, Upcoming and Forecast. "
                  "They stay on this device and are never synced.");
}

QString CalendarPaneModel::deniedNote() const {
    return uiText("settings.calendar.denied", "Vorlenk can't read your calendars in this session.");
}

QString CalendarPaneModel::openSettingsTitle() const {
    return uiText("settings.calendar.openSystemSettings", "Open Settings\u2026");
}

void CalendarPaneModel::load() {
    setAccess(calendarStore_.access());
    // Without access the calendars read earlier stay in calendars_, and no calendarsChanged() is
    // sent.
    if (access_ != CalendarAccess::granted)
        return;
    std::vector<CalendarInfo> read = calendarStore_.calendars();
    // An equal list sends no signal, so bringing the pane on screen again does not make the view
    // rebuild its rows.
    if (read == calendars_)
        return;
    calendars_ = std::move(read);
    emit calendarsChanged();
}

bool CalendarPaneModel::isShown(const QString& calendarId) const {
    return calendarStore_.settings().isShown(calendarId);
}

// Nothing is noted here: the store's hiddenCalendarIdsChanged signal comes back to the pane and
// moves shownVersion_.
void CalendarPaneModel::setShown(const QString& calendarId, bool shown) {
    calendarStore_.settings().setShown(shown, calendarId);
}

void CalendarPaneModel::openSystemSettings() {
    // Calling an empty std::function throws, so a host without a settings page makes this do
    // nothing.
    if (openSystemSettings_)
        openSystemSettings_();
}

void CalendarPaneModel::setAccess(CalendarAccess access) {
    if (access == access_)
        return;
    access_ = access;
    emit changed();
}

} // namespace vorlenk

#include "moc_CalendarPaneModel.cpp"
