#pragma once

#include "VorlenkCore/Records/ID.h"

#include <QList>
#include <functional>

namespace vorlenk {

struct ListModel;
struct TaskItem;

// The tasks of a page's rows as they stand on screen, in order: rows of folded sections are hidden, and
// project, context, logged and projected rows carry no task a command or a click can take.
QList<ID<TaskItem>> shownTaskRows(const ListModel& model);
// The same tasks handed to `visit` one by one, in order, without a list of them.
void visitShownTaskRows(const ListModel& model, const std::function<void(const ID<TaskItem>&)>& visit);
// The tasks of every row that carries one, folded sections too, handed to `visit` in order where the page
// keeps them.
void visitTaskRows(const ListModel& model, const std::function<void(const TaskItem&)>& visit);

} // namespace vorlenk
