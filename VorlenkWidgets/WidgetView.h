#pragma once

#include "VorlenkCore/Dates/Calendar.h"
#include "VorlenkWidgets/SharedFolder/SnapshotEntry.h"
#include "VorlenkWidgets/WidgetPlacement.h"

#include <QObject>
#include <QSizeF>
#include <QVariantList>
#include <QVariantMap>

namespace vorlenk {

// One placed widget as its window binds it: the kind, the size it is in, and what it shows for the
// current entry. Its clicks, check-offs, moves and size changes go out as signals to the host, which
// owns the files.
class WidgetView : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString kind READ kind CONSTANT)
    Q_PROPERTY(QString displayName READ displayName CONSTANT)
    Q_PROPERTY(QString family READ family NOTIFY placementChanged)
    Q_PROPERTY(QSizeF size READ size NOTIFY placementChanged)
    Q_PROPERTY(QPoint position READ position NOTIFY placementChanged)
    Q_PROPERTY(bool shown READ shown NOTIFY placementChanged)
    // Drawn in front of the windows rather than on the desktop's layer: a widget just added, or every
    // widget at the host's first start, until the person has seen it (turned from the widgets to another
    // program, or moved it).
    Q_PROPERTY(bool inFront READ inFront NOTIFY inFrontChanged)
    // The same entries for the widget's whole life: the menu that lists them is never rebuilt while open.
    Q_PROPERTY(QVariantList sizeChoices READ sizeChoices CONSTANT)
    Q_PROPERTY(QVariantMap content READ content NOTIFY contentChanged)
    Q_PROPERTY(QVariantMap metrics READ metrics CONSTANT)
    Q_PROPERTY(QString hideLabel READ hideLabel CONSTANT)
    Q_PROPERTY(QString quitLabel READ quitLabel CONSTANT)

public:
    WidgetView(WidgetPlacement placement, Calendar calendar, QObject* parent = nullptr);

    QString kind() const;
    QString displayName() const;
    QString family() const { return toRaw(placement_.family); }
    QSizeF size() const { return widgetSize(placement_.family); }
    QPoint position() const { return placement_.position; }
    bool shown() const { return placement_.shown; }
    bool inFront() const { return inFront_; }
    // Each size the widget comes in, smallest first: {"family", "label"}; the current one is `family`.
    QVariantList sizeChoices() const;
    const QVariantMap& content() const { return content_; }
    QVariantMap metrics() const;
    QString hideLabel() const;
    QString quitLabel() const;
    const WidgetPlacement& placement() const { return placement_; }

    // What the widget shows from now on; `live` is false for the sample.
    void show(const SnapshotEntry& entry, bool live);
    bool isLive() const { return live_; }

    // The number of leading lines that fit the height (lines as the content gives them); a negative
    // limit is none.
    Q_INVOKABLE int fitCount(const QVariantList& lines, double spacing, double available, qint64 limit) const;
    Q_INVOKABLE void checkOff(const QString& taskId);
    Q_INVOKABLE void open(const QString& url);
    // A size the widget comes in; anything else is ignored.
    Q_INVOKABLE void chooseFamily(const QString& family);
    Q_INVOKABLE void moveTo(int x, int y);
    // Where the host showed the window, within the screen: the window arriving there is no move of the
    // person's, and the place stored stays.
    void setShownAt(QPoint at) { shownAt_ = at; }
    Q_INVOKABLE void hide();
    // Brings a removed widget back where it was.
    void showAgain();
    void bringForward();
    // Back on the desktop's layer, below the windows.
    Q_INVOKABLE void settleBack();
    Q_INVOKABLE void quit();

signals:
    void placementChanged();
    void contentChanged();
    void inFrontChanged();
    void checkOffRequested(const QString& taskId);
    void openRequested(const QString& url);
    void placementEdited(const vorlenk::WidgetPlacement& placement);
    void quitRequested();

private:
    void rebuild();

    WidgetPlacement placement_;
    Calendar calendar_;
    SnapshotEntry entry_;
    bool live_ = false;
    bool inFront_ = false;
    std::optional<QPoint> shownAt_;
    QVariantMap content_;
};

} // namespace vorlenk
