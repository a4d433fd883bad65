#pragma once

#include "VorlenkUI/ListModel/ListModel.h"

#include <QString>
#include <optional>
#include <vector>

namespace vorlenk {

// Keeps the first frame of a long list short: the first time a page is shown its sections are cut to
// their leading 80 rows (section headers and the rows of collapsed sections do not count), and once that
// frame has been drawn the page is marked shown and released in full. The gate remembers only the page
// marked shown last, so coming back to a page after another was shown cuts its first frame again. A page
// key is any text naming the page (the task list uses its identity). Main thread only.
class FirstFrameGate {
public:
    static constexpr qsizetype rowBudget = 80;
    static constexpr qsizetype firstFrameLines = rowBudget;

    // Whether the open sections hold more than the budget, or reach it exactly before the last section.
    static bool needsCut(const std::vector<ListModel::Section>& sections) {
        return needsCutOf(sections, same);
    }
    // The sections cut to the budget: whole sections while they fit, the first rows of the one that
    // does not, nothing after it; collapsed sections pass unchanged and count nothing.
    static std::vector<ListModel::Section> cutToBudget(std::vector<ListModel::Section> sections) {
        cutInPlace(sections, same);
        return sections;
    }

    // The sections to show now for the page.
    std::vector<ListModel::Section> cut(std::vector<ListModel::Section> sections, const QString& page) {
        return cutBy(std::move(sections), page, same);
    }
    // The same over items that each carry a `section` (the forecast's agenda items): a kept item keeps
    // what it carries beside its cut section; items whose section was dropped go with it.
    template <class Item> std::vector<Item> cut(std::vector<Item> items, const QString& page) {
        return cutBy(
            std::move(items), page, [](auto& item) -> auto& { return item.section; });
    }
    // A flat list (bucket headers included): more than the budget shows the first 80 items.
    template <class Item> std::vector<Item> cutFlat(std::vector<Item> items, const QString& page) {
        items.resize(size_t(cutFlatCount(qsizetype(items.size()), page)));
        return items;
    }
    // How many of a flat list's `count` items to show now, by the same rule, without copying them.
    qsizetype cutFlatCount(qsizetype count, const QString& page) {
        if (shown_ == page || count <= rowBudget)
            return count;
        cutFrame_ = page;
        return rowBudget;
    }
    // The page's first frame has been drawn: records it as shown; true when that frame was cut, and the
    // caller then shows the page again in full.
    bool markShown(const QString& page);

    const std::optional<QString>& shown() const { return shown_; }
    const std::optional<QString>& cutFrame() const { return cutFrame_; }
    bool wasShown(const QString& page) const { return shown_ == page; }

private:
    static constexpr auto same = [](auto& section) -> auto& { return section; };

    template <class Item, class SectionOf>
    std::vector<Item> cutBy(std::vector<Item> items, const QString& page, SectionOf sectionOf) {
        if (shown_ == page || !needsCutOf(items, sectionOf))
            return items;
        cutFrame_ = page;
        cutInPlace(items, sectionOf);
        return items;
    }
    template <class Item, class SectionOf>
    static bool needsCutOf(const std::vector<Item>& items, SectionOf sectionOf) {
        qsizetype budget = rowBudget;
        for (const Item& item : items) {
            if (budget <= 0)
                return true;
            const ListModel::Section& section = sectionOf(item);
            const qsizetype count = section.isCollapsed ? 0 : qsizetype(section.rows.size());
            if (count > budget)
                return true;
            budget -= count;
        }
        return false;
    }
    // Cut where they lie rather than copied: a page built ahead and not yet shown keeps its cut lines, and
    // a copy of a long section cut down would have kept room for every one of its rows.
    template <class Item, class SectionOf>
    static void cutInPlace(std::vector<Item>& items, SectionOf sectionOf) {
        qsizetype budget = rowBudget;
        for (auto item = items.begin(); item != items.end(); ++item) {
            if (budget <= 0) {
                items.erase(item, items.end());
                return;
            }
            ListModel::Section& section = sectionOf(*item);
            if (section.isCollapsed)
                continue;
            if (qsizetype(section.rows.size()) > budget) {
                section.rows.erase(section.rows.begin() + budget, section.rows.end());
                section.rows.shrink_to_fit();
            }
            budget -= qsizetype(section.rows.size());
        }
    }

    std::optional<QString> shown_;
    std::optional<QString> cutFrame_;
};

} // namespace vorlenk
