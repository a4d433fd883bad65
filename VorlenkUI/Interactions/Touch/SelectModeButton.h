#pragma once

#include "VorlenkUI/Interactions/Touch/SelectModeLabel.h"
#include "VorlenkUI/Navigation/EditorNavigation.h"
#include "VorlenkUI/Navigation/NavigationSelection.h"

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
    SelectModeButton(NavigationSelection& selection, EditorNavigation& editor, QObject* parent = nullptr);

    SelectModeLabel label() const { return SelectModeLabel::make(selection_.isSelecting()); }
    static QString identifier() { return QStringLiteral("select-mode"); }
    // Whether the shown view has rows to select several of: the lists, Forecast and the Trash; the Tags
    // and Collections views once one is chosen; never Review or the Logbook.
    static bool isOffered(const NavigationSelection& selection);
    // Whether a layout with the button shows it: as the view allows, except that the narrow layout hides
    // it until selecting, and keeps it while selecting so the mode can be left again.
    static bool isShown(const NavigationSelection& selection);

    Q_INVOKABLE void press();

signals:
    // The label follows the mode.
    void labelChanged();

private:
    NavigationSelection& selection_;
    EditorNavigation& editor_;
};

} // namespace vorlenk
