/*
 * Keeps a tray item in step with a wish to show it and turns the entries of a menu model into Qt
 * actions. The icon is created the first time it is wanted and a tray exists, and after that it is
 * only hidden and shown, while the Qt menu lives as long as the object and is refilled in place.
 */
#include "Vorlenk/TrayIcon.h"

namespace vorlenk {

TrayIcon::TrayIcon(TrayMenu menu, QIcon icon, std::function<void()> presentMainWindow, QObject* parent)
    : QObject(parent), menu_(std::move(menu)), iconImage_(std::move(icon)),
      presentMainWindow_(std::move(presentMainWindow)), contextMenu_(std::make_unique<QMenu>()) {
    connect(contextMenu_.get(), &QMenu::aboutToShow, this, &TrayIcon::rebuild);
}

TrayIcon::~TrayIcon() = default;

void TrayIcon::setWanted(bool wanted) {
    const bool wasShown = isShown();
    if (!wanted || !QSystemTrayIcon::isSystemTrayAvailable()) {
        if (icon_)
            icon_->hide();
    } else {
        // A later call finds the icon made and only shows it again, so the activation handler is
        // connected once.
        if (!icon_) {
            icon_ = std::make_unique<QSystemTrayIcon>(iconImage_);
            icon_->setToolTip(TrayMenu::label());
            // The icon does not take ownership of the menu; contextMenu_ is declared before icon_,
            // so it is destroyed after it.
            icon_->setContextMenu(contextMenu_.get());
            connect(icon_.get(), &QSystemTrayIcon::activated, this,
                    [this](QSystemTrayIcon::ActivationReason reason) {
                        if ((reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick) &&
                            presentMainWindow_)
                            presentMainWindow_();
                    });
            rebuild();
        }
        icon_->show();
    }
    // Compared with the state at entry, so asking twice for the same thing emits nothing.
    if (isShown() != wasShown)
        emit shownChanged();
}

QMenu& TrayIcon::menu() {
    rebuild();
    return *contextMenu_;
}

void TrayIcon::rebuild() {
    // Clearing deletes the actions the menu owns, and their connections with them: a QAction
    // pointer kept from before a rebuild dangles.
    contextMenu_->clear();
    for (const AppMenuItem& item : menu_.items()) {
        if (item.kind == AppMenuItem::Kind::separator) {
            contextMenu_->addSeparator();
            continue;
        }
        // The shortcut is shown in the menu bar's words ("Super+Space"); a key sequence of the action's
        // own would read as Qt names it ("Meta+Space"), and a tray menu has no keys to take anyway.
        const QString text =
            item.shortcutText.isEmpty() ? item.title : item.title + u'\t' + item.shortcutText;
        QAction* action = contextMenu_->addAction(text);
        action->setObjectName(item.id);
        action->setEnabled(item.enabled);
        const auto run = item.action;
        connect(action, &QAction::triggered, this, [run] {
            if (run)
                run();
        });
    }
}

} // namespace vorlenk

#include "moc_TrayIcon.cpp"
