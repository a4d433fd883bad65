#include "VorlenkCore/Lists/Find/QuickFind.h"

#include "VorlenkCore/Lists/Find/QuickFindCandidates.h"
#include "VorlenkCore/Lists/Find/QuickFindFolding.h"

#include <QSet>

namespace vorlenk::QuickFind {

namespace {

using namespace QuickFindFolding;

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

// The needle folded once per search. For a Latin-1 name one pass with the folded needle is the same
// test as folding the name, without building a folded copy of every name.
class Needle {
public:
    explicit Needle(QStringView query) : text_(folded(query)), latin1_(isLatin1(text_)) {}

    bool foundIn(QStringView haystack) const {
        if (haystack.isEmpty())
            return false;
        if (latin1_) {
            const Latin1Search quick = latin1Search(haystack, text_);
            if (quick != Latin1Search::other)
                return quick == Latin1Search::found;
        } else if (isLatin1(haystack)) {
            return false; // a Latin-1 text stays within Latin-1 when folded
        }
        return folded(haystack).contains(text_);
    }

private:
    QString text_;
    bool latin1_;
};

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

} // namespace

QuickFindContext detail::taskContextWith(const TaskItem& task, const Project* project,
                                         const AreasById& areas) {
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

QuickFindContext taskContext(const TaskItem& task, const ProjectsById& projects, const AreasById& areas) {
    return detail::taskContextWith(task, task.projectId ? projects.value(*task.projectId) : nullptr, areas);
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
    const Needle needle(query);
    std::vector<QuickFindHit> hits;
    // A short query matches much of the workspace; growing the list would move every hit many times.
    hits.reserve(catalogue.views.size() + catalogue.lists.size() + catalogue.tasks.size() +
                 catalogue.projects.size() + catalogue.areas.size() + catalogue.tags.size() +
                 catalogue.collections.size() + catalogue.loggedTasks.size() + catalogue.trashedTasks.size() +
                 catalogue.trashedProjects.size());
    forEachCandidate(catalogue, [&](QStringView first, QStringView second, const auto& makeHit) {
        if (needle.foundIn(first) || needle.foundIn(second))
            hits.push_back(makeHit());
    });
    return hits;
}

} // namespace vorlenk::QuickFind
