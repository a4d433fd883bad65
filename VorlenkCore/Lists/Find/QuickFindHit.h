#pragma once

#include "VorlenkCore/Lists/Find/QuickFindCatalogue.h"

#include <QString>
#include <variant>
#include <vector>

namespace vorlenk {

// Where a found task or project lives, shown beside the hit.
struct QuickFindContext {
    struct InProject {
        QString name;
        bool operator==(const InProject&) const = default;
    };
    struct InArea {
        QString name;
        bool operator==(const InArea&) const = default;
    };
    struct InList {
        GtdList list = GtdList::inbox;
        bool operator==(const InList&) const = default;
    };
    struct None {
        bool operator==(const None&) const = default;
    };

    std::variant<InProject, InArea, InList, None> value = None{};

    bool operator==(const QuickFindContext&) const = default;
};

// One quick-find result; it owns copies of its records.
struct QuickFindHit {
    struct View {
        QuickFindEntry entry;
        bool operator==(const View&) const = default;
    };
    struct List {
        QuickFindListEntry entry;
        bool operator==(const List&) const = default;
    };
    struct Task {
        TaskItem task;
        QuickFindContext context;
        bool operator==(const Task&) const = default;
    };
    struct ProjectHit {
        Project project;
        QuickFindContext context;
        bool operator==(const ProjectHit&) const = default;
    };
    struct AreaHit {
        Area area;
        bool operator==(const AreaHit&) const = default;
    };
    struct TagHit {
        Tag tag;
        // Nearest parent first.
        std::vector<ID<Tag>> ancestorIds;
        bool operator==(const TagHit&) const = default;
    };
    struct CollectionHit {
        TaskCollection collection;
        bool operator==(const CollectionHit&) const = default;
    };
    struct LoggedTask {
        TaskItem task;
        QuickFindContext context;
        bool operator==(const LoggedTask&) const = default;
    };
    struct TrashedTask {
        TaskItem task;
        QuickFindContext context;
        bool operator==(const TrashedTask&) const = default;
    };
    struct TrashedProject {
        Project project;
        QuickFindContext context;
        bool operator==(const TrashedProject&) const = default;
    };

    std::variant<View, List, Task, ProjectHit, AreaHit, TagHit, CollectionHit, LoggedTask, TrashedTask,
                 TrashedProject>
        value;

    // "view:…", "list:…", "task:…", "project:…", "area:…", "tag:…", "collection:…", "logged:…", "trashed:…",
    // "trashed-project:…", the raw identifier appended unescaped.
    QString id() const;

    bool operator==(const QuickFindHit&) const = default;
};

} // namespace vorlenk
