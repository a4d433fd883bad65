#include "VorlenkUI/TaskRow/TaskRowPlacement.h"

#include "VorlenkUI/TaskRow/TitleLineShare.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vorlenk {

namespace {

using Places = TaskRowPlacement::Places;
using Layout = TaskRowContent::Layout;

double laidOut(double size) {
    return std::ceil(size);
}

// A part on the title line: where its rectangle goes, and the width and height it takes.
struct Slot {
    std::optional<QRectF> Places::*place;
    double width;
    double height;
};

// The least width the badges shorten to: their repeat chip gives up all but its least width.
double badgesLeast(const TaskRowPlacement::Badges& badges) {
    const double natural = laidOut(badges.size.width);
    if (!badges.repeatChip)
        return natural;
    return std::max(0.0,
                    natural - std::max(0.0, laidOut(*badges.repeatChip) - TaskRowPlacement::repeatChipLeast));
}

} // namespace

Places TaskRowPlacement::place(const Row& row) {
    const TaskRowMetrics& metrics = row.metrics;
    const double ring = metrics.ringDiameter;
    const double left = ring + metrics.spacing;
    const double available = std::max(0.0, row.width - left);
    const bool large = row.layout == Layout::accessibility;
    // One-line and two-line rows keep a spacer of their own before the badges at the line's far edge.
    const bool spacer = !large;
    Places places;

    // The title line's parts in order, with the width each takes; the title's is its share, below.
    std::vector<Slot> line;
    line.reserve(9);
    double taken = 0;
    const auto add = [&](const std::optional<Size>& part, std::optional<QRectF> Places::*place) {
        if (!part)
            return;
        line.push_back({place, laidOut(part->width), laidOut(part->height)});
        taken += line.back().width;
    };
    add(row.leadingBadges, &Places::leadingBadges);
    if (row.title)
        line.push_back({&Places::title, 0, laidOut(row.title->size.height)});
    else if (row.titleField)
        line.push_back({&Places::titleField, 0, laidOut(*row.titleField)});
    add(row.subtasks, &Places::subtasks);
    add(row.fold, &Places::fold);
    add(row.away, &Places::away);
    if (row.tagChips)
        add(row.tagChips->size, &Places::tagChips);
    add(row.notes, &Places::notes);
    if (row.badges)
        add(row.badges->size, &Places::badges);
    const auto is = [](const Slot& slot, std::optional<QRectF> Places::*place) {
        return slot.place == place;
    };

    if (row.title && !large) {
        // One line: the title takes its whole width before the chips and the badges.
        const double chipsTaken = row.tagChips ? laidOut(row.tagChips->size.width) : 0;
        const double badgesTaken = row.badges ? laidOut(row.badges->size.width) : 0;
        const int gaps = std::max(0, int(line.size()) - 1 - (row.tagChips ? 1 : 0)) + (spacer ? 1 : 0);
        TitleLineShare::Line share;
        share.room =
            available - gaps * lineSpacing - (taken - chipsTaken - badgesTaken) - (spacer ? spacerLeast : 0);
        share.title = laidOut(row.title->size.width);
        share.titleLeast = titleLeast;
        if (row.tagChips)
            for (double chip : row.tagChips->widths)
                share.chips.push_back(laidOut(chip));
        share.chipSpacing = tagChipSpacing;
        share.chipsGap = lineSpacing;
        share.badges = badgesTaken;
        share.badgesLeast = row.badges ? badgesLeast(*row.badges) : 0;
        const TitleLineShare::Shares shares = TitleLineShare::share(share);
        if (row.tagChips)
            places.tagChipsShown = shares.chips;
        places.titleShare = shares.title;
        std::vector<Slot> kept;
        kept.reserve(line.size());
        for (Slot slot : line) {
            if (is(slot, &Places::title)) {
                // Cut only where its share is narrower than its own width; else it keeps its own.
                places.titleSized = shares.title < share.title;
                slot.width = places.titleSized ? shares.title : share.title;
            } else if (is(slot, &Places::tagChips)) {
                // No chip left: the chips take no place on the line, nor the gap beside them.
                if (shares.chips == 0)
                    continue;
                slot.width = shares.chipsWidth;
            } else if (is(slot, &Places::badges))
                slot.width = shares.badges;
            kept.push_back(slot);
        }
        line = std::move(kept);
        if (row.title->rightToLeft) {
            // A title written right to left stands at the right end of the room the line leaves it, as it
            // does in every other place a title is shown: it takes that room, and its text aligns to its
            // own direction.
            double used = 0;
            for (const Slot& slot : line)
                used += slot.width;
            const bool spaced = spacer && row.badges && is(line.back(), &Places::badges);
            const double spare = available - used - double(line.size() - 1) * lineSpacing -
                                 (spaced ? spacerLeast + lineSpacing : 0);
            for (Slot& slot : line) {
                if (is(slot, &Places::title) && spare > 0) {
                    slot.width += spare;
                    places.titleSized = true;
                }
            }
        }
    } else {
        const int gaps = std::max(0, int(line.size()) - 1) + (spacer ? 1 : 0);
        const double room = available - gaps * lineSpacing - taken - (spacer ? spacerLeast : 0);
        double overflow = -room;
        for (Slot& slot : line) {
            if (is(slot, &Places::titleField)) {
                // The open title's field takes the line's room beside its parts.
                slot.width = std::max(0.0, room);
                overflow += slot.width;
            } else if (is(slot, &Places::title)) {
                // At large text sizes the title takes the line up to its unwrapped width and wraps beyond;
                // one written right to left takes the whole room, to stand at its right end.
                const double wanted = row.title->rightToLeft ? room : laidOut(row.title->size.width) + 1;
                slot.width = std::max(titleLeast, std::min(wanted, room));
                places.titleSized = true;
                overflow += slot.width;
            }
        }
        // A line crowded past the title's least width takes it from the badges (their repeat chip shrinks).
        if (row.badges && overflow > 0)
            line.back().width = std::max(0.0, line.back().width - overflow);
    }

    double lineHeight = 0;
    for (const Slot& slot : line)
        lineHeight = std::max(lineHeight, slot.height);
    const double top = metrics.verticalPadding + 4 + row.blockPadding;
    double x = left;
    for (const Slot& slot : line) {
        if (is(slot, &Places::badges) && spacer)
            x = std::max(x + spacerLeast + lineSpacing, left + available - slot.width);
        // On whole points within the text block, as a layout places its items; the title keeps the width
        // it was given.
        const double at = std::round(x);
        const double width = is(slot, &Places::title) ? slot.width : std::round(x + slot.width) - at;
        places.*slot.place = QRectF(at, top + std::round((lineHeight - slot.height) / 2), width, slot.height);
        x += slot.width + lineSpacing;
    }

    // The lines under the title line, each as wide as the text block.
    const double between = large ? 4 : row.layout == Layout::twoLine ? 2 : 1;
    double block = lineHeight;
    for (const auto& [height, place] :
         {std::pair{row.context, &Places::context}, std::pair{row.secondLine, &Places::secondLine},
          std::pair{row.flow, &Places::flow}}) {
        if (!height)
            continue;
        block += between;
        places.*place = QRectF(left, top + block, available, laidOut(*height));
        block += laidOut(*height);
    }

    // Level with the title line; centred on the whole text block at large text sizes.
    places.ring = QRectF(0, large ? top + (block - ring) / 2 : top + (lineHeight - ring) / 2, ring, ring);
    places.height = std::max(ring, block + 2 * row.blockPadding) + 2 * metrics.verticalPadding + 8;
    return places;
}

} // namespace vorlenk
