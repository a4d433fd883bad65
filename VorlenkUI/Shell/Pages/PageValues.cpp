/*
 * Holds the display values as one snapshot and signals only when a different one arrives, so
 * repeated equal updates cost readers nothing.
 */
#include "VorlenkUI/Shell/Pages/PageValues.h"

namespace vorlenk {

PageValues::PageValues(QObject* parent) : QObject(parent) {}

PageValues::PageValues(Snapshot snapshot, QObject* parent) : QObject(parent), snapshot_(snapshot) {}

void PageValues::update(const Snapshot& snapshot) {
    if (snapshot == snapshot_)
        return;
    snapshot_ = snapshot;
    emit snapshotChanged();
}

} // namespace vorlenk

#include "moc_PageValues.cpp"
