#include "VorlenkUI/Shell/Window/WindowEngine.h"

#include "VorlenkUI/Design/ViewModules.h"
#include "VorlenkUI/Shell/Window/MainWindow.h"

#include <QUrl>

namespace vorlenk {

namespace {

// The first import in an engine of a module with a plugin (Qt's own) runs the plugin's set-up on the
// engine's thread, this one, and the loader thread stops until this thread has run it; a feature's module
// registers its types on the loader thread. Imported here at once, while this thread waits for them, the
// loader then reads the window's view without stopping at its first import until the workspace has
// opened and the window is being made. A module that fails here fails the window's own view too, which
// reports it.
void importModules(QQmlEngine& engine) {
    QByteArray text;
    for (const QString& module : WindowEngine::modules())
        text += "import " + module.toUtf8() + '\n';
    text += "QtObject {}\n";
    QQmlComponent imports(&engine);
    // Beside the window's view, so its folder's own module is found as the view finds it.
    imports.setData(text, QUrl(QStringLiteral("qrc:/qt/qml/Vorlenk/Shell/ModulesAhead.qml")));
}

} // namespace

WindowEngine::WindowEngine() : engine_(std::make_unique<QQmlEngine>()) {
    ViewModules::prepare(*engine_);
    importModules(*engine_);
    ahead_ =
        std::make_unique<QQmlComponent>(engine_.get(), MainWindow::source(), QQmlComponent::Asynchronous);
}

const QStringList& WindowEngine::modules() {
    // Qt's as the views and Qt's own controls import them; the features' as the window's view and the
    // pages it shows first import them.
    static const QStringList list{
        QStringLiteral("QtQuick"),
        QStringLiteral("QtQuick.Window"),
        QStringLiteral("QtQuick.Layouts"),
        QStringLiteral("QtQuick.Templates"),
        QStringLiteral("QtQuick.Controls"),
        // The parts of the style Qt's controls take on Linux, which its controls import themselves.
        QStringLiteral("QtQuick.Controls.Fusion.impl"),
        QStringLiteral("Vorlenk.Account"),
        QStringLiteral("Vorlenk.Design"),
        QStringLiteral("Vorlenk.Interactions"),
        QStringLiteral("Vorlenk.ListChrome"),
        QStringLiteral("Vorlenk.RowParts"),
        QStringLiteral("Vorlenk.Shell"),
        QStringLiteral("Vorlenk.Sidebar"),
        QStringLiteral("Vorlenk.TaskEditor"),
        QStringLiteral("Vorlenk.TaskList"),
        QStringLiteral("Vorlenk.TaskRow"),
    };
    return list;
}

} // namespace vorlenk
