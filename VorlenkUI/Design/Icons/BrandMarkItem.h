#pragma once

#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace vorlenk {

// Paints the brand mark in the view, for the dark or the light appearance. Hidden from accessibility:
// the screens that show it name the product beside it.
class BrandMarkItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(BrandMark)
    Q_PROPERTY(bool dark READ dark WRITE setDark NOTIFY darkChanged)

public:
    explicit BrandMarkItem(QQuickItem* parent = nullptr);

    void paint(QPainter* painter) override;
    bool dark() const { return dark_; }
    void setDark(bool dark);

signals:
    void darkChanged();

private:
    bool dark_ = false;
};

} // namespace vorlenk
