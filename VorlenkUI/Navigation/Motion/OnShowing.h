#pragma once

#include "VorlenkUI/Navigation/NavigationSelection.h"

#include <QObject>
#include <functional>
#include <optional>

namespace vorlenk {

// Runs an action of a view when the view is first shown while its page is on screen, and again each
// time its page comes back on screen; never when the page leaves. A page built off screen waits until it
// is shown. Main thread only.
class OnShowing : public QObject {
    Q_OBJECT

public:
    OnShowing(NavigationSelection& selection, std::optional<ViewPage> page, std::function<void()> action,
              QObject* parent = nullptr);

    // The view has appeared.
    void viewShown();

private:
    void showingMayHaveChanged();

    NavigationSelection& selection_;
    std::optional<ViewPage> page_;
    std::function<void()> action_;
    bool wasShowing_ = false;
    bool viewShown_ = false;
};

} // namespace vorlenk
