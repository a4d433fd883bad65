/*
 * Reduces a press to one character and passes it down a chain that stops at the first taker, with
 * the Vim sequencer last. The sequencer holds the pending prefix while a single-shot timer bounds
 * its wait, so the two have to move together: apply stops or re-arms the timer after each key fed,
 * and expirePending resolves the prefix once the timer fires.
 */
#include "VorlenkUI/Navigation/Keys/VimKeyHandler.h"

#include "VorlenkUI/Navigation/Keys/KeyGate.h"
#include "VorlenkUI/Navigation/ViewFilterKey.h"

namespace vorlenk {
namespace {

// The one character a press stands for. Input methods may deliver no character or several: none of them
// is a key of ours. Keys that type nothing (the arrows, Escape…) stand for a private-use character of
// their own, which no table holds, so that a pending prefix still takes them as its second key.
std::optional<QChar> characterOf(const KeyPress& press) {
    if (press.text.size() == 1)
        return press.text.at(0);
    // Empty text is accepted only from a named key; several characters, or an unnamed key without
    // text, give nothing and leave a pending prefix as it was.
    if (!press.text.isEmpty() || press.key == KeyPress::Key::character || press.key == KeyPress::Key::other)
        return std::nullopt;
    return QChar(0xF700 + static_cast<int>(press.key));
}

} // namespace

VimKeyHandler::VimKeyHandler(KeyboardSchemeStore& scheme, NavigationSelection& selection,
                             EditorNavigation& editor, NavigationFolds& folds, KeyboardCommands& window,
                             std::shared_ptr<const Clock> clock, QObject* parent)
    : QObject(parent), scheme_(scheme), selection_(selection), editor_(editor), folds_(folds),
      window_(window), clock_(std::move(clock)) {
    expiry_.setSingleShot(true);
    expiry_.setInterval(static_cast<int>(VimSequencer::windowMilliseconds));
    connect(&expiry_, &QTimer::timeout, this, &VimKeyHandler::expirePending);
}

bool VimKeyHandler::handleKeyDown(const KeyPress& press) {
    if (!window_.hardwareKeyboardAttached() || keyHandlingBlocked(selection_, editor_, window_))
        return false;
    const std::optional<QChar> character = characterOf(press);
    if (!character)
        return false;
    const QChar key = *character;
    // Order matters: a key the tag shortcuts use up never reaches the filter keys, and neither
    // kind reaches the sequencer.
    if (handleTagShortcut(key, press.modifiers) || handleViewFilterKey(key, press.modifiers))
        return true;
    if (scheme_.scheme() != KeyboardScheme::vim)
        return false;
    const bool chord = bool(press.modifiers & nonShiftChordModifiers);
    return apply(sequencer_.feed(key, chord, clock_->now()));
}

bool VimKeyHandler::handleTagShortcut(QChar key, KeyPress::Modifiers modifiers) {
    // After a pending "g", the "t" of "gt" has to reach the sequencer even if a tag shortcut uses
    // "t".
    if (sequencer_.isPending())
        return false;
    if (modifiers & chordModifiers) {
        window_.resetTagShortcut();
        return false;
    }
    return window_.handleTagShortcut(key, clock_->now());
}

bool VimKeyHandler::handleViewFilterKey(QChar key, KeyPress::Modifiers modifiers) {
    if (sequencer_.isPending())
        return false;
    if (selection_.shownView() == AppView::logbook || selection_.shownView() == AppView::trash)
        return false;
    const std::optional<ViewFilterKey> filterKey = ViewFilterKey::from(key, modifiers);
    if (!filterKey)
        return false;
    const ListFilters next = filterKey->applied(folds_.filters());
    // Equal filters are not set again, yet the key still counts as used, so it does not go on to
    // the Vim keys.
    if (next != folds_.filters())
        folds_.setFilters(next);
    return true;
}

bool VimKeyHandler::apply(const VimSequencer::Outcome& outcome) {
    // The old wait is over whatever the outcome: feed has either cleared the prefix or begun a new
    // one, which gets a full interval of its own.
    expiry_.stop();
    if (std::holds_alternative<VimSequencer::Pending>(outcome)) {
        expiry_.start();
        return true;
    }
    if (const auto* perform = std::get_if<VimSequencer::Perform>(&outcome)) {
        window_.performVimAction(perform->action);
        return true;
    }
    // A broken sequence uses its second key up, so "gx" does nothing and the "x" does not complete
    // a task; an ignored key goes on to the next handler.
    return std::holds_alternative<VimSequencer::Cancelled>(outcome);
}

void VimKeyHandler::expirePending() {
    // Needed when this is called directly while the timer is still armed.
    expiry_.stop();
    const VimSequencer::Outcome outcome = sequencer_.expire();
    // "d" acts here as a lone remove; "g", "m" and "N" have no action of their own and just lapse.
    if (const auto* perform = std::get_if<VimSequencer::Perform>(&outcome))
        window_.performVimAction(perform->action);
}

} // namespace vorlenk

#include "moc_VimKeyHandler.cpp"
