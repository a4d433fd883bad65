#pragma once

#include "VorlenkUI/Shell/Menus/TrayMenu.h"

#include <QMenu>
#include <QObject>
#include <QSystemTrayIcon>
#include <functional>
#include <memory>

namespace vorlenk {

// The application's tray item with its menu, shown while the user wants it and the desktop has a tray.
// A click on the item brings the main window back, as "Show Vorlenk" does. The menu is rebuilt before
// it opens, so its counts and the hot key beside Quick Entry are current; the hot key reads as the menu
// bar writes it. Main thread only.
class TrayIcon : public QObject {
    Q_OBJECT

public:
    TrayIcon(TrayMenu menu, QIcon icon, std::function<void()> presentMainWindow, QObject* parent = nullptr);
    ~TrayIcon() override;

    // Shows or hides the item; nothing shows on a desktop without a tray.
    void setWanted(bool wanted);
    bool isShown() const { return icon_ && icon_->isVisible(); }
    const QIcon& icon() const { return iconImage_; }
    // The item's menu, rebuilt as it is before it opens.
    QMenu& menu();

signals:
    void shownChanged();

private:
    void rebuild();

    TrayMenu menu_;
    QIcon iconImage_;
    std::function<void()> presentMainWindow_;
    std::unique_ptr<QMenu> contextMenu_;
    std::unique_ptr<QSystemTrayIcon> icon_;
};

} // namespace vorlenk
