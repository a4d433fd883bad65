#pragma once

#include "Vorlenk/HotKeys/HotKeyGrabber.h"
#include "VorlenkUI/Model/HotKeySpec.h"

#include <QList>
#include <gtest/gtest.h>
#include <optional>
#include <utility>

namespace vorlenk::test {

// The display server as the hot key sees it: what is grabbed now, and the combinations other
// applications hold.
class DesktopGrabber final : public HotKeyGrabber {
public:
    struct State {
        bool available = true;
        std::optional<HotKeySpec> grabbed;
        QList<HotKeySpec> heldElsewhere;
        // Combinations the window system refuses outright, with its code.
        QList<std::pair<HotKeySpec, int>> refused;
        int grabs = 0;
    };
    explicit DesktopGrabber(State& state) : state_(state) {}
    bool isAvailable() const override { return state_.available; }
    Result grab(std::uint32_t keyCode, std::uint32_t modifiers) override {
        ++state_.grabs;
        EXPECT_FALSE(state_.grabbed) << "an earlier grab was not released";
        if (state_.heldElsewhere.contains(HotKeySpec{keyCode, modifiers}))
            return Result::taken;
        for (const auto& [spec, code] : state_.refused)
            if (spec == HotKeySpec{keyCode, modifiers})
                return Result{Result::Outcome::failed, code};
        state_.grabbed = HotKeySpec{keyCode, modifiers};
        return Result::grabbed;
    }
    void release() override { state_.grabbed.reset(); }

private:
    State& state_;
};

} // namespace vorlenk::test
