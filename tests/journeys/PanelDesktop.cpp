#include "journeys/PanelDesktop.h"

#include "journeys/Desktop.h"

#include <QDeadlineTimer>
#include <QFile>

namespace vorlenk::journey {

PanelDesktop::PanelDesktop() {
    QFile config(folder_.filePath(QStringLiteral("tint2rc")));
    if (config.open(QIODevice::WriteOnly))
        config.write("panel_items = TS\npanel_position = bottom center horizontal\npanel_size = 100% " +
                     QByteArray::number(panelHeight) +
                     "\nstrut_policy = follow_size\nsystray_padding = 4 4 4\nsystray_icon_size = 24\n"
                     "taskbar_name = 0\ntask_text = 1\ntask_icon = 1\ntask_maximum_size = 160 32\n");
    config.close();
    windowManager_.start(QStringLiteral("openbox"), {});
    // The tray is offered once the panel is up; the program asks at its start.
    panel_.setProcessChannelMode(QProcess::MergedChannels);
    panel_.start(QStringLiteral("tint2"), {QStringLiteral("-c"), config.fileName()});
    ready_ = windowManager_.waitForStarted() && panel_.waitForStarted() && panelShown();
    if (!ready_)
        qWarning("the panel did not come up; it said: %s", panel_.readAll().constData());
}

bool PanelDesktop::panelShown() {
    // A loaded machine can take minutes to bring the panel up; a panel that ended will never show. On a
    // loaded machine the panel has twice started and never shown its window while it ran on: one that
    // has shown nothing for a minute is started again.
    const QDeadlineTimer deadline(300000);
    QDeadlineTimer restart(60000);
    while (Desktop::windowOf(QStringLiteral("tint2"), {}, 1000).isEmpty()) {
        if (panel_.state() == QProcess::NotRunning || deadline.hasExpired())
            return false;
        if (restart.hasExpired()) {
            qWarning("the panel showed nothing for a minute, starting it again; it said: %s",
                     panel_.readAll().constData());
            panel_.kill();
            panel_.waitForFinished(10000);
            panel_.start(panel_.program(), panel_.arguments());
            if (!panel_.waitForStarted())
                return false;
            restart.setRemainingTime(60000);
        }
    }
    return true;
}

PanelDesktop::~PanelDesktop() {
    for (QProcess* process : {&panel_, &windowManager_}) {
        process->terminate();
        if (!process->waitForFinished(10000))
            process->kill();
    }
}

} // namespace vorlenk::journey
