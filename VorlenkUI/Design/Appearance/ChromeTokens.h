#pragma once

#include <QColor>
#include <QFont>
#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace vorlenk {

// The window chrome's named fonts and inks, and the flat controls' look, for the views: a view asks
// for the token of its role ("Chrome.countPill", "Chrome.tertiary") rather than for a size or a colour.
// Fonts are sized in the views' points (one pixel each); inks follow the application palette, so a
// change between light and dark recolours every view. Main thread only.
class ChromeTokens : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Chrome)
    QML_SINGLETON
    Q_PROPERTY(QFont windowTitle READ windowTitle CONSTANT)
    Q_PROPERTY(QFont sheetTitle READ sheetTitle CONSTANT)
    Q_PROPERTY(QFont heading READ heading CONSTANT)
    Q_PROPERTY(QFont sidebarRow READ sidebarRow CONSTANT)
    Q_PROPERTY(QFont calendarHeading READ calendarHeading CONSTANT)
    Q_PROPERTY(QFont calendarBody READ calendarBody CONSTANT)
    Q_PROPERTY(QFont calendarDetail READ calendarDetail CONSTANT)
    Q_PROPERTY(QFont entryTitle READ entryTitle CONSTANT)
    Q_PROPERTY(QFont countPill READ countPill CONSTANT)
    Q_PROPERTY(QFont control READ control CONSTANT)
    Q_PROPERTY(QFont detail READ detail CONSTANT)
    Q_PROPERTY(QFont footnote READ footnote CONSTANT)
    Q_PROPERTY(QFont caption READ caption CONSTANT)
    Q_PROPERTY(QFont caption2 READ caption2 CONSTANT)
    Q_PROPERTY(QFont groupHeader READ groupHeader CONSTANT)
    Q_PROPERTY(QFont controlGlyph READ controlGlyph CONSTANT)
    Q_PROPERTY(QFont pickerGlyph READ pickerGlyph CONSTANT)
    Q_PROPERTY(QColor titleInk READ titleInk NOTIFY inksChanged)
    Q_PROPERTY(QColor primary READ primary NOTIFY inksChanged)
    Q_PROPERTY(QColor secondary READ secondary NOTIFY inksChanged)
    Q_PROPERTY(QColor detailInk READ detailInk NOTIFY inksChanged)
    Q_PROPERTY(QColor tertiary READ tertiary NOTIFY inksChanged)
    Q_PROPERTY(QColor placeholder READ placeholder NOTIFY inksChanged)
    Q_PROPERTY(double flatPaddingH READ flatPaddingH CONSTANT)
    Q_PROPERTY(double flatPaddingV READ flatPaddingV CONSTANT)
    Q_PROPERTY(double flatRadius READ flatRadius CONSTANT)
    Q_PROPERTY(double flatGlyphSpacing READ flatGlyphSpacing CONSTANT)
    // The room either side of a framed push button's text: the style's own leaves the text against the
    // frame wherever the text is wider than the style's least button.
    Q_PROPERTY(double buttonPaddingH READ buttonPaddingH CONSTANT)

public:
    enum FlatRole { Plain, Select, Action };
    Q_ENUM(FlatRole)

    explicit ChromeTokens(QObject* parent = nullptr);

    QFont windowTitle() const;
    QFont sheetTitle() const;
    QFont heading() const;
    QFont sidebarRow() const;
    QFont calendarHeading() const;
    QFont calendarBody() const;
    QFont calendarDetail() const;
    QFont entryTitle() const;
    QFont countPill() const;
    QFont control() const;
    QFont detail() const;
    QFont footnote() const;
    QFont caption() const;
    QFont caption2() const;
    QFont groupHeader() const;
    QFont controlGlyph() const;
    QFont pickerGlyph() const;

    QColor titleInk() const;
    QColor primary() const;
    QColor secondary() const;
    QColor detailInk() const;
    QColor tertiary() const;
    QColor placeholder() const;

    double flatPaddingH() const;
    double flatPaddingV() const;
    double flatRadius() const;
    double flatGlyphSpacing() const;
    double buttonPaddingH() const;

    // A flat control's look in one state: "foreground" and "surface" colours and "opacity".
    Q_INVOKABLE QVariantMap flat(int role, bool isOn, bool isPressed, bool isHovered, bool isEnabled) const;
    // A popover's scroll offset moved as little as shows a span of what it holds (PickerPlacement).
    Q_INVOKABLE double revealedOffset(double offset, double viewport, double content, double spanTop,
                                      double spanBottom) const;

signals:
    void inksChanged();
};

} // namespace vorlenk
