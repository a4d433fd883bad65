#pragma once

#include <QQuickItem>

namespace vorlenk::bench {

// A page's list view alone in a window, as the page shows it, over the list view model handed in as
// `list`.
constexpr auto listViewWindow = R"(import QtQuick
import Vorlenk.TaskList
Window {
    id: window
    width: 900
    height: 900
    visible: true
    required property QtObject list
    TaskListView {
        anchors.fill: parent
        list: window.list
        shown: true
    }
}
)";

// The list's lines the view made (delegates named "line-…"), in the item tree under `item`.
inline int countLines(const QQuickItem* item) {
    int count = item->objectName().startsWith(QStringLiteral("line-")) ? 1 : 0;
    for (const QQuickItem* child : item->childItems())
        count += countLines(child);
    return count;
}

} // namespace vorlenk::bench
