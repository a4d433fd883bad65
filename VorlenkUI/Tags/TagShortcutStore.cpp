#include "VorlenkUI/Tags/TagShortcutStore.h"

#include "Platform/Text/ListText.h"
#include "VorlenkUI/Model/UiText.h"

#include <QLoggingCategory>
#include <QPointer>

namespace vorlenk {

namespace {

Q_LOGGING_CATEGORY(tagShortcutsLog, "vorlenk.tagShortcuts")

// Fills "%@" and "%1$@", "%2$@" in one pass, so a value that looks like a placeholder stays as typed.
QString filled(const QString& format, const QStringList& values) {
    QString out;
    qsizetype next = 0;
    for (qsizetype i = 0; i < format.size(); ++i) {
        if (format[i] == u'%' && i + 1 < format.size()) {
            if (format[i + 1] == u'@') {
                out += values.value(next++);
                ++i;
                continue;
            }
            if (i + 3 < format.size() && format[i + 1].isDigit() && format[i + 2] == u'$' &&
                format[i + 3] == u'@') {
                out += values.value(format[i + 1].digitValue() - 1);
                i += 3;
                continue;
            }
        }
        out += format[i];
    }
    return out;
}

QString quoted(const QString& text) {
    return QStringLiteral("\u201C") + text + QStringLiteral("\u201D");
}

} // namespace

TagShortcutStore::TagShortcutStore(WorkspaceStore& store, std::shared_ptr<RemoteProfileAPI> api,
                                   std::shared_ptr<UserDefaults> defaults, APIEnvironment environment,
                                   SignedIn isSignedIn, std::vector<BuiltInKey> builtIns, QObject* parent)
    : QObject(parent), store_(store), api_(std::move(api)), defaults_(std::move(defaults)),
      leaderKey_(leaderKey(environment)), isSignedIn_(std::move(isSignedIn)), builtIns_(std::move(builtIns)) {
    leader_ = defaults_->stringValue(leaderKey_);
}

TagShortcutStore::~TagShortcutStore() {
    stop_.request_stop();
}

QString TagShortcutStore::leaderKey(APIEnvironment environment) {
    return QStringLiteral("tagShortcuts.leader.") + toRaw(environment);
}

std::vector<TagShortcutRules::Keyed> TagShortcutStore::allKeyed() const {
    std::vector<TagShortcutRules::Keyed> keyed;
    for (const Tag& tag : store_.tags())
        keyed.push_back(TagShortcutRules::Keyed::of(tag));
    return keyed;
}

std::shared_ptr<const TagSequenceTable> TagShortcutStore::table() const {
    std::vector<TagShortcutRules::Keyed> keyed;
    for (const Tag& tag : store_.tags())
        if (tag.shortcutKey)
            keyed.push_back(TagShortcutRules::Keyed::of(tag));
    if (memo_ && memo_->tags == keyed && memo_->leader == leader_)
        return memo_->table;
    auto table = std::make_shared<const TagSequenceTable>(keyed, leader_, builtIns_);
    memo_ = Memo{std::move(keyed), leader_, table};
    return table;
}

std::optional<QString> TagShortcutStore::inactiveReason(const ID<Tag>& tagId) const {
    const std::shared_ptr<const TagSequenceTable> current = table();
    const auto found = current->inactive.constFind(tagId);
    if (found == current->inactive.constEnd())
        return std::nullopt;
    return inactiveText(*found);
}

std::optional<QString> TagShortcutStore::refusalForKey(const QString& key, const ID<Tag>& tagId) const {
    if (!TagShortcutRules::isValidKey(key))
        return uiText("tagShortcut.invalidKey", "Use one or two letters (a\u2013z) or digits (0\u20139).");
    const std::optional<TagShortcutClash> clash =
        TagShortcutRules::tagKeyClash(key, tagId, allKeyed(), leader_, builtIns_);
    if (!clash)
        return std::nullopt;
    const QString text = clashText(*clash);
    if (!leader_ && std::holds_alternative<TagShortcutClash::BuiltIn>(clash->value))
        return text + u' ' +
               uiText("tagShortcut.suggestLeader",
                      "Set a tag shortcut leader in Settings \u25B8 General to use it.");
    return text;
}

std::optional<QString> TagShortcutStore::refusalForLeader(const std::optional<QString>& leader) const {
    if (!leader) {
        QStringList names;
        for (const TagShortcutRules::Keyed& tag :
             TagShortcutRules::tagsBlockingLeaderClear(allKeyed(), builtIns_))
            names.push_back(tag.name);
        if (names.isEmpty())
            return std::nullopt;
        return filled(
            uiText("tagShortcut.leaderClearBlocked", "These tags' keys would clash with built-in keys: %@."),
            {ListText::join(names, ListText::Kind::conjunction)});
    }
    if (!TagShortcutRules::isValidLeader(*leader))
        return uiText("tagShortcut.invalidLeader", "Use one letter, digit, or ; ' .");
    if (const std::optional<TagShortcutClash> clash = TagShortcutRules::leaderClash(*leader, builtIns_)) {
        QStringList free;
        for (const QString& suggestion : TagShortcutRules::suggestedLeaders(3, builtIns_))
            free.push_back(quoted(suggestion));
        return clashText(*clash) + u' ' +
               filled(uiText("tagShortcut.freeLeaders", "Free: %@."),
                      {ListText::join(free, ListText::Kind::disjunction)});
    }
    QStringList blocking;
    for (const TagShortcutRules::Keyed& tag : TagShortcutRules::tagsBlockingLeader(allKeyed(), *leader))
        blocking.push_back(tag.name + QStringLiteral(" (") + tag.shortcutKey.value_or(QString()) + u')');
    if (blocking.isEmpty())
        return std::nullopt;
    return filled(
        uiText("tagShortcut.leaderBlockedByTags",
               "Can't use \u201C%1$@\u201D: pressing it twice opens the tag picker, which these tags' "
               "keys would clash with: %2$@."),
        {*leader, ListText::join(blocking, ListText::Kind::conjunction)});
}

QCoro::Task<> TagShortcutStore::setLeader(std::optional<QString> leader) {
    const std::optional<QString> previous = leader_;
    ++generation_;
    emit generationChanged();
    applyLeader(leader);
    if (!isSignedIn_())
        co_return;
    // The store may be gone when the server answers (the process is ending): then nothing is applied.
    const QPointer<TagShortcutStore> self(this);
    std::shared_ptr<RemoteProfileAPI> api = api_;
    try {
        const std::optional<QString> kept = co_await api->setTagShortcutLeader(leader, stop_.get_token());
        if (self)
            self->applyLeader(kept);
    } catch (...) {
        if (self)
            self->applyLeader(previous);
        throw;
    }
}

QCoro::Task<> TagShortcutStore::refresh() {
    if (!isSignedIn_())
        co_return;
    const qint64 started = generation_;
    const QPointer<TagShortcutStore> self(this);
    std::shared_ptr<RemoteProfileAPI> api = api_;
    try {
        const std::optional<QString> kept = co_await api->tagShortcutLeader(stop_.get_token());
        if (self && self->generation_ == started)
            self->applyLeader(kept);
    } catch (const std::exception& error) {
        qCCritical(tagShortcutsLog, "Tag shortcut leader refresh failed: %s", error.what());
    } catch (...) {
        qCCritical(tagShortcutsLog, "Tag shortcut leader refresh failed: unknown error");
    }
}

void TagShortcutStore::applyLeader(const std::optional<QString>& leader) {
    if (leader != leader_) {
        leader_ = leader;
        emit leaderChanged();
    }
    if (leader)
        defaults_->set(leaderKey_, *leader);
    else
        defaults_->remove(leaderKey_);
}

QString TagShortcutStore::clashText(const TagShortcutClash& clash) {
    if (const auto* builtIn = std::get_if<TagShortcutClash::BuiltIn>(&clash.value))
        return filled(uiText("tagShortcut.clash.builtIn", "\u201C%1$@\u201D is taken: %2$@."),
                      {builtIn->sequence, builtIn->label});
    if (const auto* other = std::get_if<TagShortcutClash::OtherTag>(&clash.value))
        return filled(uiText("tagShortcut.clash.tag", "Clashes with \u201C%1$@\u201D (tag %2$@)."),
                      {other->sequence, other->tagName});
    const auto& picker = std::get<TagShortcutClash::Picker>(clash.value);
    return filled(uiText("tagShortcut.clash.picker", "\u201C%@\u201D opens the tag picker."),
                  {picker.sequence});
}

QString TagShortcutStore::inactiveText(const TagShortcutClash& clash) {
    return filled(uiText("tagShortcut.inactive", "Inactive. %@"), {clashText(clash)});
}

} // namespace vorlenk

#include "moc_TagShortcutStore.cpp"
