#include "VorlenkUI/ListModel/FirstFrameGate.h"

namespace vorlenk {

bool FirstFrameGate::needsCut(const std::vector<ListModel::Section>& sections) {
    qsizetype budget = rowBudget;
    for (const ListModel::Section& section : sections) {
        if (budget <= 0)
            return true;
        const qsizetype count = section.isCollapsed ? 0 : qsizetype(section.rows.size());
        if (count > budget)
            return true;
        budget -= count;
    }
    return false;
}

std::vector<ListModel::Section> FirstFrameGate::cutToBudget(const std::vector<ListModel::Section>& sections) {
    qsizetype budget = rowBudget;
    std::vector<ListModel::Section> kept;
    for (const ListModel::Section& section : sections) {
        if (budget <= 0)
            break;
        if (section.isCollapsed) {
            kept.push_back(section);
            continue;
        }
        ListModel::Section copy = section;
        if (qsizetype(copy.rows.size()) > budget)
            copy.rows.resize(size_t(budget));
        budget -= qsizetype(copy.rows.size());
        kept.push_back(std::move(copy));
    }
    return kept;
}

std::vector<ListModel::Section> FirstFrameGate::cut(std::vector<ListModel::Section> sections,
                                                    const QString& page) {
    if (shown_ == page || !needsCut(sections))
        return sections;
    cutFrame_ = page;
    return cutToBudget(sections);
}

bool FirstFrameGate::markShown(const QString& page) {
    shown_ = page;
    if (cutFrame_ != page)
        return false;
    cutFrame_.reset();
    return true;
}

} // namespace vorlenk
