#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace vorlenk {

// Paints the title bar's mark: the page's glyph at 24 points in the semibold stroke (2.5), or, with
// `ring` on, a project's 22-point progress ring centred in the 24-point square. Hidden from
// accessibility: the title beside it says what the page is.
class WindowTitleMarkItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(WindowTitleMark)
    Q_PROPERTY(QString glyph READ glyph WRITE setGlyph NOTIFY changed)
    Q_PROPERTY(QColor ink READ ink WRITE setInk NOTIFY changed)
    Q_PROPERTY(bool ring READ ring WRITE setRing NOTIFY changed)
    Q_PROPERTY(double completion READ completion WRITE setCompletion NOTIFY changed)
    Q_PROPERTY(bool completed READ completed WRITE setCompleted NOTIFY changed)
    Q_PROPERTY(bool dark READ dark WRITE setDark NOTIFY changed)

public:
    explicit WindowTitleMarkItem(QQuickItem* parent = nullptr);

    void paint(QPainter* painter) override;

    QString glyph() const { return glyph_; }
    void setGlyph(const QString& glyph);
    QColor ink() const { return ink_; }
    void setInk(const QColor& ink);
    bool ring() const { return ring_; }
    void setRing(bool ring);
    double completion() const { return completion_; }
    void setCompletion(double completion);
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
    double completion_ = 0;
    bool completed_ = false;
    bool dark_ = false;
};

} // namespace vorlenk
