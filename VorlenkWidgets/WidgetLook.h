#pragma once

#include <QColor>
#include <QObject>

namespace vorlenk {

// How every widget window is drawn: the card and inks of the appearance in force (dark when the
// application's palette is, which follows the application's own appearance), and the card's corners,
// rounded only where a compositor shows the desktop through the clear pixels around them. Without one
// those pixels are drawn black, so there the card is square and fills an opaque window. Main thread only.
class WidgetLook : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool dark READ dark NOTIFY changed)
    Q_PROPERTY(QColor ink READ ink NOTIFY changed)
    Q_PROPERTY(QColor card READ card NOTIFY changed)
    Q_PROPERTY(QColor accent READ accent CONSTANT)
    // What the window clears to: clear when composited, else the card itself.
    Q_PROPERTY(QColor windowColor READ windowColor NOTIFY changed)
    Q_PROPERTY(double cornerRadius READ cornerRadius NOTIFY changed)

public:
    static constexpr double roundedRadius = 18;

    // Follows the application's palette from now on.
    explicit WidgetLook(bool composited, QObject* parent = nullptr);

    bool dark() const { return dark_; }
    bool composited() const { return composited_; }
    void setComposited(bool composited);
    QColor ink() const { return ink(dark_); }
    QColor card() const { return card(dark_); }
    QColor accent() const;
    QColor windowColor() const { return windowColor(dark_, composited_); }
    double cornerRadius() const { return cornerRadius(composited_); }

    static QColor ink(bool dark);
    static QColor card(bool dark);
    static QColor windowColor(bool dark, bool composited);
    static double cornerRadius(bool composited);

signals:
    void changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void followPalette();

    bool composited_;
    bool dark_ = false;
};

} // namespace vorlenk
