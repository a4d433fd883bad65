/*
 * Keeps the import preferences in memory and mirrors them to UserDefaults. The constructor loads
 * them, and each setter updates the field, then the stored keys, and emits its signal last, so a
 * slot finds the new value in both places. Setters write even when nothing changed but signal only
 * a difference. resolveList may itself call select, so a lookup can write and emit listChanged.
 */
#include "VorlenkCore/Settings/RemindersImportSettingsStore.h"

#include <algorithm>

namespace vorlenk {

const QString RemindersImportSettingsStore::enabledKey = QStringLiteral("remindersImport.enabled");
const QString RemindersImportSettingsStore::listIDKey = QStringLiteral("remindersImport.listId");
const QString RemindersImportSettingsStore::listTitleKey = QStringLiteral("remindersImport.listTitle");
const QString RemindersImportSettingsStore::afterImportKey = QStringLiteral("remindersImport.afterImport");

namespace {

// Absent: the default, delete. Anything stored that is not one of the three texts (another text, a
// number, a list) is read as leaving the reminder alone: a damaged setting must never turn into
// deleting the user's reminders.
ReminderAfterAction storedAfterAction(const UserDefaults& defaults) {
    if (!defaults.contains(RemindersImportSettingsStore::afterImportKey))
        return ReminderAfterAction::remove;
    const std::optional<QString> text = defaults.stringValue(RemindersImportSettingsStore::afterImportKey);
    return text ? reminderAfterActionFromRaw(*text).value_or(ReminderAfterAction::leave)
                : ReminderAfterAction::leave;
}

} // namespace

// The later initialisers dereference defaults_, so it must not be null and must stay declared
// ahead of the fields read from it.
RemindersImportSettingsStore::RemindersImportSettingsStore(std::shared_ptr<UserDefaults> defaults,
                                                           QObject* parent)
    : QObject(parent), defaults_(std::move(defaults)),
      isEnabled_(defaults_->boolValue(enabledKey).value_or(false)),
      afterImport_(storedAfterAction(*defaults_)) {
    // The identifier decides whether a list is chosen; a title stored without one is ignored.
    if (const auto id = defaults_->stringValue(listIDKey))
        list_ = ReminderList{*id, defaults_->stringValue(listTitleKey).value_or(QString()), QString()};
}

void RemindersImportSettingsStore::setEnabled(bool enabled) {
    const bool changed = enabled != isEnabled_;
    isEnabled_ = enabled;
    defaults_->set(enabledKey, enabled);
    if (changed)
        emit isEnabledChanged();
}

void RemindersImportSettingsStore::select(const std::optional<ReminderList>& list) {
    // The comparison includes sourceTitle, which is not stored: after a restart, selecting the
    // same list with its account name counts as a change.
    const bool changed = list != list_;
    list_ = list;
    if (list) {
        defaults_->set(listIDKey, list->id);
        defaults_->set(listTitleKey, list->title);
    } else {
        defaults_->remove(listIDKey);
        defaults_->remove(listTitleKey);
    }
    if (changed)
        emit listChanged();
}

void RemindersImportSettingsStore::setAfterImport(ReminderAfterAction action) {
    const bool changed = action != afterImport_;
    afterImport_ = action;
    defaults_->set(afterImportKey, toRaw(action));
    if (changed)
        emit afterImportChanged();
}

std::optional<ReminderList>
RemindersImportSettingsStore::resolveList(const std::vector<ReminderList>& available) {
    if (!list_)
        return std::nullopt;
    // A match by identifier returns the fresh entry but leaves list_ and the stored title as they
    // were, even if the list was renamed.
    const auto byId = std::find_if(available.cbegin(), available.cend(),
                                   [&](const ReminderList& candidate) { return candidate.id == list_->id; });
    if (byId != available.cend())
        return *byId;
    // An empty title would otherwise match the first untitled list and select one the user never
    // chose.
    if (list_->title.isEmpty())
        return std::nullopt;
    const auto byTitle =
        std::find_if(available.cbegin(), available.cend(),
                     [&](const ReminderList& candidate) { return candidate.title == list_->title; });
    if (byTitle == available.cend())
        return std::nullopt;
    // Among several lists with the same title, the first in available wins.
    select(*byTitle);
    return *byTitle;
}

} // namespace vorlenk

#include "moc_RemindersImportSettingsStore.cpp"
