#pragma once

#include <QObject>

namespace vorlenk {

// The changes of a window's editor topic, told after the new value is stored. Main thread only.
class EditorChanges : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

signals:
    void expandedTaskIdChanged();
    void focusedSubtaskIdChanged();
    void focusedColumnChanged();
    // A command took rows from under the keyboard (sent them elsewhere, or an undo brought rows back):
    // the content list of the page on screen takes the keyboard again unless an editor holds it.
    void keyboardToContentWanted();
    // An undo or a redo put the selection on rows that may stand out of sight, selected before as they
    // are now (rows a drag had moved): the list on screen brings the first of them into sight.
    void selectionInSightWanted();
};

} // namespace vorlenk
