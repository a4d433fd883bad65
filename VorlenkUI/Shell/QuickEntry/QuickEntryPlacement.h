#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <optional>
#include <vector>

namespace vorlenk {

// Where the quick-entry panel opens and how tall it is. Screen coordinates run down from the top-left.
struct QuickEntryPlacement {
    static constexpr int width = 680;
    static constexpr int initialHeight = 140;

    struct Screen {
        QRect geometry;
        // The part windows may use (without panels and docks).
        QRect available;
    };

    // The screen under the pointer (else the first, the primary one); none without screens. A stored
    // frame is used again, by its top-left corner only, when its top centre lies in that screen's
    // available area; otherwise the panel is centred across and its middle sits a third of the way down.
    static std::optional<QPoint> topLeft(const std::vector<Screen>& screens, QPoint pointer,
                                         const std::optional<QRect>& stored, int height);
    // The new height for the content's, when it differs from the current one by more than half a pixel.
    static std::optional<int> fittedHeight(int currentHeight, int chrome, double contentHeight);

    // The capture field starts one line high, grows a line with each line of text and stops at
    // maxFieldLines, after which its text scrolls; the field adds fieldPadding to its text's height.
    static constexpr int maxFieldLines = 8;
    static constexpr double fieldPadding = 8;
    static double fieldHeight(double textHeight, double lineHeight);
    // Whether the text is taller than the field holds (a pixel of slack keeps a full eighth line still).
    static bool fieldScrolls(double textHeight, double lineHeight);

    // The stored text form of a frame, "{{x, y}, {width, height}}", and back; unreadable text reads as none.
    static QString frameText(const QRect& frame);
    static std::optional<QRect> frameFromText(const QString& text);
};

} // namespace vorlenk
