#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace vorlenk {

class NavigationSelection;

// The row of view buttons over the sidebar: one button per view in switcher order, the shown view's
// marked (none while the Trash, which has no button, is shown), each with its title, glyph, identifier
// and the Control-digit key that shows it. Main thread only.
class ViewSwitcherModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the window")
    Q_PROPERTY(QString label READ label CONSTANT)
    Q_PROPERTY(QVariantList buttons READ buttons NOTIFY buttonsChanged)

public:
    explicit ViewSwitcherModel(NavigationSelection& navigation, QObject* parent = nullptr);

    QString label() const;
    // One entry per view: view (its stored number), title, icon, selected, identifier and shortcut.
    QVariantList buttons() const;
    // The fill behind a button in the current palette; clear for none.
    Q_INVOKABLE QColor fill(bool selected, bool hovering) const;
    // Shows that view (nothing when it is shown already). Unknown numbers do nothing.
    Q_INVOKABLE void select(int view);

signals:
    void buttonsChanged();

private:
    NavigationSelection& navigation_;
};

} // namespace vorlenk
