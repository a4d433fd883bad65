#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace vorlenk {

// A system symbol in one ink, painted for the widgets' views: the window's symbol item with the widgets'
// own drawing. The ring symbols are drawn here, so a done ring is a filled disc with the check cut out
// of it at every size, and the flag filled; every other symbol comes from its outline icon, a step heavier
// than the window's. A widget shows a handful of symbols, each painted by its own item.
class WidgetSymbolItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(WidgetSymbol)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)

public:
    explicit WidgetSymbolItem(QQuickItem* parent = nullptr);

    const QString& name() const { return name_; }
    void setName(const QString& name);
    const QColor& color() const { return color_; }
    void setColor(const QColor& color);

    void paint(QPainter* painter) override;

signals:
    void nameChanged();
    void colorChanged();

private:
    QString name_;
    QColor color_ = Qt::black;
};

} // namespace vorlenk
