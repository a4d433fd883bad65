#include "VorlenkUI/Shell/Window/WindowStores.h"

#include "VorlenkUI/Commands/Actions/RevealCommands.h"
#include "VorlenkUI/Commands/Actions/Tasks/SelectionCommands.h"
#include "VorlenkUI/Shell/HandoffActivity.h"

namespace vorlenk {

namespace {

// The window suite, emptied; the shared preferences when it does not open (and those are left as they
// are).
std::shared_ptr<UserDefaults> freshNavigationDefaults(const AppStores& shared) {
    std::shared_ptr<UserDefaults> suite = shared.defaults()->suite(WindowStores::navigationSuiteName());
    if (!suite)
        return shared.defaults();
    suite->removeAll();
    return suite;
}

} // namespace

QString WindowStores::navigationSuiteName() {
    return HandoffActivity::productPrefix() + QStringLiteral(".window-navigation");
}

WindowStores::WindowStores(AppStores& shared, QObject* parent)
    : QObject(parent), shared_(shared), navigationDefaults_(freshNavigationDefaults(shared)),
      navigation_(navigationDefaults_), forecast_(shared.defaults()),
      tags_(shared.store(), navigation_, navigation_, navigation_),
      actions_(shared.store(), navigation_, shared.handler(), shared.handler(), shared.actions().calendar(),
               shared.clock()),
      review_(shared.store(), navigation_, navigation_, navigation_, actions_.selection()),
      logbook_(shared.store(), navigation_, navigation_, navigation_),
      // A found logged task opens this window's Logbook at its row, selected.
      quickFind_(shared.store(), actions_.reveal(),
                 [this](const QSet<QString>& rows) { logbook_.revealRows(rows); }) {}

} // namespace vorlenk

#include "moc_WindowStores.cpp"
