#pragma once

#include <QProcess>
#include <QString>

namespace vorlenk::journey {

// A virtual X server of the journeys' own (Xvfb), on a display number it takes itself. Every
// program a journey starts, the test process itself included, draws on it and takes its input from it.
class VirtualDisplay {
public:
    VirtualDisplay() = default;
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;
    ~VirtualDisplay();

    // Starts the server and returns its display name (":93"); an empty name with `error` set when no
    // server could be started. With `authority` (an X authority file), the server takes only connections
    // that bring one of its cookies.
    QString start(QString& error, const QString& authority = {});
    QString name() const { return name_; }

private:
    QProcess server_;
    QString name_;
};

} // namespace vorlenk::journey
