#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

namespace vorlenk {

// The server's data generation, announced in a status header. A new generation means the server's
// data was replaced, and the pull starts over from a full snapshot.
struct DataGeneration {
    // "x-vorlenk-data-generation"; header lookups are case-insensitive.
    static const QString header;

    // Plain ASCII decimal digits, trimmed of blanks but not of line breaks, within a signed 64-bit
    // value; anything else (signs, inner blanks, other digits, overflow) gives none.
    static std::optional<qint64> parse(const std::optional<QString>& text);
};

} // namespace vorlenk
