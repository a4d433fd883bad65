/*
 * Answers each property from state kept elsewhere: the motion rules, the display settings, the
 * current row density and the current reading font. Nothing is cached here, so whoever changes
 * that state must store it first and then emit the matching signal, or bindings go on showing the
 * old value.
 */
#include "VorlenkUI/Design/Appearance/InterfaceSettings.h"

#include "VorlenkUI/Design/Appearance/DisplayAccessibility.h"
#include "VorlenkUI/Design/Appearance/ReadingFont.h"
#include "VorlenkUI/Design/Appearance/RowDensity.h"
#include "VorlenkUI/Design/Motion.h"

#include <QQmlEngine>
#include <cmath>

namespace vorlenk {

namespace {
int milliseconds(const std::optional<MotionPreset>& preset) {
    // A missing preset becomes 0, which makes the animation instant.
    return preset ? preset->durationMs() : 0;
}
} // namespace

InterfaceSettings& InterfaceSettings::instance() {
    // Never deleted, so code that runs during static destruction can still reach it.
    static InterfaceSettings* settings = new InterfaceSettings;
    return *settings;
}

InterfaceSettings* InterfaceSettings::create(QQmlEngine*, QJSEngine*) {
    InterfaceSettings* settings = &instance();
    // Without this the QML engine would own the object it gets here and delete it.
    QQmlEngine::setObjectOwnership(settings, QQmlEngine::CppOwnership);
    return settings;
}

int InterfaceSettings::quick() const {
    return milliseconds(Motion::quick());
}

int InterfaceSettings::standard() const {
    return milliseconds(Motion::standard());
}

int InterfaceSettings::smooth() const {
    return milliseconds(Motion::standardInOut());
}

int InterfaceSettings::lift() const {
    return milliseconds(Motion::dropLanding());
}

int InterfaceSettings::fold() const {
    // The duration is in seconds. Rounding keeps a product just under a whole millisecond from
    // losing one by truncation.
    return int(std::lround(FoldMotion::duration() * 1000));
}

int InterfaceSettings::emptyHintFade() const {
    return Motion::emptyHintFade().durationMs();
}

bool InterfaceSettings::reduceMotion() const {
    return DisplayAccessibility::current().reduceMotion;
}

bool InterfaceSettings::increaseContrast() const {
    return DisplayAccessibility::current().increaseContrast;
}

bool InterfaceSettings::largeText() const {
    return DisplayAccessibility::current().largeText;
}

bool InterfaceSettings::compact() const {
    return currentRowDensity() == RowDensity::compact;
}

} // namespace vorlenk

namespace vorlenk {

bool InterfaceSettings::openDyslexic() const {
    return currentReadingFont() == ReadingFont::openDyslexic;
}

QFont InterfaceSettings::notesFont() const {
    // The current reading font decides the face, then noteFont replaces the size.
    return ReadingFonts::noteFont(ReadingFonts::font(TextStyle::body, FontWeight::regular));
}

} // namespace vorlenk

#include "moc_InterfaceSettings.cpp"
