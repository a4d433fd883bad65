#pragma once

#include <QMenu>
#include <QObject>
#include <QPointF>

class QActionGroup;

namespace vorlenk {

class WidgetGallery;
class WidgetView;

// A widget's menu: its sizes, Add Widget with the gallery's widgets, Remove Widget and Quit Widgets. It is
// a popup window of its own, so it shows whole beside a widget smaller than itself and closes on a choice,
// on Escape and on a click elsewhere. Its entries are made afresh from the widget and the gallery at each
// opening. Main thread only; needs a QApplication.
class WidgetMenu : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool open READ isOpen NOTIFY openChanged)

public:
    WidgetMenu(WidgetView& view, WidgetGallery& gallery, QObject* parent = nullptr);

    // Opens with its top left at the point on the screen (logical pixels).
    Q_INVOKABLE void popup(QPointF at);
    bool isOpen() const { return menu_.isVisible(); }
    // The open menu and its Add Widget list, for the keys and clicks a test sends them.
    QMenu& menu() { return menu_; }
    QMenu* addMenu() const { return add_; }

signals:
    void openChanged();

private:
    void rebuild();

    WidgetView& view_;
    WidgetGallery& gallery_;
    QMenu menu_;
    QMenu* add_ = nullptr;
    QActionGroup* sizes_ = nullptr;
};

} // namespace vorlenk
