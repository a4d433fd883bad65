#pragma once

#include "VorlenkCore/Records/ID.h"
#include "VorlenkCore/Values/GtdList.h"

#include <QHash>
#include <QString>
#include <QUrl>
#include <optional>
#include <variant>

namespace vorlenk {

struct TaskItem;
struct Project;
struct Area;

// A deep link to a place the application can show: "vorlenk://open/" and the place's path. Widgets,
// notifications and the hand-over between windows write it; it must read back exactly as written.
struct OpenRequest {
    struct Task {
        ID<TaskItem> id;
        bool operator==(const Task&) const = default;
    };
    struct ProjectPlace {
        ID<Project> id;
        bool operator==(const ProjectPlace&) const = default;
    };
    struct AreaPlace {
        ID<Area> id;
        bool operator==(const AreaPlace&) const = default;
    };
    struct List {
        GtdList list = GtdList::inbox;
        bool operator==(const List&) const = default;
    };
    struct Logbook {
        bool operator==(const Logbook&) const = default;
    };
    struct Forecast {
        bool operator==(const Forecast&) const = default;
    };

    std::variant<Task, ProjectPlace, AreaPlace, List, Logbook, Forecast> value;

    static OpenRequest task(ID<TaskItem> id) { return {Task{std::move(id)}}; }
    static OpenRequest project(ID<Project> id) { return {ProjectPlace{std::move(id)}}; }
    static OpenRequest area(ID<Area> id) { return {AreaPlace{std::move(id)}}; }
    static OpenRequest list(GtdList list) { return {List{list}}; }
    static OpenRequest logbook() { return {Logbook{}}; }
    static OpenRequest forecast() { return {Forecast{}}; }

    static QString scheme() { return QStringLiteral("vorlenk"); }
    static QString host() { return QStringLiteral("open"); }
    // Path names of the lists; three differ from the stored names ("upcoming", "someday", "waiting").
    static const QHash<QString, GtdList>& listNames();
    static QString name(GtdList list);

    // The link text, identifiers inserted unchanged.
    QString text() const;
    QUrl url() const;

    // Anything that is not such a link gives none: another scheme or host, an unknown route, a
    // wrong number of segments, an identifier that is not a UUID, an unknown list name.
    static std::optional<OpenRequest> parse(const QUrl& url);
    static std::optional<OpenRequest> parse(const QString& text);
    // A search-index row identity "task:<id>" or "project:<id>"; the identifier is taken verbatim.
    static std::optional<OpenRequest> fromSpotlightItem(const QString& identifier);

    bool operator==(const OpenRequest&) const = default;
};

size_t qHash(const OpenRequest& request, size_t seed = 0);

} // namespace vorlenk
