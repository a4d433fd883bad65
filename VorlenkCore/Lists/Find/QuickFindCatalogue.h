#pragma once

#include "VorlenkCore/Records/Area.h"
#include "VorlenkCore/Records/Project.h"
#include "VorlenkCore/Records/Tags/Tag.h"
#include "VorlenkCore/Records/TaskCollection.h"
#include "VorlenkCore/Records/TaskItem.h"
#include "VorlenkCore/Values/GtdList.h"

#include <QString>
#include <memory>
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

// Everything one quick-find search looks at; each kind's hits come out in the order of its list. Records
// are immutable and shared: the catalogue of a workspace snapshot points into it, and a hit shares its
// record instead of copying it, so a search over tens of thousands of tasks stays within a keystroke.
struct QuickFindCatalogue {
    template <class T> using Records = std::vector<std::shared_ptr<const T>>;

    std::vector<QuickFindEntry> views;
    std::vector<QuickFindListEntry> lists;
    Records<TaskItem> tasks;
    Records<TaskItem> loggedTasks;
    Records<Project> projects;
    Records<Area> areas;
    Records<Tag> tags;
    Records<TaskCollection> collections;
    Records<TaskItem> trashedTasks;
    Records<Project> trashedProjects;

    // Shares records that `owner` keeps alive, without copying them.
    template <class T, class Owner>
    static Records<T> sharing(const std::shared_ptr<Owner>& owner, const std::vector<T>& records) {
        Records<T> result;
        result.reserve(records.size());
        for (const T& record : records)
            result.emplace_back(owner, &record);
        return result;
    }
    // Takes the records over.
    template <class T> static Records<T> owning(std::vector<T> records) {
        return sharing(std::make_shared<const std::vector<T>>(std::move(records)));
    }

private:
    template <class T> static Records<T> sharing(const std::shared_ptr<const std::vector<T>>& all) {
        return sharing(all, *all);
    }
};

} // namespace vorlenk
