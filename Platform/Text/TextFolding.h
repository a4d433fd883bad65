#pragma once

#include <QString>
#include <QStringView>

namespace vorlenk {

// The form in which names are compared by search: letter case and diacritical marks ignored, the
// same on every locale.
struct TextFolding {
    // Decomposed (NFD), combining marks dropped, then case-folded: "Ébène" and "ebene" fold alike.
    static QString fold(QStringView text);
};

} // namespace vorlenk
