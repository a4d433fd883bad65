#include "VorlenkUI/RowParts/SymbolIconItem.h"

#include "VorlenkUI/Design/Appearance/InterfaceSettings.h"
#include "VorlenkUI/Design/Icons/PaintedIcon.h"
#include "VorlenkUI/RowParts/ChromeTokens.h"
#include "VorlenkUI/RowParts/PickerSurfaceHost.h"
#include "VorlenkUI/RowParts/PickerSurfaceInk.h"

#include <QPainter>
#include <QQmlEngine>

namespace vorlenk {

SymbolIconItem::SymbolIconItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

void SymbolIconItem::setName(const QString& name) {
    if (name_ == name)
        return;
    name_ = name;
    emit nameChanged();
    update();
}

void SymbolIconItem::setColor(const QColor& color) {
    if (color_ == color)
        return;
    color_ = color;
    emit colorChanged();
    update();
}

void SymbolIconItem::paint(QPainter* painter) {
    if (name_.isEmpty())
        return;
    const GlyphImage symbol =
        GlyphImage::make(Glyph::system(name_), std::min(width(), height()), FontWeight::regular);
    PaintedIcon{symbol, color_}.paint(*painter, QRectF(0, 0, width(), height()));
}

void SymbolIconItem::registerTypes() {
    static const bool registered = [] {
        qmlRegisterType<SymbolIconItem>("Vorlenk.RowParts", 1, 0, "SymbolIconItem");
        // Every view's animations and density read the one settings object.
        qmlRegisterSingletonType<InterfaceSettings>(
            "Vorlenk.Design", 1, 0, "Interface", [](QQmlEngine*, QJSEngine*) -> QObject* {
                InterfaceSettings* settings = &InterfaceSettings::instance();
                QQmlEngine::setObjectOwnership(settings, QQmlEngine::CppOwnership);
                return settings;
            });
        // Every picker draws its surface and controls from the same two types.
        PickerSurfaceHost::registerType();
        PickerSurfaceInk::registerType();
        ChromeTokens::registerType();
        return true;
    }();
    Q_UNUSED(registered);
}

} // namespace vorlenk
