#include "VorlenkUI/Design/Appearance/ChromeTokens.h"

#include "VorlenkUI/Design/Appearance/ChromeInk.h"
#include "VorlenkUI/Design/Appearance/SystemInk.h"
#include "VorlenkUI/Design/FlatControl.h"
#include "VorlenkUI/Design/Picker/PickerPlacement.h"
#include "VorlenkUI/Design/Type/ChromeType.h"

#include <QGuiApplication>
#include <QQmlEngine>

namespace vorlenk {

namespace {

QFont pixelFont(const FontSpec& spec) {
    return spec.toPixelFont();
}

QColor ink(SystemInk ink) {
    return SystemInks::resolve(ink, QGuiApplication::palette());
}

FlatControl::Role flatRole(int role) {
    switch (role) {
    case ChromeTokens::Select:
        return FlatControl::Role::select;
    case ChromeTokens::Action:
        return FlatControl::Role::action;
    default:
        return FlatControl::Role::ghost;
    }
}

} // namespace

ChromeTokens::ChromeTokens(QObject* parent) : QObject(parent) {
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(this);
}

bool ChromeTokens::eventFilter(QObject* watched, QEvent* event) {
    if (watched == QCoreApplication::instance() && event->type() == QEvent::ApplicationPaletteChange)
        emit inksChanged();
    return QObject::eventFilter(watched, event);
}

QFont ChromeTokens::windowTitle() const {
    return pixelFont(ChromeType::windowTitle());
}
QFont ChromeTokens::sheetTitle() const {
    return pixelFont(ChromeType::sheetTitle());
}
QFont ChromeTokens::heading() const {
    return pixelFont(ChromeType::heading());
}
QFont ChromeTokens::sidebarRow() const {
    return pixelFont(ChromeType::sidebarRow());
}
QFont ChromeTokens::calendarHeading() const {
    return pixelFont(ChromeType::calendarHeading());
}
QFont ChromeTokens::calendarBody() const {
    return pixelFont(ChromeType::calendarBody());
}
QFont ChromeTokens::calendarDetail() const {
    return pixelFont(ChromeType::calendarDetail());
}
QFont ChromeTokens::entryTitle() const {
    return pixelFont(ChromeType::entryTitle());
}
QFont ChromeTokens::countPill() const {
    return pixelFont(ChromeType::countPill());
}
QFont ChromeTokens::control() const {
    return pixelFont(ChromeType::control());
}
QFont ChromeTokens::detail() const {
    return pixelFont(ChromeType::detail());
}
QFont ChromeTokens::footnote() const {
    return pixelFont(ChromeType::footnote());
}
QFont ChromeTokens::caption() const {
    return pixelFont(ChromeType::caption());
}
QFont ChromeTokens::caption2() const {
    return pixelFont(ChromeType::caption2());
}
QFont ChromeTokens::groupHeader() const {
    return pixelFont(ChromeType::groupHeader());
}
QFont ChromeTokens::controlGlyph() const {
    return pixelFont(ChromeType::controlGlyph());
}
QFont ChromeTokens::pickerGlyph() const {
    return pixelFont(ChromeType::pickerGlyph());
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
QColor ChromeTokens::detailInk() const {
    return ink(ChromeInk::detail);
}
QColor ChromeTokens::tertiary() const {
    return ink(ChromeInk::tertiary);
}
QColor ChromeTokens::placeholder() const {
    return ink(ChromeInk::placeholder);
}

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

double ChromeTokens::revealedOffset(double offset, double viewport, double content, double spanTop,
                                    double spanBottom) const {
    return PickerPlacement::revealed(offset, viewport, content, spanTop, spanBottom);
}

QVariantMap ChromeTokens::flat(int role, bool isOn, bool isPressed, bool isHovered, bool isEnabled) const {
    const FlatControl::Appearance look =
        FlatControl::appearance(flatRole(role), isOn, isPressed, isHovered, isEnabled);
    const QPalette palette = QGuiApplication::palette();
    return {{QStringLiteral("foreground"), FlatControl::foregroundColor(look.foreground, palette)},
            {QStringLiteral("surface"), FlatControl::surfaceColor(look.surface, palette)},
            {QStringLiteral("opacity"), look.opacity}};
}

} // namespace vorlenk

#include "moc_ChromeTokens.cpp"
