/*
 * Loads the scheme once at construction and then answers from memory; each later choice, launch
 * argument included, goes through setScheme, which updates the member, tells observers and writes
 * the defaults.
 */
#include "VorlenkUI/Navigation/Keys/KeyboardSchemeStore.h"

namespace vorlenk {

KeyboardSchemeStore::KeyboardSchemeStore(std::shared_ptr<UserDefaults> defaults, QObject* parent)
    : QObject(parent), defaults_(std::move(defaults)) {
    if (defaults_->stringValue(defaultsKey()) == QStringLiteral("vim"))
        scheme_ = KeyboardScheme::vim;
}

void KeyboardSchemeStore::setScheme(KeyboardScheme scheme) {
    const bool differs = scheme != scheme_;
    scheme_ = scheme;
    // Emitted after the member changes and before the defaults do, so a directly connected slot
    // must read scheme().
    if (differs)
        emit schemeChanged();
    defaults_->set(defaultsKey(), toRaw(scheme));
}

void KeyboardSchemeStore::applyLaunchArguments(const LaunchArguments& arguments) {
    if (const auto scheme =
            arguments.valueAfter<KeyboardScheme>(QStringLiteral("--keyboard-scheme"), [](const QString& raw) {
                return keyboardSchemeFromRaw(raw);
            }))
        setScheme(*scheme);
}

} // namespace vorlenk

#include "moc_KeyboardSchemeStore.cpp"
