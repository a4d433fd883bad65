/*
 * Checks that display values are held as one snapshot and announced only when they differ. The
 * first test drives PageValues directly; the second changes the interface settings and follows the
 * result through a window model's deck to its pages. Both count snapshotChanged signals, so a
 * needless announcement fails as surely as a missing one.
 */
#include "VorlenkUI/Shell/Pages/PageValues.h"

#include "VorlenkUI/Design/Appearance/InterfaceSettings.h"
#include "VorlenkUI/Shell/ShellFixture.h"
#include "VorlenkUI/Shell/Window/MainWindowModel.h"

namespace vorlenk::test {
namespace {

using Snapshot = PageValues::Snapshot;

TEST(PageValuesTest, OnlyADifferentSnapshotIsStoredAndAnnounced) {
    const Snapshot start{};
    // The first case repeats the start values and expects silence. The next four change one field
    // each, so a field left out of the comparison would show up, and the last changes all four yet
    // expects a single signal.
    const struct {
        const char* name;
        Snapshot next;
        int notifications;
    } cases[] = {
        {"the same values", start, 0},
        {"row density", {RowDensity::compact, ReadingFont::system, CapabilityTier::full, true}, 1},
        {"reading font", {RowDensity::normal, ReadingFont::openDyslexic, CapabilityTier::full, true}, 1},
        {"capability tier", {RowDensity::normal, ReadingFont::system, CapabilityTier::reduced, true}, 1},
        {"hardware keyboard", {RowDensity::normal, ReadingFont::system, CapabilityTier::full, false}, 1},
        {"every field", {RowDensity::compact, ReadingFont::openDyslexic, CapabilityTier::reduced, false}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PageValues values(start);
        int changed = 0;
        // The connection is made after construction, so only updates are counted.
        QObject::connect(&values, &PageValues::snapshotChanged, &values, [&] { ++changed; });
        values.update(c.next);
        EXPECT_EQ(changed, c.notifications);
        EXPECT_EQ(values.snapshot(), c.next);
        // Passing the held values again, as the window does on every change, announces nothing more.
        values.update(c.next);
        EXPECT_EQ(changed, c.notifications);
        // The single-value getters must agree with the snapshot just stored.
        EXPECT_EQ(values.compact(), c.next.rowDensity == RowDensity::compact);
        EXPECT_EQ(values.openDyslexic(), c.next.readingFont == ReadingFont::openDyslexic);
        EXPECT_EQ(values.fullCapability(), c.next.capabilityTier == CapabilityTier::full);
        EXPECT_EQ(values.hardwareKeyboardAttached(), c.next.hardwareKeyboardAttached);
    }
}

// A window keeping its pages: the deck holds the window's display values once, and every kept page,
// shown or hidden, reads that one snapshot.
class PageValuesDeckTest : public ShellFixture {
public:
    PageBuildQueue queue;
    std::unique_ptr<MainWindowModel> model;

    // The density and font are set through free functions rather than on the fixture, so they are
    // put back for whichever test runs next. The model is built on the stores and therefore goes
    // before the base class tears down.
    void TearDown() override {
        setCurrentRowDensity(RowDensity::normal);
        setCurrentReadingFont(ReadingFont::system);
        model.reset();
        ShellFixture::TearDown();
    }
};

TEST_F(PageValuesDeckTest, TheWindowsDisplayValuesReachEveryKeptPageOnce) {
    // Both settings are fixed before the model exists, so the deck's first snapshot is known and
    // these calls are not counted below.
    setCurrentRowDensity(RowDensity::normal);
    setCurrentReadingFont(ReadingFont::system);
    model = std::make_unique<MainWindowModel>(*stores, PageKeeping{}, queue);
    stores->navigation().show(AppView::tags);
    stores->navigation().show(AppView::logbook);
    PageDeck& deck = model->deck();
    // With fewer than two pages the loop below could not show that pages share their values.
    ASSERT_GE(deck.pageObjects().size(), 2);
    EXPECT_EQ(deck.values().snapshot(),
              (Snapshot{RowDensity::normal, ReadingFont::system, CapabilityTier::full, true}));

    int changed = 0;
    QObject::connect(&deck.values(), &PageValues::snapshotChanged, &deck.values(), [&] { ++changed; });
    // The notification numbers are running totals, because the counter is never reset: 1 after
    // compact rows, still 1 after the bare displayChanged, then 2 and 3. Each step also starts
    // from the settings the previous one left, so their order matters.
    const struct {
        const char* name;
        std::function<void()> change;
        Snapshot expected;
        int notifications;
    } steps[] = {
        {"compact rows",
         [] { setCurrentRowDensity(RowDensity::compact); },
         {RowDensity::compact, ReadingFont::system, CapabilityTier::full, true},
         1},
        {"a display change that leaves the values alone",
         [] { emit InterfaceSettings::instance().displayChanged(); },
         {RowDensity::compact, ReadingFont::system, CapabilityTier::full, true},
         1},
        {"the dyslexic reading font",
         [] { setCurrentReadingFont(ReadingFont::openDyslexic); },
         {RowDensity::compact, ReadingFont::openDyslexic, CapabilityTier::full, true},
         2},
        {"normal rows again",
         [] { setCurrentRowDensity(RowDensity::normal); },
         {RowDensity::normal, ReadingFont::openDyslexic, CapabilityTier::full, true},
         3},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        EXPECT_EQ(changed, step.notifications);
        for (QObject* object : deck.pageObjects()) {
            // The cast is unchecked and relies on the deck's page objects being KeptPage
            // instances.
            const auto* page = static_cast<KeptPage*>(object);
            SCOPED_TRACE(page->identifier().toStdString());
            // Comparing addresses proves that the page reads the deck's own object and not an
            // equal copy. A mismatch ends the test before the pointer is used.
            ASSERT_EQ(page->values(), &deck.values());
            EXPECT_EQ(page->values()->snapshot(), step.expected);
        }
    }
}

} // namespace
} // namespace vorlenk::test
