#pragma once

#include <QColor>
#include <QFont>
#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace vorlenk {

// The picker surface's colours, fonts and control rules for the views drawn inside it, so every
// picker's chips, flat rows, tiles, hairlines and list rows read the same values, in the window's
// appearance (they follow the application palette). Main thread only.
class PickerSurfaceInk : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The text of the surface: its palette's, full and graded.
    Q_PROPERTY(QColor ink READ ink NOTIFY inksChanged)
    Q_PROPERTY(QColor secondaryInk READ secondaryInk NOTIFY inksChanged)
    Q_PROPERTY(QColor placeholderInk READ placeholderInk NOTIFY inksChanged)
    Q_PROPERTY(QColor stroke READ stroke NOTIFY inksChanged)
    Q_PROPERTY(QColor fieldFill READ fieldFill NOTIFY inksChanged)
    Q_PROPERTY(QColor hoverFill READ hoverFill NOTIFY inksChanged)
    Q_PROPERTY(QColor highlightFill READ highlightFill NOTIFY inksChanged)
    Q_PROPERTY(QFont controlFont READ controlFont CONSTANT)
    Q_PROPERTY(QFont flatFont READ flatFont CONSTANT)
    Q_PROPERTY(QFont tileIconFont READ tileIconFont CONSTANT)
    Q_PROPERTY(QFont tileTitleFont READ tileTitleFont CONSTANT)
    Q_PROPERTY(double cornerRadius READ cornerRadius CONSTANT)
    Q_PROPERTY(double tileIconHeight READ tileIconHeight CONSTANT)
    Q_PROPERTY(double tileSpacing READ tileSpacing CONSTANT)
    Q_PROPERTY(double hairlineHeight READ hairlineHeight CONSTANT)

public:
    enum Kind { Chip, FlatRow, Tile };
    Q_ENUM(Kind)

    explicit PickerSurfaceInk(QObject* parent = nullptr);

    QColor ink() const;
    QColor secondaryInk() const;
    QColor placeholderInk() const;

    QColor stroke() const;
    QColor fieldFill() const;
    QColor hoverFill() const;
    QColor highlightFill() const;
    QFont controlFont() const;
    QFont flatFont() const;
    QFont tileIconFont() const;
    QFont tileTitleFont() const;
    double cornerRadius() const;
    double tileIconHeight() const;
    double tileSpacing() const;
    double hairlineHeight() const;

    Q_INVOKABLE QColor fill(int kind, bool pressed, bool hovered) const;
    Q_INVOKABLE double opacity(int kind, bool enabled) const;
    Q_INVOKABLE double paddingH(int kind) const;
    Q_INVOKABLE double paddingV(int kind) const;
    // How many of these tiles, titled in the tile title font, a row of `room` holds
    // (PickerSurfaceControls::tileColumns).
    Q_INVOKABLE int tileColumns(const QStringList& titles, double room) const;
    // A picker list row's wash: highlight over hover over clear.
    // Fills depend on the palette: a view re-reads them on inksChanged.
    Q_INVOKABLE QColor rowFill(bool highlighted, bool hovered) const;

signals:
    void inksChanged();
};

} // namespace vorlenk
