#pragma once

#include "VorlenkUI/ListMenus/MenuEntry.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <vector>

namespace vorlenk {

// One open menu as the views see it: its entries, and the choice of one by its path. Main thread only.
class MenuModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its menus")
    Q_PROPERTY(QVariantList entries READ entriesVariant NOTIFY entriesChanged)

public:
    explicit MenuModel(QObject* parent = nullptr) : QObject(parent) {}

    const std::vector<MenuEntry>& entries() const { return entries_; }
    void setEntries(std::vector<MenuEntry> entries) {
        entries_ = std::move(entries);
        emit entriesChanged();
    }
    QVariantList entriesVariant() const { return MenuEntry::toVariant(entries_); }
    // Runs the enabled button at the path ("7/2"); whether it ran.
    Q_INVOKABLE bool activate(const QString& path) { return MenuEntry::activate(entries_, path); }

signals:
    void entriesChanged();

private:
    std::vector<MenuEntry> entries_;
};

} // namespace vorlenk
