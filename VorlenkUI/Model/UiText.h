#pragma once

#include <QString>

namespace vorlenk {

// The one lookup of interface text: the translation of the key in the current locale, else the English
// default.
QString uiText(const char* key, const char* englishDefault);

} // namespace vorlenk
