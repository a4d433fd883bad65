#pragma once

#include "VorlenkUI/Navigation/Motion/RevealTimeline.h"

#include <QHash>
#include <QObject>
#include <QRectF>
#include <QString>
#include <optional>
#include <utility>

namespace vorlenk {

// What the rows-below shift reads of a list and hands back to it: where the list lays each row out, the
// visible rectangle (both in the list's content coordinates, y down), the row a view inside the list
// belongs to, each row's identity and where its view stands now. Back to it go the offsets of the rows:
// one placement per row identity and shift, summed, so two editors in motion at once move the same row
// together; views bind their vertical offset to offsetOf() and re-read it when `frame` rises. A row
// keeps its offset by identity, so a view re-laid out or re-used for the same row carries it along.
// Main thread only.
class RowsBelowTable : public QObject {
    Q_OBJECT
    Q_PROPERTY(int frame READ frame NOTIFY frameChanged)
    Q_PROPERTY(double drawnBelow READ drawnBelow NOTIFY drawnBelowChanged)
    // Some row is offset by a shift: the list's own row easing stands aside, or rows would move twice.
    Q_PROPERTY(bool moving READ moving NOTIFY movingChanged)

public:
    // An additive offset of base + extra × openness of the leg, in points.
    struct Placement {
        double base = 0;
        double extra = 0;
        RevealTimeline leg{};

        // The same leg and both numbers within a quarter point.
        bool same(const Placement& other) const;
    };

    using QObject::QObject;

    virtual int rowCount() const = 0;
    virtual QRectF rowRect(int row) const = 0;
    virtual QRectF visibleRect() const = 0;
    // The rows whose rectangles meet the band from top to bottom: (first row, count).
    virtual std::pair<int, int> rowsIn(double top, double bottom) const = 0;
    // The row of the list that holds the view, none when the view is not in the list.
    virtual std::optional<int> rowOf(const QObject* view) const = 0;
    // The row's identity and its view's top; none while the list has no view for the row.
    virtual std::optional<QString> rowKey(int row) const = 0;
    virtual std::optional<double> rowViewY(int row) const = 0;
    // Scrolls the list so the visible rectangle starts at y.
    virtual void scrollTo(double y) = 0;

    // How far below the visible rectangle the list keeps drawing its rows, so rows travelling into sight
    // are there to be seen. 0 when no motion needs it.
    double drawnBelow() const { return drawnBelow_; }
    void setDrawnBelow(double height);

    void place(const QString& rowKey, const QString& shiftKey, const Placement& placement);
    void unplace(const QString& rowKey, const QString& shiftKey);
    std::optional<Placement> placement(const QString& rowKey, const QString& shiftKey) const;
    bool isPlaced(const QString& rowKey) const { return placed_.contains(rowKey); }
    bool moving() const { return !placed_.isEmpty(); }
    // The offset of the row at the media time of the last frame.
    Q_INVOKABLE double offsetOf(const QString& rowKey) const;
    double offsetAt(const QString& rowKey, double time) const;
    // A frame was stepped at that media time: views re-read their offsets.
    void advance(double time);
    int frame() const { return frame_; }

signals:
    void frameChanged();
    void drawnBelowChanged();
    void movingChanged();

protected:
    virtual void drawnBelowDidChange() {}

private:
    QHash<QString, QHash<QString, Placement>> placed_;
    double time_ = 0;
    double drawnBelow_ = 0;
    int frame_ = 0;
};

} // namespace vorlenk
