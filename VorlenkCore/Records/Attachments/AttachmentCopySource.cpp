/*
 * Keeps the kind and id of a copy source together in one text, joined by a colon, and takes them
 * apart again on request. Text from outside goes through fromRaw, which checks its form, while
 * kind() and id() accept any text and fall back to defaults.
 */
#include "VorlenkCore/Records/Attachments/AttachmentCopySource.h"

#include "Platform/Util/RawTable.h"

#include <QHashFunctions>

namespace vorlenk {

AttachmentCopySource AttachmentCopySource::task(const ID<TaskItem>& id) {
    return make(Kind::task, id.rawValue);
}

AttachmentCopySource AttachmentCopySource::project(const ID<Project>& id) {
    return make(Kind::project, id.rawValue);
}

AttachmentCopySource AttachmentCopySource::make(Kind kind, const QString& id) {
    // For a task with the id 42 this gives "task:42".
    return {toRaw(kind) + QLatin1Char(':') + id};
}

std::optional<AttachmentCopySource> AttachmentCopySource::fromRaw(QStringView raw) {
    const qsizetype colon = raw.indexOf(QLatin1Char(':'));
    // Needs a known kind before the first colon and at least one character after it. In "task:"
    // the colon is at 4 and the size is 5, so 4 + 1 >= 5 rejects it.
    if (colon < 0 || !attachmentCopySourceKindFromRaw(raw.first(colon)) || colon + 1 >= raw.size()) {
        return std::nullopt;
    }
    return AttachmentCopySource{raw.toString()};
}

AttachmentCopySource::Kind AttachmentCopySource::kind() const {
    const qsizetype colon = rawValue.indexOf(QLatin1Char(':'));
    // Anything but "project" before the colon, or no colon at all, counts as a task. The literal
    // must match the text in the table below.
    return colon >= 0 && QStringView(rawValue).first(colon) == QLatin1String("project") ? Kind::project
                                                                                        : Kind::task;
}

QString AttachmentCopySource::id() const {
    const qsizetype colon = rawValue.indexOf(QLatin1Char(':'));
    // Splits at the first colon only, so "project:a:b" has the id "a:b". Text without a colon is
    // returned whole.
    return colon < 0 ? rawValue : rawValue.sliced(colon + 1);
}

namespace {

constexpr RawTable<AttachmentCopySource::Kind, 2> kindTexts{{
    {AttachmentCopySource::Kind::task, u"task"},
    {AttachmentCopySource::Kind::project, u"project"},
}};

} // namespace

QString toRaw(AttachmentCopySource::Kind kind) {
    return rawOf(kindTexts, kind);
}

std::optional<AttachmentCopySource::Kind> attachmentCopySourceKindFromRaw(QStringView raw) {
    return fromRawOf(kindTexts, raw);
}

size_t qHash(const AttachmentCopySource& source, size_t seed) {
    // The hash covers the whole text, so the kind takes part as well as the id.
    return qHash(source.rawValue, seed);
}

AttachmentCopySource JsonCodec<AttachmentCopySource>::decode(const JsonValue& json, const QString& path) {
    const QString text = JsonCodec<QString>::decode(json, path);
    if (auto source = AttachmentCopySource::fromRaw(text)) {
        return *source;
    }
    throw JsonError::invalidValue(path, QStringLiteral("Not a copy source: %1").arg(text));
}

} // namespace vorlenk
