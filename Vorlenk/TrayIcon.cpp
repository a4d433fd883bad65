#include "Vorlenk/TrayIcon.h"

#include <QGuiApplication>
#include <QIcon>

namespace vorlenk {

TrayIcon::TrayIcon(TrayMenu menu, QObject* parent) : QObject(parent), menu_(std::move(menu)) {}

TrayIcon::~TrayIcon() = default;

void TrayIcon::setWanted(bool wanted) {
    if (!wanted || !QSystemTrayIcon::isSystemTrayAvailable()) {
        if (icon_)
            icon_->hide();
        return;
    }
    if (!icon_) {
        contextMenu_ = std::make_unique<QMenu>();
        connect(contextMenu_.get(), &QMenu::aboutToShow, this, &TrayIcon::rebuild);
        icon_ = std::make_unique<QSystemTrayIcon>(
            QIcon::fromTheme(QStringLiteral("vorlenk"), QGuiApplication::windowIcon()));
        icon_->setToolTip(TrayMenu::label());
        icon_->setContextMenu(contextMenu_.get());
        rebuild();
    }
    icon_->show();
}

void TrayIcon::rebuild() {
    contextMenu_->clear();
    for (const AppMenuItem& item : menu_.items()) {
        if (item.kind == AppMenuItem::Kind::separator) {
            contextMenu_->addSeparator();
            continue;
        }
        QAction* action = contextMenu_->addAction(item.title);
        action->setObjectName(item.id);
        if (!item.keySequence.isEmpty())
            action->setShortcut(QKeySequence::fromString(item.keySequence, QKeySequence::PortableText));
        action->setEnabled(item.enabled);
        const auto run = item.action;
        connect(action, &QAction::triggered, this, [run] {
            if (run)
                run();
        });
    }
}

} // namespace vorlenk
