/*
 * Copies the system's metered and reachability state into the store, once at construction and then
 * on each change signal. The store is not owned and must outlive the monitor, whose callbacks
 * write to it.
 */
#include "Platform/Network/NetworkPathMonitor.h"

#include "Platform/Network/NetworkPathStore.h"

#include <QNetworkInformation>

namespace vorlenk {

NetworkPathMonitor::NetworkPathMonitor(NetworkPathStore* store, QObject* parent)
    : QObject(parent), store_(store) {
    // Reachability alone is tried only when no backend offers metering, so each feature is checked
    // again below before use.
    if (!QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Metered) &&
        !QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability)) {
        return;
    }
    QNetworkInformation* info = QNetworkInformation::instance();
    if (info->supports(QNetworkInformation::Feature::Metered)) {
        active_ = true;
        // The signal reports only later changes, so the current value is set first.
        store_->setIsExpensive(info->isMetered());
        connect(info, &QNetworkInformation::isMeteredChanged, this,
                [this](bool metered) { store_->setIsExpensive(metered); });
    }
    if (info->supports(QNetworkInformation::Feature::Reachability)) {
        // Only a path known to be down counts as unsatisfied; an unknown one is given the benefit.
        const auto reaches = [](QNetworkInformation::Reachability reachability) {
            // Unknown, Local and Site therefore all count as satisfied.
            return reachability != QNetworkInformation::Reachability::Disconnected;
        };
        store_->setIsSatisfied(reaches(info->reachability()));
        connect(info, &QNetworkInformation::reachabilityChanged, this,
                [this, reaches](QNetworkInformation::Reachability reachability) {
                    store_->setIsSatisfied(reaches(reachability));
                });
    }
}

} // namespace vorlenk

#include "moc_NetworkPathMonitor.cpp"
