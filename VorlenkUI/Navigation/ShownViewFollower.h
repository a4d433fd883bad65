#pragma once

#include "VorlenkUI/Navigation/AppView.h"

#include <QObject>
#include <functional>

namespace vorlenk {

class NavigationSelection;

// Lets the model of one view follow the workspace only while that view is on screen: a change that comes
// while another view is shown is remembered, and the model reads again once its view comes back. Main
// thread only.
class ShownViewFollower : public QObject {
    Q_OBJECT

public:
    ShownViewFollower(NavigationSelection& navigation, AppView view, std::function<void()> read,
                      QObject* parent = nullptr);

    // Something the view shows changed: read now, or once the view is shown.
    void changed();
    bool isShown() const;

private:
    NavigationSelection& navigation_;
    AppView view_;
    std::function<void()> read_;
    bool stale_ = false;
};

} // namespace vorlenk
