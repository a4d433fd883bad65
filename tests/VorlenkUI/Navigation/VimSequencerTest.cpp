/*
 * Feeds timed keys to VimSequencer and checks the outcome of each one, then spot checks the key
 * tables. A prefix gives Pending; the next key, a chord or the expiry settles it as Perform,
 * Cancelled or Ignored. The sequencer is handed the time with each key, so these tests need
 * neither clock nor timer.
 */
#include "VorlenkUI/Navigation/Keys/VimSequencer.h"

#include "VorlenkUI/Navigation/Keys/VimKeyMap.h"

#include <gtest/gtest.h>

namespace vorlenk {
namespace {

using Kind = VimAction::Kind;
using Outcome = VimSequencer::Outcome;

// A fixed moment that the steps' offsets are added to.
const QDateTime start = QDateTime(QDate(2026, 3, 1), QTime(9, 0), Qt::UTC);

Outcome perform(VimAction action) {
    return VimSequencer::Perform{action};
}
Outcome pending(char16_t key) {
    return VimSequencer::Pending{QChar(key)};
}
const Outcome ignored = VimSequencer::Ignored{};
const Outcome cancelled = VimSequencer::Cancelled{};

// One step: a key typed `at` milliseconds after the start (with Control, Option or Command when `chord`),
// or the expiry when `key` is 0.
struct Step {
    char16_t key;
    qint64 at;
    Outcome expected;
    bool chord = false;
};

void run(const std::vector<Step>& steps, const char* name) {
    // A new sequencer for each case, so a prefix left pending by one cannot reach the next.
    VimSequencer sequencer;
    for (size_t i = 0; i < steps.size(); ++i) {
        const Step& step = steps[i];
        // expire takes no time, so the offset of an expiry step has no effect.
        const Outcome outcome = step.key == 0
                                    ? sequencer.expire()
                                    : sequencer.feed(QChar(step.key), step.chord, start.addMSecs(step.at));
        EXPECT_EQ(outcome, step.expected) << name << " step " << i;
    }
}

TEST(VimSequencer, Sequences) {
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    // The window includes its end: a second g at 400 ms still makes gg, but at 410 ms the old
    // prefix has lapsed and g starts a new one. A lapsed g also leaves j free to act alone at 500
    // ms. When the clock is set back the gap is negative, here -1000 ms, and still counts as
    // inside the window. A wrong second key is dropped even if it is a prefix itself, as m is in
    // gm.
    const std::vector<Case> cases{
        {"gg", {{u'g', 0, pending(u'g')}, {u'g', 100, perform(VimAction::plain(Kind::selectFirst))}}},
        {"g alone", {{u'g', 0, pending(u'g')}, {0, 0, cancelled}}},
        {"d alone", {{u'd', 0, pending(u'd')}, {0, 0, perform(VimAction::plain(Kind::remove))}}},
        {"dd",
         {{u'd', 0, pending(u'd')}, {u'd', 50, perform(VimAction::plain(Kind::remove))}, {0, 0, ignored}}},
        {"dj", {{u'd', 0, pending(u'd')}, {u'j', 50, cancelled}}},
        {"gG", {{u'g', 0, pending(u'g')}, {u'G', 50, cancelled}}},
        {"gm", {{u'g', 0, pending(u'g')}, {u'm', 50, cancelled}, {0, 0, ignored}}},
        {"at the window",
         {{u'g', 0, pending(u'g')}, {u'g', 400, perform(VimAction::plain(Kind::selectFirst))}}},
        {"past the window", {{u'g', 0, pending(u'g')}, {u'g', 410, pending(u'g')}}},
        {"g then j later",
         {{u'g', 0, pending(u'g')}, {u'j', 500, perform(VimAction::plain(Kind::selectNext))}}},
        {"clock set back",
         {{u'g', 1000, pending(u'g')}, {u't', 0, perform(VimAction::goTo(GtdList::today))}}},
        {"chord drops", {{u'g', 0, pending(u'g')}, {u'a', 10, ignored, true}, {0, 0, ignored}}},
        {"g0", {{u'g', 0, pending(u'g')}, {u'0', 10, perform(VimAction::goToArea(10))}}},
        {"g3", {{u'g', 0, pending(u'g')}, {u'3', 10, perform(VimAction::goToArea(3))}}},
        {"N alone", {{u'N', 0, pending(u'N')}, {0, 0, cancelled}}},
        {"NA", {{u'N', 0, pending(u'N')}, {u'A', 10, perform(VimAction::plain(Kind::newArea))}}},
        {"n and p", {{u'n', 0, ignored}, {u'p', 10, ignored}}},
        {"G", {{u'G', 0, perform(VimAction::plain(Kind::selectLast))}}},
        {"mu", {{u'm', 0, pending(u'm')}, {u'u', 10, cancelled}}},
        {"mw", {{u'm', 0, pending(u'm')}, {u'w', 10, perform(VimAction::moveTo(GtdList::waitingFor))}}},
        {"ggg",
         {{u'g', 0, pending(u'g')},
          {u'g', 10, perform(VimAction::plain(Kind::selectFirst))},
          {u'g', 20, pending(u'g')}}},
        {"expire idle", {{0, 0, ignored}}},
        {"chord alone", {{u'j', 0, ignored, true}}},
    };
    for (const Case& c : cases)
        run(c.steps, c.name);
}

TEST(VimKeyMap, Tables) {
    // The sizes catch a key added or removed without a change here.
    EXPECT_EQ(VimKeyMap::singleKeys().size(), 9);
    EXPECT_EQ(VimKeyMap::sequences().size(), 27);
    EXPECT_EQ(VimKeyMap::prefixes(), (QSet<QChar>{u'g', u'd', u'm', u'N'}));
    EXPECT_EQ(VimKeyMap::action(u'/'), VimAction::plain(Kind::find));
    // Keys are case sensitive: j selects the next row, but J has no action.
    EXPECT_EQ(VimKeyMap::action(u'J'), std::nullopt);
    EXPECT_EQ(VimKeyMap::action(u'g', u'l'), VimAction::plain(Kind::showLogbook));
    EXPECT_EQ(VimKeyMap::action(u'm', u'a'), std::nullopt); // no move to Anytime
}

} // namespace
} // namespace vorlenk
