#pragma once

#include <QString>

namespace vorlenk {

// The one lookup of interface text: the translation of the key in the current locale, else the English
// default.
QString uiText(const char* key, const char* englishDefault);

// A text that carries a count: the translation's plural form for the count (Qt's numerus translation,
// whose "%n" becomes the count and "%Ln" the count in the locale's digits), else the English default with
// "%lld" replaced by the count.
QString uiCounted(const char* key, const char* englishDefault, qint64 count);

} // namespace vorlenk
