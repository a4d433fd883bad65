/*
 * Words the chip for assistive technology: by default a summary "Every day" gives "Repeats: Every
 * day", and none gives "Repeats".
 */
#include "VorlenkUI/RowParts/RepeatChipModel.h"

#include "VorlenkUI/Model/UiText.h"

namespace vorlenk {

QString RepeatChipModel::accessibilityLabel() const {
    if (summary)
        return uiText("badge.repeatsSummary", "Repeats: %@").replace(QStringLiteral("%@"), *summary);
    return uiText("badge.repeats", "Repeats");
}

} // namespace vorlenk
