#pragma once

#include "Platform/Defaults/UserDefaults.h"
#include "VorlenkCore/Settings/ReminderAfterAction.h"
#include "VorlenkCore/Settings/ReminderList.h"

#include <QObject>
#include <memory>
#include <optional>
#include <vector>

namespace vorlenk {

// The reminders import: on or off, the list it reads from, and what happens to an imported reminder.
// Reads the user's defaults once; every change is written straight through.
class RemindersImportSettingsStore : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isEnabled READ isEnabled WRITE setEnabled NOTIFY isEnabledChanged)

public:
    static const QString enabledKey;     // "remindersImport.enabled"
    static const QString listIDKey;      // "remindersImport.listId"
    static const QString listTitleKey;   // "remindersImport.listTitle"
    static const QString afterImportKey; // "remindersImport.afterImport"

    explicit RemindersImportSettingsStore(std::shared_ptr<UserDefaults> defaults, QObject* parent = nullptr);

    bool isEnabled() const { return isEnabled_; }
    void setEnabled(bool enabled);

    const std::optional<ReminderList>& list() const { return list_; }
    // Keeps the list's identifier and title (never its source name); none removes both keys.
    void select(const std::optional<ReminderList>& list);

    ReminderAfterAction afterImport() const { return afterImport_; }
    void setAfterImport(ReminderAfterAction action);

    // The stored choice among the lists now available: by identifier as the source now describes it,
    // else by its stored title (which is then selected, storing its new identifier), else none.
    std::optional<ReminderList> resolveList(const std::vector<ReminderList>& available);

signals:
    void isEnabledChanged();
    void listChanged();
    void afterImportChanged();

private:
    std::shared_ptr<UserDefaults> defaults_;
    bool isEnabled_;
    std::optional<ReminderList> list_;
    ReminderAfterAction afterImport_;
};

} // namespace vorlenk
