#pragma once

#include <QLocale>
#include <QString>

namespace vorlenk {

// A whole number in the locale's ordinal form ("1st", "22nd" in English); its plain decimal text when
// the locale has no ordinal rules.
QString ordinalText(qint64 number, const QLocale& locale = QLocale());

} // namespace vorlenk
