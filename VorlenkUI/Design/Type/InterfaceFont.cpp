#include "VorlenkUI/Design/Type/InterfaceFont.h"

#include <QFont>
#include <QGuiApplication>
#include <fontconfig/fontconfig.h>
#include <memory>

namespace vorlenk {
namespace {

using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
using FontSet = std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)>;

// The desktop's first language as the font configuration reads it ("ja"); empty when it names none.
QString desktopLanguage() {
    const std::unique_ptr<FcStrSet, decltype(&FcStrSetDestroy)> languages(FcGetDefaultLangs(),
                                                                          &FcStrSetDestroy);
    if (!languages)
        return {};
    const std::unique_ptr<FcStrList, decltype(&FcStrListDone)> list(FcStrListCreate(languages.get()),
                                                                    &FcStrListDone);
    const FcChar8* first = list ? FcStrListNext(list.get()) : nullptr;
    return first ? QString::fromUtf8(reinterpret_cast<const char*>(first)) : QString();
}

// Chinese, Japanese and Korean: the languages whose faces a desktop puts before every other for the
// generic families, and whose faces draw Latin letters of their own.
bool takesItsOwnFace(const QString& language) {
    const QString base = language.section(u'-', 0, 0).section(u'_', 0, 0).toLower();
    return base == u"ja" || base == u"ko" || base == u"zh";
}

QString familyOf(FcPattern* font) {
    FcChar8* name = nullptr;
    if (FcPatternGetString(font, FC_FAMILY, 0, &name) != FcResultMatch || !name)
        return {};
    return QString::fromUtf8(reinterpret_cast<const char*>(name));
}

} // namespace

QStringList InterfaceFont::families(const QString& family, const QString& language) {
    const Pattern pattern(FcPatternCreate(), &FcPatternDestroy);
    if (!pattern)
        return {};
    const QByteArray name = family.toUtf8();
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(name.constData()));
    const QByteArray tag = language.toUtf8();
    if (!tag.isEmpty())
        FcPatternAddString(pattern.get(), FC_LANG, reinterpret_cast<const FcChar8*>(tag.constData()));
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    const FontSet sorted(FcFontSort(nullptr, pattern.get(), FcFalse, nullptr, &result), &FcFontSetDestroy);
    if (!sorted || sorted->nfont == 0)
        return {};
    const QString first = familyOf(sorted->fonts[0]);
    const QString spoken = language.isEmpty() ? desktopLanguage() : language;
    if (first.isEmpty() || !takesItsOwnFace(spoken))
        return first.isEmpty() ? QStringList{} : QStringList{first};
    // The first face in the family's order that is not one of the language's: the one it gives where the
    // language does not put its own first.
    const QByteArray spokenTag = spoken.toUtf8();
    for (int i = 0; i < sorted->nfont; ++i) {
        FcLangSet* covered = nullptr;
        if (FcPatternGetLangSet(sorted->fonts[i], FC_LANG, 0, &covered) != FcResultMatch || !covered)
            continue;
        if (FcLangSetHasLang(covered, reinterpret_cast<const FcChar8*>(spokenTag.constData())) !=
            FcLangDifferentLang)
            continue;
        const QString latin = familyOf(sorted->fonts[i]);
        if (latin.isEmpty() || latin == first)
            break;
        return {latin, first};
    }
    return {first};
}

void InterfaceFont::apply() {
    // Elsewhere the family gives the same face for every language: a start sorts no fonts.
    if (!takesItsOwnFace(desktopLanguage()))
        return;
    QFont font = QGuiApplication::font();
    const QStringList faces = families(font.family());
    if (faces.size() < 2)
        return;
    font.setFamilies(faces);
    QGuiApplication::setFont(font);
}

} // namespace vorlenk
