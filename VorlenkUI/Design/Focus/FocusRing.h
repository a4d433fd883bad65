#pragma once

#include "VorlenkUI/Design/Focus/FocusRingAttached.h"
#include "VorlenkUI/Design/Focus/FocusRingStyle.h"

#include <QColor>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRectF>
#include <QtQml/qqmlregistration.h>

namespace vorlenk {

// The focus ring of one window: follows the item that holds the window's keyboard and says where its
// ring goes (in the window's coordinates), how round it is, in which ink and how opaque, frame by frame
// as the item moves, fades or is scrolled. The text field inside a control (a spin box's) stands for
// that control. Whether the keyboard brought the focus is told by the input the window saw last: a key
// press, or a press of the pointer. The view draws the ring above everything in the window. Main thread
// only.
class FocusRing : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_ATTACHED(vorlenk::FocusRingAttached)
    Q_PROPERTY(QQuickWindow* window READ window WRITE setWindow NOTIFY windowChanged)
    // The item the ring is drawn around; none while no ring shows.
    Q_PROPERTY(QQuickItem* target READ target NOTIFY changed)
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(QRectF frame READ frame NOTIFY changed)
    Q_PROPERTY(double radius READ radius NOTIFY changed)
    Q_PROPERTY(double opacity READ opacity NOTIFY changed)
    Q_PROPERTY(QColor color READ color NOTIFY changed)
    Q_PROPERTY(double lineWidth READ lineWidth CONSTANT)

public:
    explicit FocusRing(QObject* parent = nullptr);
    ~FocusRing() override;

    static FocusRingAttached* qmlAttachedProperties(QObject* object);

    QQuickWindow* window() const { return window_; }
    void setWindow(QQuickWindow* window);
    QQuickItem* target() const { return shown_ ? target_.data() : nullptr; }
    bool shown() const { return shown_; }
    QRectF frame() const { return frame_.rect; }
    double radius() const { return frame_.radius; }
    double opacity() const { return opacity_; }
    QColor color() const { return color_; }
    static double lineWidth() { return FocusRingStyle::lineWidth; }

    // The item a ring goes around when `focused` holds the keyboard.
    static QQuickItem* holderOf(QQuickItem* focused);
    static FocusRingStyle::Holder describe(const QQuickItem* item);

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void windowChanged();
    void changed();

private:
    void focusMoved();
    void follow();

    QPointer<QQuickWindow> window_;
    // The watched window as a plain object: its events still arrive while it is being destroyed, when it
    // is no longer a Qt Quick window and must not be read as one.
    QPointer<QObject> watchedWindow_;
    QList<QMetaObject::Connection> connections_;
    QPointer<QQuickItem> target_;
    // The holder the keyboard last brought: it keeps its ring when the window gives it back.
    QPointer<QQuickItem> ringed_;
    bool byKeyboard_ = false;
    bool shown_ = false;
    FocusRingStyle::Frame frame_;
    double opacity_ = 1;
    QColor color_;
};

} // namespace vorlenk
