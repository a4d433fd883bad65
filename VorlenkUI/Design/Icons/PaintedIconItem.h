#pragma once

#include "VorlenkUI/Design/Icons/IconPictureItem.h"

#include <QColor>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace vorlenk {

// Paints one small icon in the view: a glyph named as the models name it ("symbol:tray", "drawn:3") as
// large as the item's smaller side, stroked at the regular weight or, with `semibold` on, the semibold
// one; or, with `ring` on, a project's progress ring, as large as the item or `ringSize` points when
// that is set. The sidebar rows, the page title's mark and the other sidebars' icons all show it.
// Hidden from accessibility: a label beside it says what it stands for.
// The base is named with its namespace, as the QML tooling matches base types by their full name.
class PaintedIconItem : public vorlenk::IconPictureItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(PaintedIcon)
    Q_PROPERTY(QString glyph READ glyph WRITE setGlyph NOTIFY changed)
    Q_PROPERTY(QColor ink READ ink WRITE setInk NOTIFY changed)
    Q_PROPERTY(bool semibold READ semibold WRITE setSemibold NOTIFY changed)
    Q_PROPERTY(bool ring READ ring WRITE setRing NOTIFY changed)
    Q_PROPERTY(double ringSize READ ringSize WRITE setRingSize NOTIFY changed)
    Q_PROPERTY(double fraction READ fraction WRITE setFraction NOTIFY changed)
    Q_PROPERTY(bool completed READ completed WRITE setCompleted NOTIFY changed)
    Q_PROPERTY(bool dark READ dark WRITE setDark NOTIFY changed)

public:
    explicit PaintedIconItem(QQuickItem* parent = nullptr);

    QString glyph() const { return glyph_; }
    void setGlyph(const QString& glyph);
    QColor ink() const { return ink_; }
    void setInk(const QColor& ink);
    bool semibold() const { return semibold_; }
    void setSemibold(bool semibold);
    bool ring() const { return ring_; }
    void setRing(bool ring);
    // The ring's diameter in points; 0, the default, for the item's smaller side.
    double ringSize() const { return ringSize_; }
    void setRingSize(double ringSize);
    double fraction() const { return fraction_; }
    void setFraction(double fraction);
    bool completed() const { return completed_; }
    void setCompleted(bool completed);
    bool dark() const { return dark_; }
    void setDark(bool dark);

signals:
    void changed();

protected:
    PaintedIcon icon() const override;

private:
    QString glyph_;
    QColor ink_ = Qt::black;
    bool semibold_ = false;
    bool ring_ = false;
    double ringSize_ = 0;
    double fraction_ = 0;
    bool completed_ = false;
    bool dark_ = false;
};

} // namespace vorlenk
