#pragma once

#include "VorlenkUI/Commands/Add/AddControlPlan.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>

namespace vorlenk {

class AddControlCommands;
class CreationCommands;
class NavigationStore;
class WorkspaceStore;

// The window's "+" button and its menu, as the view reads them: whether the button shows on the screen
// the window is on, what a click does (its title is the button's spoken name), and the menu's entries,
// each running its command through the command layer. Inbox Task opens the quick-entry panel, and is
// left out of the menu while the window has no panel to open. Announces a change only when something
// shown differs. It reads only the page's place, never the page's rows, and while the window is off
// screen it reads nothing until the window comes back. Main thread only.
class AddControl : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the window")
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(QString tapTitle READ tapTitle NOTIFY changed)
    Q_PROPERTY(QString tapSymbol READ tapSymbol NOTIFY changed)
    Q_PROPERTY(QString accessibleName READ accessibleName NOTIFY changed)
    Q_PROPERTY(QString accessibleDescription READ accessibleDescription CONSTANT)
    Q_PROPERTY(QString menuTitle READ menuTitle CONSTANT)
    Q_PROPERTY(QVariantList entries READ entries NOTIFY changed)
    Q_PROPERTY(bool takesDrags READ takesDrags NOTIFY takesDragsChanged)

public:
    AddControl(WorkspaceStore& store, NavigationStore& navigation, AddControlCommands& addControl,
               CreationCommands& creation, QObject* parent = nullptr);

    // Shows the quick-entry panel; none leaves Inbox Task out.
    void setShowQuickEntry(std::function<void()> show);

    const std::optional<AddControlPlan>& plan() const { return plan_; }
    bool shown() const { return plan_.has_value(); }
    QString tapTitle() const;
    QString tapSymbol() const;
    QString accessibleName() const;
    QString accessibleDescription() const;
    QString menuTitle() const;
    // One map per menu entry: command (raw), title, subtitle (empty for none), symbol, identifier.
    QVariantList entries() const;
    std::vector<AddCommand> menuCommands() const;
    // Whether a press on the button may start a drag: not while a popover or picker stands over the
    // window, whose clicks would otherwise be taken by the button beneath it.
    bool takesDrags() const;

    // A click: the plan's tap command.
    Q_INVOKABLE void tap();
    // A menu entry by its command's raw text; false for a command the menu does not offer now.
    Q_INVOKABLE bool run(const QString& command);
    // Reads the screen afresh; off screen, once the window is back.
    void refresh();
    // Whether the window is on screen (hidden, minimised and never shown are not).
    void setOnScreen(bool onScreen);
    bool isOnScreen() const { return onScreen_; }

signals:
    void changed();
    void takesDragsChanged();

private:
    void runCommand(AddCommand command);
    void follow();

    WorkspaceStore& store_;
    NavigationStore& navigation_;
    AddControlCommands& addControl_;
    CreationCommands& creation_;
    std::function<void()> showQuickEntry_;
    std::optional<AddControlPlan> plan_;
    bool onScreen_ = true;
    bool stale_ = false;
};

} // namespace vorlenk
