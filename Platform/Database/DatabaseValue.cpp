/*
 * Turns a value into text, testing one alternative after another until just the blob remains.
 */
#include "Platform/Database/DatabaseValue.h"

namespace vorlenk {

QString DatabaseValue::debugDescription() const {
    if (isNull())
        return QStringLiteral("NULL");
    if (auto i = integer())
        return QString::number(*i);
    // Seventeen significant digits tell any two doubles apart, so 0.1 prints as
    // 0.10000000000000001.
    if (auto d = real())
        return QString::number(*d, 'g', 17);
    if (auto t = text())
        return QLatin1Char('\'') + *t + QLatin1Char('\'');
    return QStringLiteral("<blob of %1 bytes>").arg(blob()->size());
}

} // namespace vorlenk
