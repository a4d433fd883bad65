#pragma once

class QQmlEngine;

namespace vorlenk {

// Where the views live: each feature's views are the QML module "Vorlenk.<Feature>", compiled into the
// program's resources under qrc:/qt/qml/Vorlenk/<Feature>/. Every engine that loads a view is prepared
// once, so the views' imports find the modules, and closed to the network.
struct ViewModules {
    // Adds the modules' import path to the engine and closes it.
    static void prepare(QQmlEngine& engine);
};

} // namespace vorlenk
