#pragma once

#include "VorlenkCore/Records/Area.h"
#include "VorlenkCore/Records/Project.h"
#include "VorlenkCore/Records/Tags/Tag.h"
#include "VorlenkCore/Records/TaskCollection.h"
#include "VorlenkCore/Records/TaskItem.h"
#include "VorlenkCore/Values/GtdList.h"

#include <QString>
#include <vector>

namespace vorlenk {

// A view quick find offers (the forecast, the review, …); its id forms the hit's id.
struct QuickFindEntry {
    QString id;
    QString name;
    QString description;

    bool operator==(const QuickFindEntry&) const = default;
};

// A GTD list quick find offers.
struct QuickFindListEntry {
    GtdList list = GtdList::inbox;
    QString name;
    QString description;

    bool operator==(const QuickFindListEntry&) const = default;
};

// Everything one quick-find search looks at; each kind's hits come out in the order of its list.
struct QuickFindCatalogue {
    std::vector<QuickFindEntry> views;
    std::vector<QuickFindListEntry> lists;
    std::vector<TaskItem> tasks;
    std::vector<TaskItem> loggedTasks;
    std::vector<Project> projects;
    std::vector<Area> areas;
    std::vector<Tag> tags;
    std::vector<TaskCollection> collections;
    std::vector<TaskItem> trashedTasks;
    std::vector<Project> trashedProjects;

    bool operator==(const QuickFindCatalogue&) const = default;
};

} // namespace vorlenk
