#pragma once

#include <QNetworkAccessManager>

namespace vorlenk {

// The network of the views: it answers every request with an error and sends nothing. The views load
// their own files and pictures from the program's resources, which need no network; sync has a client
// of its own.
class ClosedNetworkManager : public QNetworkAccessManager {
    Q_OBJECT

public:
    using QNetworkAccessManager::QNetworkAccessManager;

protected:
    QNetworkReply* createRequest(Operation operation, const QNetworkRequest& request,
                                 QIODevice* outgoing) override;
};

} // namespace vorlenk
