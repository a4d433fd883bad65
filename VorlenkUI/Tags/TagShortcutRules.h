#pragma once

#include "VorlenkCore/Records/Tags/Tag.h"
#include "VorlenkUI/Navigation/Keys/BuiltInKey.h"
#include "VorlenkUI/Tags/TagShortcutClash.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace vorlenk {

// The rules of tag shortcut keys, all pure. A key is one or two of a–z and 0–9; the leader, typed before
// every key, is one of those or ";", "'" or "."; typing the leader twice opens the tag picker. Two
// sequences clash when one begins with the other, so neither could ever be typed alone. Built-in keys
// are walked in their given order and the first that clashes is the one reported.
struct TagShortcutRules {
    // A tag as the rules see it.
    struct Keyed {
        ID<Tag> id;
        QString name;
        std::optional<QString> shortcutKey;

        static Keyed of(const Tag& tag) { return Keyed{tag.id, tag.name, tag.shortcutKey}; }
        bool operator==(const Keyed&) const = default;
    };

    // The leaders offered when the one typed is taken, in the order offered.
    static const QStringList& leaderCandidates();

    static bool isValidKey(const QString& key);
    static bool isValidLeader(const QString& leader);
    static QString effectiveSequence(const QString& key, const std::optional<QString>& leader);
    static std::optional<QString> tagPickerSequence(const std::optional<QString>& leader);
    static bool sequencesClash(const QString& a, const QString& b);

    // The first built-in whose sequence clashes with the text.
    static std::optional<TagShortcutClash> builtInClash(const QString& sequence,
                                                        const std::vector<BuiltInKey>& builtIns);
    // Built-ins first, then the picker, then the other tags in order (their keys as stored).
    static std::optional<TagShortcutClash> tagKeyClash(const QString& key, const ID<Tag>& tagId,
                                                       const std::vector<Keyed>& tags,
                                                       const std::optional<QString>& leader,
                                                       const std::vector<BuiltInKey>& builtIns);
    static std::optional<TagShortcutClash> leaderClash(const QString& leader,
                                                       const std::vector<BuiltInKey>& builtIns);
    // The tags with a valid key that the proposed leader would disable: those whose key begins with it.
    static std::vector<Keyed> tagsBlockingLeader(const std::vector<Keyed>& tags, const QString& leader);
    // The tags whose bare key would clash with a built-in once the leader is gone.
    static std::vector<Keyed> tagsBlockingLeaderClear(const std::vector<Keyed>& tags,
                                                      const std::vector<BuiltInKey>& builtIns);
    static QStringList suggestedLeaders(qsizetype limit, const std::vector<BuiltInKey>& builtIns);
};

} // namespace vorlenk
