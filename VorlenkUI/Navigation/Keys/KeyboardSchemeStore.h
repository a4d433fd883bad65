#pragma once

#include "Platform/Defaults/UserDefaults.h"
#include "Platform/Process/LaunchArguments.h"
#include "VorlenkUI/Navigation/Keys/KeyboardScheme.h"

#include <QObject>
#include <memory>

namespace vorlenk {

// The user's keyboard scheme, one for the process, kept in the defaults under "keyboardScheme". Only the
// exact text "vim" reads as the Vim scheme; anything else reads as the standard one and stays stored as it
// is until the scheme is next set. Setting writes the defaults every time but notifies only on change.
// Main thread only.
class KeyboardSchemeStore : public QObject {
    Q_OBJECT

public:
    explicit KeyboardSchemeStore(std::shared_ptr<UserDefaults> defaults, QObject* parent = nullptr);

    static QString defaultsKey() { return QStringLiteral("keyboardScheme"); }

    KeyboardScheme scheme() const { return scheme_; }
    void setScheme(KeyboardScheme scheme);

    // "--keyboard-scheme vim|mac" chooses the scheme for this launch and the ones after it; a missing
    // or unknown value leaves the stored choice alone.
    void applyLaunchArguments(const LaunchArguments& arguments);

signals:
    void schemeChanged();

private:
    std::shared_ptr<UserDefaults> defaults_;
    KeyboardScheme scheme_ = KeyboardScheme::mac;
};

} // namespace vorlenk
