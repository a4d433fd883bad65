#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace vorlenk {

// Paints a sidebar row's icon in the view: a glyph named as the sidebar model names it ("symbol:tray",
// "drawn:3") in the given ink, or, with `ring` on, a project's progress ring. Hidden from accessibility.
class SidebarIconItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(SidebarIcon)
    Q_PROPERTY(QString glyph READ glyph WRITE setGlyph NOTIFY changed)
    Q_PROPERTY(QColor ink READ ink WRITE setInk NOTIFY changed)
    Q_PROPERTY(bool ring READ ring WRITE setRing NOTIFY changed)
    Q_PROPERTY(double fraction READ fraction WRITE setFraction NOTIFY changed)
    Q_PROPERTY(bool completed READ completed WRITE setCompleted NOTIFY changed)
    Q_PROPERTY(bool dark READ dark WRITE setDark NOTIFY changed)

public:
    explicit SidebarIconItem(QQuickItem* parent = nullptr);

    void paint(QPainter* painter) override;

    QString glyph() const { return glyph_; }
    void setGlyph(const QString& glyph);
    QColor ink() const { return ink_; }
    void setInk(const QColor& ink);
    bool ring() const { return ring_; }
    void setRing(bool ring);
    double fraction() const { return fraction_; }
    void setFraction(double fraction);
    bool completed() const { return completed_; }
    void setCompleted(bool completed);
    bool dark() const { return dark_; }
    void setDark(bool dark);

signals:
    void changed();

private:
    QString glyph_;
    QColor ink_ = Qt::black;
    bool ring_ = false;
    double fraction_ = 0;
    bool completed_ = false;
    bool dark_ = false;
};

} // namespace vorlenk
