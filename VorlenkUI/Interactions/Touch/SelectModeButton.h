#pragma once

#include "VorlenkUI/Interactions/Touch/SelectModeLabel.h"
#include "VorlenkUI/Navigation/NavigationStore.h"

#include <QObject>
#include <QString>

namespace vorlenk {

// The button with which a touch layout turns selection mode on and off, labelled after the mode it is in
// (SelectModeLabel). Turning the mode on also closes the inline editor, so no task stays open under a
// selection; the navigation's own rules close the task view on the way in and clear the selections on
// the way out. The desktop window selects with the pointer and keys and has no such button. Main thread
// only.
class SelectModeButton : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString identifier READ identifier CONSTANT)

public:
    explicit SelectModeButton(NavigationStore& navigation, QObject* parent = nullptr);

    SelectModeLabel label() const { return SelectModeLabel::make(navigation_.isSelecting()); }
    static QString identifier() { return QStringLiteral("select-mode"); }

    Q_INVOKABLE void press();

signals:
    // The label follows the mode.
    void labelChanged();

private:
    NavigationStore& navigation_;
};

} // namespace vorlenk
