/*
 * Computes the quick-entry panel's position, the heights of the panel and its text field, and the
 * text form of its frame. Nothing is kept between calls: the caller holds the current height and
 * the stored frame. A frame read back by frameFromText can go to topLeft, which decides whether
 * its place is still usable.
 */
#include "VorlenkUI/Shell/QuickEntry/QuickEntryPlacement.h"

#include <QRegularExpression>
#include <cmath>

namespace vorlenk {

std::optional<QPoint> QuickEntryPlacement::topLeft(const std::vector<Screen>& screens, QPoint pointer,
                                                   const std::optional<QRect>& stored, int height) {
    if (screens.empty())
        return std::nullopt;
    const Screen* screen = &screens.front();
    for (const Screen& candidate : screens)
        if (candidate.geometry.contains(pointer)) {
            screen = &candidate;
            break;
        }
    const QRect visible = screen->available;
    // Only the middle of the top edge is tested, so a frame that hangs partly off the screen keeps
    // its place while that point is visible.
    if (stored && stored->width() > 0 && visible.contains(QPoint(stored->center().x(), stored->top())))
        return stored->topLeft();
    // An available area of 1920 by 1040 at 0, 0 and a height of 140 give x = 960 - 340 = 620 and y
    // = 346 - 70 = 276.
    const int x = visible.left() + visible.width() / 2 - width / 2;
    const int y = visible.top() + visible.height() / 3 - height / 2;
    return QPoint(x, y);
}

std::optional<int> QuickEntryPlacement::fittedHeight(int currentHeight, int chrome, double contentHeight) {
    const double wanted = std::max(0, chrome) + contentHeight;
    if (std::abs(wanted - currentHeight) <= 0.5)
        return std::nullopt;
    return static_cast<int>(std::ceil(wanted));
}

double QuickEntryPlacement::fieldHeight(double textHeight, double lineHeight) {
    // With lines of 20, one line gives 28 and eight or more give 168, as the padding is added
    // after the cap.
    return std::min(std::max(textHeight, lineHeight), maxFieldLines * lineHeight) + fieldPadding;
}

bool QuickEntryPlacement::fieldScrolls(double textHeight, double lineHeight) {
    return textHeight > maxFieldLines * lineHeight + 1;
}

QString QuickEntryPlacement::frameText(const QRect& frame) {
    return QStringLiteral("{{%1, %2}, {%3, %4}}")
        .arg(frame.x())
        .arg(frame.y())
        .arg(frame.width())
        .arg(frame.height());
}

std::optional<QRect> QuickEntryPlacement::frameFromText(const QString& text) {
    static const QRegularExpression form(
        QStringLiteral(R"(^\{\{\s*(-?\d+)\s*,\s*(-?\d+)\s*\}\s*,\s*\{\s*(\d+)\s*,\s*(\d+)\s*\}\}$)"));
    const QRegularExpressionMatch match = form.match(text.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    bool ok[4];
    const QRect frame(match.captured(1).toInt(&ok[0]), match.captured(2).toInt(&ok[1]),
                      match.captured(3).toInt(&ok[2]), match.captured(4).toInt(&ok[3]));
    // The pattern accepts any number of digits, so a number too large for an int is caught here.
    if (!ok[0] || !ok[1] || !ok[2] || !ok[3])
        return std::nullopt;
    return frame;
}

} // namespace vorlenk
