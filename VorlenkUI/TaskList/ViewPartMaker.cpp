/*
 * Builds a view's optional parts from QML files, keeping one component per engine and file in a
 * shared table and creating a new item from it on each call. The file's address is resolved
 * against the owner's QML context, and the owner goes in as an initial property, so the part's
 * bindings can read it from their first evaluation. An owner without an engine or context gets
 * null with no warning.
 */
#include "VorlenkUI/TaskList/ViewPartMaker.h"

#include <QHash>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlInfo>
#include <QQuickItem>
#include <utility>

namespace vorlenk {

namespace {

QHash<std::pair<const QQmlEngine*, QUrl>, QQmlComponent*>& components() {
    static QHash<std::pair<const QQmlEngine*, QUrl>, QQmlComponent*> made;
    return made;
}

QQmlComponent* component(QQmlEngine* engine, const QUrl& file) {
    auto& made = components();
    QQmlComponent*& slot = made[{engine, file}];
    if (!slot) {
        // The engine is the component's parent and deletes it. The entry has to leave the table at
        // the same time, or a later engine at the same address would find a dangling pointer.
        slot = new QQmlComponent(engine, file, QQmlComponent::PreferSynchronous, engine);
        QObject::connect(engine, &QObject::destroyed, [engine, file] {
            components().remove({engine, file});
        });
    }
    return slot;
}

} // namespace

QQuickItem* ViewPartMaker::make(QQuickItem* owner, const char* file, const QString& ownerName) {
    QQmlEngine* engine = qmlEngine(owner);
    QQmlContext* context = qmlContext(owner);
    if (!engine || !context)
        return nullptr;
    QQmlComponent* made = component(engine, context->baseUrl().resolved(QUrl(QString::fromLatin1(file))));
    if (!made->isReady()) {
        qmlWarning(owner) << "a part cannot be made: " << made->errorString();
        return nullptr;
    }
    QObject* object =
        made->createWithInitialProperties({{ownerName, QVariant::fromValue<QObject*>(owner)}}, context);
    auto* item = qobject_cast<QQuickItem*>(object);
    if (!item) {
        delete object;
        qmlWarning(owner) << "a part is not an item: " << made->errorString();
        return nullptr;
    }
    // The QObject parent deletes the part with its owner; the visual parent puts it in the scene.
    // Neither follows from the other.
    item->setParent(owner);
    item->setParentItem(owner);
    return item;
}

void ViewPartMaker::release(QQuickItem* part) {
    if (!part)
        return;
    part->setParentItem(nullptr);
    part->deleteLater();
}

} // namespace vorlenk
