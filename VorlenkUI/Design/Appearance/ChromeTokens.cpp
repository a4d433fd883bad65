/*
 * Hands QML the fonts, inks, measures and flat-control looks that other types define, and keeps no
 * copy of them. Fonts and measures are constant properties, while inks are resolved from the
 * application palette at each read. A callback registered with PaletteChanges emits inksChanged,
 * at which bindings on the inks read them again.
 */
#include "VorlenkUI/Design/Appearance/ChromeTokens.h"

#include "VorlenkUI/Design/Appearance/ChromeInk.h"
#include "VorlenkUI/Design/Appearance/PaletteChanges.h"
#include "VorlenkUI/Design/Appearance/SystemInk.h"
#include "VorlenkUI/Design/FlatControl.h"
#include "VorlenkUI/Design/Picker/PickerPlacement.h"
#include "VorlenkUI/Design/Type/ChromeType.h"

#include <QGuiApplication>
#include <QQmlEngine>

namespace vorlenk {

namespace {

QColor ink(SystemInk ink) {
    // Inside this function the parameter hides the function's own name. The palette is fetched per
    // call, so a result is never older than the read.
    return SystemInks::resolve(ink, QGuiApplication::palette());
}

// The role arrives from QML as a plain int, so any number is possible: 1 gives select, 2 gives
// action, and 0 falls to plain along with unknown values such as 7.
FlatControl::Role flatRole(int role) {
    switch (role) {
    case ChromeTokens::Select:
        return FlatControl::Role::select;
    case ChromeTokens::Action:
        return FlatControl::Role::action;
    default:
        return FlatControl::Role::plain;
    }
}

} // namespace

ChromeTokens::ChromeTokens(QObject* parent) : QObject(parent) {
    // This signal is what makes bindings fetch the inks again; without it views would keep the
    // colours of the previous palette.
    PaletteChanges::follow(this, [this] { emit inksChanged(); });
}

// The font properties are CONSTANT, so a binding does not read them a second time; a font that
// varied at run time would need a notify signal as the inks have.
QFont ChromeTokens::windowTitle() const {
    return ChromeType::windowTitle().toPixelFont();
}
QFont ChromeTokens::sheetTitle() const {
    return ChromeType::sheetTitle().toPixelFont();
}
QFont ChromeTokens::heading() const {
    return ChromeType::heading().toPixelFont();
}
QFont ChromeTokens::sidebarRow() const {
    return ChromeType::sidebarRow().toPixelFont();
}
QFont ChromeTokens::calendarHeading() const {
    return ChromeType::calendarHeading().toPixelFont();
}
QFont ChromeTokens::calendarBody() const {
    return ChromeType::calendarBody().toPixelFont();
}
QFont ChromeTokens::calendarDetail() const {
    return ChromeType::calendarDetail().toPixelFont();
}
QFont ChromeTokens::entryTitle() const {
    return ChromeType::entryTitle().toPixelFont();
}
QFont ChromeTokens::countPill() const {
    return ChromeType::countPill().toPixelFont();
}
QFont ChromeTokens::control() const {
    return ChromeType::control().toPixelFont();
}
QFont ChromeTokens::detail() const {
    return ChromeType::detail().toPixelFont();
}
QFont ChromeTokens::footnote() const {
    return ChromeType::footnote().toPixelFont();
}
QFont ChromeTokens::caption() const {
    return ChromeType::caption().toPixelFont();
}
QFont ChromeTokens::caption2() const {
    return ChromeType::caption2().toPixelFont();
}
QFont ChromeTokens::groupHeader() const {
    return ChromeType::groupHeader().toPixelFont();
}
QFont ChromeTokens::controlGlyph() const {
    return ChromeType::controlGlyph().toPixelFont();
}
QFont ChromeTokens::pickerGlyph() const {
    return ChromeType::pickerGlyph().toPixelFont();
}

QColor ChromeTokens::titleInk() const {
    return ink(ChromeInk::title);
}
QColor ChromeTokens::primary() const {
    return ink(ChromeInk::primary);
}
QColor ChromeTokens::secondary() const {
    return ink(ChromeInk::secondary);
}
// In this class detail() is the font and this is the ink. It now resolves to the same colour as
// secondary(), through a name of its own in ChromeInk.
QColor ChromeTokens::detailInk() const {
    return ink(ChromeInk::detail);
}
QColor ChromeTokens::tertiary() const {
    return ink(ChromeInk::tertiary);
}
QColor ChromeTokens::placeholder() const {
    return ink(ChromeInk::placeholder);
}

// The flat measures are forwarded from FlatControl, so a change there reaches the views without an
// edit here. buttonPaddingH below holds its own number.
double ChromeTokens::flatPaddingH() const {
    return FlatControl::horizontalPadding;
}
double ChromeTokens::flatPaddingV() const {
    return FlatControl::verticalPadding;
}
double ChromeTokens::flatRadius() const {
    return FlatControl::cornerRadius;
}
double ChromeTokens::flatGlyphSpacing() const {
    return FlatControl::glyphSpacing;
}
double ChromeTokens::buttonPaddingH() const {
    return 12;
}

// Holds no scroll state: the caller passes the current offset and must apply the returned one
// itself.
double ChromeTokens::revealedOffset(double offset, double viewport, double content, double spanTop,
                                    double spanBottom) const {
    return PickerPlacement::revealed(offset, viewport, content, spanTop, spanBottom);
}

QVariantMap ChromeTokens::flat(int role, bool isOn, bool isPressed, bool isHovered, bool isEnabled) const {
    // The state is first reduced to a look that names its foreground and surface; only the return
    // below turns those names into colours.
    const FlatControl::Appearance look =
        FlatControl::appearance(flatRole(role), isOn, isPressed, isHovered, isEnabled);
    // Read at the time of the call, so a binding that calls flat() follows a change of palette
    // only if it also depends on something that notifies, such as an ink.
    const QPalette palette = QGuiApplication::palette();
    // Views look these entries up by text: a renamed key still compiles here but reads as
    // undefined in QML.
    return {{QStringLiteral("foreground"), FlatControl::foregroundColor(look.foreground, palette)},
            {QStringLiteral("surface"), FlatControl::surfaceColor(look.surface, palette)},
            {QStringLiteral("opacity"), look.opacity}};
}

} // namespace vorlenk

#include "moc_ChromeTokens.cpp"
