/*
 * Turns a row's column values into canonical JSON text and back, and keeps that text in
 * "sync_base". Values must come back with the type they had, because SyncWriter compares a decoded
 * base with freshly encoded rows and a changed type could look like an edit. Stored text that
 * cannot be decoded counts as no base.
 */
#include "VorlenkCore/Sync/Tables/SyncBase.h"

#include "Platform/Json/CanonicalJson.h"
#include "Platform/Json/JsonError.h"

namespace vorlenk {

namespace SyncBase {

namespace {

// Part of the stored format: under another key, blobs already kept no longer decode and their rows
// count as having no base.
const QString blobKey = QStringLiteral("blob");

// JSON has no byte type, so bytes are wrapped to stay distinct from text: the bytes of "hi" become
// {"blob":"aGk="}, while the text "hi" stays a plain string. A value of none of the four types
// becomes null.
JsonValue jsonOf(const DatabaseValue& value) {
    if (const qint64* number = value.integer())
        return JsonValue(static_cast<long long>(*number));
    if (const double* number = value.real())
        return JsonValue(*number);
    if (const QString* text = value.text())
        return JsonValue(*text);
    if (const QByteArray* bytes = value.blob())
        return JsonValue(JsonObject{{blobKey, JsonValue(QString::fromLatin1(bytes->toBase64()))}});
    return JsonValue();
}

DatabaseValue valueOf(const JsonValue& json) {
    switch (json.type()) {
    case JsonValue::Type::Null:
        return DatabaseValue();
    case JsonValue::Type::Bool:
        return DatabaseValue(json.toBool());
    case JsonValue::Type::Integer:
        return DatabaseValue(qint64(json.toInteger()));
    case JsonValue::Type::Double:
        return DatabaseValue(json.toDouble());
    case JsonValue::Type::String:
        return DatabaseValue(json.toString());
    case JsonValue::Type::Object:
        if (const JsonValue* bytes = json.toObject().find(blobKey); bytes && bytes->isString())
            return DatabaseValue(QByteArray::fromBase64(bytes->toString().toLatin1()));
        break;
    default:
        break;
    }
    // Arrays end here, and so do objects whose "blob" member is absent or no string.
    throw JsonError::wrongType(QString(), QStringLiteral("a column value"));
}

} // namespace

QString encode(const RowValues& columns) {
    JsonObject object;
    for (const auto& [name, value] : columns.columns())
        object.insert(name, jsonOf(value));
    return CanonicalJson::writeText(JsonValue(std::move(object)));
}

RowValues decode(const QString& text) {
    const JsonValue parsed = CanonicalJson::parse(text);
    if (!parsed.isObject())
        throw JsonError::wrongType(QString(), QStringLiteral("an object"));
    RowValues columns;
    for (const auto& member : parsed.toObject())
        columns.set(member.key, valueOf(member.value));
    return columns;
}

std::optional<RowValues> fetch(Connection& db, const QString& table, const QString& id) {
    const DatabaseValue stored = db.fetchValue(
        QStringLiteral(R"(SELECT "columns" FROM "sync_base" WHERE "recordTable" = ? AND "recordId" = ?)"),
        {table, id});
    const QString* text = stored.text();
    // No row and a value that is not text look the same to the caller. Database errors are raised
    // outside the try below and pass on.
    if (!text)
        return std::nullopt;
    try {
        return decode(*text);
    } catch (const JsonError&) {
        // Unreadable: as if none were kept, the row is sent whole.
        return std::nullopt;
    }
}

// Replaces an earlier base whole instead of merging into it, so the columns given must be the
// complete row.
void store(Connection& db, const QString& table, const QString& id, const RowValues& columns) {
    db.execute(
        QStringLiteral(
            R"(INSERT OR REPLACE INTO "sync_base" ("recordTable", "recordId", "columns") VALUES (?, ?, ?))"),
        {table, id, encode(columns)});
}

void forget(Connection& db, const QString& table, const QString& id) {
    db.execute(QStringLiteral(R"(DELETE FROM "sync_base" WHERE "recordTable" = ? AND "recordId" = ?)"),
               {table, id});
}

} // namespace SyncBase

} // namespace vorlenk
