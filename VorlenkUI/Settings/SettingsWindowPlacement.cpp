#include "VorlenkUI/Settings/SettingsWindowPlacement.h"

#include <algorithm>
#include <cmath>

namespace vorlenk {

QPoint SettingsWindowPlacement::firstTopLeft(QSize window, const std::optional<QRect>& mainFrame,
                                             const QRect& available) {
    const QRect over = mainFrame && mainFrame->isValid() ? *mainFrame : available;
    QPoint topLeft = over.center() - QPoint(window.width() / 2, window.height() / 2);
    const QRect inside = available.adjusted(margin, margin, -margin, -margin);
    // Right and bottom first, then left and top, so a window larger than the area keeps its title bar
    // and its left edge on the screen.
    topLeft.setX(std::min(topLeft.x(), inside.right() + 1 - window.width()));
    topLeft.setY(std::min(topLeft.y(), inside.bottom() + 1 - window.height()));
    topLeft.setX(std::max(topLeft.x(), inside.left()));
    topLeft.setY(std::max(topLeft.y(), inside.top()));
    return topLeft;
}

int SettingsWindowPlacement::paneRoom(double lineSpacing) {
    if (!std::isfinite(lineSpacing) || lineSpacing <= paneLineSpacing)
        return paneHeight;
    // A face no taller than four times the standard one: beyond that the pane scrolls.
    const double extra = std::min(lineSpacing, 4 * paneLineSpacing) - paneLineSpacing;
    return paneHeight + int(std::ceil(paneTextLines * extra));
}

int SettingsWindowPlacement::height(int pane, int tabBar, int availableHeight) {
    const int wanted = std::max(0, pane) + std::max(0, tabBar);
    if (availableHeight <= 0)
        return wanted;
    return std::min(wanted, std::max(tabBar, availableHeight - 2 * margin));
}

} // namespace vorlenk
