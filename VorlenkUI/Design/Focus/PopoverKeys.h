#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace vorlenk {

// The keyboard of an open popover or sheet (a popup that is no menu): as it opens it takes the keys on
// its first control and names itself, so a screen reader hears it by its title and that control; while
// it is open Tab and Shift+Tab go round its own controls and never leave it for the window behind, even
// when it holds a single one. Escape stays the popup's own close. Main thread only.
class PopoverKeys : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The popup (a Popup, Dialog or Drawer of the view) whose keys these are.
    Q_PROPERTY(QObject* popup READ popup WRITE setPopup NOTIFY popupChanged)
    // What a screen reader calls it; the popup's own name stays when empty.
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    // The control that takes the keys as it opens; its first control in the Tab order when none.
    Q_PROPERTY(QQuickItem* first READ first WRITE setFirst NOTIFY firstChanged)

public:
    explicit PopoverKeys(QObject* parent = nullptr) : QObject(parent) {}

    QObject* popup() const { return popup_; }
    void setPopup(QObject* popup);
    QString name() const { return name_; }
    void setName(const QString& name);
    QQuickItem* first() const { return first_; }
    void setFirst(QQuickItem* first);

    // The control of `scope` the keys go to from `from` on Tab (`forward`) or Shift+Tab: the next of its
    // controls in the window's order, coming round past its last (or first); its first (or last) control
    // when `from` lies outside it. None when it holds no control that takes the keys.
    static QQuickItem* next(QQuickItem* scope, QQuickItem* from, bool forward);

signals:
    void popupChanged();
    void nameChanged();
    void firstChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Q_SLOT void opened();
    void tellFocused();
    void applyName();
    // The popup's own item, which holds its background and content and lies on the window's overlay.
    QQuickItem* surface() const;
    void watch(QQuickWindow* window);

    QPointer<QObject> popup_;
    QString name_;
    QPointer<QQuickItem> first_;
    QPointer<QQuickWindow> window_;
    QMetaObject::Connection openedConnection_;
};

} // namespace vorlenk
