#pragma once

#include "VorlenkUI/TaskRow/TaskRowContent.h"
#include "VorlenkUI/TaskRow/TaskRowMetrics.h"

#include <QRectF>
#include <optional>
#include <vector>

namespace vorlenk {

// Where a task row puts its parts, from their measures. The title line holds, in order, the start badge,
// the title (or its field on the open row), the subtask pill, the fold, the away chip, the tag chips and
// the notes badge, then, at the far edge past a spacer of their own, the badges; each is centred on the
// line. On a one-line row the title takes its whole width before the chips and the badges, which give
// way as TitleLineShare says; a title written right to left then takes the room the line leaves it, to
// stand at its right end. At large text sizes the title takes the line up to its unwrapped width and
// wraps beyond, and the badges of a line crowded past it shorten. Under the title line stand the context,
// the second line and the flowing chips, each as wide as the text block.
//
// Lengths are in points; measures come as the parts give them and are rounded up to whole points, as
// Qt's layouts take an item's size, so no text is cut by a fraction of a point (text measured at twice
// the pixels comes in half points) and every part stands on whole points. The wrapped title and the
// lines under the title line are as tall as they are at the width they are given: a row measures them at
// the widths one placement gives, then places them with their heights.
struct TaskRowPlacement {
    // A part's own size, as it measures itself.
    struct Size {
        double width = 0;
        double height = 0;
        bool operator==(const Size&) const = default;
    };
    struct Title {
        // Its width unwrapped and uncut, and its height (wrapped, that of its lines at the width given).
        Size size;
        bool rightToLeft = false;
        bool operator==(const Title&) const = default;
    };
    struct TagChips {
        Size size;
        // Each chip's width, in their order.
        std::vector<double> widths;
        bool operator==(const TagChips&) const = default;
    };
    struct Badges {
        Size size;
        // The repeat chip's width among them, the one badge that shortens (to `repeatChipLeast`).
        std::optional<double> repeatChip;
        bool operator==(const Badges&) const = default;
    };
    // A row, with the parts it shows; a part it does not show is absent.
    struct Row {
        double width = 0;
        TaskRowMetrics metrics;
        TaskRowContent::Layout layout = TaskRowContent::Layout::singleLine;
        // The room above and below the text block.
        double blockPadding = 0;
        std::optional<Title> title;
        // The height of the open row's title field, which stands in the title's place and takes the room
        // the line leaves it.
        std::optional<double> titleField;
        std::optional<Size> leadingBadges;
        std::optional<Size> subtasks;
        std::optional<Size> fold;
        std::optional<Size> away;
        std::optional<TagChips> tagChips;
        std::optional<Size> notes;
        std::optional<Badges> badges;
        // The heights of the lines under the title line.
        std::optional<double> context;
        std::optional<double> secondLine;
        std::optional<double> flow;
        bool operator==(const Row&) const = default;
    };
    // Each shown part's rectangle within the row, and what gave way on a crowded line.
    struct Places {
        QRectF ring;
        std::optional<QRectF> leadingBadges;
        std::optional<QRectF> title;
        std::optional<QRectF> titleField;
        std::optional<QRectF> subtasks;
        std::optional<QRectF> fold;
        std::optional<QRectF> away;
        // Absent too when every chip gave way: the chips then take no place on the line, nor its gap.
        std::optional<QRectF> tagChips;
        std::optional<QRectF> notes;
        std::optional<QRectF> badges;
        std::optional<QRectF> context;
        std::optional<QRectF> secondLine;
        std::optional<QRectF> flow;
        // How many tag chips stay, from the first: `tagChipsAll` where the line does not share its width
        // with them.
        int tagChipsShown = tagChipsAll;
        // A one-line title's share of the line: its text is cut to it where that is narrower than the
        // title's own width.
        std::optional<double> titleShare;
        // Whether the title is given its rectangle's width (cut, wrapped or widened right to left), or
        // keeps its own.
        bool titleSized = false;
        // The row's height.
        double height = 0;
        bool operator==(const Places&) const = default;
    };

    static constexpr int tagChipsAll = 1000;
    static constexpr double lineSpacing = 6;
    static constexpr double titleLeast = 24;
    static constexpr double spacerLeast = 8;
    static constexpr double tagChipSpacing = 6;
    static constexpr double repeatChipLeast = 16;

    static Places place(const Row& row);
};

} // namespace vorlenk
