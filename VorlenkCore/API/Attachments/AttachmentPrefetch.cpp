#include "VorlenkCore/API/Attachments/AttachmentPrefetch.h"

#include "VorlenkCore/Gtd/ListMembership.h"

#include <QHash>

namespace vorlenk::AttachmentPrefetch {

std::vector<Attachment> targets(const std::vector<Attachment>& attachments,
                                const std::vector<TaskItem>& tasks, const std::vector<Project>& projects,
                                const DayDate& today, const QDateTime& now, qint64 dueSoonDays) {
    const QDateTime windowStart = now.addSecs(-recentWindowDays * 24 * 60 * 60);
    QHash<ID<TaskItem>, const TaskItem*> taskById;
    for (const TaskItem& task : tasks) {
        taskById.insert(task.id, &task);
    }
    QHash<ID<Project>, const Project*> projectById;
    for (const Project& project : projects) {
        projectById.insert(project.id, &project);
    }
    auto isCurrentTask = [&](const TaskItem& task) {
        if (task.isCompleted || task.isLogged || task.isTrashed) {
            return false;
        }
        return ListMembership::isInToday(task, today, dueSoonDays) || task.isFlagged ||
               task.updatedAt >= windowStart;
    };
    auto isCurrentProject = [&](const Project& project) {
        if (project.isCompleted || project.isLogged || project.isTrashed) {
            return false;
        }
        return project.isFlagged || project.updatedAt >= windowStart;
    };

    std::vector<Attachment> result;
    for (const Attachment& attachment : attachments) {
        if (!attachment.remoteId) {
            continue;
        }
        bool wanted = false;
        if (attachment.taskId) {
            const TaskItem* task = taskById.value(*attachment.taskId);
            wanted = task && isCurrentTask(*task);
        } else if (attachment.projectId) {
            const Project* project = projectById.value(*attachment.projectId);
            wanted = project && isCurrentProject(*project);
        }
        if (wanted) {
            result.push_back(attachment);
        }
    }
    return result;
}

std::vector<Attachment> within(qint64 budgetBytes, qint64 usedBytes, const std::vector<Attachment>& targets) {
    qint64 remaining = budgetBytes - usedBytes;
    std::vector<Attachment> result;
    if (remaining <= 0) {
        return result;
    }
    for (const Attachment& target : targets) {
        if (target.size < 0 || target.size > remaining) {
            continue;
        }
        remaining -= target.size;
        result.push_back(target);
    }
    return result;
}

} // namespace vorlenk::AttachmentPrefetch
