#pragma once

#include "Platform/Defaults/UserDefaults.h"
#include "VorlenkUI/Design/Appearance/RowDensity.h"

#include <QObject>
#include <memory>

namespace vorlenk {

// The row density preference ("rowDensity" in user defaults), shared by every window. Reads the stored
// value once when made (missing or unknown is normal; nothing is written and the process-wide density
// is left alone). Every assignment writes the value back and sets the process-wide density, but
// notifies only when it changed. Main thread only.
class RowDensityStore : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool compact READ compact WRITE setCompact NOTIFY densityChanged)

public:
    explicit RowDensityStore(std::shared_ptr<UserDefaults> defaults, QObject* parent = nullptr);

    RowDensity density() const { return density_; }
    void setDensity(RowDensity density);

    bool compact() const { return density_ == RowDensity::compact; }
    void setCompact(bool compact) { setDensity(compact ? RowDensity::compact : RowDensity::normal); }

signals:
    void densityChanged();

private:
    RowDensity density_;
    std::shared_ptr<UserDefaults> defaults_;
};

} // namespace vorlenk
