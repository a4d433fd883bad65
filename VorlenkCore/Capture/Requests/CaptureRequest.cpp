#include "VorlenkCore/Capture/Requests/CaptureRequest.h"

#include "Platform/Json/JsonCodec.h"
#include "Platform/Util/RawTable.h"
#include "VorlenkCore/Capture/Requests/URLCaptureRequest.h"
#include "VorlenkCore/Capture/Text/CaptureLines.h"
#include "VorlenkCore/Values/InstantText.h"

#include <QRegularExpression>
#include <QStringList>
#include <array>

namespace vorlenk {

namespace {

constexpr RawTable<CaptureRequest::Source, 5> sourceTexts{{
    {CaptureRequest::Source::share, u"share"},
    {CaptureRequest::Source::control, u"control"},
    {CaptureRequest::Source::watch, u"watch"},
    {CaptureRequest::Source::intent, u"intent"},
    {CaptureRequest::Source::reminders, u"reminders"},
}};

QString createdAtText(const QDateTime& instant) {
    return instant.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + QLatin1Char('Z');
}

// The internet date-time form without a fraction: "Z" or a numeric offset.
std::optional<QDateTime> createdAtFrom(const QString& text) {
    static const QRegularExpression form(
        QStringLiteral(R"(^\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}(Z|[+-]\d{2}:\d{2})$)"));
    if (!form.match(text).hasMatch())
        return std::nullopt;
    return InstantText::fromJsonText(text);
}

JsonObject overridesObject(const CaptureOverrides& overrides) {
    JsonObject object;
    jsonPut(object, QStringLiteral("list"), overrides.list);
    jsonPut(object, QStringLiteral("project"), overrides.project);
    jsonPut(object, QStringLiteral("area"), overrides.area);
    jsonPut(object, QStringLiteral("when"), overrides.when);
    jsonPut(object, QStringLiteral("deadline"), overrides.deadline);
    if (overrides.tags) {
        JsonArray tags;
        for (const QString& tag : *overrides.tags)
            tags.append(tag);
        object.insert(QStringLiteral("tags"), std::move(tags));
    }
    return object;
}

CaptureOverrides overridesFrom(const JsonObject& object) {
    const QString path = QStringLiteral("overrides");
    CaptureOverrides overrides;
    overrides.list = jsonOptional<QString>(object, QStringLiteral("list"), path);
    overrides.project = jsonOptional<QString>(object, QStringLiteral("project"), path);
    overrides.area = jsonOptional<QString>(object, QStringLiteral("area"), path);
    overrides.when = jsonOptional<QString>(object, QStringLiteral("when"), path);
    overrides.deadline = jsonOptional<QString>(object, QStringLiteral("deadline"), path);
    if (const auto tags = jsonOptional<std::vector<QString>>(object, QStringLiteral("tags"), path))
        overrides.tags = QStringList(tags->begin(), tags->end());
    return overrides;
}

} // namespace

QString toRaw(CaptureRequest::Source source) {
    return rawOf(sourceTexts, source);
}

std::optional<CaptureRequest::Source> captureRequestSourceFromRaw(QStringView raw) {
    return fromRawOf(sourceTexts, raw);
}

QByteArray CaptureRequest::encoded() const {
    JsonObject object;
    object.insert(QStringLiteral("id"), id.toString(QUuid::WithoutBraces).toUpper());
    object.insert(QStringLiteral("text"), text);
    jsonPut(object, QStringLiteral("notes"), notes);
    if (overrides)
        object.insert(QStringLiteral("overrides"), overridesObject(*overrides));
    object.insert(QStringLiteral("source"), toRaw(source));
    object.insert(QStringLiteral("createdAt"), createdAtText(createdAt));
    return CanonicalJson::write(object);
}

CaptureRequest CaptureRequest::decode(QByteArrayView json) {
    const JsonObject object = CanonicalJson::parseObject(json);
    CaptureRequest request;

    const QString idText = jsonRequired<QString>(object, QStringLiteral("id"));
    // Only the hyphenated form, without braces.
    request.id = idText.size() == 36 ? QUuid::fromString(idText) : QUuid();
    if (request.id.isNull() && idText != u"00000000-0000-0000-0000-000000000000")
        throw JsonError(JsonError::Kind::invalidValue, QStringLiteral("id"),
                        QStringLiteral("Invalid UUID '%1'").arg(idText));

    request.text = jsonRequired<QString>(object, QStringLiteral("text"));
    request.notes = jsonOptional<QString>(object, QStringLiteral("notes"));
    if (const auto overrides = jsonOptional<JsonObject>(object, QStringLiteral("overrides")))
        request.overrides = overridesFrom(*overrides);

    const QString sourceText = jsonRequired<QString>(object, QStringLiteral("source"));
    const auto source = captureRequestSourceFromRaw(sourceText);
    if (!source)
        throw JsonError(JsonError::Kind::invalidValue, QStringLiteral("source"),
                        QStringLiteral("Unknown capture source '%1'").arg(sourceText));
    request.source = *source;

    const QString createdAt = jsonRequired<QString>(object, QStringLiteral("createdAt"));
    const auto instant = createdAtFrom(createdAt);
    if (!instant)
        throw JsonError(JsonError::Kind::invalidValue, QStringLiteral("createdAt"),
                        QStringLiteral("Invalid date '%1'").arg(createdAt));
    request.createdAt = *instant;
    return request;
}

ID<TaskItem> CaptureRequest::taskId() const {
    return ID<TaskItem>(id.toString(QUuid::WithoutBraces).toLower());
}

std::optional<CaptureRequestDraft> CaptureRequest::draft(const std::vector<CaptureTarget>& targets,
                                                         const DayDate& today,
                                                         const Calendar& calendar) const {
    const CaptureLines::Split split = CaptureLines::split(text);
    QStringList noteParts;
    if (split.notes && !split.notes->isEmpty())
        noteParts.append(*split.notes);
    if (notes) {
        const QString trimmedNotes = notes->trimmed();
        if (!trimmedNotes.isEmpty())
            noteParts.append(trimmedNotes);
    }
    const QString joinedNotes = noteParts.join(QStringLiteral("\n\n"));

    URLCaptureRequest::Parameters parameters;
    parameters.title = split.line;
    if (!joinedNotes.isEmpty())
        parameters.notes = joinedNotes;
    if (overrides) {
        parameters.tags = URLCaptureRequest::normalizedTags(overrides->tags.value_or(QStringList()));
        parameters.list = overrides->list;
        parameters.project = overrides->project;
        parameters.area = overrides->area;
        parameters.when = overrides->when;
        parameters.deadline = overrides->deadline;
    }
    const URLCaptureRequest request = URLCaptureRequest::make(parameters, false, targets, today, calendar);
    const CaptureParse parse = request.parse();
    if (parse.title.isEmpty())
        return std::nullopt;
    const CaptureDestination destination = CaptureDestination::resolve(request.seed(), parse);
    return CaptureRequestDraft{taskId(), parse, destination,
                               CaptureDestination::taskPatch(destination, parse.startDate, parse.dueDate)};
}

size_t qHash(const CaptureRequest& request, size_t seed) {
    size_t hash = qHashMulti(seed, request.id, request.text);
    hash = hashOptional(hash, request.notes);
    hash = hashOptional(hash, request.overrides);
    return qHashMulti(hash, static_cast<int>(request.source), request.createdAt);
}

} // namespace vorlenk
