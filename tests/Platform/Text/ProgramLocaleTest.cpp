#include "Platform/Text/ProgramLocale.h"

#include "Platform/Text/OrdinalText.h"
#include "Platform/Text/RelativeTimeText.h"

#include <QDateTime>
#include <QTimeZone>
#include <gtest/gtest.h>

namespace vorlenk {
namespace {

// The programs speak English in every region, with the region's conventions: words inside sentences are
// English, the first weekday, the clock and the order of day and month are the region's.
TEST(ProgramLocaleTest, EnglishWithTheRegionsConventions) {
    const struct {
        const char* system;
        const char* expected;
        Qt::DayOfWeek firstDay;
        bool twentyFourHours;
    } cases[] = {
        {"en_US", "en_US", Qt::Sunday, false},
        {"en_GB", "en_GB", Qt::Monday, true},
        {"de_DE", "en_DE", Qt::Monday, true},
        {"sv_SE", "en_SE", Qt::Monday, true},
        // No English data for these regions: the closest English conventions stand in.
        {"ja_JP", "en_IL", Qt::Sunday, true},
        {"fr_FR", "en_GB", Qt::Monday, true},
        {"pt_BR", "en_IL", Qt::Sunday, true},
        {"C", "C", Qt::Monday, true},
    };
    const QDateTime now(QDate(2027, 1, 1), QTime(12, 0), QTimeZone::utc());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.system);
        const QLocale locale = ProgramLocale::forSystem(QLocale(QString::fromLatin1(c.system)));
        EXPECT_EQ(locale.name(), QString::fromLatin1(c.expected));
        EXPECT_EQ(locale.language() == QLocale::English, std::string_view(c.system) != "C");
        EXPECT_EQ(locale.firstDayOfWeek(), c.firstDay);
        EXPECT_EQ(locale.toString(QTime(15, 30), QLocale::ShortFormat).contains(QLatin1String("15")),
                  c.twentyFourHours);
        EXPECT_EQ(RelativeTimeText::named(now, now, locale), QStringLiteral("now"));
        // English words take English plurals, in the C locale too.
        EXPECT_EQ(RelativeTimeText::named(now.addSecs(-1), now, locale), QStringLiteral("1 second ago"));
        EXPECT_EQ(RelativeTimeText::named(now.addSecs(-3 * 3600), now, locale),
                  QStringLiteral("3 hours ago"));
        if (std::string_view(c.system) != "C") {
            EXPECT_EQ(ordinalText(2, locale), QStringLiteral("2nd"));
        }
    }
}

} // namespace
} // namespace vorlenk
