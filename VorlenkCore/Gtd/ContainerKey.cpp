#include "VorlenkCore/Gtd/ContainerKey.h"

#include "Platform/Util/Overloaded.h"

#include <QHashFunctions>

namespace vorlenk {

namespace {

constexpr QLatin1String projectPrefix("project-");
constexpr QLatin1String areaPrefix("area-");
constexpr QLatin1String subtasksPrefix("subtasks-");
constexpr QLatin1String uncategorizedText("uncategorized");
constexpr QLatin1String todayDueText("today-due");
constexpr QLatin1String dateGroupPrefix("date-group-");
constexpr QLatin1String statusPrefix("status-");

// The text after `prefix`, when the text starts with it and goes on.
std::optional<QStringView> rest(QStringView text, QLatin1String prefix) {
    if (text.size() > prefix.size() && text.startsWith(prefix))
        return text.sliced(prefix.size());
    return std::nullopt;
}

// An optional sign, then one or more ASCII digits, nothing else, within 64 bits.
std::optional<qint64> decimalInteger(QStringView text) {
    QStringView digits = text;
    if (!digits.isEmpty() && (digits.front() == u'+' || digits.front() == u'-'))
        digits = digits.sliced(1);
    if (digits.isEmpty())
        return std::nullopt;
    for (const QChar c : digits) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
    }
    // toLongLong takes the sign itself and reports overflow as failure.
    bool ok = false;
    const qint64 number = text.toLongLong(&ok, 10);
    if (!ok)
        return std::nullopt;
    return number;
}

} // namespace

QString ContainerKey::description() const {
    return std::visit(Overloaded{
                          [](const Project& key) { return projectPrefix + key.id.rawValue; },
                          [](const Area& key) { return areaPrefix + key.id.rawValue; },
                          [](const Subtasks& key) { return subtasksPrefix + key.parentId.rawValue; },
                          [](const Uncategorized&) { return QString(uncategorizedText); },
                          [](const TodayDue&) { return QString(todayDueText); },
                          [](const DateGroup& key) { return dateGroupPrefix + QString::number(key.group); },
                          [](const StatusGroup& key) { return statusPrefix + toRaw(key.group); },
                      },
                      value);
}

std::optional<ContainerKey> ContainerKey::parse(QStringView text) {
    if (const auto id = rest(text, projectPrefix))
        return project(ID<vorlenk::Project>(id->toString()));
    if (const auto id = rest(text, areaPrefix))
        return area(ID<vorlenk::Area>(id->toString()));
    if (const auto id = rest(text, subtasksPrefix))
        return subtasks(ID<TaskItem>(id->toString()));
    if (text == uncategorizedText)
        return uncategorized();
    if (text == todayDueText)
        return todayDue();
    if (const auto number = rest(text, dateGroupPrefix)) {
        if (const auto group = decimalInteger(*number))
            return dateGroup(*group);
        return std::nullopt;
    }
    if (const auto name = rest(text, statusPrefix)) {
        if (const auto group = statusGroupIDFromRaw(*name))
            return statusGroup(*group);
        return std::nullopt;
    }
    return std::nullopt;
}

std::optional<ID<TaskItem>> ContainerKey::parentTaskId() const {
    if (const auto* key = std::get_if<Subtasks>(&value))
        return key->parentId;
    return std::nullopt;
}

size_t qHash(const ContainerKey& key, size_t seed) {
    return ::qHash(key.description(), seed);
}

ContainerKey JsonCodec<ContainerKey>::decode(const JsonValue& json, const QString& path) {
    const QString text = JsonCodec<QString>::decode(json, path);
    if (auto key = ContainerKey::parse(text))
        return std::move(*key);
    throw JsonError::invalidValue(path, QStringLiteral("Unknown container key ") + text);
}

} // namespace vorlenk
