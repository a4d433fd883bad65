/*
 * Tests a tag's colour picker in three layers: turning a QColor into a hex string, choosing which
 * preset is marked, and writing the picked colour to the tag. The tag id held by the tag store is
 * the shared state: setting it opens the picker, and picking a preset clears it again. A write
 * reaches the tests by way of the store, so they wait for the store before they read the tag back.
 */
#include "VorlenkUI/Tags/TagColorPickerModel.h"

#include "VorlenkCore/Database/Rows/TagRow.h"
#include "VorlenkUI/Design/TagColors.h"
#include "VorlenkUI/Shell/ShellFixture.h"
#include "support/SignalCount.h"
#include "support/StoreCaughtUp.h"

#include <QVariantMap>

namespace vorlenk::test {
namespace {

class TagColorPickerModelTest : public ShellFixture {
public:
    static inline const ID<Tag> errands{"7c000000-0000-4000-8000-000000000001"};

    void SetUp() override {
        ShellFixture::SetUp();
        // The tag has to be in the store before a test names it, because an id without a tag opens
        // nothing. It starts with a palette class and no custom colour, so a test can see the
        // class replaced.
        published([&] {
            Tag t{.id = errands,
                  .name = QStringLiteral("Errands"),
                  .colorStyleClass = QStringLiteral("tag_colour_4")};
            t.createdAt = t.updatedAt = at(2024, 1, 1);
            put(t);
        });
        picker = std::make_unique<TagColorPickerModel>(stores->actions().tags(), stores->tags());
    }
    // Returns a copy of the tag as the store has it now; the tag must exist, since the result is
    // dereferenced.
    Tag stored() { return *store.tag(errands); }
    // Runs a write of the picker and waits until the store has it.
    void written(const std::function<void()>& change) { published(change); }

    std::unique_ptr<TagColorPickerModel> picker;
};

TEST(TagColorPickerHexTest, ColoursBecomeUpperCaseSRGBHexOrNothing) {
    // Channels are scaled to 255 and rounded: 0.5 gives 127.5, which becomes 128, or 80 in hex. A
    // channel below 0 or above 1 gives no value and is not clamped, so a colour outside sRGB is
    // refused instead of being shifted to a near one.
    const struct {
        const char* name;
        QColor color;
        std::optional<QString> hex;
    } cases[] = {
        {"halves round away from zero", QColor::fromRgbF(1.0f, 0.5f, 0.0f), "#FF8000"},
        {"a preset", QColor(0xEF, 0x44, 0x44), "#EF4444"},
        {"black", QColor(Qt::black), "#000000"},
        {"from another colour model", QColor::fromHsv(0, 255, 255), "#FF0000"},
        {"cmyk", QColor::fromCmykF(0, 1, 1, 0), "#FF0000"},
        {"outside sRGB", QColor::fromRgbF(1.2f, 0.0f, 0.0f), std::nullopt},
        {"below sRGB", QColor::fromRgbF(-0.1f, 0.0f, 0.0f), std::nullopt},
        {"no colour", QColor(), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TagColorPickerModel::hex(c.color), c.hex);
    }
}

TEST(TagColorPickerHexTest, AtMostOnePresetIsMarkedIgnoringCase) {
    // A custom colour decides alone when there is one, and the palette class counts just without
    // it. tag_colour_1 marks #EF4444, yet with custom #3b82f6 beside it the mark goes to #3B82F6.
    const struct {
        const char* name;
        std::optional<QString> styleClass;
        std::optional<QString> custom;
        std::optional<QString> marked;
    } cases[] = {
        {"palette class", QStringLiteral("tag_colour_1"), std::nullopt, QStringLiteral("#EF4444")},
        {"custom in lower case", std::nullopt, QStringLiteral("#ef4444"), QStringLiteral("#EF4444")},
        {"custom wins over the class", QStringLiteral("tag_colour_1"), QStringLiteral("#3b82f6"),
         QStringLiteral("#3B82F6")},
        {"custom outside the table", std::nullopt, QStringLiteral("#123456"), std::nullopt},
        {"unknown class", QStringLiteral("tag_colour_9"), std::nullopt, std::nullopt},
        {"no colour", std::nullopt, std::nullopt, std::nullopt},
    };
    EXPECT_EQ(TagColorPickerModel::presets().size(), 15);
    EXPECT_EQ(TagColorPickerModel::swatchIdentifier(QStringLiteral("#EF4444")),
              QStringLiteral("tag-colour-EF4444"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Tag tag{
            .id = ID<Tag>("t"), .name = "T", .colorStyleClass = c.styleClass, .customColor = c.custom};
        std::optional<QString> marked;
        for (const QString& preset : TagColorPickerModel::presets()) {
            if (!TagColorPickerModel::isSelected(tag, preset))
                continue;
            // Checked before the assignment, so a second match in the same pass fails here.
            EXPECT_FALSE(marked) << "two marked";
            marked = preset;
        }
        EXPECT_EQ(marked, c.marked);
    }
}

TEST_F(TagColorPickerModelTest, OpensForTheTagTheStoreNamesAndShowsItsColour) {
    EXPECT_FALSE(picker->isOpen());
    EXPECT_EQ(picker->displayColor(), TagColors::defaultColor());
    SignalCount changed(picker.get(), &TagColorPickerModel::changed);
    stores->tags().setColourPickerTagId(errands);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(picker->isOpen());
    EXPECT_EQ(picker->tagName(), QStringLiteral("Errands"));
    // This comes from the class tag_colour_4, because the tag has no custom colour yet.
    EXPECT_EQ(picker->displayColor(), QColor(0x3B, 0x82, 0xF6));
    QStringList marked;
    for (const QVariant& swatch : picker->swatches())
        if (swatch.toMap().value(QStringLiteral("selected")).toBool())
            marked << swatch.toMap().value(QStringLiteral("identifier")).toString();
    EXPECT_EQ(marked, QStringList{QStringLiteral("tag-colour-3B82F6")});
    // A tag that is gone opens nothing.
    stores->tags().setColourPickerTagId(ID<Tag>("7c000000-0000-4000-8000-0000000000ff"));
    EXPECT_FALSE(picker->isOpen());
}

TEST_F(TagColorPickerModelTest, APresetWritesACustomColourAndCloses) {
    stores->tags().setColourPickerTagId(errands);
    written([&] { picker->pickPreset(QStringLiteral("#22C55E")); });
    // The preset is stored as a custom colour and the palette class is removed with it, so the tag
    // keeps a single source of colour.
    EXPECT_EQ(stored().customColor, QStringLiteral("#22C55E"));
    EXPECT_EQ(stored().colorStyleClass, std::nullopt);
    EXPECT_EQ(stores->tags().colourPickerTagId(), std::nullopt);
    EXPECT_EQ(stores->undoManager().undoActionName(), QStringLiteral("Set Colour"));
}

TEST_F(TagColorPickerModelTest, CustomColoursAndNoColourLeaveItOpen) {
    stores->tags().setColourPickerTagId(errands);
    written([&] { picker->pickCustom(QColor::fromRgbF(1.0f, 0.5f, 0.0f)); });
    EXPECT_EQ(stored().customColor, QStringLiteral("#FF8000"));
    EXPECT_TRUE(picker->isOpen());
    written([&] { picker->clearColour(); });
    EXPECT_EQ(stored().customColor, std::nullopt);
    EXPECT_EQ(stored().colorStyleClass, std::nullopt);
    EXPECT_TRUE(picker->isOpen());
    EXPECT_EQ(picker->displayColor(), TagColors::defaultColor());
    // Nothing outside sRGB and nothing outside the presets is written.
    const qint64 version = store.snapshotVersion();
    picker->pickCustom(QColor::fromRgbF(2.0f, 0.0f, 0.0f));
    picker->pickPreset(QStringLiteral("#000001"));
    // Refused colours give no write to wait for, so written() is not used above. The store has to
    // catch up first; otherwise a write still on its way would leave the version unchanged for the
    // moment and go unnoticed.
    ASSERT_TRUE(storeCaughtUp(store, *database));
    EXPECT_EQ(store.snapshotVersion(), version);
    EXPECT_TRUE(picker->isOpen());
    picker->close();
    EXPECT_FALSE(picker->isOpen());
}

} // namespace
} // namespace vorlenk::test
