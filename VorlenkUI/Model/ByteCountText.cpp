/*
 * Formats a byte count by picking the largest decimal unit that fits, rounding to that unit's
 * decimals and trimming the fraction. Zero and amounts below 1000 bytes are answered earlier with
 * texts of their own.
 */
#include "VorlenkUI/Model/ByteCountText.h"

#include "VorlenkUI/Model/UiText.h"

#include <QLocale>
#include <cmath>

namespace vorlenk {

QString ByteCountText::of(qint64 bytes) {
    if (bytes == 0)
        return uiText("bytes.zero", "Zero KB");
    const QLocale locale;
    const double value = double(bytes);
    if (std::abs(value) < 1000)
        return bytes == 1 ? uiText("bytes.one", "1 byte")
                          : uiText("bytes.count", "%lld bytes")
                                .replace(QStringLiteral("%lld"), locale.toString(bytes));
    struct Unit {
        const char* name;
        double size;
        int decimals;
    };
    static constexpr Unit units[] = {
        {"KB", 1e3, 0}, {"MB", 1e6, 1}, {"GB", 1e9, 2}, {"TB", 1e12, 2}, {"PB", 1e15, 2}};
    const Unit* chosen = &units[0];
    // The units ascend, so the last one that fits wins. The absolute value lets negative amounts
    // pick the same unit.
    for (const Unit& unit : units)
        if (std::abs(value) >= unit.size)
            chosen = &unit;
    double scaled = value / chosen->size;
    // A value that rounds up into the next unit is shown in it ("1,000 KB" reads "1 MB").
    const double factor = std::pow(10.0, chosen->decimals);
    // 999,960,000 bytes is 999.96 MB, which rounds to 1000.0 at one decimal, so it moves on and
    // reads "1 GB". The last unit has none to move to.
    if (std::round(std::abs(scaled) * factor) / factor >= 1000 && chosen != &units[std::size(units) - 1]) {
        ++chosen;
        scaled = value / chosen->size;
    }
    QString number = locale.toString(scaled, 'f', chosen->decimals);
    // Trailing zeros of the fraction are dropped: "1.10 GB" reads "1.1 GB".
    if (chosen->decimals > 0) {
        // Limited to units with decimals, as "500" would otherwise lose the zeros of its whole
        // number.
        const QString point = locale.decimalPoint();
        while (number.endsWith(u'0'))
            number.chop(1);
        if (number.endsWith(point))
            number.chop(point.size());
    }
    return number + u' ' + QString::fromLatin1(chosen->name);
}

} // namespace vorlenk
