#pragma once

#include <QPainterPath>
#include <QString>
#include <cmath>

namespace vorlenk::test {

// A path as short text, for comparing whole paths in tables: "M10,10 L20,20 C1,2 3,4 5,6". Coordinates
// are rounded to three decimals; a curve's three points follow its C.
inline QString pathText(const QPainterPath& path) {
    const auto number = [](double value) {
        const double rounded = std::round(value * 1000) / 1000;
        return QString::number(rounded == 0 ? 0.0 : rounded, 'g', 10);
    };
    QString text;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        const QString point = number(element.x) + u',' + number(element.y);
        if (!text.isEmpty())
            text += element.type == QPainterPath::CurveToDataElement ? u" " : u" ";
        switch (element.type) {
        case QPainterPath::MoveToElement:
            text += u'M' + point;
            break;
        case QPainterPath::LineToElement:
            text += u'L' + point;
            break;
        case QPainterPath::CurveToElement:
            text += u'C' + point;
            break;
        case QPainterPath::CurveToDataElement:
            text += point;
            break;
        }
    }
    return text;
}

} // namespace vorlenk::test
