#include "Platform/Network/NetworkPathMonitor.h"

#include "Platform/Network/NetworkPathStore.h"

#include <QNetworkInformation>

namespace vorlenk {

NetworkPathMonitor::NetworkPathMonitor(NetworkPathStore* store, QObject* parent)
    : QObject(parent), store_(store) {
    if (!QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Metered)) {
        return;
    }
    QNetworkInformation* info = QNetworkInformation::instance();
    active_ = true;
    store_->setIsExpensive(info->isMetered());
    connect(info, &QNetworkInformation::isMeteredChanged, this,
            [this](bool metered) { store_->setIsExpensive(metered); });
}

} // namespace vorlenk
