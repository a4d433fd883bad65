/*
 * Checks how byte counts become text and how the attachments pane reads and writes the cache
 * preferences. The pane stands on a real settings store over a defaults file in a temporary
 * directory, so a choice made through it can be followed into the store and on to the file's keys.
 * Whether there is an account is a plain flag that the pane asks for through a callback.
 */
#include "VorlenkUI/Settings/AttachmentsPane.h"

#include "VorlenkUI/Model/ByteCountText.h"
#include "support/TempDir.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace vorlenk::test {
namespace {

TEST(ByteCountText, DecimalUnitsWithTheirOwnPrecision) {
    // A default-constructed QLocale copies the current default, which the last line puts back. The
    // expected texts need a point as decimal separator, hence US English in between.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // Units step by 1000, not 1024: 1'073'741'824 is 1.0737 GB and reads "1.07 GB". KB shows no
    // decimals, MB up to one and GB up to two, without trailing zeros. 999'999 would round to 1000
    // KB, so it moves up to "1 MB".
    const struct {
        qint64 bytes;
        const char* text;
    } cases[] = {{0, "Zero KB"},
                 {1, "1 byte"},
                 {999, "999 bytes"},
                 {1'000, "1 KB"},
                 {999'499, "999 KB"},
                 {999'999, "1 MB"},
                 {262'144'000, "262.1 MB"},
                 {524'288'000, "524.3 MB"},
                 {1'073'741'824, "1.07 GB"},
                 {1'100'000'000, "1.1 GB"},
                 {5'368'709'120, "5.37 GB"},
                 {21'474'836'480, "21.47 GB"}};
    for (const auto& c : cases)
        EXPECT_EQ(ByteCountText::of(c.bytes), QString::fromLatin1(c.text)) << c.bytes;
    QLocale::setDefault(before);
}

// The Attachments pane over the real cache preferences, kept in a defaults file.
class AttachmentsPaneTest : public ::testing::Test {
public:
    // Members are built in this order and each needs the one before it, so the directory has to
    // stay first.
    TempDir dir;
    std::shared_ptr<UserDefaults> defaults = UserDefaults::atPath(dir.file(QStringLiteral("defaults.json")));
    AttachmentCacheSettingsStore settings{defaults};
    bool account = false;
    AttachmentsPane pane{settings, [this] { return account; }};
};

TEST_F(AttachmentsPaneTest, TheLimitPickerOffersFiveChoicesAndAStoredOtherValueSelectsNone) {
    EXPECT_EQ(pane.limitOptions().size(), 5);
    // The default budget is the second choice.
    EXPECT_EQ(pane.selectedLimit(), 1);
    for (int option = 0; option < 5; ++option) {
        pane.chooseLimit(option);
        EXPECT_EQ(settings.budgetBytes(), AttachmentsPane::limits[size_t(option)]);
        EXPECT_EQ(defaults->integerValue(AttachmentCacheSettingsStore::budgetKey),
                  AttachmentsPane::limits[size_t(option)]);
        EXPECT_EQ(pane.selectedLimit(), option);
    }
    // This amount matches none of the five limits, so no option is selected. Option 5 is one past
    // the last and leaves the budget alone.
    settings.setBudgetBytes(100'000'000);
    EXPECT_EQ(pane.selectedLimit(), -1);
    pane.chooseLimit(5);
    EXPECT_EQ(settings.budgetBytes(), 100'000'000);
}

TEST_F(AttachmentsPaneTest, PrefetchAndDownloadNeedAnAccountAndNothingIsMeasuredWithoutAStore) {
    // Working from the value found keeps the case independent of the preference's default.
    const bool stored = settings.prefetchEnabled();
    EXPECT_FALSE(pane.canDownload());
    pane.setPrefetch(!stored);
    EXPECT_EQ(settings.prefetchEnabled(), stored) << "a local workspace shows the value but cannot change it";
    account = true;
    // A plain bool announces nothing when it changes, so the pane is told to look again.
    pane.refresh();
    EXPECT_TRUE(pane.canDownload());
    pane.setPrefetch(!stored);
    EXPECT_EQ(settings.prefetchEnabled(), !stored);
    EXPECT_EQ(defaults->boolValue(AttachmentCacheSettingsStore::prefetchKey), !stored);

    EXPECT_FALSE(pane.downloadAllEnabled());
    EXPECT_FALSE(pane.clearEnabled());
    const QVariantList rows = pane.storageRows();
    ASSERT_EQ(rows.size(), 3);
    QStringList ids;
    for (const QVariant& row : rows) {
        ids << row.toMap().value(QStringLiteral("id")).toString();
        EXPECT_EQ(row.toMap().value(QStringLiteral("value")).toString(), QStringLiteral("Zero KB"));
    }
    EXPECT_EQ(ids, (QStringList{QStringLiteral("settings-attachments-total"),
                                QStringLiteral("settings-attachments-stored"),
                                QStringLiteral("settings-attachments-reclaimable")}));
}

} // namespace
} // namespace vorlenk::test
