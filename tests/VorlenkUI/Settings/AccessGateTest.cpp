/*
 * Tests the on/off switch logic of AccessGate for reminder and calendar access without a real
 * permission prompt. GateDriver holds the setting, the access value and the lists of requests and
 * follow-ups as plain members, and hands the gate callbacks that work on them. A request suspends
 * on a PendingAnswer until the test calls answer(), which resumes the waiting coroutine on the
 * spot. That lets the tests look at the state between a request and its answer, and choose the
 * order in which two answers arrive.
 */
#include "VorlenkUI/Settings/AccessGate.h"

#include "VorlenkCore/Integration/Reminders/ReminderAccess.h"
#include "VorlenkCore/Lists/Agenda/CalendarInfo.h"

#include <coroutine>
#include <gtest/gtest.h>
#include <optional>

namespace vorlenk {
namespace {

// An answer the test hands in when it chooses: the awaiting request waits until then.
template <class T> struct PendingAnswer {
    std::coroutine_handle<> waiting;
    std::optional<T> value;

    struct Awaiter {
        PendingAnswer& pending;
        bool await_ready() const { return pending.value.has_value(); }
        void await_suspend(std::coroutine_handle<> handle) { pending.waiting = handle; }
        T await_resume() const { return *pending.value; }
    };
    Awaiter operator co_await() { return Awaiter{*this}; }
    void answer(T given) {
        // The value goes in before the resume, because await_resume reads it at once. Emptying
        // `waiting` first means a second answer cannot resume the same suspension again.
        value = given;
        if (auto handle = std::exchange(waiting, {}))
            handle.resume();
    }
};

template <class Access> struct GateDriver {
    bool isOn;
    Access access;
    // Held by pointer because a suspended request keeps a reference to its PendingAnswer: a second
    // request may make the vector grow, and the first one must stay where it is.
    std::vector<std::unique_ptr<PendingAnswer<Access>>> requests;
    std::vector<bool> followUps;

    // The callbacks capture `this`, so the driver must stay in place and outlive the requests made
    // through it.
    typename AccessGate<Access>::Inputs inputs() {
        return {[this](bool on) { isOn = on; }, [this](Access given) { access = given; },
                [this]() -> QCoro::Task<Access> {
                    requests.push_back(std::make_unique<PendingAnswer<Access>>());
                    PendingAnswer<Access>& pending = *requests.back();
                    const Access answer = co_await pending;
                    co_return answer;
                },
                [this](bool granted) -> QCoro::Task<> {
                    followUps.push_back(granted);
                    co_return;
                }};
    }
    bool reads() const { return AccessGate<Access>::read(isOn, access); }
};

template <class Access> void checkReads() {
    const std::vector<std::tuple<bool, Access, bool>> cases{
        {true, Access::notDetermined, true},   {true, Access::granted, true},
        {true, Access::denied, false},         {false, Access::granted, false},
        {false, Access::notDetermined, false}, {false, Access::denied, false}};
    for (const auto& [setting, access, shown] : cases)
        EXPECT_EQ(AccessGate<Access>::read(setting, access), shown);
}

TEST(AccessGate, ReadsOnOnlyWhileTheSettingIsOnAndAccessIsNotDeniedForBothPermissions) {
    checkReads<ReminderAccess>();
    checkReads<CalendarAccess>();
}

TEST(AccessGate, SwitchingOnAsksEveryTimeAndStoresTheSettingOnlyWhenGranted) {
    const struct {
        const char* what;
        bool isOn;
        ReminderAccess before;
        ReminderAccess answer;
        // Expected three times over: as the stored setting, as what the switch reads, and as the
        // one value passed to the follow-up.
        bool settingAfter;
    } cases[] = {
        {"granted at the prompt", false, ReminderAccess::notDetermined, ReminderAccess::granted, true},
        {"refused at the prompt", false, ReminderAccess::notDetermined, ReminderAccess::denied, false},
        {"still denied: the stored on is turned off", true, ReminderAccess::denied, ReminderAccess::denied,
         false},
        {"granted before, asked again", false, ReminderAccess::granted, ReminderAccess::granted, true},
        {"left undetermined", false, ReminderAccess::notDetermined, ReminderAccess::notDetermined, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GateDriver<ReminderAccess> gate{c.isOn, c.before, {}, {}};
        const bool before = gate.reads();
        AccessGate<ReminderAccess>::write(true, gate.inputs());
        ASSERT_EQ(gate.requests.size(), 1u);
        // Until the answer comes the switch reads what it read, and the setting is untouched.
        EXPECT_EQ(gate.reads(), before);
        EXPECT_EQ(gate.isOn, c.isOn);
        // Resumes the request inside this call, so the results can be checked on the next lines
        // without waiting.
        gate.requests[0]->answer(c.answer);
        EXPECT_EQ(gate.access, c.answer);
        EXPECT_EQ(gate.isOn, c.settingAfter);
        EXPECT_EQ(gate.reads(), c.settingAfter);
        EXPECT_EQ(gate.followUps, std::vector<bool>{c.settingAfter});
    }
}

TEST(AccessGate, SwitchingOffAsksNothingAndTwoRequestsEachWriteTheirAnswerAsItArrives) {
    GateDriver<CalendarAccess> gate{true, CalendarAccess::granted, {}, {}};
    AccessGate<CalendarAccess>::write(false, gate.inputs());
    EXPECT_FALSE(gate.isOn);
    EXPECT_EQ(gate.access, CalendarAccess::granted);
    EXPECT_TRUE(gate.requests.empty());
    EXPECT_TRUE(gate.followUps.empty());

    AccessGate<CalendarAccess>::write(true, gate.inputs());
    AccessGate<CalendarAccess>::write(true, gate.inputs());
    ASSERT_EQ(gate.requests.size(), 2u);
    // Answered in reverse order of asking. The later arrival decides: granted turns the setting
    // on, then the denial of the older request turns it off again.
    gate.requests[1]->answer(CalendarAccess::granted);
    EXPECT_TRUE(gate.isOn);
    gate.requests[0]->answer(CalendarAccess::denied);
    EXPECT_FALSE(gate.isOn);
    EXPECT_EQ(gate.access, CalendarAccess::denied);
    EXPECT_EQ(gate.followUps, (std::vector<bool>{true, false}));
}

} // namespace
} // namespace vorlenk
