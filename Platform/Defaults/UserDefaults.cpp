/*
 * Typed preferences held in one JSON file, reached through a QSettings custom format whose two
 * callbacks turn JSON values into QVariants and back. Reads go to QSettings while it exists and to
 * the map in memory once it is gone; the move goes one way, since only the constructor makes a
 * QSettings. Every change checks the file again, then sets and syncs at once. The typed getters
 * compare the stored type and give none on a mismatch instead of converting.
 */
#include "Platform/Defaults/UserDefaults.h"

#include "Platform/Json/CanonicalJson.h"
#include "Platform/Json/JsonError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vorlenk {

namespace {

Q_LOGGING_CATEGORY(lcDefaults, "vorlenk.defaults")

// Why the file at `path` is not to be read as preferences, asked without waiting on it: anything but a
// regular file, or one larger than preferences are. None for a regular file of that size, or when there
// is none (QSettings makes it at the first write, or reports what else stands in the way).
std::optional<QString> refusal(const QString& path) {
    // O_NONBLOCK lets a named pipe open for reading at once, where a plain open would wait for a
    // writer. Type and size are then taken from the descriptor, so both describe the same file.
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return std::nullopt;
    struct stat status {};
    const bool known = ::fstat(descriptor, &status) == 0;
    ::close(descriptor);
    if (!known)
        return std::nullopt;
    if (!S_ISREG(status.st_mode))
        return QStringLiteral("it is not a regular file");
    // The limit itself is still accepted: 1048576 bytes pass, 1048577 are refused.
    if (status.st_size > UserDefaults::sizeLimit)
        return QStringLiteral("it holds %1 bytes, more than preferences are").arg(qint64(status.st_size));
    return std::nullopt;
}

// Arrays are converted element by element and come back as a QVariantList even when every element
// is a text, which is why stringListValue accepts two list types.
QVariant toVariant(const JsonValue& value) {
    switch (value.type()) {
    case JsonValue::Type::Bool:
        return value.toBool();
    case JsonValue::Type::Integer:
    case JsonValue::Type::Unsigned:
        // Both integer kinds become a qint64, the type set() stores, so integerValue works the
        // same before and after a reload.
        return QVariant::fromValue<qint64>(value.toInteger());
    case JsonValue::Type::Double:
        return value.toDouble();
    case JsonValue::Type::String:
        return value.toString();
    case JsonValue::Type::Array: {
        QVariantList list;
        for (const JsonValue& element : value.toArray())
            list.append(toVariant(element));
        return list;
    }
    default:
        // Objects and nulls are not written by this store; keep them unreadable rather than lose the key.
        return QVariant::fromValue(CanonicalJson::writeText(value));
    }
}

JsonValue toJson(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::Int:
    case QMetaType::LongLong:
        return JsonValue(value.toLongLong());
    case QMetaType::Double:
        return value.toDouble();
    case QMetaType::QStringList: {
        JsonArray array;
        for (const QString& text : value.toStringList())
            array.append(text);
        return array;
    }
    // Lists read from the file have this type. They pass through here again at the next write,
    // even when another key changed, because the whole map is written.
    case QMetaType::QVariantList: {
        JsonArray array;
        for (const QVariant& element : value.toList())
            array.append(toJson(element));
        return array;
    }
    // Any other type is written as its text, empty when QVariant has no text form for it, and
    // reads back as a string.
    default:
        return value.toString();
    }
}

bool readJson(QIODevice& device, QSettings::SettingsMap& map) {
    const QByteArray text = device.readAll();
    // An empty or blank file counts as a set without values and never reaches the parser.
    if (text.trimmed().isEmpty())
        return true;
    try {
        for (const JsonMember& member : CanonicalJson::parseObject(QByteArrayView(text)))
            map.insert(member.key, toVariant(member.value));
        return true;
    } catch (const JsonError&) {
        // QSettings then reports a format error and keeps the file as it is until the next write.
        return false;
    }
}

// QSettings hands over the whole map under full keys, so a key such as "window/width" becomes one
// flat member of that name, not a nested object. A failed write returns -1 from the device and is
// reported as false.
bool writeJson(QIODevice& device, const QSettings::SettingsMap& map) {
    JsonObject object;
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        object.insert(it.key(), toJson(it.value()));
    return device.write(CanonicalJson::write(object)) >= 0;
}

QSettings::Format jsonFormat() {
    // Registered once, at first use: QSettings has a small fixed number of custom formats, and
    // each registration takes another.
    static const QSettings::Format format =
        QSettings::registerFormat(QStringLiteral("json"), readJson, writeJson);
    return format;
}

} // namespace

UserDefaults::UserDefaults(const QString& path) : path_(path) {
    if (fileUsable())
        settings_ = std::make_unique<QSettings>(path, jsonFormat());
}

// Asked before each write or sync as well as at the start, since the file can be replaced during
// the run. Callers test settings_ first, so after a refusal this is not called again and the
// warning appears once per object.
bool UserDefaults::fileUsable() {
    const std::optional<QString> refused = refusal(path_);
    if (!refused)
        return true;
    qCWarning(lcDefaults,
              "The preferences at %s are not read (%s): this run uses the defaults and leaves "
              "the file as it is",
              qUtf8Printable(path_), qUtf8Printable(*refused));
    // Every change so far was written, so letting go of QSettings writes nothing.
    if (settings_) {
        // The values are copied before QSettings goes, so the getters keep giving the same answers
        // from memory.
        for (const QString& key : settings_->allKeys())
            memory_.insert(key, settings_->value(key));
        settings_.reset();
    }
    return false;
}

// An absent key gives an invalid QVariant, whose type matches none of the getters' checks.
QVariant UserDefaults::value(const QString& key) const {
    return settings_ ? settings_->value(key) : memory_.value(key);
}

// Each call makes a separate object with its own memory_, so values held only in memory are not
// shared between two of them.
std::shared_ptr<UserDefaults> UserDefaults::standard() {
    const QString folder =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/Vorlenk");
    QDir().mkpath(folder);
    return atPath(folder + QStringLiteral("/defaults.json"));
}

// The constructor is private, which std::make_shared could not call.
std::shared_ptr<UserDefaults> UserDefaults::atPath(const QString& path) {
    return std::shared_ptr<UserDefaults>(new UserDefaults(path));
}

std::shared_ptr<UserDefaults> UserDefaults::suite(const QString& name) const {
    // These names would lead out of the folder or name no file of their own. From "defaults.json",
    // the name "recent" gives "recent.json" beside it.
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name == QLatin1String(".") ||
        name == QLatin1String(".."))
        return nullptr;
    return atPath(QFileInfo(path_).dir().filePath(name + QStringLiteral(".json")));
}

bool UserDefaults::contains(const QString& key) const {
    return settings_ ? settings_->contains(key) : memory_.contains(key);
}

std::optional<bool> UserDefaults::boolValue(const QString& key) const {
    const QVariant value = this->value(key);
    if (value.typeId() != QMetaType::Bool)
        return std::nullopt;
    return value.toBool();
}

std::optional<qint64> UserDefaults::integerValue(const QString& key) const {
    const QVariant value = this->value(key);
    if (value.typeId() != QMetaType::LongLong && value.typeId() != QMetaType::Int)
        return std::nullopt;
    return value.toLongLong();
}

std::optional<QString> UserDefaults::stringValue(const QString& key) const {
    const QVariant value = this->value(key);
    if (value.typeId() != QMetaType::QString)
        return std::nullopt;
    return value.toString();
}

std::optional<QStringList> UserDefaults::stringListValue(const QString& key) const {
    const QVariant value = this->value(key);
    // A list set in this run may still be a QStringList; one read from the file is a QVariantList
    // and is checked below. An empty array gives an empty list, while one number among texts gives
    // none.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList();
    if (value.typeId() != QMetaType::QVariantList)
        return std::nullopt;
    QStringList texts;
    for (const QVariant& element : value.toList()) {
        if (element.typeId() != QMetaType::QString)
            return std::nullopt;
        texts.append(element.toString());
    }
    return texts;
}

void UserDefaults::store(const QString& key, const QVariant& value) {
    // fileUsable may move the values to memory and drop settings_ within this very condition, so
    // the new value is inserted after the moved ones and replaces an older value of its key.
    if (!settings_ || !fileUsable()) {
        memory_.insert(key, value);
        return;
    }
    settings_->setValue(key, value);
    settings_->sync();
}

void UserDefaults::set(const QString& key, bool value) {
    store(key, value);
}
void UserDefaults::set(const QString& key, qint64 value) {
    store(key, QVariant::fromValue(value));
}
void UserDefaults::set(const QString& key, const QString& value) {
    store(key, value);
}
void UserDefaults::set(const QString& key, const QStringList& value) {
    store(key, value);
}

void UserDefaults::remove(const QString& key) {
    // If the file is refused just now, the key has already been copied to memory, so it is removed
    // from there.
    if (!settings_ || !fileUsable()) {
        memory_.remove(key);
        return;
    }
    settings_->remove(key);
    settings_->sync();
}

void UserDefaults::removeAll() {
    if (!settings_ || !fileUsable()) {
        memory_.clear();
        return;
    }
    settings_->clear();
    settings_->sync();
}

void UserDefaults::sync() {
    if (settings_ && fileUsable())
        settings_->sync();
}

} // namespace vorlenk
