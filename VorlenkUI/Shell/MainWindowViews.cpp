/*
 * Keeps which view is shown and signals a change only when the new view differs from the last.
 */
#include "VorlenkUI/Shell/MainWindowViews.h"

namespace vorlenk {

MainWindowViews::MainWindowViews(QObject* parent) : QObject(parent) {}

void MainWindowViews::show(AppView view) {
    if (shown_ == view)
        return;
    shown_ = view;
    emit shownChanged();
}

} // namespace vorlenk

#include "moc_MainWindowViews.cpp"
