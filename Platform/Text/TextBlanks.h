#pragma once

#include <QChar>
#include <QStringView>

namespace vorlenk {

// Spaces and tabs in the platform's sense: tab and the Unicode space separators, not line breaks.
bool isBlank(QChar unit);

// The text without blanks at either end, judged per UTF-16 unit.
QStringView trimmedBlanks(QStringView text);

// The text without ASCII spaces and tabs at either end; other space separators stay.
QStringView trimmedSpacesAndTabs(QStringView text);

} // namespace vorlenk
