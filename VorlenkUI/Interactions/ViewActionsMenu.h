#pragma once

#include "VorlenkUI/ListMenus/MenuModel.h"
#include "VorlenkUI/Navigation/NavigationSelection.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <vector>

namespace vorlenk {

class CommandContext;
class LogbookCommands;
class ProjectCommands;
class TrashViewCommands;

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
    ViewActionsMenu(CommandContext& context, LogbookCommands& logbook, TrashViewCommands& trash,
                    ProjectCommands& projects, NavigationSelection& selection, QObject* parent = nullptr);

    QString title() const;
    QString glyph() const { return QStringLiteral("symbol:ellipsis.circle"); }
    // Whether the menu would show any entry on the page on screen, so a host can leave the button out.
    bool hasActions() const { return hasActions(selection_, context_, logbook_); }
    static bool hasActions(const NavigationSelection& selection, CommandContext& context,
                           LogbookCommands& logbook);
    // The sweep entries' place: not in the one-column layout, nor on the Logbook and Trash pages.
    static bool offersSweep(const NavigationSelection& selection);
    // The entries for the page on screen, in their fixed order.
    static std::vector<MenuEntry> entries(const NavigationSelection& selection, CommandContext& context,
                                          LogbookCommands& logbook, TrashViewCommands& trash,
                                          ProjectCommands& projects);

    MenuModel& menu() { return menu_; }
    MenuModel* menuObject() { return &menu_; }
    // Fills the menu for the page on screen; the view calls it just before opening it.
    Q_INVOKABLE void prepare();

signals:
    void changed();

private:
    CommandContext& context_;
    LogbookCommands& logbook_;
    TrashViewCommands& trash_;
    ProjectCommands& projects_;
    NavigationSelection& selection_;
    MenuModel menu_;
    bool hadActions_ = false;
    void follow();
};

} // namespace vorlenk
