#pragma once

#include <QHash>
#include <QString>

namespace vorlenk {

// How wide the filter bar's row of controls is with the toggles' titles and with their glyphs only,
// measured once per distinct content and kept for the whole process, so that a bar decides how far to
// compact without measuring again. Only complete pairs (both widths positive) enter the shared cache;
// a bar keeps its own incomplete measurements until the pair is whole. Main thread only, no locks.
struct FilterStripMetrics {
    struct Widths {
        double full = 0;
        double glyphs = 0;
        bool operator==(const Widths&) const = default;
    };

    // Everything that changes the row's intrinsic width: the three picker titles, whether Group by
    // Status and Clear Filters are present.
    struct Key {
        QString view;
        QString tag;
        QString container;
        bool showsGrouping = false;
        bool showsClear = false;
        bool operator==(const Key&) const = default;
    };

    enum class Field { full, glyphs };

    using Measured = QHash<Key, Widths>;

    // The shared cache first, then the bar's own map, else zeros.
    static Widths widths(const Key& key, const Measured& measured);
    // Stores one width into the bar's map (the shared cache is not consulted); a width already held is
    // not written again. Returns whether anything was written. A pair whose two widths are now positive
    // goes into the shared cache as well.
    static bool record(Field field, const Key& key, double width, Measured& measured);

    static const QHash<Key, Widths>& cache();
    // The most recent width any bar reported for its row; a new bar starts from it.
    static double lastAvailableWidth();
    static void setLastAvailableWidth(double width);
    // Tests start from a fresh process's state.
    static void resetForTesting();
};

size_t qHash(const FilterStripMetrics::Key& key, size_t seed = 0);

} // namespace vorlenk
