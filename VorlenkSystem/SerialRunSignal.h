#pragma once

#include <QObject>

namespace vorlenk {

// Tells whoever awaits one run of a serial run gate that the run has finished.
class SerialRunSignal : public QObject {
    Q_OBJECT

signals:
    void finished();
};

} // namespace vorlenk
