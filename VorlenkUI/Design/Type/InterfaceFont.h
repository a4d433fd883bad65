#pragma once

#include <QString>
#include <QStringList>

namespace vorlenk {

// The faces the interface draws its text in. The program's texts are English, while a desktop in Japanese,
// Chinese or Korean resolves the generic interface family ("Sans Serif") to that language's face, which
// then draws the Latin letters too. The interface keeps the face the family gives
// for English first and the language's face after it, which draws what the first has no glyph for (the
// titles a person types in their language). Main thread only, after the application object is made.
struct InterfaceFont {
    // The face the font configuration resolves `family` to for `language` (a language tag such as "ja";
    // the desktop's languages when empty). Where that is Chinese, Japanese or Korean, whose faces come
    // first for the generic families, the first face of the family's order that is not one of that
    // language's comes before it, when there is one.
    static QStringList families(const QString& family, const QString& language = {});
    // The application's font takes those families for its own family, when there are two.
    static void apply();
};

} // namespace vorlenk
