#pragma once

#include <QColor>
#include <QImage>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace vorlenk {

// A soft shadow under a rounded card, for the render backends that draw no shader effects: the card's
// shape is this item less `inset` on every side, moved down by `offsetY`, blurred by `blurRadius` and
// filled with `color` (its alpha is the shadow's strength). Lay it under the card with the card's
// geometry grown by `inset`. Main thread only.
class SoftShadowItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(SoftShadow)
    Q_PROPERTY(double cornerRadius READ cornerRadius WRITE setCornerRadius NOTIFY changed)
    Q_PROPERTY(double blurRadius READ blurRadius WRITE setBlurRadius NOTIFY changed)
    Q_PROPERTY(double inset READ inset WRITE setInset NOTIFY changed)
    Q_PROPERTY(double offsetY READ offsetY WRITE setOffsetY NOTIFY changed)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY changed)

public:
    explicit SoftShadowItem(QQuickItem* parent = nullptr);

    struct Shape {
        double cornerRadius = 8;
        double blurRadius = 4;
        double inset = 6;
        double offsetY = 1;
        QColor color = QColor(0, 0, 0, 51);

        bool operator==(const Shape&) const = default;
    };
    // The shadow of a card of `size` (the item's, margins included) at `scale` device pixels a point.
    static QImage render(const QSizeF& size, double scale, const Shape& shape);

    double cornerRadius() const { return shape_.cornerRadius; }
    void setCornerRadius(double radius);
    double blurRadius() const { return shape_.blurRadius; }
    void setBlurRadius(double radius);
    double inset() const { return shape_.inset; }
    void setInset(double inset);
    double offsetY() const { return shape_.offsetY; }
    void setOffsetY(double offset);
    QColor color() const { return shape_.color; }
    void setColor(const QColor& color);

    void paint(QPainter* painter) override;

signals:
    void changed();

private:
    void assign(Shape shape);
    template <class T> void assignField(T Shape::*field, const T& value) {
        Shape next = shape_;
        next.*field = value;
        assign(std::move(next));
    }

    Shape shape_;
    // The last image and what it was made for: a drag repaints the card at every move of the pointer.
    QImage cached_;
    QSizeF cachedSize_;
    double cachedScale_ = 0;
    Shape cachedShape_;
};

} // namespace vorlenk
