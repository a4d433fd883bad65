#include "VorlenkUI/Commands/Actions/ShownTaskRows.h"

#include "VorlenkUI/ListModel/ListModel.h"

namespace vorlenk {

QList<ID<TaskItem>> shownTaskRows(const ListModel& model) {
    QList<ID<TaskItem>> rows;
    visitShownTaskRows(model, [&](const ID<TaskItem>& id) { rows.append(id); });
    return rows;
}

void visitShownTaskRows(const ListModel& model, const std::function<void(const ID<TaskItem>&)>& visit) {
    for (const ListModel::Section& section : model.sections) {
        if (section.isCollapsed)
            continue;
        for (const ListRow& row : section.rows)
            if (const TaskItem* task = row.taskItem())
                visit(task->id);
    }
}

void visitTaskRows(const ListModel& model, const std::function<void(const TaskItem&)>& visit) {
    // The page's rows in order, across its sections.
    class Cursor {
    public:
        explicit Cursor(const std::vector<ListModel::Section>& sections) : sections_(sections) {}
        // The row here, or null past the last.
        const ListRow* row() {
            while (section_ < sections_.size() && row_ >= sections_[section_].rows.size()) {
                ++section_;
                row_ = 0;
            }
            return section_ < sections_.size() ? &sections_[section_].rows[row_] : nullptr;
        }
        void next() { ++row_; }

    private:
        const std::vector<ListModel::Section>& sections_;
        size_t section_ = 0;
        size_t row_ = 0;
    };
    // A walk of a long page waits on memory for each row's task and then for its id's text: those of
    // the rows a few steps on are asked for while one is read.
    constexpr int ahead = 8;
    Cursor far(model.sections);
    Cursor near(model.sections);
    Cursor here(model.sections);
    for (int step = 0; step < 2 * ahead && far.row(); ++step)
        far.next();
    for (int step = 0; step < ahead && near.row(); ++step)
        near.next();
    while (const ListRow* row = here.row()) {
        if (const ListRow* later = far.row()) {
            if (const TaskItem* task = later->taskItem())
                __builtin_prefetch(&task->id);
            far.next();
        }
        if (const ListRow* later = near.row()) {
            if (const TaskItem* task = later->taskItem())
                __builtin_prefetch(task->id.rawValue.constData());
            near.next();
        }
        if (const TaskItem* task = row->taskItem())
            visit(*task);
        here.next();
    }
}

} // namespace vorlenk
