/*
 * Builds a new QIcon from the embedded SVG on each call.
 */
#include "Vorlenk/AppIcon.h"

namespace vorlenk {

QIcon AppIcon::make() {
    return QIcon(QStringLiteral(":/app.vorlenk.Vorlenk/vorlenk.svg"));
}

} // namespace vorlenk
