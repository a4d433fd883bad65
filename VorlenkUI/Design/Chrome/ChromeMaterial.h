#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace vorlenk {

// The two materials of the window's chrome, where the desktop offers no blur behind a surface: the bar
// material of the bars pinned over a page (its title bar, filter bar and archive title band) and the
// regular material of the floating surfaces (quick entry, quick find, the status and undo toasts). Both
// are the ground lifted towards white; the bar is a little translucent unless the desktop asks for less
// transparency or more contrast, a floating surface always opaque, so that it reads over any rows. Also
// the shapes a floating surface is cut in. Main thread only.
class ChromeMaterial : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit ChromeMaterial(QObject* parent = nullptr) : QObject(parent) {}

    static constexpr double translucentAlpha = 0.94;

    static QColor bar(const QColor& ground, bool dark, bool opaque);
    static QColor regular(const QColor& ground, bool dark);
    // Whether the desktop's display settings ask for opaque surfaces now.
    static bool opaqueNow();

    // The materials under the display settings in force.
    Q_INVOKABLE static QColor barMaterial(const QColor& ground, bool dark) {
        return bar(ground, dark, opaqueNow());
    }
    Q_INVOKABLE static QColor regularMaterial(const QColor& ground, bool dark) {
        return regular(ground, dark);
    }
    // The edge of a floating surface: its ink at 0.12, at 0.4 with more contrast.
    Q_INVOKABLE static QColor edge(const QColor& ink);
    // The corner radius of a surface `width` × `height` cut in `shape`: "rectangle" has none, "rounded"
    // takes `corner`, "capsule" half its shorter side. An unknown shape is a rectangle.
    Q_INVOKABLE static double cornerRadius(const QString& shape, double width, double height, double corner);
};

} // namespace vorlenk
