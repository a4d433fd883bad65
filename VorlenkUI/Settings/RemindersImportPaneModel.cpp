/*
 * Joins the settings store's choices with three cached values, the permission, the lists last
 * loaded and the last failure, into what the pane shows. Changes on either side are announced
 * through the one changed signal, so the bound properties are read again together. The main path
 * runs from setToggleOn through the access request to refresh, which loads the lists, checks the
 * stored choice against them and can then import. chooseList enters that path at runImport,
 * createList at refresh. Code that resumes after a wait tests a QPointer before it touches the
 * model, which may have been destroyed meanwhile.
 */
#include "VorlenkUI/Settings/RemindersImportPaneModel.h"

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
    // The cast gives null for other exception types, which then get the general wording.
    if (const auto* importError = dynamic_cast<const ReminderImportError*>(&error))
        return importError->errorDescription();
    return userMessage(error);
}

} // namespace

RemindersImportPaneModel::RemindersImportPaneModel(RemindersImportSettingsStore& settings,
                                                   RemindersImporting& importer,
                                                   std::function<void()> openSystemSettings, QObject* parent)
    : QObject(parent), settings_(settings), importer_(importer),
      openSystemSettings_(std::move(openSystemSettings)) {
    connect(&settings_, &RemindersImportSettingsStore::isEnabledChanged, this,
            &RemindersImportPaneModel::changed);
    connect(&settings_, &RemindersImportSettingsStore::listChanged, this, &RemindersImportPaneModel::changed);
    connect(&settings_, &RemindersImportSettingsStore::afterImportChanged, this,
            &RemindersImportPaneModel::changed);
}

bool RemindersImportPaneModel::toggleOn() const {
    // Worked out on each call from the stored switch and the last permission read, so a change of
    // either must emit changed for the switch to follow.
    return AccessGate<ReminderAccess>::read(settings_.isEnabled(), access_);
}

void RemindersImportPaneModel::setToggleOn(bool on) {
    // The request for access is answered later, possibly after the model is destroyed; self then
    // reads as null and the answer is dropped. settings and importer have no such check and must
    // live until the request ends.
    const QPointer<RemindersImportPaneModel> self(this);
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
                                               // self is read only before the first wait. After it
                                               // the coroutine needs just its local task, not the
                                               // captures of the lambda.
                                               QCoro::Task<> refreshing = self->refresh(true);
                                               co_await std::move(refreshing);
                                           }});
    // The switch shows the stored state again until an answer arrives.
    emit changed();
}

QStringList RemindersImportPaneModel::listOptions() const {
    QStringList options{uiText("settings.remindersImport.list.none", "None")};
    for (const ReminderList& list : lists_)
        options.append(list.sourceTitle.isEmpty()
                           ? list.title
                           : list.title + QStringLiteral(" (") + list.sourceTitle + u')');
    return options;
}

int RemindersImportPaneModel::selectedList() const {
    const std::optional<ReminderList>& chosen = settings_.list();
    if (!chosen)
        return 0;
    // The result is a row of listOptions, where "None" comes first: a match at index 0 returns 1.
    // Comparing ids keeps the choice on the right list when titles change or repeat.
    for (size_t i = 0; i < lists_.size(); ++i)
        if (lists_[i].id == chosen->id)
            return int(i) + 1;
    return 0;
}

bool RemindersImportPaneModel::showsCreateList() const {
    return std::none_of(lists_.begin(), lists_.end(),
                        [](const ReminderList& list) { return list.title == productListTitle; });
}

QStringList RemindersImportPaneModel::afterImportOptions() const {
    // These texts run parallel to offeredAfterActions and must change with it, as must the bound
    // of 2 in selectedAfterImport and chooseAfterImport.
    return {uiText("settings.remindersImport.afterImport.delete", "Delete the reminder"),
            uiText("settings.remindersImport.afterImport.complete", "Mark it completed")};
}

int RemindersImportPaneModel::selectedAfterImport() const {
    for (int i = 0; i < 2; ++i)
        if (offeredAfterActions[i] == settings_.afterImport())
            return i;
    return -1;
}

QString RemindersImportPaneModel::toggleTitle() const {
    return uiText("settings.remindersImport.toggle", "Import from Reminders");
}

QString RemindersImportPaneModel::hint() const {
    return uiText(
        "settings.remindersImport.hint",
        "Reminders in the chosen list become Inbox tasks, then leave Reminders. Titles are read like "
        "Quick Entry: #tags, @project and dates.");
}

QString RemindersImportPaneModel::deniedNote() const {
    return uiText(
        "settings.remindersImport.denied",
        "Vorlenk can't read Reminders. Allow access for Vorlenk in your desktop's privacy settings.");
}

QString RemindersImportPaneModel::openSettingsTitle() const {
    return uiText("settings.remindersImport.openSystemSettings", "Open Settings\u2026");
}

QString RemindersImportPaneModel::listLabel() const {
    return uiText("settings.remindersImport.list", "List");
}

QString RemindersImportPaneModel::createListTitle() const {
    return uiText("settings.remindersImport.createList", "Create \u201cVorlenk\u201d List");
}

QString RemindersImportPaneModel::listFooter() const {
    return uiText(
        "settings.remindersImport.siriTip.mac",
        "Make this list the one your other apps and devices add to, and what you note there lands in "
        "Vorlenk.");
}

QString RemindersImportPaneModel::afterImportLabel() const {
    return uiText("settings.remindersImport.afterImport", "After importing");
}

QString RemindersImportPaneModel::afterImportFooter() const {
    return uiText("settings.remindersImport.recurringHint",
                  "A repeating reminder is imported once and stays in Reminders so the series continues.");
}

void RemindersImportPaneModel::setAccess(ReminderAccess access) {
    // refresh calls this on each run; the early return keeps an unchanged permission from making
    // the view read everything again.
    if (access == access_)
        return;
    access_ = access;
    emit changed();
}

void RemindersImportPaneModel::setFailure(std::optional<QString> message) {
    if (message == failureMessage_)
        return;
    failureMessage_ = std::move(message);
    emit changed();
}

QCoro::Task<> RemindersImportPaneModel::refresh(bool importNow) {
    const QPointer<RemindersImportPaneModel> self(this);
    // Access comes first, since lists are read only once it is granted. Otherwise the lists and
    // failure message from an earlier run stay in place.
    setAccess(importer_.access());
    if (access_ != ReminderAccess::granted)
        co_return;
    std::vector<ReminderList> loaded;
    try {
        QCoro::Task<std::vector<ReminderList>> reading = importer_.lists();
        // Loading into a local leaves lists_ untouched if the read throws.
        loaded = co_await std::move(reading);
    } catch (const std::exception& error) {
        if (self)
            self->setFailure(describe(error));
        co_return;
    }
    if (!self)
        co_return;
    // The new lists must be in place before the stored choice is checked against them; checking
    // the old ones could keep a list that is gone.
    lists_ = std::move(loaded);
    emit changed();
    // A chosen list that is gone is dropped, unless one of the same title stands in for it.
    if (settings_.list() && !settings_.resolveList(lists_))
        settings_.select(std::nullopt);
    if (importNow) {
        QCoro::Task<> importing = runImport();
        co_await std::move(importing);
    } else {
        // Only the reload without an import clears the message here; otherwise runImport sets or
        // clears it.
        setFailure(std::nullopt);
    }
}

QCoro::Task<> RemindersImportPaneModel::runImport() {
    const QPointer<RemindersImportPaneModel> self(this);
    std::optional<QString> failure;
    try {
        QCoro::Task<> importing = importer_.importNow();
        co_await std::move(importing);
    } catch (const std::exception& error) {
        // The text is taken inside the handler, where the exception still exists. If nothing was
        // thrown, failure stays empty and the call below removes an older message.
        failure = describe(error);
    }
    if (self)
        self->setFailure(std::move(failure));
}

QCoro::Task<> RemindersImportPaneModel::chooseList(int option) {
    std::optional<ReminderList> chosen;
    // Undoes the row shift of listOptions: with three lists, option 3 is lists_[2]. An option
    // outside 1 to 3 counts as "None" and clears the stored choice.
    if (option > 0 && option <= int(lists_.size()))
        chosen = lists_[size_t(option - 1)];
    // The choice is stored before the import starts, because runImport is handed no list of its
    // own.
    settings_.select(chosen);
    // Every choice, None included, imports at once.
    QCoro::Task<> importing = runImport();
    co_await std::move(importing);
}

QCoro::Task<> RemindersImportPaneModel::createList() {
    const QPointer<RemindersImportPaneModel> self(this);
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
    // Done before the reload because refresh can return early, without access, and would then
    // leave the old message standing.
    setFailure(std::nullopt);
    // The import already chose the new list.
    QCoro::Task<> refreshing = refresh(true);
    co_await std::move(refreshing);
}

void RemindersImportPaneModel::chooseAfterImport(int option) {
    // An option without an entry in offeredAfterActions, such as -1 or 2, leaves the stored action
    // as it is.
    if (option < 0 || option >= 2)
        return;
    settings_.setAfterImport(offeredAfterActions[option]);
}

void RemindersImportPaneModel::openSystemSettings() {
    // Calling an empty std::function would throw std::bad_function_call.
    if (openSystemSettings_)
        openSystemSettings_();
}

} // namespace vorlenk

#include "moc_RemindersImportPaneModel.cpp"
