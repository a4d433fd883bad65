#pragma once

#include "VorlenkUI/Shell/Menus/TrayMenu.h"

#include <QMenu>
#include <QObject>
#include <QSystemTrayIcon>
#include <memory>

namespace vorlenk {

// The application's tray item with its menu, shown while the user wants it and the desktop has a tray.
// The menu is rebuilt before it opens, so its counts and the hot key beside Quick Entry are current.
// Main thread only.
class TrayIcon : public QObject {
    Q_OBJECT

public:
    TrayIcon(TrayMenu menu, QObject* parent = nullptr);
    ~TrayIcon() override;

    // Shows or hides the item; nothing shows on a desktop without a tray.
    void setWanted(bool wanted);
    bool isShown() const { return icon_ && icon_->isVisible(); }

private:
    void rebuild();

    TrayMenu menu_;
    std::unique_ptr<QMenu> contextMenu_;
    std::unique_ptr<QSystemTrayIcon> icon_;
};

} // namespace vorlenk
