#pragma once

#include <QQmlNetworkAccessManagerFactory>

namespace vorlenk {

// Gives a view engine the closed network (ClosedNetworkManager): whatever a view or a text in it names,
// the engine fetches nothing from an address. Called from the engine's loader threads; holds nothing.
class ClosedNetworkAccess : public QQmlNetworkAccessManagerFactory {
public:
    QNetworkAccessManager* create(QObject* parent) override;
};

} // namespace vorlenk
