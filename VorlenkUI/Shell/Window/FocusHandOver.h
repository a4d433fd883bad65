#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlregistration.h>

namespace vorlenk {

// Where the main window's keyboard goes when what held it goes away. A menu that closes without moving
// the keyboard elsewhere hands it back to the content item that held it last, so the next key (a Space
// for a new task) goes there and not to a menu title. A page of the deck that comes on screen takes the
// keyboard when the page that left had it, or when the keyboard is nowhere a key reaches (a hidden
// sidebar, the window itself); from anywhere else (the sidebar) it stays where it is. The window opens
// with the keyboard in its page. Pages are the items marked `isKeptPage`. Main thread only.
class FocusHandOver : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickWindow* window READ window WRITE setWindow NOTIFY windowChanged)
    // The item holding the window's content: the keyboard is remembered only inside it.
    Q_PROPERTY(QQuickItem* content READ content WRITE setContent NOTIFY contentChanged)
    // The window's menus: holding the keyboard there says nothing of where it belongs.
    Q_PROPERTY(QQuickItem* menus READ menus WRITE setMenus NOTIFY menusChanged)
    // Whether a page of the deck held the keyboard last, the window's own items aside.
    Q_PROPERTY(bool focusInPage READ focusInPage NOTIFY focusInPageChanged)

public:
    explicit FocusHandOver(QObject* parent = nullptr);

    QQuickWindow* window() const { return window_; }
    void setWindow(QQuickWindow* window);
    QQuickItem* content() const { return content_; }
    void setContent(QQuickItem* content);
    QQuickItem* menus() const { return menus_; }
    void setMenus(QQuickItem* menus);
    bool focusInPage() const { return focusInPage_; }
    // The content item that held the keyboard last; none before one did or once it is gone.
    QQuickItem* contentFocus() const { return contentFocus_; }

    // The menus are at rest: the keyboard goes back to the content unless something else took it.
    Q_INVOKABLE void menusRested();
    // No shown control holds the keyboard: none, the window's own items, or one that went out of sight.
    Q_INVOKABLE bool keyboardLost() const;

    static bool within(const QQuickItem* item, const QQuickItem* ancestor);
    // The kept page holding the item; none outside the deck's pages.
    static QQuickItem* pageOf(QQuickItem* item);

signals:
    void windowChanged();
    void contentChanged();
    void menusChanged();
    void focusInPageChanged();

private:
    void focusMoved();
    // An item a hiding page drops the keyboard to: it says nothing of where the keyboard was.
    bool isWindowLevel(const QQuickItem* item) const;

    QPointer<QQuickWindow> window_;
    QMetaObject::Connection watching_;
    QPointer<QQuickItem> content_;
    QPointer<QQuickItem> menus_;
    QPointer<QQuickItem> contentFocus_;
    bool focusInPage_ = true;
};

} // namespace vorlenk
