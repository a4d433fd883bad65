#include "VorlenkUI/Design/Appearance/InterfacePreferences.h"
#include "support/SignalCount.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace vorlenk {
namespace {

class PreferenceStoresTest : public ::testing::Test {
protected:
    test::TempDir dir;
    QString path = dir.file(QStringLiteral("defaults.json"));
    std::shared_ptr<UserDefaults> defaults = UserDefaults::atPath(path);

    // What another run of the program reads.
    std::shared_ptr<UserDefaults> reopened() const {
        defaults->sync();
        return UserDefaults::atPath(path);
    }

    void TearDown() override {
        setCurrentRowDensity(RowDensity::normal);
        setCurrentReadingFont(ReadingFont::system);
    }
};

TEST_F(PreferenceStoresTest, StoredTextReadsAsItsValueOnlyOnAnExactMatch) {
    struct Case {
        const char* stored;
        AppAppearance appearance;
        RowDensity density;
        ReadingFont font;
    };
    const Case cases[] = {
        {"dark", AppAppearance::dark, RowDensity::normal, ReadingFont::system},
        {"light", AppAppearance::light, RowDensity::normal, ReadingFont::system},
        {"Dark", AppAppearance::system, RowDensity::normal, ReadingFont::system},
        {"dark ", AppAppearance::system, RowDensity::normal, ReadingFont::system},
        {"compact", AppAppearance::system, RowDensity::compact, ReadingFont::system},
        {"Compact", AppAppearance::system, RowDensity::normal, ReadingFont::system},
        {"openDyslexic", AppAppearance::system, RowDensity::normal, ReadingFont::openDyslexic},
        {"opendyslexic", AppAppearance::system, RowDensity::normal, ReadingFont::system},
        {"", AppAppearance::system, RowDensity::normal, ReadingFont::system},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        defaults->set(QStringLiteral("appearance"), QString::fromUtf8(c.stored));
        defaults->set(QStringLiteral("rowDensity"), QString::fromUtf8(c.stored));
        defaults->set(QStringLiteral("readingFont"), QString::fromUtf8(c.stored));
        EXPECT_EQ(AppearanceStore(defaults).appearance(), c.appearance);
        EXPECT_EQ(RowDensityStore(defaults).density(), c.density);
        EXPECT_EQ(ReadingFontStore(defaults).font(), c.font);
    }
}

TEST_F(PreferenceStoresTest, MissingOrNonTextValuesReadAsTheDefaultsAndNothingIsWritten) {
    defaults->set(QStringLiteral("rowDensity"), qint64(1));
    defaults->set(QStringLiteral("readingFont"), true);
    const AppearanceStore appearance(defaults);
    const RowDensityStore density(defaults);
    const ReadingFontStore font(defaults);
    EXPECT_EQ(appearance.appearance(), AppAppearance::system);
    EXPECT_EQ(density.density(), RowDensity::normal);
    EXPECT_EQ(font.font(), ReadingFont::system);
    EXPECT_FALSE(reopened()->stringValue(QStringLiteral("appearance")));
    EXPECT_EQ(reopened()->integerValue(QStringLiteral("rowDensity")), 1);
}

TEST_F(PreferenceStoresTest, MakingAStoreLeavesTheProcessWideValuesAlone) {
    defaults->set(QStringLiteral("rowDensity"), QStringLiteral("compact"));
    defaults->set(QStringLiteral("readingFont"), QStringLiteral("openDyslexic"));
    const RowDensityStore density(defaults);
    const ReadingFontStore font(defaults);
    EXPECT_EQ(currentRowDensity(), RowDensity::normal);
    EXPECT_EQ(currentReadingFont(), ReadingFont::system);
}

TEST_F(PreferenceStoresTest, EveryAssignmentWritesButOnlyAChangeNotifies) {
    AppearanceStore appearance(defaults);
    RowDensityStore density(defaults);
    ReadingFontStore font(defaults);
    test::SignalCount appearanceChanges(&appearance, &AppearanceStore::appearanceChanged);
    test::SignalCount densityChanges(&density, &RowDensityStore::densityChanged);
    test::SignalCount fontChanges(&font, &ReadingFontStore::fontChanged);

    // The same value as read: stored and made process-wide, no notice.
    appearance.setAppearance(AppAppearance::system);
    density.setDensity(RowDensity::normal);
    font.setFont(ReadingFont::system);
    EXPECT_EQ(appearanceChanges.count(), 0);
    EXPECT_EQ(densityChanges.count(), 0);
    EXPECT_EQ(fontChanges.count(), 0);
    EXPECT_EQ(reopened()->stringValue(QStringLiteral("appearance")), QStringLiteral("system"));
    EXPECT_EQ(reopened()->stringValue(QStringLiteral("rowDensity")), QStringLiteral("normal"));
    EXPECT_EQ(reopened()->stringValue(QStringLiteral("readingFont")), QStringLiteral("system"));

    setCurrentRowDensity(RowDensity::compact);
    setCurrentReadingFont(ReadingFont::openDyslexic);
    density.setDensity(RowDensity::normal);
    font.setFont(ReadingFont::system);
    EXPECT_EQ(currentRowDensity(), RowDensity::normal);
    EXPECT_EQ(currentReadingFont(), ReadingFont::system);

    appearance.setAppearance(AppAppearance::dark);
    density.setDensity(RowDensity::compact);
    font.setFont(ReadingFont::openDyslexic);
    EXPECT_EQ(appearanceChanges.count(), 1);
    EXPECT_EQ(densityChanges.count(), 1);
    EXPECT_EQ(fontChanges.count(), 1);
    EXPECT_EQ(currentRowDensity(), RowDensity::compact);
    EXPECT_EQ(currentReadingFont(), ReadingFont::openDyslexic);
    EXPECT_EQ(AppearanceStore(reopened()).appearance(), AppAppearance::dark);
    EXPECT_EQ(RowDensityStore(reopened()).density(), RowDensity::compact);
    EXPECT_EQ(ReadingFontStore(reopened()).font(), ReadingFont::openDyslexic);
}

TEST_F(PreferenceStoresTest, BindingFacesMapOntoTheValues) {
    AppearanceStore appearance(defaults);
    appearance.setAppearanceIndex(2);
    EXPECT_EQ(appearance.appearance(), AppAppearance::dark);
    appearance.setAppearanceIndex(7);
    EXPECT_EQ(appearance.appearance(), AppAppearance::dark);
    RowDensityStore density(defaults);
    density.setCompact(true);
    EXPECT_EQ(density.density(), RowDensity::compact);
    ReadingFontStore font(defaults);
    font.setOpenDyslexic(true);
    EXPECT_EQ(font.font(), ReadingFont::openDyslexic);
}

LaunchArguments launch(QStringList arguments) {
    arguments.prepend(QStringLiteral("/usr/bin/vorlenk"));
    return {arguments};
}

TEST_F(PreferenceStoresTest, LaunchArgumentsAreStoredOrIgnored) {
    struct Case {
        QStringList arguments;
        RowDensity density;
        ReadingFont font;
        std::optional<QString> storedDensity;
    };
    const Case cases[] = {
        {{}, RowDensity::normal, ReadingFont::system, std::nullopt},
        {{"--row-density", "compact"}, RowDensity::compact, ReadingFont::system, QStringLiteral("compact")},
        {{"--row-density", "tight"}, RowDensity::normal, ReadingFont::system, std::nullopt},
        {{"--row-density"}, RowDensity::normal, ReadingFont::system, std::nullopt},
        {{"--reading-font", "openDyslexic"}, RowDensity::normal, ReadingFont::openDyslexic, std::nullopt},
        {{"--reading-font", "OpenDyslexic"}, RowDensity::normal, ReadingFont::system, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        test::TempDir fresh;
        const auto store = UserDefaults::atPath(fresh.file(QStringLiteral("defaults.json")));
        const InterfacePreferences preferences = InterfacePreferences::make(store, launch(c.arguments));
        EXPECT_EQ(preferences.density->density(), c.density);
        EXPECT_EQ(preferences.readingFont->font(), c.font);
        EXPECT_EQ(currentRowDensity(), c.density);
        EXPECT_EQ(currentReadingFont(), c.font);
        EXPECT_EQ(store->stringValue(QStringLiteral("rowDensity")), c.storedDensity);
        EXPECT_EQ(preferences.appearance->appearance(), AppAppearance::system);
    }
}

TEST_F(PreferenceStoresTest, ALaunchedDensityStaysForLaterRunsWithoutTheArgument) {
    InterfacePreferences::make(defaults, launch({"--row-density", "compact"}));
    setCurrentRowDensity(RowDensity::normal);
    const InterfacePreferences later = InterfacePreferences::make(reopened(), launch({}));
    EXPECT_EQ(later.density->density(), RowDensity::compact);
    EXPECT_EQ(currentRowDensity(), RowDensity::compact);
}

TEST_F(PreferenceStoresTest, TheAppearanceArgumentHoldsTheRunButIsNeverStored) {
    struct Case {
        QStringList arguments;
        std::optional<AppAppearance> held;
    };
    const Case cases[] = {
        {{"--appearance", "dark"}, AppAppearance::dark},
        {{"--appearance", "light"}, AppAppearance::light},
        {{"--appearance", "system"}, std::nullopt},
        {{"--appearance", "Dark"}, std::nullopt},
        {{}, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(appearanceLaunchOverride(launch(c.arguments)), c.held);

    const InterfacePreferences run = InterfacePreferences::make(defaults, launch({"--appearance", "dark"}));
    const auto held = appearanceLaunchOverride(launch({"--appearance", "dark"}));
    run.appearance->setAppearance(AppAppearance::light);
    EXPECT_EQ(appliedAppearance(held, run.appearance->appearance()), AppAppearance::dark);
    EXPECT_EQ(reopened()->stringValue(QStringLiteral("appearance")), QStringLiteral("light"));
    EXPECT_EQ(appliedAppearance(std::nullopt, AppearanceStore(reopened()).appearance()),
              AppAppearance::light);
}

TEST(PreferenceTitles, TitlesAndRawTexts) {
    EXPECT_EQ(title(AppAppearance::system), QStringLiteral("System"));
    EXPECT_EQ(title(AppAppearance::light), QStringLiteral("Light"));
    EXPECT_EQ(title(AppAppearance::dark), QStringLiteral("Dark"));
    EXPECT_EQ(title(ReadingFont::system), QStringLiteral("System"));
    EXPECT_EQ(title(ReadingFont::openDyslexic), QStringLiteral("OpenDyslexic"));
    for (const AppAppearance appearance : allAppAppearances)
        EXPECT_EQ(appAppearanceFromRaw(toRaw(appearance)), appearance);
    for (const RowDensity density : allRowDensities)
        EXPECT_EQ(rowDensityFromRaw(toRaw(density)), density);
    for (const ReadingFont font : allReadingFonts)
        EXPECT_EQ(readingFontFromRaw(toRaw(font)), font);
}

} // namespace
} // namespace vorlenk
