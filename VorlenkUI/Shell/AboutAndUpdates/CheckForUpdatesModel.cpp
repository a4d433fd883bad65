#include "VorlenkUI/Shell/AboutAndUpdates/CheckForUpdatesModel.h"

namespace vorlenk {

CheckForUpdatesModel::CheckForUpdatesModel(const SelfUpdater& updater, QObject* parent)
    : QObject(parent), updater_(updater) {
    refresh();
}

void CheckForUpdatesModel::refresh() {
    const bool canCheck = updater_.isAvailable() && updater_.canCheckForUpdates();
    if (canCheck == canCheck_)
        return;
    canCheck_ = canCheck;
    emit canCheckForUpdatesChanged();
}

bool CheckForUpdatesModel::checkForUpdates() {
    refresh();
    return canCheck_ && updater_.checkForUpdates();
}

} // namespace vorlenk

#include "moc_CheckForUpdatesModel.cpp"
