/*
 * Keeps an item's image node in step with its image: it deletes the node when the image is null,
 * makes one when there is none, and sets the rectangle anew on every other call.
 */
#include "VorlenkUI/Design/Icons/SharedImageNode.h"

#include <QQuickWindow>
#include <QSGImageNode>

namespace vorlenk {

QSGNode* sharedImageNode(QQuickWindow& window, QSGNode* node, const QImage& image, bool& imageChanged,
                         const QSizeF& size) {
    if (image.isNull()) {
        delete node;
        return nullptr;
    }
    auto* imageNode = static_cast<QSGImageNode*>(node);
    if (!imageNode) {
        imageNode = window.createImageNode();
        imageNode->setOwnsTexture(true);
        imageNode->setFiltering(QSGTexture::Linear);
        // A new node has no texture, so one is made even if the image itself is unchanged.
        imageChanged = true;
    }
    if (imageChanged) {
        // The texture shares the image's pixels where the scene graph draws in software.
        imageNode->setTexture(window.createTextureFromImage(image));
        imageChanged = false;
    }
    imageNode->setRect(QRectF(QPointF(0, 0), size));
    return imageNode;
}

} // namespace vorlenk
