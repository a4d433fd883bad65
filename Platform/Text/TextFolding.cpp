#include "Platform/Text/TextFolding.h"

namespace vorlenk {

QString TextFolding::fold(QStringView text) {
    const QString decomposed = text.toString().normalized(QString::NormalizationForm_D);
    QString stripped;
    stripped.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        // Combining marks carry the diacritics once decomposed; surrogate halves pass through unchanged.
        const QChar::Category category = c.category();
        if (category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining ||
            category == QChar::Mark_Enclosing) {
            continue;
        }
        stripped.append(c);
    }
    return stripped.toCaseFolded();
}

} // namespace vorlenk
