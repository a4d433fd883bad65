/*
 * Runs the settings of the Reminders import: a switch that depends on a permission, a choice of
 * list and a choice of what becomes of imported reminders. The choices live in the settings store,
 * whose signals are passed on as changed; the pane holds the last permission read, the lists last
 * loaded and the last failure. Switching on asks for access and, once granted, goes through
 * refresh, which loads the lists and calls runImport. chooseList imports without reloading, while
 * createList reloads first. The pane can be destroyed during a wait, so members are touched
 * afterwards only behind a QPointer test.
 */
#include "VorlenkUI/Settings/RemindersImportPane.h"

#include "VorlenkCore/Integration/Reminders/ReminderImportError.h"
#include "VorlenkUI/Commands/Messages/UserMessage.h"
#include "VorlenkUI/Model/UiText.h"
#include "VorlenkUI/Settings/AccessGate.h"

#include <QPointer>
#include <algorithm>

namespace vorlenk {

namespace {

// The picker offers these, in this order; leaving a reminder alone is never offered.
constexpr ReminderAfterAction offeredAfterActions[] = {ReminderAfterAction::remove,
                                                       ReminderAfterAction::complete};

// The import's own errors carry their sentence beside the exception's bare text.
QString describe(const std::exception& error) {
    if (const auto* importError = dynamic_cast<const ReminderImportError*>(&error))
        return importError->errorDescription();
    return userMessage(error);
}

} // namespace

RemindersImportPane::RemindersImportPane(RemindersImportSettingsStore& settings, RemindersImporting& importer,
                                         std::function<void()> openSystemSettings, QObject* parent)
    : QObject(parent), settings_(settings), importer_(importer),
      openSystemSettings_(std::move(openSystemSettings)) {
    // chooseList and chooseAfterImport send no signal for the setting they write; these
    // connections carry the store's change back to the view.
    connect(&settings_, &RemindersImportSettingsStore::isEnabledChanged, this, &RemindersImportPane::changed);
    connect(&settings_, &RemindersImportSettingsStore::listChanged, this, &RemindersImportPane::changed);
    connect(&settings_, &RemindersImportSettingsStore::afterImportChanged, this,
            &RemindersImportPane::changed);
}

bool RemindersImportPane::toggleOn() const {
    return AccessGate<ReminderAccess>::read(settings_.isEnabled(), access_);
}

void RemindersImportPane::setToggleOn(bool on) {
    // The gate's callbacks may run after the pane is gone, so those that touch it go through a
    // QPointer, which turns null on destruction. The store and the importer are captured as plain
    // pointers and must outlive a pending request.
    const QPointer<RemindersImportPane> self(this);
    RemindersImportSettingsStore* settings = &settings_;
    RemindersImporting* importer = &importer_;
    AccessGate<ReminderAccess>::write(on, {[settings](bool enabled) { settings->setEnabled(enabled); },
                                           [self](ReminderAccess access) {
                                               if (self)
                                                   self->setAccess(access);
                                           },
                                           [importer] { return importer->requestAccess(); },
                                           [self](bool granted) -> QCoro::Task<> {
                                               if (!granted || !self)
                                                   co_return;
                                               QCoro::Task<> refreshing = self->refresh(true);
                                               co_await std::move(refreshing);
                                           }});
    // The switch shows the stored state again until an answer arrives.
    emit changed();
}

QStringList RemindersImportPane::listOptions() const {
    // "None" takes row 0, so lists_[i] sits at row i + 1, a shift that selectedList and chooseList
    // rely on. A list "Home" with the source title "Work" reads "Home (Work)".
    QStringList options{uiText("settings.remindersImport.list.none", "None")};
    for (const ReminderList& list : lists_)
        options.append(list.sourceTitle.isEmpty()
                           ? list.title
                           : list.title + QStringLiteral(" (") + list.sourceTitle + u')');
    return options;
}

int RemindersImportPane::selectedList() const {
    const std::optional<ReminderList>& chosen = settings_.list();
    if (!chosen)
        return 0;
    // Matching is by id, so a renamed list is still found and two lists with one title are told
    // apart. A match at index 1 returns row 2.
    for (size_t i = 0; i < lists_.size(); ++i)
        if (lists_[i].id == chosen->id)
            return int(i) + 1;
    return 0;
}

bool RemindersImportPane::showsCreateList() const {
    // The comparison is exact, case included, and an empty lists_ gives true, so this also holds
    // before lists have been loaded.
    return std::none_of(lists_.begin(), lists_.end(),
                        [](const ReminderList& list) { return list.title == productListTitle; });
}

QStringList RemindersImportPane::afterImportOptions() const {
    // The order must follow offeredAfterActions, because the row is used as an index into it: row
    // 0 is remove, row 1 is complete.
    return {uiText("settings.remindersImport.afterImport.delete", "Delete the reminder"),
            uiText("settings.remindersImport.afterImport.complete", "Mark it completed")};
}

int RemindersImportPane::selectedAfterImport() const {
    for (int i = 0; i < 2; ++i)
        if (offeredAfterActions[i] == settings_.afterImport())
            return i;
    return -1;
}

QString RemindersImportPane::toggleTitle() const {
    return uiText("settings.remindersImport.toggle", "Import from Reminders");
}

QString RemindersImportPane::hint() const {
    return uiText(
        "settings.remindersImport.hint",
        "Reminders in the chosen list become Inbox tasks, then leave Reminders. Titles are read like "
        "Quick Entry: #tags, @project and dates.");
}

QString RemindersImportPane::deniedNote() const {
    return uiText(
        "settings.remindersImport.denied",
        "Vorlenk can't read Reminders. Allow access for Vorlenk in your desktop's privacy settings.");
}

QString RemindersImportPane::openSettingsTitle() const {
    return uiText("settings.remindersImport.openSystemSettings", "Open Settings\u2026");
}

QString RemindersImportPane::listLabel() const {
    return uiText("settings.remindersImport.list", "List");
}

QString RemindersImportPane::createListTitle() const {
    return uiText("settings.remindersImport.createList", "Create \u201cVorlenk\u201d List");
}

QString RemindersImportPane::listFooter() const {
    return uiText(
        "settings.remindersImport.siriTip.mac",
        "Make this list the one your other apps and devices add to, and what you note there lands in "
        "Vorlenk.");
}

QString RemindersImportPane::afterImportLabel() const {
    return uiText("settings.remindersImport.afterImport", "After importing");
}

QString RemindersImportPane::afterImportFooter() const {
    return uiText("settings.remindersImport.recurringHint",
                  "A repeating reminder is imported once and stays in Reminders so the series continues.");
}

void RemindersImportPane::setAccess(ReminderAccess access) {
    if (access == access_)
        return;
    access_ = access;
    emit changed();
}

void RemindersImportPane::setFailure(std::optional<QString> message) {
    // An empty optional means no failure. An equal value returns before the signal, so repeated
    // successes cause no needless updates.
    if (message == failureMessage_)
        return;
    failureMessage_ = std::move(message);
    emit changed();
}

QCoro::Task<> RemindersImportPane::refresh(bool importNow) {
    const QPointer<RemindersImportPane> self(this);
    // The permission is read anew on each call. Without access the method ends just below, leaving
    // lists_ and any failure message as they were.
    setAccess(importer_.access());
    if (access_ != ReminderAccess::granted)
        co_return;
    // The result goes into a local first, so a failed read keeps the lists loaded earlier.
    std::vector<ReminderList> loaded;
    try {
        QCoro::Task<std::vector<ReminderList>> reading = importer_.lists();
        loaded = co_await std::move(reading);
    } catch (const std::exception& error) {
        if (self)
            self->setFailure(describe(error));
        co_return;
    }
    // The wait above may have outlasted the pane; no member may be touched before this test.
    if (!self)
        co_return;
    lists_ = std::move(loaded);
    emit changed();
    // A chosen list that is gone is dropped, unless one of the same title stands in for it.
    if (settings_.list() && !settings_.resolveList(lists_))
        settings_.select(std::nullopt);
    if (importNow) {
        QCoro::Task<> importing = runImport();
        co_await std::move(importing);
    } else {
        // With an import, runImport settles the failure message; a plain reload has to clear it
        // here.
        setFailure(std::nullopt);
    }
}

QCoro::Task<> RemindersImportPane::runImport() {
    const QPointer<RemindersImportPane> self(this);
    // Stays empty on success, so the single setFailure below also clears the message of an earlier
    // failed run.
    std::optional<QString> failure;
    try {
        QCoro::Task<> importing = importer_.importNow();
        co_await std::move(importing);
    } catch (const std::exception& error) {
        failure = describe(error);
    }
    if (self)
        self->setFailure(std::move(failure));
}

QCoro::Task<> RemindersImportPane::chooseList(int option) {
    std::optional<ReminderList> chosen;
    // With two lists loaded, option 2 picks lists_[1]; 0, 3 or a negative number leaves chosen
    // empty, which stores "None".
    if (option > 0 && option <= int(lists_.size()))
        chosen = lists_[size_t(option - 1)];
    settings_.select(chosen);
    // Every choice, None included, imports at once.
    QCoro::Task<> importing = runImport();
    co_await std::move(importing);
}

QCoro::Task<> RemindersImportPane::createList() {
    const QPointer<RemindersImportPane> self(this);
    try {
        QCoro::Task<ReminderList> creating = importer_.createList(productListTitle);
        co_await std::move(creating);
    } catch (const std::exception& error) {
        if (self)
            self->setFailure(describe(error));
        co_return;
    }
    if (!self)
        co_return;
    // refresh leaves the failure alone when access is not granted, so an old message is cleared
    // before it runs.
    setFailure(std::nullopt);
    // The import already chose the new list.
    QCoro::Task<> refreshing = refresh(true);
    co_await std::move(refreshing);
}

void RemindersImportPane::chooseAfterImport(int option) {
    // Keeps -1, which selectedAfterImport gives for an action not offered, from indexing outside
    // the array.
    if (option < 0 || option >= 2)
        return;
    settings_.setAfterImport(offeredAfterActions[option]);
}

void RemindersImportPane::openSystemSettings() {
    if (openSystemSettings_)
        openSystemSettings_();
}

} // namespace vorlenk
