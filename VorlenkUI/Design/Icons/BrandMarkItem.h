#pragma once

#include <QQuickPaintedItem>

namespace vorlenk {

// Paints the brand mark in the view, for the dark or the light appearance. Hidden from accessibility:
// the screens that show it name the product beside it.
class BrandMarkItem : public QQuickPaintedItem {
    Q_OBJECT
    Q_PROPERTY(bool dark READ dark WRITE setDark NOTIFY darkChanged)

public:
    explicit BrandMarkItem(QQuickItem* parent = nullptr);

    // Makes the type known to the views as Vorlenk.Shell 1.0 BrandMark; once per process.
    static void registerType();

    void paint(QPainter* painter) override;
    bool dark() const { return dark_; }
    void setDark(bool dark);

signals:
    void darkChanged();

private:
    bool dark_ = false;
};

} // namespace vorlenk
