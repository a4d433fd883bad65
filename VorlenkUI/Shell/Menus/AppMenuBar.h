#pragma once

#include "VorlenkUI/Shell/Menus/AppCommands.h"

#include <QList>
#include <QObject>
#include <QTimer>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace vorlenk {

// The menu bar as the window's view reads it: the menus of the application commands, rebuilt when a menu
// is about to open after the stores they read changed, and announced only when something shown differs.
// A closed menu shows nothing of the states, so a change alone rebuilds nothing (every command's state,
// then its menu made again in the script engine). Choosing an entry, or pressing its shortcut, looks it
// up afresh and runs it only while it is enabled. Main thread only.
class AppMenuBar : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the window")
    Q_PROPERTY(QVariantList menus READ menus NOTIFY menusChanged)
    Q_PROPERTY(QList<int> revisions READ revisions NOTIFY menusChanged)
    Q_PROPERTY(QString openKey READ openKey CONSTANT)
    Q_PROPERTY(QString accessibleName READ accessibleName CONSTANT)
    Q_PROPERTY(bool made READ isMade NOTIFY madeChanged)

public:
    explicit AppMenuBar(AppStores& stores, QObject* parent = nullptr);

    // The application's hooks; the menus are rebuilt at once.
    void setHooks(CommandHooks hooks);
    const AppCommands& commands() const { return commands_; }

    // One map per menu: id, title, label (the title with its mnemonic marked), items. Each item: kind
    // ("command", "toggle", "submenu", "separator"), id, title, shortcut (as shown), enabled, checked, items
    // (a submenu's).
    QVariantList menus() const { return shown_; }
    // Beside each menu, a number that changes only when that menu does: the view remakes a menu's script
    // values from its own revision rather than the whole bar's from every rebuild.
    QList<int> revisions() const { return revisions_; }
    // The menu at `index` without its items (id, title, label), and its items alone, which the popups read
    // only for a menu that opens; nothing for an index out of range. `revision` is a view's dependency on
    // revisions(), which a binding that calls these must name to be evaluated again.
    Q_INVOKABLE QVariantMap menuAt(int index, int revision) const;
    Q_INVOKABLE QVariantList itemsAt(int index, int revision) const;

    // The key that opens the first menu, from where the arrow keys walk the menus.
    QString openKey() const { return QStringLiteral("F10"); }
    QString accessibleName() const;

    Q_INVOKABLE bool trigger(const QString& id);
    // A key press of the window with the toolkit's key code and modifiers; true when an entry used it.
    Q_INVOKABLE bool handleShortcut(int key, int modifiers);
    // Every menu of the bar has closed: changes wait again for the next menu to open.
    Q_INVOKABLE void rest();
    // Rebuilds now.
    Q_INVOKABLE void refresh();
    // Whether the view is to make the bar's menus, which make() turns on once the window has shown its
    // first frame: the menus and their titles, made with the window, held that frame back by some ten
    // milliseconds, and no hand reaches a menu that soon.
    bool isMade() const { return made_; }
    void make();
    // A menu of the bar is about to open: it rebuilds now, and while a menu stays open (until rest()) a
    // change rebuilds once the window has been still a moment, so the open menu follows it.
    Q_INVOKABLE void menuAboutToShow();
    bool isMenuOpen() const { return menuOpen_; }
    // Whether the window is on screen (hidden, minimised and never shown are not).
    void setOnScreen(bool onScreen);
    bool isOnScreen() const { return onScreen_; }
    // Whether a change since the last rebuild waits for a menu to open.
    bool isRefreshPending() const { return stale_; }

    // The portable key sequence text of a key press ("Ctrl+Shift+N"), as the catalogue writes it.
    static QString keySequence(int key, int modifiers);
    // The menus' titles with the letter Alt opens each by marked ("&File"): its first letter no menu
    // before it took, else its next; a title with none left to take is shown unmarked.
    static QStringList mnemonicTitles(const QStringList& titles);
    // The symbol a key of the standard layout types without Shift, for the symbol it types with Shift
    // ("}" gives "]"); none for any other key.
    static std::optional<int> unshiftedSymbol(int key);

signals:
    void menusChanged();
    void madeChanged();

private:
    void scheduleRefresh();

    AppStores& stores_;
    AppCommands commands_;
    QVariantList shown_;
    QList<int> revisions_;
    QTimer refreshTimer_;
    bool onScreen_ = true;
    bool menuOpen_ = false;
    bool made_ = false;
    // Something changed since the last rebuild.
    bool stale_ = false;
};

} // namespace vorlenk
