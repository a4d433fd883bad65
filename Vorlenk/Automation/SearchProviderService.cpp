#include "Vorlenk/Automation/SearchProviderService.h"

#include "VorlenkCore/DeepLinks/OpenRequest.h"
#include "VorlenkIntents/EntityTextMatch.h"
#include "VorlenkIntents/TaskEntityQuery.h"

#include <QDBusMetaType>
#include <algorithm>

namespace vorlenk {

namespace {

// The tasks whose titles hold every term, at most the provider's limit.
QStringList holdingEvery(const std::vector<TaskEntity>& tasks, const QStringList& terms) {
    std::vector<EntityTextMatch> matches;
    for (const QString& term : terms)
        matches.push_back(EntityTextMatch::prepare(term));
    QStringList ids;
    for (const TaskEntity& task : tasks) {
        if (ids.size() == SearchProviderService::resultLimit)
            break;
        if (std::all_of(matches.begin(), matches.end(),
                        [&](const EntityTextMatch& match) { return match.matches(task.title); }))
            ids << task.id;
    }
    return ids;
}

} // namespace

SearchProviderService::SearchProviderService(std::function<void(const QStringList&)> open, QObject* parent)
    : QObject(parent), open_(std::move(open)) {
    qDBusRegisterMetaType<QList<QVariantMap>>();
}

QStringList SearchProviderService::GetInitialResultSet(const QStringList& terms) {
    // The shell never sends an empty search; an empty one lists nothing rather than every task.
    if (terms.isEmpty())
        return {};
    return holdingEvery(TaskEntityQuery{}.allMatching(terms.first()), terms.mid(1));
}

QStringList SearchProviderService::GetSubsearchResultSet(const QStringList& previousResults,
                                                         const QStringList& terms) {
    if (terms.isEmpty())
        return {};
    return holdingEvery(TaskEntityQuery{}.entities(previousResults), terms);
}

QList<QVariantMap> SearchProviderService::GetResultMetas(const QStringList& identifiers) {
    QList<QVariantMap> metas;
    for (const TaskEntity& task : TaskEntityQuery{}.entities(identifiers))
        metas << QVariantMap{{QStringLiteral("id"), task.id}, {QStringLiteral("name"), task.title}};
    return metas;
}

void SearchProviderService::ActivateResult(const QString& identifier, const QStringList&, uint) {
    // Only a result this provider could have given: an open task's id, never a link made up by a caller.
    if (TaskEntityQuery{}.entities({identifier}).empty())
        return;
    open_({QString(), OpenRequest::task(ID<TaskItem>(identifier)).text()});
}

void SearchProviderService::LaunchSearch(const QStringList&, uint) {
    open_({QString()});
}

} // namespace vorlenk

#include "moc_SearchProviderService.cpp"
