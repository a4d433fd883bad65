#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QSizeF>
#include <QString>
#include <QVariantList>

class QPainter;

namespace vorlenk {

// A row's count pill as it is drawn: its number segments left to right, each with its kind as the sidebar
// model names it ("overdue", "highlight", "total"), in one capsule of the window's base colour with a
// faint rule around it and between two segments. Compared by value: a sidebar shows many pills alike.
struct SidebarCountPillPicture {
    struct Segment {
        QString text;
        QString kind;
        bool operator==(const Segment&) const = default;
    };

    QList<Segment> segments;
    QFont font;
    // The capsule's fill, the numbers' ink (and, faint, the rules'), and the accent of a highlight.
    QColor base{Qt::white};
    QColor ink{Qt::black};
    QColor highlight{Qt::blue};
    double devicePixelRatio = 1;

    // The segments of the sidebar model's list ("text" and "kind" of each).
    static QList<Segment> segmentsOf(const QVariantList& list);

    // The capsule's size in points: each number with 6 points at its sides and 2 above and below, a
    // 1-point rule between two. Nothing without segments.
    QSizeF size() const;
    // Draws the capsule at the painter's origin.
    void paint(QPainter& painter) const;
    // The capsule drawn at the device pixel ratio, from the store of pictures drawn on this thread.
    QImage image() const;

    bool operator==(const SidebarCountPillPicture&) const = default;
};

size_t qHash(const SidebarCountPillPicture::Segment& segment, size_t seed = 0);
size_t qHash(const SidebarCountPillPicture& picture, size_t seed = 0);

} // namespace vorlenk
