#pragma once

#include <QQuickItem>
#include <QRectF>
#include <QStringList>
#include <string>
#include <vector>

namespace vorlenk::test {

// Whether the buttons a frame shows have room for their texts: every shown button is at least as wide as
// its text with its padding, no text of one is cut or stands closer than `least` to either side of its
// button, and no two shown buttons overlap. For the window tests only (header only: the support library
// itself has no Qt Quick).
struct ButtonFit {
    // One line per fault, naming the buttons by their texts; empty when every button fits.
    static std::string cramped(const QQuickItem* frame, qreal least) {
        std::vector<const QQuickItem*> buttons;
        collect(frame, buttons);
        QStringList faults;
        constexpr qreal slack = 0.5;
        for (const QQuickItem* button : buttons) {
            if (button->width() + slack < button->implicitWidth())
                faults << QStringLiteral("\"%1\" is %2 wide for its %3")
                              .arg(textOf(button))
                              .arg(button->width())
                              .arg(button->implicitWidth());
            if (const QQuickItem* cut = cutText(button, least))
                faults << QStringLiteral("\"%1\" crowds or cuts \"%2\"")
                              .arg(textOf(button), cut->property("text").toString());
        }
        for (size_t i = 0; i < buttons.size(); ++i) {
            for (size_t j = i + 1; j < buttons.size(); ++j) {
                const QRectF one = box(buttons[i]);
                const QRectF other = box(buttons[j]);
                const QRectF both = one.intersected(other);
                if (both.width() > slack && both.height() > slack)
                    faults << QStringLiteral("\"%1\" overlaps \"%2\"")
                                  .arg(textOf(buttons[i]), textOf(buttons[j]));
            }
        }
        return faults.join(u'\n').toStdString();
    }

    // The shown buttons under the item, in the order of its tree.
    static void collect(const QQuickItem* item, std::vector<const QQuickItem*>& buttons) {
        if (!item || !item->isVisible() || item->opacity() <= 0)
            return;
        if (item->inherits("QQuickAbstractButton") && item->width() > 0 && item->height() > 0) {
            // Check boxes and switches set their text beside their indicator, not inside a frame.
            if (!item->property("indicator").value<QQuickItem*>())
                buttons.push_back(item);
            return;
        }
        for (const QQuickItem* child : item->childItems())
            collect(child, buttons);
    }

private:
    static QRectF box(const QQuickItem* item) {
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    }
    static QString textOf(const QQuickItem* button) {
        const QString text = button->property("text").toString();
        return text.isEmpty() ? button->objectName() : text;
    }
    // A text of the button drawn shorter than it is, or standing closer than `least` to a side of it.
    static const QQuickItem* cutText(const QQuickItem* button, qreal least) {
        const QRectF bounds = box(button).adjusted(least - 0.5, 0, 0.5 - least, 0);
        std::vector<const QQuickItem*> stack{button};
        while (!stack.empty()) {
            const QQuickItem* item = stack.back();
            stack.pop_back();
            if (!item->isVisible())
                continue;
            if (item->inherits("QQuickText") && !item->property("text").toString().isEmpty()) {
                if (item->property("truncated").toBool())
                    return item;
                const qreal painted = item->property("contentWidth").toReal();
                const QRectF drawn =
                    item->mapRectToScene(QRectF(leftOf(item, painted), 0, painted, item->height()));
                if (drawn.left() < bounds.left() || drawn.right() > bounds.right())
                    return item;
            }
            for (const QQuickItem* child : item->childItems())
                stack.push_back(child);
        }
        return nullptr;
    }
    // Where a text's painted line starts in its own box, by its alignment.
    static qreal leftOf(const QQuickItem* text, qreal painted) {
        const int align = text->property("effectiveHorizontalAlignment").toInt();
        if (align & Qt::AlignRight)
            return text->width() - painted;
        if (align & Qt::AlignHCenter)
            return (text->width() - painted) / 2;
        return 0;
    }
};

} // namespace vorlenk::test
