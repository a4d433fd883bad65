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
    static bool needsCut(const std::vector<ListModel::Section>& sections);
    // The sections cut to the budget: whole sections while they fit, the first rows of the one that
    // does not, nothing after it; collapsed sections pass unchanged and count nothing.
    static std::vector<ListModel::Section> cutToBudget(const std::vector<ListModel::Section>& sections);

    // The sections to show now for the page.
    std::vector<ListModel::Section> cut(std::vector<ListModel::Section> sections, const QString& page);
    // The same over items that each carry a `section` (the forecast's agenda items): a kept item keeps
    // what it carries beside its cut section; items whose section was dropped go with it.
    template <class Item> std::vector<Item> cut(std::vector<Item> items, const QString& page) {
        if (shown_ == page)
            return items;
        std::vector<ListModel::Section> sections;
        sections.reserve(items.size());
        for (const Item& item : items)
            sections.push_back(item.section);
        if (!needsCut(sections))
            return items;
        cutFrame_ = page;
        std::vector<ListModel::Section> kept = cutToBudget(sections);
        items.resize(kept.size());
        for (size_t index = 0; index < kept.size(); ++index)
            items[index].section = std::move(kept[index]);
        return items;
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
    std::optional<QString> shown_;
    std::optional<QString> cutFrame_;
};

} // namespace vorlenk
