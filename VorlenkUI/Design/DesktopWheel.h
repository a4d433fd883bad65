#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlregistration.h>

namespace vorlenk {

// Makes the mouse wheel over a Flickable (a ListView, or the one a ScrollView scrolls) move it by the
// desktop's step (WheelStep, with the desktop's lines a notch), at once and without the flick Qt Quick
// starts from a wheel, which coasts on and adds up notches into long jumps. A wheel that would move the
// content nowhere (at its end, or over content that fits) passes on to what stands behind, so a list
// inside a scrolling sheet hands the wheel to the sheet at its ends. While the Flickable is not
// interactive (a drag under way), the wheel is left to it. Main thread only.
class DesktopWheel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The Flickable, or a ScrollView whose content item is one.
    Q_PROPERTY(QQuickItem* target READ target WRITE setTarget NOTIFY targetChanged)
    // The height of a line the step counts; the application font's line spacing unless set.
    Q_PROPERTY(
        double lineHeight READ lineHeight WRITE setLineHeight RESET resetLineHeight NOTIFY lineHeightChanged)

public:
    explicit DesktopWheel(QObject* parent = nullptr);

    QQuickItem* target() const { return target_; }
    void setTarget(QQuickItem* target);
    double lineHeight() const;
    void setLineHeight(double height);
    void resetLineHeight();

    // Moves `flickable` for one wheel event; false when it could not move that way.
    static bool scroll(QQuickItem* flickable, QPoint angleDelta, QPoint pixelDelta, double lineHeight);

signals:
    void targetChanged();
    void lineHeightChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void follow();
    void watchWindow();

private:
    QPointer<QQuickItem> target_;
    QPointer<QQuickItem> flickable_;
    // The window of a Flickable inside a popup: the wheel is taken there, before the popup layer, which
    // would give a modal popup's own content none of it.
    QPointer<QQuickWindow> window_;
    double lineHeight_ = 0;
};

} // namespace vorlenk
