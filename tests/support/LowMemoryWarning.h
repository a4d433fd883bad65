#pragma once

#include "Platform/Desktop/DesktopMemoryMonitor.h"

#include <QDBusMessage>
#include <QVariant>

namespace vorlenk::test {

// The memory monitor portal's warning signal at `level`, as a connection on a test's bus sends it.
inline QDBusMessage lowMemoryWarning(uchar level) {
    QDBusMessage signal = QDBusMessage::createSignal(QString::fromLatin1(DesktopMemoryMonitor::path),
                                                     QString::fromLatin1(DesktopMemoryMonitor::interface),
                                                     QStringLiteral("LowMemoryWarning"));
    signal << QVariant::fromValue(level);
    return signal;
}

} // namespace vorlenk::test
