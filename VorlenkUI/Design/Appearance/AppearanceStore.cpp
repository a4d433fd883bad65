/*
 * Keeps the appearance in memory beside its user defaults entry: setAppearance carries a value
 * from memory to the defaults, reload the other way.
 */
#include "VorlenkUI/Design/Appearance/AppearanceStore.h"

namespace vorlenk {

namespace {
const QString key = QStringLiteral("appearance");

AppAppearance stored(const UserDefaults& defaults) {
    return appAppearanceFromRaw(defaults.stringValue(key).value_or(QString()))
        .value_or(AppAppearance::system);
}
} // namespace

// appearance_ is declared before defaults_, so it is read through the pointer before that is moved
// from. Swapping the two members would dereference an emptied pointer.
AppearanceStore::AppearanceStore(std::shared_ptr<UserDefaults> defaults, QObject* parent)
    : QObject(parent), appearance_(stored(*defaults)), defaults_(std::move(defaults)) {}

void AppearanceStore::reload() {
    defaults_->sync();
    const AppAppearance now = stored(*defaults_);
    if (now == appearance_)
        return;
    appearance_ = now;
    emit appearanceChanged();
}

void AppearanceStore::setAppearance(AppAppearance appearance) {
    const bool changed = appearance != appearance_;
    // Assigned before the signal, so a slot that calls appearance() gets the new value.
    appearance_ = appearance;
    defaults_->set(key, toRaw(appearance));
    if (changed)
        emit appearanceChanged();
}

void AppearanceStore::setAppearanceIndex(int index) {
    // Positions 0 to 2 pass; -1 or 3 changes nothing and writes nothing.
    if (index >= 0 && index < int(allAppAppearances.size()))
        setAppearance(allAppAppearances[size_t(index)]);
}

} // namespace vorlenk

#include "moc_AppearanceStore.cpp"
