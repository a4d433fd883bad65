#pragma once

#include "VorlenkUI/Design/Appearance/ReadingFont.h"
#include "VorlenkUI/Design/Appearance/RowDensity.h"
#include "VorlenkUI/Shell/AccessGatedToggle.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace vorlenk {

// The window's display values, held once per page deck so every kept page reads the same ones: a kept
// page lives outside the window's bindings, so it takes them from here. The window passes its current
// values on every change; only a different snapshot is stored and announced, and then to all pages of
// the deck at once. Main thread only.
class PageValues : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the deck")
    Q_PROPERTY(bool compact READ compact NOTIFY snapshotChanged)
    Q_PROPERTY(bool openDyslexic READ openDyslexic NOTIFY snapshotChanged)
    Q_PROPERTY(bool fullCapability READ fullCapability NOTIFY snapshotChanged)
    Q_PROPERTY(bool hardwareKeyboardAttached READ hardwareKeyboardAttached NOTIFY snapshotChanged)

public:
    struct Snapshot {
        RowDensity rowDensity = RowDensity::normal;
        ReadingFont readingFont = ReadingFont::system;
        CapabilityTier capabilityTier = CapabilityTier::full;
        bool hardwareKeyboardAttached = true;

        bool operator==(const Snapshot&) const = default;
    };

    explicit PageValues(QObject* parent = nullptr);
    explicit PageValues(Snapshot snapshot, QObject* parent = nullptr);

    const Snapshot& snapshot() const { return snapshot_; }
    // Stores the snapshot and notifies when it differs from the held one; an equal one changes nothing.
    void update(const Snapshot& snapshot);

    bool compact() const { return snapshot_.rowDensity == RowDensity::compact; }
    bool openDyslexic() const { return snapshot_.readingFont == ReadingFont::openDyslexic; }
    bool fullCapability() const { return snapshot_.capabilityTier == CapabilityTier::full; }
    bool hardwareKeyboardAttached() const { return snapshot_.hardwareKeyboardAttached; }

signals:
    void snapshotChanged();

private:
    Snapshot snapshot_;
};

} // namespace vorlenk
