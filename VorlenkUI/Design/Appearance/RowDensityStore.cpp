/*
 * Loads the saved density at construction and, on assignment, passes it on to user defaults and
 * the process-wide value.
 */
#include "VorlenkUI/Design/Appearance/RowDensityStore.h"

namespace vorlenk {

namespace {
const QString rowDensityStoreKey = QStringLiteral("rowDensity");
}

// Relies on density_ being declared before defaults_: the value is read while the pointer is still
// held.
RowDensityStore::RowDensityStore(std::shared_ptr<UserDefaults> defaults, QObject* parent)
    : QObject(parent),
      density_(rowDensityFromRaw(defaults->stringValue(rowDensityStoreKey).value_or(QString()))
                   .value_or(RowDensity::normal)),
      defaults_(std::move(defaults)) {}

void RowDensityStore::setDensity(RowDensity density) {
    const bool changed = density != density_;
    density_ = density;
    defaults_->set(rowDensityStoreKey, toRaw(density));
    // Published before densityChanged, so the store's listeners find both values in agreement.
    setCurrentRowDensity(density);
    if (changed)
        emit densityChanged();
}

} // namespace vorlenk

#include "moc_RowDensityStore.cpp"
