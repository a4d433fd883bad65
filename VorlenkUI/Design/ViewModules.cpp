#include "VorlenkUI/Design/ViewModules.h"

#include <QQmlEngine>
#include <QString>

namespace vorlenk {

namespace {

// Qt 6.4 does not look here by itself; later versions do.
const QString importPath = QStringLiteral("qrc:/qt/qml");

} // namespace

void ViewModules::prepare(QQmlEngine& engine) {
    engine.addImportPath(importPath);
}

} // namespace vorlenk
