#pragma once

#include <QHashFunctions>
#include <QtGlobal>

namespace vorlenk {

// A task-list checkbox; index counts the checkboxes of the whole note from 0 in document order.
struct NoteCheckbox {
    qint64 index = 0;
    bool isChecked = false;

    bool operator==(const NoteCheckbox&) const = default;
};

inline size_t qHash(const NoteCheckbox& checkbox, size_t seed = 0) {
    return qHashMulti(seed, checkbox.index, checkbox.isChecked);
}

} // namespace vorlenk
