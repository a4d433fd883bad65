#include "Vorlenk/HotKeys/GlobalHotKey.h"

#include "VorlenkUI/Model/UiText.h"

#include <QLoggingCategory>

namespace vorlenk {
namespace {

Q_LOGGING_CATEGORY(hotKeyLog, "vorlenk.hotkey")

} // namespace

GlobalHotKey::GlobalHotKey(std::shared_ptr<UserDefaults> defaults, std::unique_ptr<HotKeyGrabber> grabber,
                           QObject* parent)
    : QObject(parent), defaults_(std::move(defaults)), grabber_(std::move(grabber)),
      spec_(specFromStored(defaults_->stringValue(defaultsKey))) {
    grabber_->onPress = [this] { onPress(); };
    grabber_->onAvailable = [this] { becameAvailable(); };
}

GlobalHotKey::~GlobalHotKey() {
    unregister();
}

std::optional<HotKeySpec> GlobalHotKey::specFromStored(const std::optional<QString>& stored) {
    if (!stored)
        return HotKeySpec::defaultQuickEntry();
    return HotKeySpec::fromString(*stored);
}

QString GlobalHotKey::registrationMessage(HotKeyGrabber::Result result, const HotKeySpec& spec) {
    if (result.outcome == HotKeyGrabber::Result::Outcome::taken)
        return uiText("settings.quickEntry.error.taken",
                      "%1 is already used by another app. Choose a different key.")
            .arg(spec.displayString());
    // A refusal without a code of the window system's (no display, a key it has no key for) has no
    // number to give.
    if (result.status == 0)
        return uiText("settings.quickEntry.error.unknown", "The shortcut could not be registered.");
    return uiText("settings.quickEntry.error.generic", "The shortcut could not be registered (error %1).")
        .arg(result.status);
}

void GlobalHotKey::setSpec(std::optional<HotKeySpec> spec) {
    if (spec == spec_)
        return;
    spec_ = std::move(spec);
    emit specChanged();
}

void GlobalHotKey::registerHotKey() {
    unregister();
    wanted_ = true;
    setRegistrationError(std::nullopt);
    if (!spec_ || !grabber_->isAvailable())
        return;
    const HotKeyGrabber::Result result = grabber_->grab(spec_->keyCode, spec_->carbonModifiers);
    if (result.outcome == HotKeyGrabber::Result::Outcome::grabbed) {
        registered_ = true;
        return;
    }
    setRegistrationError(registrationMessage(result, *spec_));
    qCCritical(hotKeyLog, "Grabbing %s failed (status %d)", qUtf8Printable(spec_->displayString()),
               result.status);
}

void GlobalHotKey::unregister() {
    wanted_ = false;
    if (!registered_)
        return;
    grabber_->release();
    registered_ = false;
}

void GlobalHotKey::becameAvailable() {
    if (wanted_ && !registered_)
        registerHotKey();
    emit availabilityChanged();
}

void GlobalHotKey::setRegistrationError(std::optional<QString> error) {
    if (error == registrationError_)
        return;
    registrationError_ = std::move(error);
    emit registrationErrorChanged();
}

} // namespace vorlenk

#include "moc_GlobalHotKey.cpp"
