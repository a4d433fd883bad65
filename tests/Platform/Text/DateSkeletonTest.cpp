/*
 * Checks that a date skeleton, which only names the wanted fields, becomes the pattern of the
 * given locale, with that locale's order, punctuation and literal characters.
 */
#include "Platform/Text/DateSkeleton.h"

#include <gtest/gtest.h>

using namespace vorlenk;

TEST(DateSkeletonTest, EachLocaleWritesTheFieldsInItsOwnForm) {
    struct Case {
        const char* skeleton;
        QLocale locale;
        const char* pattern;
    };
    const std::vector<Case> cases = {
        {"dMMM", QLocale(QLocale::English, QLocale::UnitedStates), "MMM d"},
        {"dMMM", QLocale(QLocale::English, QLocale::UnitedKingdom), "d MMM"},
        {"EEEdMMMy", QLocale(QLocale::German, QLocale::Germany), "EEE, d. MMM y"},
        {"EEEdMMM", QLocale(QLocale::French, QLocale::France), "EEE d MMM"},
        {"EEEdMMMy", QLocale(QLocale::Japanese, QLocale::Japan), "y年M月d日(EEE)"},
        // Asked again: the same answer from the cache.
        {"dMMM", QLocale(QLocale::English, QLocale::UnitedStates), "MMM d"},
    };
    // The skeleton's own letter order does not decide the result: "dMMM" gives "MMM d" for the
    // United States but "d MMM" for the United Kingdom.
    for (const Case& c : cases) {
        EXPECT_EQ(DateSkeleton::bestPattern(QString::fromUtf8(c.skeleton), c.locale),
                  QString::fromUtf8(c.pattern))
            << c.skeleton << " " << c.locale.name().toStdString();
    }
}
