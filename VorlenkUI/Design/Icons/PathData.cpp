/*
 * Writes a painter path as SVG text, element by element. Qt stores a cubic curve as one CurveTo
 * element followed by two data elements: the first writes the C and its point, and the other two
 * append theirs, which makes up the six numbers the command takes.
 */
#include "VorlenkUI/Design/Icons/PathData.h"

#include <cmath>

namespace vorlenk {

namespace {
QString number(double value) {
    const double rounded = std::round(value * 1000) / 1000;
    // A value such as -0.0004 rounds to negative zero, which compares equal to 0 and is written as
    // a plain 0.
    return QString::number(rounded == 0 ? 0.0 : rounded, 'g', 12);
}

QString point(const QPainterPath::Element& element) {
    return number(element.x) + u' ' + number(element.y);
}
} // namespace

QString PathData::toSvg(const QPainterPath& path) {
    QString text;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        if (!text.isEmpty())
            text += u' ';
        switch (element.type) {
        case QPainterPath::MoveToElement:
            text += u'M' + point(element);
            break;
        case QPainterPath::LineToElement:
            text += u'L' + point(element);
            break;
        case QPainterPath::CurveToElement:
            text += u'C' + point(element);
            break;
        case QPainterPath::CurveToDataElement:
            text += point(element);
            break;
        }
    }
    return text;
}

} // namespace vorlenk
