#pragma once

#include <QImage>
#include <QSizeF>

class QQuickWindow;
class QSGNode;

namespace vorlenk {

// The scene-graph node of an item that shows an image many items share (icons, completion rings): the
// node is made once, and its texture again only when `imageChanged`, which it then clears. A null image
// shows nothing.
QSGNode* sharedImageNode(QQuickWindow& window, QSGNode* node, const QImage& image, bool& imageChanged,
                         const QSizeF& size);

} // namespace vorlenk
