#pragma once

#include "VorlenkUI/ListModel/ListModel.h"

#include <algorithm>
#include <memory>

namespace vorlenk {

// One section of a page read through a shared, immutable value: what a list shows of a model holds the
// model's own section, not a copy of its rows, and keeps the model alive while it does. It reads like a
// const section and compares by the section's value, so a value holding it stays a plain value.
class SharedSection {
public:
    SharedSection() : section_(std::make_shared<const ListModel::Section>()) {}
    // Implicit, so a plain section reads wherever a shared one does.
    SharedSection(ListModel::Section section) // NOLINT(google-explicit-constructor)
        : section_(std::make_shared<const ListModel::Section>(std::move(section))) {}
    // The model's section at `index`, shared with the model.
    SharedSection(const std::shared_ptr<const ListModel>& model, size_t index)
        : section_(model, &model->sections[index]) {}

    const ListModel::Section& operator*() const { return *section_; }
    const ListModel::Section* operator->() const { return section_.get(); }
    operator const ListModel::Section&() const { return *section_; } // NOLINT(google-explicit-constructor)

    // The section with only its first `count` rows, a section of its own: the shared one stays whole.
    SharedSection leading(qsizetype count) const {
        ListModel::Section cut;
        cut.id = section_->id;
        cut.kind = section_->kind;
        cut.containerKey = section_->containerKey;
        cut.isCollapsed = section_->isCollapsed;
        cut.showsRowContext = section_->showsRowContext;
        cut.viewList = section_->viewList;
        cut.statusGroup = section_->statusGroup;
        cut.acceptsGroupDrops = section_->acceptsGroupDrops;
        cut.matchingCount = section_->matchingCount;
        const auto end = section_->rows.begin() + std::min(count, qsizetype(section_->rows.size()));
        cut.rows.assign(section_->rows.begin(), end);
        return SharedSection(std::move(cut));
    }

    // Shared sections are equal without reading them.
    friend bool operator==(const SharedSection& a, const SharedSection& b) {
        return a.section_ == b.section_ || *a.section_ == *b.section_;
    }

private:
    std::shared_ptr<const ListModel::Section> section_;
};

} // namespace vorlenk
