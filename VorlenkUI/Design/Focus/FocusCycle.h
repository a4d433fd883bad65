#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlregistration.h>

namespace vorlenk {

// Keeps Tab and Shift+Tab inside a part of the window that holds the keys until it is closed (the open
// task editor): past its last control Tab comes round to its first, and Shift+Tab from its first to its
// last, in the window's own order of controls. From outside, the keys come into it at those same ends,
// never on the control inside that last held them. Main thread only.
class FocusCycle : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The part the keys go round in; its window is watched while it has one.
    Q_PROPERTY(QQuickItem* scope READ scope WRITE setScope NOTIFY scopeChanged)

public:
    explicit FocusCycle(QObject* parent = nullptr) : QObject(parent) {}

    QQuickItem* scope() const { return scope_; }
    void setScope(QQuickItem* scope);

    // Where the keys go from `from` on a Tab (`forward`) or Shift+Tab when the next control would lie
    // outside `scope`: the scope's first or last control. None when the next control is inside the scope,
    // where the window's own order applies, or when the scope holds no other control.
    static QQuickItem* wrapped(QQuickItem* scope, QQuickItem* from, bool forward);
    // Where the keys go from `from` outside `scope` on a Tab (`forward`) or Shift+Tab that would take
    // them into it: the scope's first or last control. None when the keys would stay outside, or `from`
    // is inside.
    static QQuickItem* entered(QQuickItem* scope, QQuickItem* from, bool forward);

signals:
    void scopeChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watch(QQuickWindow* window);

    QPointer<QQuickItem> scope_;
    QPointer<QQuickWindow> window_;
    QMetaObject::Connection windowChange_;
};

} // namespace vorlenk
