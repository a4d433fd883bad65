#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace vorlenk {

// What an item says about the window's focus ring (`FocusRing.enabled: false` on an item that draws its
// own focus, as a swatch with its own outline does).
class FocusRingAttached : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)

public:
    using QObject::QObject;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);

signals:
    void enabledChanged();

private:
    bool enabled_ = true;
};

} // namespace vorlenk
