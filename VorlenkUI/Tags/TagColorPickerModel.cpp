/*
 * Looks the open tag up afresh in the tags store for every read, so no copy of a tag is kept and a
 * tag that no longer exists reads as a closed picker. Choices go out through the tag commands, and
 * the store's two signals come back as the one changed() behind the bound properties. A colour
 * typed as text joins the path of a dialog colour: it is parsed, turned into hex and then written.
 */
#include "VorlenkUI/Tags/TagColorPickerModel.h"

#include "VorlenkUI/Commands/Actions/SidebarItems/TagCommands.h"
#include "VorlenkUI/Design/HexColor.h"
#include "VorlenkUI/Design/TagColors.h"
#include "VorlenkUI/Model/UiText.h"

#include <QVariantMap>
#include <cmath>

namespace vorlenk {

TagColorPickerModel::TagColorPickerModel(TagCommands& commands, TagsStore& tags, QObject* parent)
    : QObject(parent), commands_(commands), tags_(tags) {
    connect(&tags_, &TagsStore::colourPickerTagIdChanged, this, &TagColorPickerModel::changed);
    connect(&tags_, &TagsStore::workspaceChanged, this, &TagColorPickerModel::changed);
}

const QStringList& TagColorPickerModel::presets() {
    static const QStringList table{"#EF4444", "#F97316", "#F59E0B", "#EAB308", "#84CC16",
                                   "#22C55E", "#10B981", "#14B8A6", "#06B6D4", "#3B82F6",
                                   "#6366F1", "#8B5CF6", "#D946EF", "#EC4899", "#64748B"};
    return table;
}

std::optional<QString> TagColorPickerModel::hex(const QColor& color) {
    if (!color.isValid())
        return std::nullopt;
    // Extended RGB can hold channels below 0 or above 1 without clamping them, which lets the
    // range test below tell a colour outside sRGB from one inside.
    const QColor rgb = color.toExtendedRgb();
    const float channels[] = {rgb.redF(), rgb.greenF(), rgb.blueF()};
    QString text = QStringLiteral("#");
    for (const float channel : channels) {
        // The finite test is needed on its own: NaN would pass both comparisons and reach the
        // conversion to int, which is undefined for it.
        if (!std::isfinite(channel) || channel < 0.0f || channel > 1.0f)
            return std::nullopt;
        // A channel of 0.5 gives 127.5, rounds to 128 and is written 80; one of 0.02 gives 5.1 and
        // is padded to 05.
        text +=
            QStringLiteral("%1").arg(int(std::round(double(channel) * 255.0)), 2, 16, QChar(u'0')).toUpper();
    }
    return text;
}

bool TagColorPickerModel::isSelected(const Tag& tag, const QString& preset) {
    // A tag for which colorHex() gives nothing matches no preset, so no swatch is marked.
    const std::optional<QString> current = TagColors::colorHex(tag);
    return current && current->compare(preset, Qt::CaseInsensitive) == 0;
}

QString TagColorPickerModel::swatchIdentifier(const QString& preset) {
    // Drops the "#": "#EF4444" gives "tag-colour-EF4444".
    return QStringLiteral("tag-colour-") + preset.mid(1);
}

std::optional<Tag> TagColorPickerModel::tag() const {
    const std::optional<ID<Tag>>& id = tags_.colourPickerTagId();
    if (!id)
        return std::nullopt;
    return tags_.store().tag(*id);
}

QString TagColorPickerModel::tagId() const {
    const std::optional<Tag> shown = tag();
    return shown ? shown->id.rawValue.toString() : QString();
}

QString TagColorPickerModel::tagName() const {
    const std::optional<Tag> shown = tag();
    return shown ? shown->name : QString();
}

QVariantList TagColorPickerModel::swatches() const {
    const std::optional<Tag> shown = tag();
    QVariantList list;
    // With no tag open the list still has an entry for every preset, none of them selected.
    for (const QString& preset : presets())
        list.push_back(QVariantMap{{QStringLiteral("hex"), preset},
                                   {QStringLiteral("selected"), shown && isSelected(*shown, preset)},
                                   {QStringLiteral("identifier"), swatchIdentifier(preset)}});
    return list;
}

QColor TagColorPickerModel::displayColor() const {
    const std::optional<Tag> shown = tag();
    return shown ? TagColors::color(*shown) : TagColors::defaultColor();
}

QString TagColorPickerModel::customLabel() const {
    return uiText("tags.customColour", "Custom");
}

QString TagColorPickerModel::noColourLabel() const {
    return uiText("tags.noColour", "No Colour");
}

QString TagColorPickerModel::accessibleName() const {
    return uiText("command.setTagColour", "Set Colour");
}

void TagColorPickerModel::pickPreset(const QString& preset) {
    const std::optional<Tag> shown = tag();
    // The preset must be in the table in its exact case: "#ef4444" is ignored here, although
    // isSelected() would match it.
    if (!shown || !presets().contains(preset))
        return;
    commands_.setTagColor(shown->id, TagColorChoice::customColor(preset));
    // A TagShortcutField on the same store commits its pending key when the picker's tag changes,
    // so that write follows the colour's.
    tags_.setColourPickerTagId(std::nullopt);
}

void TagColorPickerModel::pickCustom(const QColor& color) {
    const std::optional<Tag> shown = tag();
    const std::optional<QString> text = hex(color);
    if (!shown || !text)
        return;
    // The picker stays open, so more colours can follow for the same tag.
    commands_.setTagColor(shown->id, TagColorChoice::customColor(*text));
}

void TagColorPickerModel::pickCustomText(const QString& text) {
    if (const std::optional<QColor> color = HexColor::parse(text))
        pickCustom(*color);
}

void TagColorPickerModel::clearColour() {
    // Leaves the picker open, as pickCustom() does.
    if (const std::optional<Tag> shown = tag())
        commands_.setTagColor(shown->id, TagColorChoice::none());
}

void TagColorPickerModel::close() {
    tags_.setColourPickerTagId(std::nullopt);
}

} // namespace vorlenk

#include "moc_TagColorPickerModel.cpp"
