/*
 * Draws the series strip from a SeriesStripModel and works it with clicks. The fixture gives one
 * task a daily rule through the series actions before each test, and the model is then built over
 * those same actions, so a skip made in the window lands in the store that the strip reads. The
 * second test points the strip at a task without a rule. Dates are worded in British English
 * during a test, and the earlier default locale returns afterwards.
 */
#include "PartWindow.h"
#include "VorlenkUI/Commands/Actions/Tasks/SeriesCommands.h"
#include "VorlenkUI/RepeatEditor/SeriesStripModel.h"
#include "VorlenkUI/Shell/ShellFixture.h"

#include <QLocale>

namespace vorlenk::test {
namespace {

// The series strip view in a window of its own over the fixture workspace, light and dark: "Call the
// bank" made to repeat daily, its strip drawn, a projected chip skipped through its menu.
class SeriesStripWindow : public ShellFixture {
public:
    QLocale previousLocale;
    static inline const ID<TaskItem> bank{"6b0f4c1e-0000-4000-8000-000000000006"};

    void SetUp() override {
        // The default has to be read before it is replaced, since TearDown gives this value back.
        // The new one is set ahead of the base SetUp, so whatever that builds already sees it.
        previousLocale = QLocale();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        ShellFixture::SetUp();
        RecurrenceRule daily;
        daily.rruleString = QStringLiteral("FREQ=DAILY");
        daily.dtstart = DayDate{2024, 6, 1};
        // A failed ASSERT returns from the lambda only, but GoogleTest still skips the test body
        // because the failure was recorded during SetUp.
        published([&] { ASSERT_TRUE(stores->actions().series().setRepeat(bank, daily)); });
    }
    void TearDown() override { QLocale::setDefault(previousLocale); }
};

TEST_F(SeriesStripWindow, TheStripDrawsItsChipsAndAProjectedChipIsSkippedThroughItsMenu) {
    const std::optional<TaskItem> task = store.task(bank);
    ASSERT_TRUE(task);
    // Light comes first and is the pass that skips a day. The store isn't rebuilt in between, so
    // the dark pass draws a series that already has a skipped occurrence.
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        SeriesStripModel strip(stores->actions(), stores->actions().editing(), stores->actions().series(),
                               bank);
        ASSERT_FALSE(strip.isEmpty());
        const QString body = QStringLiteral(R"(
            required property QtObject strip
            SeriesStripView { x: 20; y: 20; width: 420; strip: window.strip })");
        // The width of 460 is the strip's 420 with a margin of 20 on either side.
        PartWindow part(body, {{QStringLiteral("strip"), QVariant::fromValue<QObject*>(&strip)}}, dark,
                        QSize(460, 200));
        ASSERT_TRUE(part.ok());
        ASSERT_NE(part.item(QStringLiteral("series-strip")), nullptr);
        ASSERT_NE(part.item(QStringLiteral("series-chip-current")), nullptr);
        part.screen(QStringLiteral("series-strip") +
                    (dark ? QStringLiteral("-dark") : QStringLiteral("-light")));
        // The dark pass ends with its picture, so the series is changed only once.
        if (dark)
            continue;
        part.click(QStringLiteral("series-chip-projected"));
        QQuickItem* skip = part.item(QStringLiteral("series-chip-action"));
        ASSERT_NE(skip, nullptr);
        EXPECT_EQ(skip->property("text").toString(), QStringLiteral("Skip"));
        // The click writes to the workspace, so it runs inside published(), as the rule does in
        // SetUp.
        published([&] { part.click(skip); });
        // A skipped occurrence keeps a chip, under another name, instead of vanishing from the
        // strip.
        ASSERT_NE(part.item(QStringLiteral("series-chip-skipped")), nullptr);
        part.screen(QStringLiteral("series-strip-skipped"));
    }
}

// The id ending in 7 is given no rule by the fixture above, so its strip is empty.
TEST_F(SeriesStripWindow, ATaskInNoSeriesTakesNoSpace) {
    SeriesStripModel strip(stores->actions(), stores->actions().editing(), stores->actions().series(),
                           ID<TaskItem>("6b0f4c1e-0000-4000-8000-000000000007"));
    const QString body = QStringLiteral(R"(
        required property QtObject strip
        SeriesStripView { objectName: "empty-strip"; strip: window.strip })");
    PartWindow part(body, {{QStringLiteral("strip"), QVariant::fromValue<QObject*>(&strip)}}, false,
                    QSize(300, 100));
    ASSERT_TRUE(part.ok());
    QObject* view = part.object(QStringLiteral("empty-strip"));
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->property("visible").toBool());
    // Being hidden isn't enough: a parent that sizes itself by implicit heights would still leave
    // a gap if this were not 0.
    EXPECT_EQ(view->property("implicitHeight").toDouble(), 0);
}

} // namespace
} // namespace vorlenk::test
