#pragma once

#include "VorlenkUI/ListModel/ListModel.h"

#include <QString>
#include <algorithm>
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
        cutInPlace(sections, same, keepLeading);
        return sections;
    }

    // The sections to show now for the page.
    std::vector<ListModel::Section> cut(std::vector<ListModel::Section> sections, const QString& page) {
        return cutBy(std::move(sections), page, same, keepLeading);
    }
    // The same over items that each carry a shared `section` (the list's agenda items): a kept item keeps
    // what it carries beside its cut section; items whose section was dropped go with it. A cut item gets
    // a section of its own, so the model it shares its section with stays whole.
    template <class Item> std::vector<Item> cut(std::vector<Item> items, const QString& page) {
        return cutBy(
            std::move(items), page,
            [](const auto& item) -> const ListModel::Section& { return *item.section; },
            [](auto& item, qsizetype count) { item.section = item.section.leading(count); });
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
    static constexpr auto same = [](const auto& section) -> const auto& { return section; };
    // Cut where they lie rather than copied: a page built ahead and not yet shown keeps its cut lines, and
    // a copy of a long section cut down would have kept room for every one of its rows.
    static constexpr auto keepLeading = [](ListModel::Section& section, qsizetype count) {
        section.rows.erase(section.rows.begin() + count, section.rows.end());
        section.rows.shrink_to_fit();
    };

    template <class Item, class SectionOf, class KeepLeading>
    std::vector<Item> cutBy(std::vector<Item> items, const QString& page, SectionOf sectionOf,
                            KeepLeading keep) {
        if (shown_ == page || !needsCutOf(items, sectionOf))
            return items;
        cutFrame_ = page;
        cutInPlace(items, sectionOf, keep);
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
    template <class Item, class SectionOf, class KeepLeading>
    static void cutInPlace(std::vector<Item>& items, SectionOf sectionOf, KeepLeading keep) {
        qsizetype budget = rowBudget;
        for (auto item = items.begin(); item != items.end(); ++item) {
            if (budget <= 0) {
                items.erase(item, items.end());
                return;
            }
            const ListModel::Section& section = sectionOf(*item);
            if (section.isCollapsed)
                continue;
            const qsizetype count = qsizetype(section.rows.size());
            if (count > budget)
                keep(*item, budget);
            budget -= std::min(count, budget);
        }
    }

    std::optional<QString> shown_;
    std::optional<QString> cutFrame_;
};

} // namespace vorlenk
