#pragma once

#include <QFontInfo>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRectF>
#include <QStringList>
#include <cmath>
#include <string>

namespace vorlenk::test {

// Whether what a fixed frame (a window, a pane, a popover, a dialog) shows lies inside it: every shown
// text, field, picture and control of its tree, with each text's painted lines, within the frame and
// within each clipping item around it. A list or scroller whose content is longer than its view is held to
// its own box, as its rows scroll; one with nothing to scroll to shows all it holds, which then must fit its
// view. For the window tests only (header only: the support library itself has no Qt Quick).
struct FrameFit {
    // One line per item past its bounds: its name, its text and how far it reaches, in the scene's pixels;
    // empty when everything fits.
    static std::string pastFrame(const QQuickItem* frame) {
        QStringList past;
        if (!frame || !frame->isVisible())
            return "no frame shown";
        const QRectF bounds = frame->mapRectToScene(QRectF(0, 0, frame->width(), frame->height()));
        inside(frame, bounds, false, past);
        return past.join(u'\n').toStdString();
    }

    // The same for a whole window, whose frame is the window's own size.
    static std::string pastFrame(const QQuickWindow* window) {
        QStringList past;
        if (!window || !window->isVisible())
            return "no window shown";
        for (const QQuickItem* child : window->contentItem()->childItems())
            check(child, QRectF(0, 0, window->width(), window->height()), false, past);
        return past.join(u'\n').toStdString();
    }

    // The frame of the popover, dialog or sheet (a popup) that shows the item; none outside one.
    static const QQuickItem* popupOf(const QQuickItem* item) {
        while (item && !item->inherits("QQuickPopupItem"))
            item = item->parentItem();
        return item;
    }

    // The family the window tests draw their texts in, as the font configuration of the run resolved it.
    static QString drawnFamily() { return QFontInfo(QGuiApplication::font()).family(); }

private:
    // The items shown inside an item that fits its bounds: its children, or a scroller's rows while it
    // has nothing to scroll to.
    static void inside(const QQuickItem* item, QRectF bounds, bool clipped, QStringList& past) {
        const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        if (item->inherits("QQuickFlickable")) {
            constexpr qreal slack = 0.5;
            if (item->property("contentWidth").toReal() > item->width() + slack ||
                item->property("contentHeight").toReal() > item->height() + slack)
                return;
            bounds = bounds.intersected(box);
            clipped = clipped || item->clip();
            item = item->property("contentItem").value<QQuickItem*>();
            if (!item)
                return;
        } else if (item->clip()) {
            bounds = bounds.intersected(box);
            clipped = true;
        }
        for (const QQuickItem* child : item->childItems())
            check(child, bounds, clipped, past);
    }

    static QString describe(const QQuickItem* item) {
        QString name = item->objectName();
        if (name.isEmpty())
            name = QString::fromLatin1(item->metaObject()->className());
        const QString text = item->property("text").toString();
        if (!text.isEmpty())
            name += QStringLiteral(" \"") + text.left(40) + u'"';
        return name;
    }

    // The box a text paints its lines in: as wide and tall as its laid-out lines, placed by its
    // alignment; an eliding text paints no wider than its box.
    static QRectF painted(const QQuickItem* item) {
        QRectF box(0, 0, item->width(), item->height());
        const QVariant contentWidth = item->property("contentWidth");
        const QVariant contentHeight = item->property("contentHeight");
        if (!item->inherits("QQuickText") || !contentWidth.isValid() || !contentHeight.isValid())
            return box;
        const qreal width = contentWidth.toReal();
        const qreal height = contentHeight.toReal();
        if (width > box.width()) {
            const int align = item->property("effectiveHorizontalAlignment").toInt();
            const qreal extra = width - box.width();
            const qreal left = align == Qt::AlignRight ? -extra : align == Qt::AlignHCenter ? -extra / 2 : 0;
            box = QRectF(left, box.top(), width, box.height());
        }
        if (height > box.height()) {
            const int align = item->property("verticalAlignment").toInt();
            const qreal extra = height - box.height();
            const qreal top = align == Qt::AlignBottom ? -extra : align == Qt::AlignVCenter ? -extra / 2 : 0;
            box = QRectF(box.left(), top, box.width(), height);
        }
        return box;
    }

    // What a person reads or uses: texts, fields, pictures and controls. A backdrop, a shadow or a
    // layout's box is none, though what it holds may be.
    static bool isContent(const QQuickItem* item) {
        for (const char* type :
             {"QQuickText", "QQuickTextInput", "QQuickTextEdit", "QQuickImageBase", "QQuickControl"}) {
            if (item->inherits(type))
                return true;
        }
        return false;
    }

    static void check(const QQuickItem* item, QRectF bounds, bool clipped, QStringList& past) {
        if (!item->isVisible() || item->opacity() <= 0)
            return;
        const QRectF scene = item->mapRectToScene(painted(item));
        // Wholly outside a clipping item it is not shown: a page turned away, a row scrolled off.
        if (clipped && !scene.intersects(bounds))
            return;
        // Half a pixel either way is the rounding of a layout, not content past its frame.
        constexpr qreal slack = 0.5;
        if (isContent(item) && scene.width() > 0 && scene.height() > 0 &&
            (scene.left() < bounds.left() - slack || scene.top() < bounds.top() - slack ||
             scene.right() > bounds.right() + slack || scene.bottom() > bounds.bottom() + slack)) {
            past << QStringLiteral("%1 at %2,%3 %4x%5 past %6,%7 %8x%9")
                        .arg(describe(item))
                        .arg(std::round(scene.x()))
                        .arg(std::round(scene.y()))
                        .arg(std::round(scene.width()))
                        .arg(std::round(scene.height()))
                        .arg(std::round(bounds.x()))
                        .arg(std::round(bounds.y()))
                        .arg(std::round(bounds.width()))
                        .arg(std::round(bounds.height()));
            // What lies inside an item past its bounds is past them with it: one line says it.
            return;
        }
        inside(item, bounds, clipped, past);
    }
};

} // namespace vorlenk::test
