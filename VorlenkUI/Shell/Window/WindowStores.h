#pragma once

#include "VorlenkUI/Shell/AppStores.h"
#include "VorlenkUI/Sidebar/Drops/DragSession.h"

#include <QObject>
#include <QString>
#include <memory>

namespace vorlenk {

// The stores of a further window that wants its own place in the workspace: its own navigation, Tags
// and Forecast page state, command layer, Review and Logbook stores, quick find and drag session, over the
// process's stores, which it shares (the workspace, the mutation handler with its undo manager, the
// account, keyboard scheme, calendar, network path, attachments and tag shortcuts).
//
// Its navigation is kept apart, in the window suite of the preferences, which is emptied each time such
// stores are made: every window made this way starts from a fresh navigation and none takes over the
// main window's saved place. The Forecast page's state stays in the shared preferences, so windows hand
// it on. No launch argument applies here. The desktop gives every window the process's AppStores and
// never makes these. The AppStores must outlive it. Main thread only.
class WindowStores : public QObject {
    Q_OBJECT

public:
    // The preferences suite of window navigation.
    static QString navigationSuiteName();

    explicit WindowStores(AppStores& shared, QObject* parent = nullptr);

    AppStores& shared() const { return shared_; }
    WorkspaceStore& store() const { return shared_.store(); }
    MutationHandler& handler() const { return shared_.handler(); }
    const std::shared_ptr<UserDefaults>& defaults() const { return shared_.defaults(); }
    // Where the navigation is kept: the window suite, or the shared preferences when no suite opens.
    const std::shared_ptr<UserDefaults>& navigationDefaults() const { return navigationDefaults_; }

    NavigationStore& navigation() { return navigation_; }
    ForecastStore& forecast() { return forecast_; }
    TagsStore& tags() { return tags_; }
    WorkspaceActions& actions() { return actions_; }
    ReviewStore& review() { return review_; }
    LogbookStore& logbook() { return logbook_; }
    QuickFindStore& quickFind() { return quickFind_; }
    DragSession& dragSession() { return dragSession_; }

private:
    AppStores& shared_;
    std::shared_ptr<UserDefaults> navigationDefaults_;
    NavigationStore navigation_;
    ForecastStore forecast_;
    TagsStore tags_;
    WorkspaceActions actions_;
    ReviewStore review_;
    LogbookStore logbook_;
    QuickFindStore quickFind_;
    DragSession dragSession_;
};

} // namespace vorlenk
