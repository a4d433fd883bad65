#pragma once

#include <QLocale>
#include <QStringList>

namespace vorlenk {

// A list of items joined as the locale writes it in a sentence, in standard width: "a, b, and c" for
// all of them, "a, b, or c" for one of them. Falls back to joining with ", " when the locale has no
// pattern.
struct ListText {
    enum class Kind { conjunction, disjunction };

    static QString join(const QStringList& items, Kind kind, const QLocale& locale = QLocale());
};

} // namespace vorlenk
