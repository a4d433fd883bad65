#pragma once

#include "Vorlenk/HotKeys/GlobalHotKey.h"

#include <QObject>

namespace vorlenk {

// The Settings pane's recorder of the global shortcut. While it records it takes every key press of the
// application: Backspace or Delete alone clears the shortcut, Escape alone ends recording, a key with
// Ctrl, Alt or Super becomes the new shortcut (stored under "quickEntryHotKey" and registered at once),
// and anything else is refused with a beep and recording goes on. Main thread only.
class HotKeyRecording : public QObject {
    Q_OBJECT

public:
    // One key press in the stored form's terms.
    struct Press {
        std::optional<std::uint32_t> keyCode; // none: a key the stored form has no code for
        std::uint32_t carbonModifiers = 0;
        bool hasCharacters = true;
    };
    enum class Outcome { recorded, cleared, cancelled, refused, ignored };

    explicit HotKeyRecording(GlobalHotKey& hotKey, QObject* parent = nullptr);

    bool isRecording() const { return recording_; }
    void start();
    void stop();
    // Decides about one key press; ignored when not recording.
    Outcome handle(const Press& press);
    // The clear button: no shortcut, "none" stored, registered again (which holds nothing).
    void clear();

    // The recorder button's label.
    QString label() const;
    // Whether the clear button is offered: a shortcut is set and no recording runs.
    bool offersClear() const { return hotKey_.spec().has_value() && !recording_; }

signals:
    void recordingChanged();

private:
    void setRecording(bool recording);

    GlobalHotKey& hotKey_;
    bool recording_ = false;
};

} // namespace vorlenk
