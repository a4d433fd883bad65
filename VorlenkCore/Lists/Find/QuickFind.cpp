#include "VorlenkCore/Lists/Find/QuickFind.h"

#include <QSet>

namespace vorlenk::QuickFind {

namespace {

// Lower case by the locale-independent mapping, then canonical composition, so precomposed and
// combining forms of one letter compare equal.
QString folded(QStringView text) {
    return text.toString().toLower().normalized(QString::NormalizationForm_C);
}

bool isLatin1(QStringView text) {
    for (const QChar c : text) {
        if (c.unicode() >= 0x100)
            return false;
    }
    return true;
}

// Lower case within Latin-1 stays within Latin-1: A-Z and À-Þ (but ×) move down by 32, the rest stay.
char16_t latin1Lower(char16_t c) {
    return (c >= u'A' && c <= u'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7) ? char16_t(c + 32) : c;
}

// The Latin-1 letter that lowers to `c`, or `c` itself.
char16_t upperOfLatin1Lower(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7) ? char16_t(c - 32) : c;
}

enum class Latin1Search { found, missing, other };

// One pass over a text while it is Latin-1, which holds no combining marks and so is already composed,
// looking for the folded needle. A match followed by a character outside Latin-1 is left to the full
// comparison, since a combining mark there would join the needle's last letter.
Latin1Search latin1Search(QStringView haystack, QStringView needle) {
    const qsizetype n = needle.size();
    const qsizetype size = haystack.size();
    const char16_t* text = haystack.utf16();
    const char16_t* wanted = needle.utf16();
    // The needle is folded, so its first letter has at most one other case in Latin-1 to look for.
    const char16_t first = wanted[0];
    const char16_t firstUpper = upperOfLatin1Lower(first);
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = text[i];
        if (c >= 0x100)
            return Latin1Search::other;
        if ((c != first && c != firstUpper) || i + n > size)
            continue;
        qsizetype k = 1;
        while (k < n && latin1Lower(text[i + k]) == wanted[k])
            ++k;
        if (k == n)
            return i + n < size && text[i + n] >= 0x100 ? Latin1Search::other : Latin1Search::found;
    }
    return Latin1Search::missing;
}

// The needle folded once per search. Most names are Latin-1: for them one pass over the name with the
// folded needle is the same test, without building a folded copy of every name.
class Needle {
public:
    explicit Needle(QStringView query) : text_(folded(query)), latin1_(isLatin1(text_)) {}

    bool foundIn(QStringView haystack) const {
        if (latin1_) {
            const Latin1Search quick = latin1Search(haystack, text_);
            if (quick != Latin1Search::other)
                return quick == Latin1Search::found;
        } else if (isLatin1(haystack)) {
            return false; // a Latin-1 text stays within Latin-1 when folded
        }
        return folded(haystack).contains(text_);
    }
    bool foundInOptional(const std::optional<QString>& haystack) const {
        return haystack && foundIn(*haystack);
    }

private:
    QString text_;
    bool latin1_;
};

template <class Id, class Record>
QHash<Id, const Record*> byId(const QuickFindCatalogue::Records<Record>& records) {
    QHash<Id, const Record*> result;
    result.reserve(qsizetype(records.size()));
    for (const auto& record : records)
        if (!result.contains(record->id))
            result.insert(record->id, record.get());
    return result;
}

GtdList contextList(const TaskItem& task) {
    if (task.isInToday)
        return GtdList::today;
    if (task.isAnytime)
        return GtdList::anytime;
    if (task.isInSomedayMaybe)
        return GtdList::someday;
    if (task.isWaitingFor)
        return GtdList::waitingFor;
    if (task.isDelegated)
        return GtdList::delegated;
    return GtdList::inbox;
}

bool taskMatches(const TaskItem& task, const Needle& needle) {
    return needle.foundIn(task.title) || needle.foundInOptional(task.notes);
}

} // namespace

namespace {

// The context of a task whose project, if it names one, was looked up already.
QuickFindContext taskContextWith(const TaskItem& task, const Project* project, const AreasById& areas) {
    using C = QuickFindContext;
    if (task.projectId) {
        if (project)
            return {C::InProject{project->name}};
        return {C::None{}};
    }
    if (task.areaId) {
        if (const Area* area = areas.value(*task.areaId))
            return {C::InArea{area->name}};
        return {C::None{}};
    }
    return {C::InList{contextList(task)}};
}

} // namespace

QuickFindContext taskContext(const TaskItem& task, const ProjectsById& projects, const AreasById& areas) {
    return taskContextWith(task, task.projectId ? projects.value(*task.projectId) : nullptr, areas);
}

QuickFindContext projectContext(const Project& project, const AreasById& areas) {
    if (project.areaId) {
        if (const Area* area = areas.value(*project.areaId))
            return {QuickFindContext::InArea{area->name}};
    }
    return {QuickFindContext::None{}};
}

std::vector<ID<Tag>> tagAncestorIds(const Tag& tag, const QuickFindCatalogue::Records<Tag>& tags) {
    std::vector<ID<Tag>> result;
    QSet<ID<Tag>> seen{tag.id};
    const Tag* current = &tag;
    while (current->parentId && !seen.contains(*current->parentId)) {
        const ID<Tag> parentId = *current->parentId;
        result.push_back(parentId);
        seen.insert(parentId);
        const auto parent =
            std::find_if(tags.begin(), tags.end(), [&parentId](const auto& t) { return t->id == parentId; });
        if (parent == tags.end())
            break;
        current = parent->get();
    }
    return result;
}

std::vector<QuickFindHit> results(QStringView query, const QuickFindCatalogue& catalogue) {
    if (query.trimmed().isEmpty())
        return {};
    using H = QuickFindHit;
    const Needle needle(query);
    const ProjectsById projects = byId<ID<Project>>(catalogue.projects);
    const AreasById areas = byId<ID<Area>>(catalogue.areas);
    std::vector<QuickFindHit> hits;
    // A short query matches much of the workspace; growing the list would move every hit many times.
    hits.reserve(catalogue.views.size() + catalogue.lists.size() + catalogue.tasks.size() +
                 catalogue.projects.size() + catalogue.areas.size() + catalogue.tags.size() +
                 catalogue.collections.size() + catalogue.loggedTasks.size() + catalogue.trashedTasks.size() +
                 catalogue.trashedProjects.size());
    for (const QuickFindEntry& entry : catalogue.views) {
        if (needle.foundIn(entry.name) || needle.foundIn(entry.description))
            hits.push_back({H::View{entry}});
    }
    for (const QuickFindListEntry& entry : catalogue.lists) {
        if (needle.foundIn(entry.name) || needle.foundIn(entry.description))
            hits.push_back({H::List{entry}});
    }
    for (const auto& task : catalogue.tasks) {
        if (task->isTrashed || task->isTemplate || task->type == TaskType::header ||
            !taskMatches(*task, needle))
            continue;
        const Project* project = task->projectId ? projects.value(*task->projectId) : nullptr;
        if (!project || !project->isLogged)
            hits.push_back({H::Task{task, taskContextWith(*task, project, areas)}});
    }
    for (const auto& project : catalogue.projects) {
        if (!project->isTrashed && needle.foundIn(project->name))
            hits.push_back({H::ProjectHit{project, projectContext(*project, areas)}});
    }
    for (const auto& area : catalogue.areas) {
        if (needle.foundIn(area->name))
            hits.push_back({H::AreaHit{area}});
    }
    for (const auto& tag : catalogue.tags) {
        if (needle.foundIn(tag->name))
            hits.push_back({H::TagHit{tag, tagAncestorIds(*tag, catalogue.tags)}});
    }
    for (const auto& collection : catalogue.collections) {
        if (needle.foundIn(collection->name))
            hits.push_back({H::CollectionHit{collection}});
    }
    for (const auto& task : catalogue.loggedTasks) {
        if (task->type != TaskType::header && taskMatches(*task, needle))
            hits.push_back({H::LoggedTask{task, taskContext(*task, projects, areas)}});
    }
    for (const auto& task : catalogue.trashedTasks) {
        if (task->isTrashed && task->type != TaskType::header && taskMatches(*task, needle))
            hits.push_back({H::TrashedTask{task, taskContext(*task, projects, areas)}});
    }
    for (const auto& project : catalogue.trashedProjects) {
        if (project->isTrashed && needle.foundIn(project->name))
            hits.push_back({H::TrashedProject{project, projectContext(*project, areas)}});
    }
    return hits;
}

} // namespace vorlenk::QuickFind
