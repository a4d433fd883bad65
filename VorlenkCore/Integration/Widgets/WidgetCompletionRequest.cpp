/*
 * Maps a completion request to its file name and JSON bytes and back. The file name carries the id
 * in lower case and the JSON in upper case; decode() accepts either.
 */
#include "VorlenkCore/Integration/Widgets/WidgetCompletionRequest.h"

#include "Platform/Json/CanonicalJson.h"
#include "Platform/Json/JsonCodec.h"
#include "VorlenkCore/Integration/Widgets/WidgetMoment.h"

namespace vorlenk {

QString WidgetCompletionRequest::fileName() const {
    return id.toString(QUuid::WithoutBraces).toLower() + QStringLiteral(".json");
}

bool WidgetCompletionRequest::isFileName(const QString& name) {
    const QLatin1String suffix(".json");
    // The stem is parsed, written again and compared. An upper-case or braced UUID parses but
    // comes back different, and text that is no UUID becomes the null UUID, so neither matches.
    return name.endsWith(suffix) &&
           QUuid::fromString(name.chopped(suffix.size())).toString(QUuid::WithoutBraces).toLower() + suffix ==
               name;
}

QByteArray WidgetCompletionRequest::encoded() const {
    JsonObject object;
    object.insert(QStringLiteral("id"), id.toString(QUuid::WithoutBraces).toUpper());
    object.insert(QStringLiteral("requestedAt"), WidgetMoment::encode(requestedAt));
    jsonPut(object, QStringLiteral("taskId"), taskId);
    return CanonicalJson::write(object);
}

WidgetCompletionRequest WidgetCompletionRequest::decode(QByteArrayView json) {
    const JsonObject object = CanonicalJson::parseObject(json);
    const QString idText = jsonRequired<QString>(object, QStringLiteral("id"));
    const QUuid id = QUuid::fromString(idText);
    // fromString() also reads the braced form of 38 characters, which the length check refuses.
    // isNull() catches text that does not parse.
    if (id.isNull() || idText.size() != 36)
        throw JsonError::invalidValue(QStringLiteral("id"), QStringLiteral("Invalid UUID '%1'").arg(idText));
    return {id, jsonRequired<ID<TaskItem>>(object, QStringLiteral("taskId")),
            WidgetMoment::required(object, QStringLiteral("requestedAt"), {})};
}

} // namespace vorlenk
