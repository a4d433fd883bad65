#pragma once

#include "Platform/Defaults/UserDefaults.h"
#include "VorlenkCore/API/Profile/RemoteProfileAPI.h"
#include "VorlenkCore/Database/Schema/APIEnvironment.h"
#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkUI/Navigation/Keys/BuiltInKeys.h"
#include "VorlenkUI/Tags/TagSequenceTable.h"

#include <QObject>
#include <functional>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>
#include <stop_token>

namespace vorlenk {

// The tag shortcut leader of the process and everything the keys and their settings ask of it. The
// leader is kept per server environment in the defaults ("tagShortcuts.leader.prod", ".qa", ".dev"; no
// entry, no leader) and, in an account workspace only, in the user's server profile: a save shows at
// once, then takes the server's answer, and on failure puts the previous leader back and rethrows; a
// refresh takes the server's leader unless a save began meanwhile, and only logs a failure. Turns the
// shortcut rules into the texts shown for a refused key or leader, and keeps the table the keyboard
// matches against, rebuilt only when the keyed tags or the leader changed. One per process, shared by
// every window. Main thread only.
class TagShortcutStore : public QObject {
    Q_OBJECT
    // The leader, empty for none.
    Q_PROPERTY(QString leaderText READ leaderText NOTIFY leaderChanged)

public:
    using SignedIn = std::function<bool()>;

    TagShortcutStore(WorkspaceStore& store, std::shared_ptr<RemoteProfileAPI> api,
                     std::shared_ptr<UserDefaults> defaults, APIEnvironment environment, SignedIn isSignedIn,
                     std::vector<BuiltInKey> builtIns = BuiltInKeys::all(), QObject* parent = nullptr);
    ~TagShortcutStore() override;

    static QString leaderKey(APIEnvironment environment);
    const QString& leaderKey() const { return leaderKey_; }

    const std::optional<QString>& leader() const { return leader_; }
    QString leaderText() const { return leader_.value_or(QString()); }
    qint64 generation() const { return generation_; }

    // The same table object for as long as the keyed tags (ids, names, keys) and the leader stay as
    // they were.
    std::shared_ptr<const TagSequenceTable> table() const;

    // Why the tag's key does nothing now; none when it works or the tag has no valid key.
    std::optional<QString> inactiveReason(const ID<Tag>& tagId) const;
    // None when the key may be saved for the tag; else what to tell the user.
    std::optional<QString> refusalForKey(const QString& key, const ID<Tag>& tagId) const;
    // None when the leader (none: clearing it) is allowed; else what to tell the user.
    std::optional<QString> refusalForLeader(const std::optional<QString>& leader) const;

    // Does not validate: ask refusalForLeader first.
    QCoro::Task<> setLeader(std::optional<QString> leader);
    QCoro::Task<> refresh();

    static QString clashText(const TagShortcutClash& clash);
    static QString inactiveText(const TagShortcutClash& clash);

signals:
    void leaderChanged();
    void generationChanged();

private:
    void applyLeader(const std::optional<QString>& leader);
    std::vector<TagShortcutRules::Keyed> allKeyed() const;

    struct Memo {
        std::vector<TagShortcutRules::Keyed> tags;
        std::optional<QString> leader;
        std::shared_ptr<const TagSequenceTable> table;
    };

    std::optional<QString> leader_;
    WorkspaceStore& store_;
    std::shared_ptr<RemoteProfileAPI> api_;
    std::shared_ptr<UserDefaults> defaults_;
    QString leaderKey_;
    SignedIn isSignedIn_;
    std::vector<BuiltInKey> builtIns_;
    qint64 generation_ = 0;
    mutable std::optional<Memo> memo_;
    std::stop_source stop_;
};

} // namespace vorlenk
