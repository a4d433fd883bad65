#pragma once

#include <QFont>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

namespace vorlenk {

// The process-wide interface settings as views bind to them: the durations of the motion presets in
// milliseconds (0 while the desktop asks to reduce motion, so every animation that reads them is
// instant), the row density, large text and increased contrast. It notifies on every real change of
// the display accessibility settings, of the row density or of the reading font, so views and view models
// follow at once, without a restart. One instance, main thread only.
class InterfaceSettings : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Interface)
    QML_SINGLETON
    Q_PROPERTY(int quick READ quick NOTIFY displayChanged)
    Q_PROPERTY(int standard READ standard NOTIFY displayChanged)
    Q_PROPERTY(int smooth READ smooth NOTIFY displayChanged)
    Q_PROPERTY(int lift READ lift NOTIFY displayChanged)
    Q_PROPERTY(int fold READ fold NOTIFY displayChanged)
    Q_PROPERTY(int emptyHintFade READ emptyHintFade NOTIFY displayChanged)
    Q_PROPERTY(bool reduceMotion READ reduceMotion NOTIFY displayChanged)
    Q_PROPERTY(bool increaseContrast READ increaseContrast NOTIFY displayChanged)
    Q_PROPERTY(bool largeText READ largeText NOTIFY displayChanged)
    Q_PROPERTY(bool compact READ compact NOTIFY densityChanged)
    Q_PROPERTY(bool openDyslexic READ openDyslexic NOTIFY readingFontChanged)
    // The notes' text under the reading font.
    Q_PROPERTY(QFont notesFont READ notesFont NOTIFY readingFontChanged)

public:
    static InterfaceSettings& instance();
    // The views' "Interface" singleton: the one instance, which the engine never deletes.
    static InterfaceSettings* create(QQmlEngine*, QJSEngine*);

    // Motion.quick, Motion.standard, Motion.standardInOut and a fold's duration.
    int quick() const;
    int standard() const;
    int smooth() const;
    // The lift of dragged rows and the fade of a drop gap's box (Motion.dropLanding).
    int lift() const;
    int fold() const;
    // Motion.emptyHintFade.
    int emptyHintFade() const;
    bool reduceMotion() const;
    bool increaseContrast() const;
    bool largeText() const;
    bool compact() const;
    bool openDyslexic() const;
    QFont notesFont() const;

signals:
    void displayChanged();
    void densityChanged();
    void readingFontChanged();

private:
    InterfaceSettings() = default;
};

} // namespace vorlenk
