#include "VorlenkUI/Design/ViewModules.h"

#include "VorlenkUI/Design/Engine/ClosedNetworkAccess.h"

#include <QQmlEngine>
#include <QString>

namespace vorlenk {

namespace {

// Qt 6.4 does not look here by itself; later versions do.
const QString importPath = QStringLiteral("qrc:/qt/qml");

} // namespace

void ViewModules::prepare(QQmlEngine& engine) {
    engine.addImportPath(importPath);
    // The views ask no server for anything, whatever a text or a view names.
    static ClosedNetworkAccess network;
    engine.setNetworkAccessManagerFactory(&network);
}

} // namespace vorlenk
