#include "VorlenkUI/Design/Accessibility/AccessibleParts.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>

namespace vorlenk {

void AccessibleParts::hide(QQuickItem* part, QObject* owner) {
    if (!part)
        return;
    // The attached property is found by its QML name through the imports of a view that uses it.
    QQmlContext* context = qmlContext(owner);
    QQmlProperty ignored(part, QStringLiteral("Accessible.ignored"), context ? context : qmlContext(part));
    ignored.write(true);
}

void AccessibleParts::name(QQuickItem* part, const QString& name, QObject* owner) {
    if (!part)
        return;
    QQmlContext* context = qmlContext(owner);
    QQmlProperty property(part, QStringLiteral("Accessible.name"), context ? context : qmlContext(part));
    property.write(name);
}

} // namespace vorlenk

#include "moc_AccessibleParts.cpp"
