#pragma once

#include "VorlenkCore/Values/GtdList.h"

#include <QHashFunctions>

namespace vorlenk {

// A command of the Vim keys. Only `move` and `go` carry a list and only `goToArea` an ordinal (1-based);
// the factories keep the payload of every other kind at its default, so equality compares kind and payload.
struct VimAction {
    enum class Kind {
        selectNext,
        selectPrevious,
        selectFirst,
        selectLast,
        focusSidebar,
        focusContent,
        disclose,
        complete,
        remove,
        move,
        go,
        showLogbook,
        goToArea,
        newProject,
        newArea,
        find,
    };

    Kind kind = Kind::selectNext;
    GtdList list = GtdList::inbox;
    qint64 ordinal = 0;

    static VimAction plain(Kind kind) { return {kind}; }
    static VimAction moveTo(GtdList list) { return {Kind::move, list}; }
    static VimAction goTo(GtdList list) { return {Kind::go, list}; }
    static VimAction goToArea(qint64 ordinal) { return {Kind::goToArea, GtdList::inbox, ordinal}; }

    bool operator==(const VimAction&) const = default;
};

inline size_t qHash(const VimAction& action, size_t seed = 0) {
    return qHashMulti(seed, static_cast<int>(action.kind), static_cast<int>(action.list), action.ordinal);
}

} // namespace vorlenk
