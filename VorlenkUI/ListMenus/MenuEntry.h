#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <vector>

namespace vorlenk {

// One entry of a list menu: a plain text button, a divider, a submenu or a titled section of a
// submenu. A button runs its command when chosen; a disabled entry (or one inside a disabled submenu)
// runs nothing. A button may carry a system symbol before its text; no shortcuts are shown beside the
// texts.
struct MenuEntry {
    enum class Kind { button, divider, submenu, section };

    Kind kind = Kind::button;
    QString title;
    // The accessibility identifier, also the view's object name; may be empty.
    QString id;
    bool enabled = true;
    bool destructive = false;
    // A button that shows whether its state is on, with a check mark when it is.
    bool checkable = false;
    bool checked = false;
    // The system symbol drawn before a button's title ("rectangle.stack"); none when empty.
    QString symbol;
    // Steps a button is set in under the entry above it (a project under its area).
    int indent = 0;
    std::vector<MenuEntry> children;
    std::function<void()> run;

    static MenuEntry button(QString title, std::function<void()> run, QString id = {});
    static MenuEntry divider();
    static MenuEntry submenu(QString title, std::vector<MenuEntry> children, bool enabled, QString id = {});
    static MenuEntry section(QString title, std::vector<MenuEntry> children);

    // The entry at a path of child offsets ("7/2"), sections and submenus included; none when the path
    // leads nowhere.
    static const MenuEntry* at(const std::vector<MenuEntry>& entries, const QString& path);
    // Runs the button at the path when it and every submenu above it are enabled; whether it ran.
    static bool activate(const std::vector<MenuEntry>& entries, const QString& path);
    // The menu as lines a reader checks at a glance: "Title", "—" for a divider, "> Title" for a
    // submenu and "# Title" for a section, children indented by two blanks; "(off)" marks a disabled
    // entry and "!" a destructive one.
    static QStringList outline(const std::vector<MenuEntry>& entries);
    // Maps with kind, title, objectName, enabled, destructive, checkable, checked, symbol, indent, path
    // and children, for the views.
    static QVariantList toVariant(const std::vector<MenuEntry>& entries, const QString& parentPath = {});
};

} // namespace vorlenk
