#pragma once

#include "VorlenkUI/Design/Picker/PickerSurfaceController.h"

#include <QColor>
#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

namespace vorlenk {

// Puts one picker surface of a view on screen beside the control that opened it and ends it the way a
// floating picker ends: a press outside it and outside the popups shown above it, such as the list of a
// combo box in it (swallowed when it lands on that control, so the same press does not open it again;
// passed on anywhere else), the window moving, resizing, losing focus or
// closing, the application going inactive, or a scroll of the list around the control. It only asks
// its view to close (`dismissed`). While shown it raises the window's picker flag, so bare keys stay
// with the surface. Main thread only.
class PickerSurfaceHost : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* anchor READ anchor WRITE setAnchor NOTIFY anchorChanged)
    Q_PROPERTY(QQuickItem* surface READ surface WRITE setSurface NOTIFY surfaceChanged)
    Q_PROPERTY(Edge edge READ edge WRITE setEdge NOTIFY edgeChanged)
    Q_PROPERTY(bool shown READ shown WRITE setShown NOTIFY shownChanged)
    // For a surface whose window grows and moves to hold it (a small panel): that does not end it.
    Q_PROPERTY(bool staysWithWindow MEMBER staysWithWindow_ NOTIFY staysWithWindowChanged)
    Q_PROPERTY(QSizeF contentSize READ contentSize WRITE setContentSize NOTIFY contentSizeChanged)
    Q_PROPERTY(QPointF origin READ origin NOTIFY originChanged)
    // The largest the surface may be, the window's size while it is shown; empty before.
    Q_PROPERTY(QSizeF maximumSize READ maximumSize NOTIFY shownChanged)
    Q_PROPERTY(bool opaque READ opaque NOTIFY shownChanged)
    Q_PROPERTY(QColor material READ material NOTIFY shownChanged)
    Q_PROPERTY(QColor background READ background NOTIFY shownChanged)
    Q_PROPERTY(QColor border READ border NOTIFY shownChanged)
    Q_PROPERTY(double cornerRadius READ cornerRadius CONSTANT)

public:
    enum Edge { Top, Leading, Bottom, Trailing };
    Q_ENUM(Edge)

    // The window property through which a window offers its presentation store to the surfaces in it.
    static constexpr const char* presentationProperty = "vorlenkPresentation";

    explicit PickerSurfaceHost(QObject* parent = nullptr);
    ~PickerSurfaceHost() override;

    QQuickItem* anchor() const { return anchor_; }
    void setAnchor(QQuickItem* anchor);
    QQuickItem* surface() const { return surface_; }
    void setSurface(QQuickItem* surface);
    Edge edge() const { return edge_; }
    void setEdge(Edge edge);
    bool shown() const { return shown_; }
    // Follows the view's visibility: true presents, false tears down.
    void setShown(bool shown);
    QSizeF contentSize() const { return contentSize_; }
    void setContentSize(QSizeF size);
    // Top-left corner in the window's coordinates.
    QPointF origin() const { return controller_.origin(); }
    QSizeF maximumSize() const { return windowRect().size(); }
    bool opaque() const;
    // The surface's opaque ground in the window's appearance, read as it opens; the tint over it is clear.
    QColor material() const;
    QColor background() const;
    QColor border() const;
    double cornerRadius() const;

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void anchorChanged();
    void surfaceChanged();
    void edgeChanged();
    void shownChanged();
    void contentSizeChanged();
    void staysWithWindowChanged();
    void originChanged();
    void dismissed();

private slots:
    void scrolled();
    void followAnchor();

private:
    void present();
    void tearDown();
    void watch(QQuickWindow* window);
    void unwatch();
    void setWindowFlag(bool open);
    QRectF anchorRect() const;
    QRectF windowRect() const;

    PickerSurfaceController controller_;
    QPointer<QQuickItem> anchor_;
    QPointer<QQuickItem> surface_;
    QPointer<QQuickWindow> window_;
    // The watched window as a plain object: events still arrive while it is being destroyed, when it is no
    // longer a Qt Quick window and must not be read as one.
    const QObject* watchedWindow_ = nullptr;
    Edge edge_ = Bottom;
    bool shown_ = false;
    bool staysWithWindow_ = false;
    QSizeF contentSize_;
    QList<QMetaObject::Connection> connections_;
};

} // namespace vorlenk
