/*
 * Kind to text and text to kind both read one table, so the two directions cannot drift apart.
 */
#include "VorlenkCore/Records/RowKind.h"

#include "Platform/Util/RawTable.h"

namespace vorlenk {

namespace {

// The size matches the enumerators of RowKind: a new kind needs a line here, a larger size and a
// place in allRowKinds. Changing a text changes the raw form of each row of that kind.
constexpr RawTable<RowKind, 10> rowKindTexts{{
    {RowKind::task, u"task"},
    {RowKind::project, u"project"},
    {RowKind::area, u"area"},
    {RowKind::tag, u"tag"},
    {RowKind::view, u"view"},
    {RowKind::list, u"list"},
    {RowKind::logged, u"logged"},
    {RowKind::trashed, u"trashed"},
    {RowKind::collection, u"collection"},
    {RowKind::trashedProject, u"trashed-project"},
}};

} // namespace

QString toRaw(RowKind kind) {
    return rawOf(rowKindTexts, kind);
}

std::optional<RowKind> rowKindFromRaw(QStringView raw) {
    return fromRawOf(rowKindTexts, raw);
}

} // namespace vorlenk
