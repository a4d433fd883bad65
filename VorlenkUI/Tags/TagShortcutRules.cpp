#include "VorlenkUI/Tags/TagShortcutRules.h"

namespace vorlenk {

namespace {

bool inKeyAlphabet(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9');
}

bool inLeaderAlphabet(QChar c) {
    return inKeyAlphabet(c) || c == u';' || c == u'\'' || c == u'.';
}

} // namespace

const QStringList& TagShortcutRules::leaderCandidates() {
    static const QStringList candidates{"q", "p", "b", "f", "u", "v", "y", "s",
                                        "e", "7", "8", "9", "0", ";", "'", "."};
    return candidates;
}

// Every character outside the alphabets is a single UTF-16 unit outside them too, so counting units is
// counting characters for any text that passes.
bool TagShortcutRules::isValidKey(const QString& key) {
    return (key.size() == 1 || key.size() == 2) && std::all_of(key.begin(), key.end(), inKeyAlphabet);
}

bool TagShortcutRules::isValidLeader(const QString& leader) {
    return leader.size() == 1 && inLeaderAlphabet(leader.front());
}

QString TagShortcutRules::effectiveSequence(const QString& key, const std::optional<QString>& leader) {
    return leader.value_or(QString()) + key;
}

std::optional<QString> TagShortcutRules::tagPickerSequence(const std::optional<QString>& leader) {
    if (!leader)
        return std::nullopt;
    return *leader + *leader;
}

bool TagShortcutRules::sequencesClash(const QString& a, const QString& b) {
    return a.startsWith(b) || b.startsWith(a);
}

std::optional<TagShortcutClash> TagShortcutRules::builtInClash(const QString& sequence,
                                                               const std::vector<BuiltInKey>& builtIns) {
    for (const BuiltInKey& builtIn : builtIns)
        if (sequencesClash(builtIn.sequence, sequence))
            return TagShortcutClash{TagShortcutClash::BuiltIn{builtIn.sequence, builtIn.label}};
    return std::nullopt;
}

std::optional<TagShortcutClash> TagShortcutRules::tagKeyClash(const QString& key, const ID<Tag>& tagId,
                                                              const std::vector<Keyed>& tags,
                                                              const std::optional<QString>& leader,
                                                              const std::vector<BuiltInKey>& builtIns) {
    const QString sequence = effectiveSequence(key, leader);
    if (std::optional<TagShortcutClash> clash = builtInClash(sequence, builtIns))
        return clash;
    if (const std::optional<QString> picker = tagPickerSequence(leader);
        picker && sequencesClash(sequence, *picker))
        return TagShortcutClash{TagShortcutClash::Picker{*picker}};
    for (const Keyed& other : tags) {
        if (other.id == tagId || !other.shortcutKey)
            continue;
        const QString theirs = effectiveSequence(*other.shortcutKey, leader);
        if (sequencesClash(sequence, theirs))
            return TagShortcutClash{TagShortcutClash::OtherTag{theirs, other.id, other.name}};
    }
    return std::nullopt;
}

std::optional<TagShortcutClash> TagShortcutRules::leaderClash(const QString& leader,
                                                              const std::vector<BuiltInKey>& builtIns) {
    return builtInClash(leader, builtIns);
}

std::vector<TagShortcutRules::Keyed> TagShortcutRules::tagsBlockingLeader(const std::vector<Keyed>& tags,
                                                                          const QString& leader) {
    std::vector<Keyed> blocking;
    const QString picker = leader + leader;
    for (const Keyed& tag : tags)
        if (tag.shortcutKey && isValidKey(*tag.shortcutKey) &&
            sequencesClash(effectiveSequence(*tag.shortcutKey, leader), picker))
            blocking.push_back(tag);
    return blocking;
}

std::vector<TagShortcutRules::Keyed>
TagShortcutRules::tagsBlockingLeaderClear(const std::vector<Keyed>& tags,
                                          const std::vector<BuiltInKey>& builtIns) {
    std::vector<Keyed> blocking;
    for (const Keyed& tag : tags)
        if (tag.shortcutKey && builtInClash(*tag.shortcutKey, builtIns))
            blocking.push_back(tag);
    return blocking;
}

QStringList TagShortcutRules::suggestedLeaders(qsizetype limit, const std::vector<BuiltInKey>& builtIns) {
    QStringList kept;
    for (const QString& candidate : leaderCandidates()) {
        if (kept.size() >= limit)
            break;
        if (!builtInClash(candidate, builtIns))
            kept.push_back(candidate);
    }
    return kept;
}

} // namespace vorlenk
