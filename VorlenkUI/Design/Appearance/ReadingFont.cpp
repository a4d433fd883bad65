/*
 * Holds the process-wide reading font and builds concrete fonts from it. Raw texts are converted
 * both ways through one table, and the setter announces real changes. A style first becomes a
 * FontSpec, which noteFont can then turn into a QFont scaled for notes.
 */
#include "VorlenkUI/Design/Appearance/ReadingFont.h"

#include "Platform/Util/RawTable.h"
#include "VorlenkUI/Design/Appearance/InterfaceSettings.h"
#include "VorlenkUI/Model/UiText.h"

#include <atomic>
#include <cmath>

namespace vorlenk {

namespace {

// Set on the main thread; read also by lines made on a worker.
std::atomic<ReadingFont> current = ReadingFont::system;

// Saved preferences hold these texts, so changing one makes earlier choices unreadable.
constexpr RawTable<ReadingFont, 2> readingFontTexts{{
    {ReadingFont::system, u"system"},
    {ReadingFont::openDyslexic, u"openDyslexic"},
}};

} // namespace

QString toRaw(ReadingFont font) {
    return rawOf(readingFontTexts, font);
}

std::optional<ReadingFont> readingFontFromRaw(QStringView raw) {
    return fromRawOf(readingFontTexts, raw);
}

QString title(ReadingFont font) {
    if (font == ReadingFont::openDyslexic)
        return QStringLiteral("OpenDyslexic");
    return uiText("settings.readingFont.system", "System");
}

ReadingFont currentReadingFont() {
    return current;
}

void setCurrentReadingFont(ReadingFont font) {
    if (font == current)
        return;
    // Stored before the signal, so slots that ask for the font again get the new one.
    current = font;
    emit InterfaceSettings::instance().readingFontChanged();
}

FontSpec ReadingFonts::font(TextStyle style, FontWeight weight) {
    if (current == ReadingFont::openDyslexic)
        return dyslexicFont(style, TextStyles::pointSize(style), weight);
    FontSpec spec = FontSpec::style(style);
    // Regular leaves the weight that the style itself brings.
    if (weight != FontWeight::regular)
        spec.weight = weight;
    return spec;
}

FontSpec ReadingFonts::dyslexicFont(TextStyle style, double size, FontWeight weight) {
    // The faces come from the desktop's font package (fonts-opendyslexic), so nothing is registered.
    const bool light = weight <= FontWeight::regular;
    // The weight is expressed by the choice of face. For size 13, 0.9 × 13 = 11.7 gives 12.
    const QString face = light ? QStringLiteral("OpenDyslexic-Regular") : QStringLiteral("OpenDyslexic-Bold");
    return {face, std::round(0.9 * size), std::nullopt, style, false};
}

QFont ReadingFonts::noteFont(const FontSpec& spec) {
    QFont font = spec.toFont();
    // Scales against the body style's nominal size: a spec twice that size gives 26 pixels. The
    // pixel size takes the place of a point size set before.
    font.setPixelSize(
        int(std::lround(spec.pointSize * notePixelSize / TextStyles::pointSize(TextStyle::body))));
    return font;
}

} // namespace vorlenk
