/*
 * Derives repeatable ids for occurrence rows by hashing a name under the template's id as
 * namespace. Both id builders go through uuidV5, which parses the namespace strictly and throws
 * before any hashing. Nothing random or time-based enters, so equal inputs give equal ids.
 */
#include "VorlenkCore/Recurrence/Rules/RecurrenceIdentity.h"

#include "Platform/Identifiers/NameBasedIdentifier.h"
#include "VorlenkCore/Recurrence/Rules/RecurrenceRuleError.h"

#include <array>

namespace vorlenk {

namespace {

// Taking ASCII digits only is what lets strictUuid narrow each character to char without loss.
bool isHexDigit(QChar c) {
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// Stricter than QUuid's own reader, which also takes braces: template ids are bare UUID texts.
std::optional<QUuid> strictUuid(QStringView text) {
    static constexpr std::array<qsizetype, 5> groupLengths{8, 4, 4, 4, 12};
    // Empty parts are kept so that a doubled or trailing hyphen changes the group count and is
    // refused.
    const QList<QStringView> groups = text.split(u'-', Qt::KeepEmptyParts);
    if (groups.size() != qsizetype(groupLengths.size())) {
        return std::nullopt;
    }
    QByteArray hex;
    for (qsizetype i = 0; i < groups.size(); ++i) {
        if (groups[i].size() != groupLengths[i]) {
            return std::nullopt;
        }
        for (const QChar c : groups[i]) {
            if (!isHexDigit(c)) {
                return std::nullopt;
            }
            hex.append(char(c.unicode()));
        }
    }
    return QUuid::fromRfc4122(QByteArray::fromHex(hex));
}

} // namespace

QString RecurrenceIdentity::occurrenceId(QStringView templateId, const PlainDate& slot) {
    return uuidV5(templateId, slot.description());
}

// The template id is parsed to bytes, so its letter case does not matter, but prevOccurrenceId is
// hashed as text: another case gives another id.
QString RecurrenceIdentity::afterCompletionId(QStringView templateId, QStringView prevOccurrenceId) {
    return uuidV5(templateId, QStringLiteral("after:") + prevOccurrenceId.toString());
}

QString RecurrenceIdentity::uuidV5(QStringView ns, QStringView name) {
    const std::optional<QUuid> uuid = strictUuid(ns);
    if (!uuid) {
        throw RecurrenceRuleError(RecurrenceRuleError::Code::invalidUuid,
                                  QStringLiteral("namespace is not a UUID: \"%1\"").arg(ns));
    }
    return NameBasedIdentifier::text(NameBasedIdentifier::uuidV5(*uuid, name.toString()));
}

} // namespace vorlenk
