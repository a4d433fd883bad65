#pragma once

#include "VorlenkUI/Navigation/AppView.h"

#include <QObject>
#include <functional>

namespace vorlenk {

class WindowNavigation;

// Lets the model of one view follow the workspace only while that view is on screen: a change that comes
// while another view is shown is remembered, and the model reads again once its view comes back. A
// window navigation that is not the store (no view changes to follow) counts the view as always shown.
// Main thread only.
class ShownViewFollower : public QObject {
    Q_OBJECT

public:
    ShownViewFollower(WindowNavigation& navigation, AppView view, std::function<void()> read,
                      QObject* parent = nullptr);

    // Something the view shows changed: read now, or once the view is shown.
    void changed();
    bool isShown() const;

private:
    class NavigationStore* store_;
    AppView view_;
    std::function<void()> read_;
    bool stale_ = false;
};

} // namespace vorlenk
