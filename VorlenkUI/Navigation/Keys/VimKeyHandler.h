#pragma once

#include "Platform/Clock/Clock.h"
#include "VorlenkUI/Navigation/EditorNavigation.h"
#include "VorlenkUI/Navigation/Keys/KeyPress.h"
#include "VorlenkUI/Navigation/Keys/KeyboardCommands.h"
#include "VorlenkUI/Navigation/Keys/KeyboardSchemeStore.h"
#include "VorlenkUI/Navigation/Keys/VimSequencer.h"
#include "VorlenkUI/Navigation/NavigationFolds.h"
#include "VorlenkUI/Navigation/NavigationSelection.h"

#include <QObject>
#include <QTimer>
#include <memory>

namespace vorlenk {

// The first key handler of a window's content: a press goes to the tag shortcuts, then to the view-filter
// keys (both in every scheme), then, under the Vim scheme, to the Vim keys. A Vim prefix waits
// `VimSequencer::windowMilliseconds` for its second key; then `expirePending` lets it act alone. While a
// prefix waits, the next key reaches neither tag shortcuts nor filter keys. Times come from the clock.
// One per window; main thread only.
class VimKeyHandler : public QObject {
    Q_OBJECT

public:
    VimKeyHandler(KeyboardSchemeStore& scheme, NavigationSelection& selection, EditorNavigation& editor,
                  NavigationFolds& folds, KeyboardCommands& window, std::shared_ptr<const Clock> clock,
                  QObject* parent = nullptr);

    // Whether the press was used up; key-down only, without repeats.
    bool handleKeyDown(const KeyPress& press);

    const VimSequencer& sequencer() const { return sequencer_; }
    // The expiry of a pending prefix is armed.
    bool isExpiryArmed() const { return expiry_.isActive(); }
    // What the expiry does when the window has passed; the armed timer calls it.
    void expirePending();

private:
    bool handleTagShortcut(QChar key, KeyPress::Modifiers modifiers);
    bool handleViewFilterKey(QChar key, KeyPress::Modifiers modifiers);
    bool apply(const VimSequencer::Outcome& outcome);

    KeyboardSchemeStore& scheme_;
    NavigationSelection& selection_;
    EditorNavigation& editor_;
    NavigationFolds& folds_;
    KeyboardCommands& window_;
    std::shared_ptr<const Clock> clock_;
    VimSequencer sequencer_;
    QTimer expiry_;
};

} // namespace vorlenk
