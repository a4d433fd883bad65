#pragma once

#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace vorlenk {

// Paints the wordmark in the view, for the dark or the light appearance: the shipped drawing, or the
// name in text without it. Its implicit size is the drawing's at the height the screens frame it at.
class BrandWordmarkItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(BrandWordmark)
    Q_PROPERTY(bool dark READ dark WRITE setDark NOTIFY darkChanged)
    // Whether the drawing shows, rather than the name in text.
    Q_PROPERTY(bool drawn READ drawn CONSTANT)

public:
    explicit BrandWordmarkItem(QQuickItem* parent = nullptr);

    void paint(QPainter* painter) override;
    bool dark() const { return dark_; }
    void setDark(bool dark);
    bool drawn() const;

signals:
    void darkChanged();

private:
    bool dark_ = false;
};

} // namespace vorlenk
