#pragma once

#include "VorlenkUI/Design/Icons/SymbolIconItem.h"

#include <QtQml/qqmlregistration.h>

namespace vorlenk {

// A system symbol in one ink, painted for the widgets' views: the window's symbol item with the widgets'
// own drawing. The ring symbols are drawn here, so a done ring is a filled disc with the check cut out
// of it at every size, and the flag filled; every other symbol comes from its outline icon, a step heavier
// than the window's.
// The base is named with its namespace, as the QML tooling matches base types by their full name.
class WidgetSymbolItem : public vorlenk::SymbolIconItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(WidgetSymbol)

public:
    explicit WidgetSymbolItem(QQuickItem* parent = nullptr) : SymbolIconItem(parent) {}

    void paint(QPainter* painter) override;
};

} // namespace vorlenk
