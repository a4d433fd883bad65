/*
 * Holds the shown view and signals real changes only, after storing the new value.
 */
#include "VorlenkUI/Shell/Window/ViewColumns.h"

namespace vorlenk {

ViewColumns::ViewColumns(QObject* parent) : QObject(parent) {}

void ViewColumns::show(AppView view) {
    if (shown_ == view)
        return;
    shown_ = view;
    emit shownChanged();
}

} // namespace vorlenk

#include "moc_ViewColumns.cpp"
