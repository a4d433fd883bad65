#pragma once

#include "Platform/Update/SelfUpdater.h"

#include <QObject>

namespace vorlenk {

// The menu's side of the program's updater: whether a check the user asks for may start now (false until
// the updater has said otherwise) and the check itself, which starts only while that holds. Main thread
// only.
class CheckForUpdatesModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool canCheckForUpdates READ canCheckForUpdates NOTIFY canCheckForUpdatesChanged)

public:
    explicit CheckForUpdatesModel(const SelfUpdater& updater, QObject* parent = nullptr);

    // The menu offers the entry only where the program updates itself.
    bool isOffered() const { return updater_.isAvailable(); }
    bool canCheckForUpdates() const { return canCheck_; }
    // Takes the updater's current answer.
    void refresh();
    // The user's check; false when none started.
    bool checkForUpdates();

signals:
    void canCheckForUpdatesChanged();

private:
    const SelfUpdater& updater_;
    bool canCheck_ = false;
};

} // namespace vorlenk
