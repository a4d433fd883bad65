#pragma once

#include "VorlenkUI/Design/Appearance/RowDensity.h"

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace vorlenk {

// The look the small recurring parts of every list row share, so the task, ghost, logbook, trash and
// quick-find rows draw their captions, pills, leading symbols and disclosure chevrons alike: sizes follow the
// row density, inks are the palette's ink at the secondary, tertiary and quaternary strengths.
class RowPartStyle : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double captionSize READ captionSize NOTIFY densityChanged)
    Q_PROPERTY(double leadingSymbolSize READ leadingSymbolSize NOTIFY densityChanged)
    Q_PROPERTY(double pillPaddingH READ pillPaddingH CONSTANT)
    Q_PROPERTY(double pillPaddingV READ pillPaddingV CONSTANT)

public:
    explicit RowPartStyle(QObject* parent = nullptr);

    // A caption and a pill's text: 11 points, 10 in the compact density.
    static double captionSize();
    // A row's leading symbol stands as tall as the row's title: 14 points, 13 in the compact density.
    static double leadingSymbolSize();
    static double leadingSymbolSize(RowDensity density);
    static double pillPaddingH() { return 6; }
    static double pillPaddingV() { return 1; }
    // The ink at a strength: secondary for pills and chevrons, tertiary for captions, quaternary for the
    // pill's capsule.
    Q_INVOKABLE static QColor secondary(const QColor& ink);
    Q_INVOKABLE static QColor tertiary(const QColor& ink);
    Q_INVOKABLE static QColor quaternary(const QColor& ink);
    // The disclosure chevron points right while collapsed and down while open.
    Q_INVOKABLE static double chevronRotation(bool collapsed) { return collapsed ? 0 : 90; }

signals:
    void densityChanged();
};

} // namespace vorlenk
