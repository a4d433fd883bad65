/*
 * Models one search result as a variant over the kinds of record. View and list hits hold their
 * entry by value; the others share their record by pointer, some with a context or tag ancestors
 * beside it. Equality runs from the hit through the variant to the alternative, so the same task
 * as a plain and as a logged hit differs.
 */
#pragma once

#include "VorlenkCore/Lists/Find/QuickFindCatalogue.h"

#include <QString>
#include <memory>
#include <variant>
#include <vector>

namespace vorlenk {

// Where a found task or project lives, shown beside the hit.
struct QuickFindContext {
    // Carries the name as text, so equality sees a rename but not a change to another project of
    // the same name.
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
    // Also the result when a task names a project or area that the lookup can't find.
    struct None {
        bool operator==(const None&) const = default;
    };

    // The explicit None matters: a default variant would take its first alternative, an InProject
    // with an empty name.
    std::variant<InProject, InArea, InList, None> value = None{};

    bool operator==(const QuickFindContext&) const = default;
};

// Hits compare records by value, not by identity.
template <class T> bool sameRecord(const std::shared_ptr<const T>& a, const std::shared_ptr<const T>& b) {
    // Equal addresses settle it without reading the record. Two nulls are equal, a null and a
    // record are not.
    return a == b || (a && b && *a == *b);
}

// One quick-find result; it shares its immutable records with the catalogue.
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
        std::shared_ptr<const TaskItem> task;
        QuickFindContext context;
        // Written out because a defaulted comparison would compare the shared pointers by address,
        // and equal records held in two places would differ.
        bool operator==(const Task& other) const {
            return sameRecord(task, other.task) && context == other.context;
        }
    };
    struct ProjectHit {
        std::shared_ptr<const Project> project;
        QuickFindContext context;
        bool operator==(const ProjectHit& other) const {
            return sameRecord(project, other.project) && context == other.context;
        }
    };
    struct AreaHit {
        std::shared_ptr<const Area> area;
        bool operator==(const AreaHit& other) const { return sameRecord(area, other.area); }
    };
    struct TagHit {
        std::shared_ptr<const Tag> tag;
        // Nearest parent first.
        std::vector<ID<Tag>> ancestorIds;
        // Ancestors are compared in order, so moving a tag higher up the chain changes this hit
        // even when its own record is unchanged.
        bool operator==(const TagHit& other) const {
            return sameRecord(tag, other.tag) && ancestorIds == other.ancestorIds;
        }
    };
    struct CollectionHit {
        std::shared_ptr<const TaskCollection> collection;
        bool operator==(const CollectionHit& other) const { return sameRecord(collection, other.collection); }
    };
    struct LoggedTask {
        std::shared_ptr<const TaskItem> task;
        QuickFindContext context;
        bool operator==(const LoggedTask& other) const {
            return sameRecord(task, other.task) && context == other.context;
        }
    };
    struct TrashedTask {
        std::shared_ptr<const TaskItem> task;
        QuickFindContext context;
        bool operator==(const TrashedTask& other) const {
            return sameRecord(task, other.task) && context == other.context;
        }
    };
    struct TrashedProject {
        std::shared_ptr<const Project> project;
        QuickFindContext context;
        bool operator==(const TrashedProject& other) const {
            return sameRecord(project, other.project) && context == other.context;
        }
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
