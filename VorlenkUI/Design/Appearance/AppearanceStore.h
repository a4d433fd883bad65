#pragma once

#include "Platform/Defaults/UserDefaults.h"
#include "VorlenkUI/Design/Appearance/AppAppearance.h"

#include <QObject>
#include <memory>

namespace vorlenk {

// The appearance preference ("appearance" in user defaults), shared by every window. Reads the stored
// value once when made (a missing or unknown value is System, and nothing is written then); every
// assignment writes the value back, but notifies only when it changed. Main thread only.
class AppearanceStore : public QObject {
    Q_OBJECT
    Q_PROPERTY(int appearance READ appearanceIndex WRITE setAppearanceIndex NOTIFY appearanceChanged)

public:
    explicit AppearanceStore(std::shared_ptr<UserDefaults> defaults, QObject* parent = nullptr);

    AppAppearance appearance() const { return appearance_; }
    void setAppearance(AppAppearance appearance);
    // Reads the stored value again, as another process (the widget host) does after the application
    // changed it; writes nothing, and notifies only when it changed.
    void reload();

    // The position in the Settings picker, for bindings.
    int appearanceIndex() const { return int(appearance_); }
    void setAppearanceIndex(int index);

signals:
    void appearanceChanged();

private:
    AppAppearance appearance_;
    std::shared_ptr<UserDefaults> defaults_;
};

} // namespace vorlenk
