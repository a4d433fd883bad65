#pragma once

#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <optional>

namespace vorlenk {

// The user's preferences between runs: typed values (Booleans, integers, texts, lists of texts) under
// text keys. Backed by QSettings in a JSON format of our own, so a value reads back with the type it
// was written with: a text stored under a number's key is not a number. Only a regular file of a size
// preferences can have is read: anything else in its place (a named pipe, which would hold every start,
// a huge file) is left as it is, and the values live in memory for this run, from the defaults.
class UserDefaults {
public:
    // The preferences of this user: "defaults.json" in ~/.config/Vorlenk/.
    static std::shared_ptr<UserDefaults> standard();
    // Preferences kept in the file at `path` (created on the first write).
    static std::shared_ptr<UserDefaults> atPath(const QString& path);
    // A separate set of preferences kept beside these, in "<name>.json" of the same folder; none when the
    // name is not a plain file name (empty, or holding a slash, or a dot alone).
    std::shared_ptr<UserDefaults> suite(const QString& name) const;

    // Whether anything is stored under the key, whatever its type.
    bool contains(const QString& key) const;
    std::optional<bool> boolValue(const QString& key) const;
    std::optional<qint64> integerValue(const QString& key) const;
    std::optional<QString> stringValue(const QString& key) const;
    // None unless every element is a text.
    std::optional<QStringList> stringListValue(const QString& key) const;

    void set(const QString& key, bool value);
    void set(const QString& key, qint64 value);
    void set(const QString& key, const QString& value);
    void set(const QString& key, const QStringList& value);
    // A literal would otherwise be stored as a Boolean.
    void set(const QString& key, const char* value) = delete;
    void remove(const QString& key);
    // Forgets every value.
    void removeAll();

    // Writes pending changes to the file now.
    void sync();

    // The largest file read as preferences, in bytes.
    static constexpr qint64 sizeLimit = 1 << 20;

private:
    explicit UserDefaults(const QString& path);
    void store(const QString& key, const QVariant& value);
    QVariant value(const QString& key) const;
    // Whether the file may still be read and written through QSettings; once it may not, the values
    // move to memory and the file is never touched again.
    bool fileUsable();

    QString path_;
    std::unique_ptr<QSettings> settings_;
    QVariantMap memory_;
};

} // namespace vorlenk
