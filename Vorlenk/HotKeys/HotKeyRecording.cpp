#include "Vorlenk/HotKeys/HotKeyRecording.h"

#include "VorlenkUI/Model/UiText.h"

namespace vorlenk {

HotKeyRecording::HotKeyRecording(GlobalHotKey& hotKey, QObject* parent) : QObject(parent), hotKey_(hotKey) {
    connect(&hotKey, &GlobalHotKey::specChanged, this, &HotKeyRecording::recordingChanged);
}

void HotKeyRecording::start() {
    setRecording(true);
}

void HotKeyRecording::stop() {
    setRecording(false);
}

HotKeyRecording::Outcome HotKeyRecording::handle(const Press& press) {
    if (!recording_)
        return Outcome::ignored;
    const bool mainModifier = HotKeySpec{0, press.carbonModifiers}.hasCommandOptionOrControl();
    if (!mainModifier && (press.keyCode == 51u || press.keyCode == 117u)) {
        clear();
        stop();
        return Outcome::cleared;
    }
    if (!mainModifier && press.keyCode == 53u) {
        stop();
        return Outcome::cancelled;
    }
    if (mainModifier && press.keyCode && press.hasCharacters) {
        const HotKeySpec spec{*press.keyCode, press.carbonModifiers};
        hotKey_.setSpec(spec);
        hotKey_.defaults()->set(GlobalHotKey::defaultsKey, spec.storedString());
        hotKey_.registerHotKey();
        stop();
        return Outcome::recorded;
    }
    return Outcome::refused;
}

void HotKeyRecording::clear() {
    hotKey_.setSpec(std::nullopt);
    hotKey_.defaults()->set(GlobalHotKey::defaultsKey, QStringLiteral("none"));
    hotKey_.registerHotKey();
}

QString HotKeyRecording::label() const {
    if (recording_)
        return uiText("settings.quickEntry.recording", "Press keys\u2026");
    if (hotKey_.spec())
        return hotKey_.spec()->displayString();
    return uiText("settings.quickEntry.none", "None");
}

void HotKeyRecording::setRecording(bool recording) {
    if (recording == recording_)
        return;
    recording_ = recording;
    emit recordingChanged();
}

} // namespace vorlenk

#include "moc_HotKeyRecording.cpp"
