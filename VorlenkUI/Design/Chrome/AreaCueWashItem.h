#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace vorlenk {

// The area cue wash behind a page or one of its bars: the opaque ground, then the cue fading from its
// peak at `start` (in the item's own coordinates; a bar below the wash's origin gives a negative one)
// to nothing 240 points further down. Without a cue it paints nothing, so the surface keeps its own
// background. Takes no clicks. Main thread only.
class AreaCueWashItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(AreaCueWash)
    Q_PROPERTY(QColor cue READ cue WRITE setCue NOTIFY changed)
    Q_PROPERTY(bool shown READ shown WRITE setShown NOTIFY changed)
    Q_PROPERTY(QColor ground READ ground WRITE setGround NOTIFY changed)
    Q_PROPERTY(bool dark READ dark WRITE setDark NOTIFY changed)
    Q_PROPERTY(double start READ start WRITE setStart NOTIFY changed)

public:
    explicit AreaCueWashItem(QQuickItem* parent = nullptr);

    QColor cue() const { return cue_; }
    void setCue(const QColor& cue);
    bool shown() const { return shown_; }
    void setShown(bool shown);
    QColor ground() const { return ground_; }
    void setGround(const QColor& ground);
    bool dark() const { return dark_; }
    void setDark(bool dark);
    double start() const { return start_; }
    void setStart(double start);

    void paint(QPainter* painter) override;

signals:
    void changed();

private:
    bool washes() const;
    template <class T> void set(T& field, const T& value);

    QColor cue_;
    bool shown_ = false;
    QColor ground_{Qt::white};
    bool dark_ = false;
    double start_ = 0;
};

} // namespace vorlenk
