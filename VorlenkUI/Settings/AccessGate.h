#pragma once

#include <QCoroTask>
#include <functional>

namespace vorlenk {

// The switch of a setting whose feature needs a desktop permission (calendar events, reminders). It keeps
// nothing of its own: it reads on while the stored setting is on and the permission is not denied.
// Switching it off turns the setting off and asks nothing; switching it on asks for the permission every
// time, keeps the permission's answer, stores the setting as on only when it was granted and then runs
// the pane's follow-up with that same answer. Each switch-on runs on its own, and each writes its answer
// when it arrives. Main thread only.
template <class Access> class AccessGate {
public:
    struct Inputs {
        // The stored setting.
        std::function<void(bool)> setOn;
        // The pane's copy of the permission.
        std::function<void(Access)> setAccess;
        // Asks for the permission (the desktop may ask the person) and gives back the answer.
        std::function<QCoro::Task<Access>()> request;
        // The pane's follow-up, told whether access was granted.
        std::function<QCoro::Task<>(bool)> then;
    };

    static bool read(bool isOn, Access access) { return isOn && access != Access::denied; }

    // The switch was set to `on`; returns at once.
    static void write(bool on, Inputs inputs) {
        if (!on) {
            inputs.setOn(false);
            return;
        }
        ask(std::move(inputs));
    }

private:
    static QCoro::Task<> ask(Inputs inputs) {
        QCoro::Task<Access> asking = inputs.request();
        const Access answer = co_await std::move(asking);
        const bool granted = answer == Access::granted;
        inputs.setAccess(answer);
        inputs.setOn(granted);
        if (inputs.then) {
            QCoro::Task<> following = inputs.then(granted);
            co_await std::move(following);
        }
    }
};

} // namespace vorlenk
