#include "VorlenkUI/Tags/TagTreeRow.h"

#include "Platform/Util/RawTable.h"
#include "VorlenkUI/Design/TagColors.h"
#include "VorlenkUI/Model/UiText.h"

namespace vorlenk {

TagTreeRow TagTreeRow::make(const TagDisplayRow& row, const TagCount& count, const Context& context) {
    TagTreeRow line;
    line.key = row.key;
    line.tagId = row.tag.id;
    line.name = row.tag.name;
    line.kind = std::holds_alternative<TagDisplayRow::Mirror>(row.kind) ? Kind::mirror
                : std::holds_alternative<TagDisplayRow::Echo>(row.kind) ? Kind::echo
                                                                        : Kind::real;
    line.depth = row.depth;
    line.hasChildren = row.hasChildren;
    line.expanded = context.expanded;
    line.isMirrored = row.isMirrored;
    line.swatchColor = TagColors::color(row.tag).name(QColor::HexRgb).toUpper();
    line.swatchEnabled = line.kind != Kind::echo;
    // An echo row is never drawn selected; the real row and every mirror row of the shown tag are.
    line.selected = line.kind != Kind::echo && context.shownTag == row.tag.id;
    const bool renamingTag = context.renamingTag == row.tag.id;
    line.renaming = line.kind == Kind::real && renamingTag;
    if (context.showsShortcuts && !renamingTag) {
        line.shortcutKey = row.tag.shortcutKey;
        if (line.shortcutKey)
            line.shortcutInactiveReason = context.inactiveReason;
    }
    line.pill = SidebarCountPill::make(count);

    const qint64 level = row.depth + 1;
    QStringList parts{row.tag.name};
    parts << (row.isMirrored ? uiText("tags.mirrorLevel", "mirror, level ") + QString::number(level)
                             : uiText("tags.level", "level ") + QString::number(level));
    parts << uiCounted("tags.directCount", "%lld tasks", count.selfCount);
    if (count.rollup)
        parts << QString::number(*count.rollup) + uiText("tags.rollupCount", " including subtags");
    if (line.shortcutKey)
        parts << QString(uiText("tags.shortcutKey", "shortcut %@"))
                     .replace(QStringLiteral("%@"), *line.shortcutKey);
    line.accessibilityText = parts.join(QStringLiteral(", "));
    return line;
}

QString TagTreeRow::disclosureLabel() const {
    return expanded ? uiText("tags.collapse", "Collapse tag") : uiText("tags.expand", "Expand tag");
}

QString TagTreeRow::swatchLabel() const {
    return uiText("tags.setColour", "Set colour of ") + name;
}

namespace {

constexpr RawTable<TagTreeRow::Kind, 3> kindNames{{
    {TagTreeRow::Kind::mirror, u"mirror"},
    {TagTreeRow::Kind::echo, u"echo"},
    {TagTreeRow::Kind::real, u"real"},
}};

} // namespace

QString TagTreeRow::kindName(Kind kind) {
    return rawOf(kindNames, kind);
}

} // namespace vorlenk
