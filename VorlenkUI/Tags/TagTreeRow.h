#pragma once

#include "VorlenkCore/Records/Tags/TagCount.h"
#include "VorlenkCore/Records/Tags/TagDisplayRow.h"
#include "VorlenkUI/Sidebar/SidebarCountPill.h"

#include <QString>
#include <optional>

namespace vorlenk {

// What one line of the tag outline shows: the indent of its depth (14 points a level), the colour swatch
// that opens the tag's colour picker (off on rows repeated inside a mirror), the name or the rename field
// (real rows only), a link badge on mirrored rows, the shortcut key (none while renaming, in the reduced
// tier or without a shortcut store) with why it does nothing when it does not, the count pill and the
// disclosure, and the row's spoken description.
struct TagTreeRow {
    enum class Kind { real, mirror, echo };

    QString key;
    ID<Tag> tagId;
    QString name;
    Kind kind = Kind::real;
    qint64 depth = 0;
    bool hasChildren = false;
    bool expanded = false;
    bool isMirrored = false;
    // "#RRGGBB" of the colour the tag shows.
    QString swatchColor;
    bool swatchEnabled = true;
    bool selected = false;
    bool renaming = false;
    std::optional<QString> shortcutKey;
    std::optional<QString> shortcutInactiveReason;
    SidebarCountPill pill;
    QString accessibilityText;

    // What the row is given beyond its display row and count.
    struct Context {
        std::optional<ID<Tag>> shownTag;
        std::optional<ID<Tag>> renamingTag;
        bool expanded = false;
        // Shortcut keys are shown at all (a shortcut store, the full tier).
        bool showsShortcuts = false;
        std::optional<QString> inactiveReason;
    };
    static TagTreeRow make(const TagDisplayRow& row, const TagCount& count, const Context& context);

    static constexpr double indentPerLevel = 14;
    double indent() const { return double(depth) * indentPerLevel; }
    QString identifier() const { return QStringLiteral("tag-row-") + key; }
    QString disclosureLabel() const;
    QString swatchLabel() const;
    static QString kindName(Kind kind);

    bool operator==(const TagTreeRow&) const = default;
};

} // namespace vorlenk
