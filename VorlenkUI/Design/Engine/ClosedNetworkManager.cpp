#include "VorlenkUI/Design/Engine/ClosedNetworkManager.h"

#include <QNetworkRequest>
#include <QUrl>

namespace vorlenk {

QNetworkReply* ClosedNetworkManager::createRequest(Operation operation, const QNetworkRequest&, QIODevice*) {
    // A request for an address of no protocol the manager knows: its own reply fails it ("Protocol
    // "refused" is unknown") once the caller has connected to it, and nothing leaves the machine.
    return QNetworkAccessManager::createRequest(operation, QNetworkRequest(QUrl(QStringLiteral("refused:"))),
                                                nullptr);
}

} // namespace vorlenk

#include "moc_ClosedNetworkManager.cpp"
