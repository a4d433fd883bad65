#pragma once

#include "VorlenkUI/Commands/Actions/WorkspaceActions.h"
#include "VorlenkUI/ListMenus/MenuModel.h"
#include "VorlenkUI/Navigation/NavigationStore.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <vector>

namespace vorlenk {

// The "View Options" menu of the page on screen: the page-level commands that concern no single row.
// Sweeping completed items to the Logbook (not in the one-column layout, nor on the Logbook and Trash
// pages, and only while something in the workspace is left to sweep), emptying the Trash on the Trash
// page (disabled while it is empty), and the details and completion of the project a Lists or Review
// page shows. Its entries are worked out when the menu opens; it calls the command layer and keeps no
// state of its own. Main thread only.
class ViewActionsMenu : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the window")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString glyph READ glyph CONSTANT)
    Q_PROPERTY(bool hasActions READ hasActions NOTIFY changed)
    Q_PROPERTY(vorlenk::MenuModel* menu READ menuObject CONSTANT)

public:
    ViewActionsMenu(WorkspaceActions& actions, NavigationStore& navigation, QObject* parent = nullptr);

    QString title() const;
    QString glyph() const { return QStringLiteral("symbol:ellipsis.circle"); }
    // Whether the menu would show any entry on the page on screen, so a host can leave the button out.
    bool hasActions() const { return hasActions(navigation_, actions_); }
    static bool hasActions(const NavigationStore& navigation, WorkspaceActions& actions);
    // The sweep entries' place: not in the one-column layout, nor on the Logbook and Trash pages.
    static bool offersSweep(const NavigationStore& navigation);
    // The entries for the page on screen, in their fixed order.
    static std::vector<MenuEntry> entries(const NavigationStore& navigation, WorkspaceActions& actions);

    MenuModel& menu() { return menu_; }
    MenuModel* menuObject() { return &menu_; }
    // Fills the menu for the page on screen; the view calls it just before opening it.
    Q_INVOKABLE void prepare();

signals:
    void changed();

private:
    WorkspaceActions& actions_;
    NavigationStore& navigation_;
    MenuModel menu_;
    bool hadActions_ = false;
    void follow();
};

} // namespace vorlenk
