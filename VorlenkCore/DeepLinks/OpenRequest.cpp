#include "VorlenkCore/DeepLinks/OpenRequest.h"

#include "Platform/Util/Overloaded.h"
#include "VorlenkCore/Records/RowID.h"

#include <QRegularExpression>
#include <QStringList>

namespace vorlenk {

namespace {

// Canonical 8-4-4-4-12 hexadecimal text only: no braces, no other spellings. Lower-cased on reading.
std::optional<QString> canonicalUuid(const QString& text) {
    static const QRegularExpression uuid(QRegularExpression::anchoredPattern(
        QStringLiteral("[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}")));
    if (!uuid.match(text).hasMatch()) {
        return std::nullopt;
    }
    return text.toLower();
}

} // namespace

const QHash<QString, GtdList>& OpenRequest::listNames() {
    static const QHash<QString, GtdList> names{
        {"inbox", GtdList::inbox},         {"today", GtdList::today},     {"upcoming", GtdList::upcoming},
        {"anytime", GtdList::anytime},     {"someday", GtdList::someday}, {"waiting", GtdList::waitingFor},
        {"delegated", GtdList::delegated},
    };
    return names;
}

QString OpenRequest::name(GtdList list) {
    const QString found = listNames().key(list);
    return found.isEmpty() ? toRaw(list) : found;
}

QString OpenRequest::text() const {
    const QString path = std::visit(
        Overloaded{
            [](const Task& task) { return QStringLiteral("task/") + task.id.rawValue; },
            [](const ProjectPlace& project) { return QStringLiteral("project/") + project.id.rawValue; },
            [](const AreaPlace& area) { return QStringLiteral("area/") + area.id.rawValue; },
            [](const List& list) { return QStringLiteral("list/") + name(list.list); },
            [](const Logbook&) { return QStringLiteral("logbook"); },
            [](const Forecast&) { return QStringLiteral("forecast"); },
        },
        value);
    return scheme() + QStringLiteral("://") + host() + QLatin1Char('/') + path;
}

QUrl OpenRequest::url() const {
    return QUrl(text());
}

std::optional<OpenRequest> OpenRequest::parse(const QUrl& url) {
    if (!url.isValid() || url.scheme().toLower() != scheme() || url.host().isEmpty() ||
        url.host().toLower() != host()) {
        return std::nullopt;
    }
    QStringList components;
    // Segments are split first and decoded one by one; empty and slash-only segments are dropped.
    for (const QString& encoded : url.path(QUrl::FullyEncoded).split(QLatin1Char('/'))) {
        const QString component = QUrl::fromPercentEncoding(encoded.toUtf8());
        if (!component.isEmpty() && component != QLatin1String("/")) {
            components.append(component);
        }
    }
    if (components.isEmpty()) {
        return std::nullopt;
    }
    const QString route = components.front().toLower();
    const qsizetype count = components.size();
    if (route == QLatin1String("logbook") && count == 1) {
        return logbook();
    }
    if (route == QLatin1String("forecast") && count == 1) {
        return forecast();
    }
    if (count != 2) {
        return std::nullopt;
    }
    if (route == QLatin1String("task") || route == QLatin1String("project") ||
        route == QLatin1String("area")) {
        const auto id = canonicalUuid(components[1]);
        if (!id) {
            return std::nullopt;
        }
        if (route == QLatin1String("task")) {
            return task(ID<TaskItem>(*id));
        }
        return route == QLatin1String("project") ? project(ID<Project>(*id)) : area(ID<Area>(*id));
    }
    if (route == QLatin1String("list")) {
        const QString word = components[1].toLower();
        if (word == QLatin1String("logbook")) {
            return logbook();
        }
        const auto& names = listNames();
        if (const auto found = names.constFind(word); found != names.cend()) {
            return list(*found);
        }
    }
    return std::nullopt;
}

std::optional<OpenRequest> OpenRequest::parse(const QString& text) {
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.scheme().isEmpty()) {
        return std::nullopt;
    }
    return parse(url);
}

std::optional<OpenRequest> OpenRequest::fromSpotlightItem(const QString& identifier) {
    const auto row = RowID::fromRaw(identifier);
    if (!row) {
        return std::nullopt;
    }
    if (row->kind == RowKind::task) {
        return task(ID<TaskItem>(row->value));
    }
    if (row->kind == RowKind::project) {
        return project(ID<Project>(row->value));
    }
    return std::nullopt;
}

size_t qHash(const OpenRequest& request, size_t seed) {
    const size_t position = request.value.index();
    return std::visit(
        Overloaded{
            [&](const OpenRequest::Task& task) { return qHashMulti(seed, position, task.id); },
            [&](const OpenRequest::ProjectPlace& project) { return qHashMulti(seed, position, project.id); },
            [&](const OpenRequest::AreaPlace& area) { return qHashMulti(seed, position, area.id); },
            [&](const OpenRequest::List& list) { return qHashMulti(seed, position, toRaw(list.list)); },
            [&](const auto&) { return qHashMulti(seed, position); },
        },
        request.value);
}

} // namespace vorlenk
