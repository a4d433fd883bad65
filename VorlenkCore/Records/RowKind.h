#pragma once

#include <QString>
#include <QStringView>
#include <array>
#include <optional>

namespace vorlenk {

// What a visible, selectable row shows; its raw text leads a row identity.
enum class RowKind { task, project, area, tag, view, list, logged, trashed, collection, trashedProject };

inline constexpr std::array<RowKind, 10> allRowKinds{
    RowKind::task, RowKind::project, RowKind::area,    RowKind::tag,        RowKind::view,
    RowKind::list, RowKind::logged,  RowKind::trashed, RowKind::collection, RowKind::trashedProject};

QString toRaw(RowKind kind);
// Exact, case-sensitive match of one of the ten raw texts.
std::optional<RowKind> rowKindFromRaw(QStringView raw);

} // namespace vorlenk
