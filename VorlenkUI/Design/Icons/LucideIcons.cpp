/*
 * Turns an icon into geometry on a 24-unit box: elements picks a constant list, elementPath
 * converts one element to a painter path, and path gathers the results in list order. The stroke
 * widths and symbol names are plain lookups beside it. The lists have static storage, so the spans
 * handed out stay valid for the whole run. A new icon needs a list and a case in elements and in
 * sfSymbol, as well as a place in allLucideIcons; the switches have no default, which lets a
 * compiler warn of an enumerator left out.
 */
#include "VorlenkUI/Design/Icons/LucideIcons.h"

#include "VorlenkUI/Design/Icons/SVGPath.h"

namespace vorlenk {

namespace {

using E = LucideElement;
using P = LucideElement::Path;
using C = LucideElement::Circle;
using L = LucideElement::Line;
using R = LucideElement::Rect;

// Lower-case commands are relative, and a further pair after a move is a line: the first path
// starts at (10.065, 12.493) and goes on to (3.885, 13.811). Keep the spaces at the string breaks:
// without the one after `-.727`, the joined text would read as -.7271 and .213.
constexpr E telescope[] = {
    {P{"m10.065 12.493-6.18 1.318a.934.934 0 0 1-1.108-.702l-.537-2.15a1.07 1.07 0 0 1 "
       ".691-1.265l13.504-4.44"}},
    {P{"m13.56 11.747 4.332-.924"}},
    {P{"m16 21-3.105-6.21"}},
    {P{"M16.485 5.94a2 2 0 0 1 1.455-2.425l1.09-.272a1 1 0 0 1 1.212.727l1.515 6.06a1 1 0 0 1-.727 "
       "1.213l-1.09.272a2 2 0 0 1-2.425-1.455z"}},
    {P{"m6.158 8.633 1.114 4.456"}},
    {P{"m8 21 3.105-6.21"}},
    {C{12, 13, 2}},
};

// A named array because the Polyline below holds only a span, so the points must outlive it. The
// fold is symmetric about x = 12, reaching 8.71 units to either side.
constexpr QPointF packageFold[] = {{3.29, 7}, {12, 12}, {20.71, 7}};
constexpr E package[] = {
    {P{"M11 21.73a2 2 0 0 0 2 0l7-4A2 2 0 0 0 21 16V8a2 2 0 0 0-1-1.73l-7-4a2 2 0 0 0-2 0l-7 4A2 2 0 0 0 3 "
       "8v8a2 2 0 0 0 1 1.73z"}},
    {P{"M12 22V12"}},
    {LucideElement::Polyline{packageFold}},
    {P{"m7.5 4.27 9 5.15"}},
};

constexpr E packageOpen[] = {
    {P{"M12 22v-9"}},
    {P{"M15.17 2.21a1.67 1.67 0 0 1 1.63 0L21 4.57a1.93 1.93 0 0 1 0 3.36L8.82 14.79a1.655 1.655 0 0 "
       "1-1.64 0L3 12.43a1.93 1.93 0 0 1 0-3.36z"}},
    {P{"M20 13v3.87a2.06 2.06 0 0 1-1.11 1.83l-6 3.08a1.93 1.93 0 0 1-1.78 0l-6-3.08A2.06 2.06 0 0 1 4 "
       "16.87V13"}},
    {P{"M21 12.43a1.93 1.93 0 0 0 0-3.36L8.83 2.2a1.64 1.64 0 0 0-1.63 0L3 4.57a1.93 1.93 0 0 0 0 "
       "3.36l12.18 6.86a1.636 1.636 0 0 0 1.63 0z"}},
};

constexpr E star[] = {
    {P{"M11.525 2.295a.53.53 0 0 1 .95 0l2.31 4.679a2.123 2.123 0 0 0 1.595 1.16l5.166.756a.53.53 0 0 1 "
       ".294.904l-3.736 3.638a2.123 2.123 0 0 0-.611 1.878l.882 5.14a.53.53 0 0 1-.771.56l-4.618-2.428a2.122 "
       "2.122 0 0 0-1.973 0L6.396 21.01a.53.53 0 0 1-.77-.56l.881-5.139a2.122 2.122 0 0 0-.611-1.879L2.16 "
       "9.795a.53.53 0 0 1 .294-.906l5.165-.755a2.122 2.122 0 0 0 1.597-1.16z"}},
};

// The hand runs from the circle's centre (12, 14) to (15, 11), about 4.2 units, so it ends well
// inside the radius of 8.
constexpr E timer[] = {
    {L{10, 2, 14, 2}},
    {L{12, 14, 15, 11}},
    {C{12, 14, 8}},
};

constexpr E user[] = {
    {P{"M19 21v-2a4 4 0 0 0-4-4H9a4 4 0 0 0-4 4v2"}},
    {C{12, 7, 4}},
};

// Two rows, the second 11 units below the first: a 7-unit square from x 3 to 10 beside two lines
// from x 14 to 21.
constexpr E layoutList[] = {
    {R{3, 3, 7, 7, 1}}, {R{3, 14, 7, 7, 1}}, {P{"M14 4h7"}}, {P{"M14 9h7"}}, {P{"M14 15h7"}}, {P{"M14 20h7"}},
};

// The dot is mostly stroke: with a radius of 0.5 and the regular width of 2 units, it paints out
// to a radius of 1.5.
constexpr E tag[] = {
    {P{"M12.586 2.586A2 2 0 0 0 11.172 2H4a2 2 0 0 0-2 2v7.172a2 2 0 0 0 .586 1.414l8.704 8.704a2.426 2.426 "
       "0 "
       "0 0 3.42 0l6.58-6.58a2.426 2.426 0 0 0 0-3.42z"}},
    {C{7.5, 7.5, 0.5}},
};

// The calendar's outline is open, running from (21, 7.5) round to (8.5, 22), which leaves room for
// the clock's circle, spanning 10 to 22 on both axes.
constexpr E calendarClock[] = {
    {P{"M16 14v2.2l1.6 1"}},
    {P{"M16 2v4"}},
    {P{"M21 7.5V6a2 2 0 0 0-2-2H5a2 2 0 0 0-2 2v14a2 2 0 0 0 2 2h3.5"}},
    {P{"M3 10h5"}},
    {P{"M8 2v4"}},
    {C{16, 16, 6}},
};

constexpr E coffee[] = {
    {P{"M10 2v2"}},
    {P{"M14 2v2"}},
    {P{"M16 8a1 1 0 0 1 1 1v8a4 4 0 0 1-4 4H7a4 4 0 0 1-4-4V9a1 1 0 0 1 1-1h14a4 4 0 1 1 0 8h-1"}},
    {P{"M6 2v2"}},
};

constexpr E folderKanban[] = {
    {P{"M4 20h16a2 2 0 0 0 2-2V8a2 2 0 0 0-2-2h-7.93a2 2 0 0 1-1.66-.9l-.82-1.2A2 2 0 0 0 7.93 3H4a2 2 0 0 "
       "0-2 2v13c0 1.1.9 2 2 2Z"}},
    {P{"M8 10v4"}},
    {P{"M12 10v2"}},
    {P{"M16 10v6"}},
};

// The spine runs from (12, 7) to (12, 21), the two points where the page arcs of the outline meet.
constexpr E bookOpen[] = {
    {P{"M12 7v14"}},
    {P{"M3 18a1 1 0 0 1-1-1V4a1 1 0 0 1 1-1h5a4 4 0 0 1 4 4 4 4 0 0 1 4-4h5a1 1 0 0 1 1 1v13a1 1 0 0 1-1 "
       "1h-6a3 3 0 0 0-3 3 3 3 0 0 0-3-3z"}},
};

constexpr E brushCleaning[] = {
    {P{"m16 22-1-4"}},
    {P{"M19 13.99a1 1 0 0 0 1-1V12a2 2 0 0 0-2-2h-3a1 1 0 0 1-1-1V4a2 2 0 0 0-4 0v5a1 1 0 0 1-1 1H6a2 2 0 0 "
       "0-2 2v.99a1 1 0 0 0 1 1"}},
    {P{"M5 14h14l1.973 6.767A1 1 0 0 1 20 22H4a1 1 0 0 1-.973-1.233z"}},
    {P{"m8 22 1-4"}},
};

} // namespace

std::span<const LucideElement> LucideIcons::elements(LucideIcon icon) {
    switch (icon) {
    case LucideIcon::telescope:
        return telescope;
    case LucideIcon::package:
        return package;
    case LucideIcon::packageOpen:
        return packageOpen;
    case LucideIcon::star:
        return star;
    case LucideIcon::timer:
        return timer;
    case LucideIcon::user:
        return user;
    case LucideIcon::layoutList:
        return layoutList;
    case LucideIcon::tag:
        return tag;
    case LucideIcon::calendarClock:
        return calendarClock;
    case LucideIcon::coffee:
        return coffee;
    case LucideIcon::folderKanban:
        return folderKanban;
    case LucideIcon::bookOpen:
        return bookOpen;
    case LucideIcon::brushCleaning:
        return brushCleaning;
    }
    // Reached by a value with no case above; path then comes out empty and nothing is stroked.
    return {};
}

// An element holds exactly one alternative, so one branch at most runs. A new kind of element
// needs a branch here, or it yields an empty path without any error.
QPainterPath LucideIcons::elementPath(const LucideElement& element) {
    QPainterPath path;
    if (const auto* data = std::get_if<LucideElement::Path>(&element.value)) {
        // A string_view promises no terminating null, so the length goes along with the pointer.
        path = SVGPath::path(QString::fromLatin1(data->d.data(), qsizetype(data->d.size())));
    } else if (const auto* circle = std::get_if<LucideElement::Circle>(&element.value)) {
        // addEllipse takes the bounding rectangle: centre (12, 13) and radius 2 give a square at
        // (10, 11) with sides of 4.
        path.addEllipse(QRectF(circle->cx - circle->r, circle->cy - circle->r, 2 * circle->r, 2 * circle->r));
    } else if (const auto* polyline = std::get_if<LucideElement::Polyline>(&element.value)) {
        // Nothing closes the line, so its two ends get round caps when stroked; an empty list adds
        // nothing.
        for (size_t i = 0; i < polyline->points.size(); ++i) {
            if (i == 0)
                path.moveTo(polyline->points[i]);
            else
                path.lineTo(polyline->points[i]);
        }
    } else if (const auto* line = std::get_if<LucideElement::Line>(&element.value)) {
        path.moveTo(line->x1, line->y1);
        path.lineTo(line->x2, line->y2);
    } else if (const auto* rect = std::get_if<LucideElement::Rect>(&element.value)) {
        path.addRoundedRect(QRectF(rect->x, rect->y, rect->width, rect->height), rect->rx, rect->rx);
    }
    return path;
}

QPainterPath LucideIcons::path(LucideIcon icon) {
    QPainterPath path;
    for (const LucideElement& element : elements(icon))
        path.addPath(elementPath(element));
    return path;
}

// Nine weights share six widths. They are in units of the 24-unit box, so a caller must scale them
// with the icon.
double LucideIcons::strokeWidth(FontWeight weight) {
    switch (weight) {
    case FontWeight::ultraLight:
    case FontWeight::thin:
    case FontWeight::light:
        return 1.5;
    case FontWeight::regular:
        return 2;
    case FontWeight::medium:
        return 2.25;
    case FontWeight::semibold:
        return 2.5;
    case FontWeight::bold:
        return 2.75;
    case FontWeight::heavy:
    case FontWeight::black:
        return 3;
    }
    return 2;
}

// The mapping can't be reversed, as both package icons give the same symbol. A value with no case
// gives a null string.
QString LucideIcons::sfSymbol(LucideIcon icon) {
    switch (icon) {
    case LucideIcon::telescope:
        return QStringLiteral("binoculars");
    case LucideIcon::package:
    case LucideIcon::packageOpen:
        return QStringLiteral("shippingbox");
    case LucideIcon::star:
        return QStringLiteral("star.fill");
    case LucideIcon::timer:
        return QStringLiteral("timer");
    case LucideIcon::user:
        return QStringLiteral("person");
    case LucideIcon::layoutList:
        return QStringLiteral("list.bullet");
    case LucideIcon::tag:
        return QStringLiteral("tag");
    case LucideIcon::calendarClock:
        return QStringLiteral("calendar.badge.clock");
    case LucideIcon::coffee:
        return QStringLiteral("cup.and.saucer");
    case LucideIcon::folderKanban:
        return QStringLiteral("folder");
    case LucideIcon::bookOpen:
        return QStringLiteral("book");
    case LucideIcon::brushCleaning:
        return QStringLiteral("archivebox");
    }
    return {};
}

} // namespace vorlenk
