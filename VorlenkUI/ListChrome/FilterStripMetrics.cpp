/*
 * Holds measured row widths in a process-wide cache of whole pairs and in a map the caller owns.
 * record() fills the caller's map and copies a pair to the cache once it is whole; widths() looks
 * in the cache first.
 */
#include "VorlenkUI/ListChrome/FilterStripMetrics.h"

#include <QHashFunctions>

namespace vorlenk {

namespace {

QHash<FilterStripMetrics::Key, FilterStripMetrics::Widths>& sharedCache() {
    static QHash<FilterStripMetrics::Key, FilterStripMetrics::Widths> cache;
    return cache;
}

double& sharedLastWidth() {
    static double width = 0;
    return width;
}

} // namespace

// Equal keys must hash alike, so only fields that Key's == compares may go in.
size_t qHash(const FilterStripMetrics::Key& key, size_t seed) {
    // The three texts, then the two flags.
    return qHashMulti(seed, key.view, key.tag, key.container, key.showsGrouping, key.showsClear);
}

FilterStripMetrics::Widths FilterStripMetrics::widths(const Key& key, const Measured& measured) {
    if (const auto cached = sharedCache().constFind(key); cached != sharedCache().constEnd())
        return *cached;
    return measured.value(key, Widths{});
}

bool FilterStripMetrics::record(Field field, const Key& key, double width, Measured& measured) {
    Widths pair = measured.value(key, Widths{});
    double& slot = field == Field::full ? pair.full : pair.glyphs;
    // A width of 0 for a new key equals the default and stores nothing.
    if (slot == width)
        return false;
    slot = width;
    // Recording full 320 leaves {320, 0} in the caller's map alone; glyphs 180 then makes {320,
    // 180}, which goes to both.
    if (pair.full > 0 && pair.glyphs > 0)
        sharedCache().insert(key, pair);
    measured.insert(key, pair);
    return true;
}

const QHash<FilterStripMetrics::Key, FilterStripMetrics::Widths>& FilterStripMetrics::cache() {
    return sharedCache();
}

double FilterStripMetrics::lastAvailableWidth() {
    return sharedLastWidth();
}

void FilterStripMetrics::setLastAvailableWidth(double width) {
    sharedLastWidth() = width;
}

void FilterStripMetrics::resetForTesting() {
    sharedCache().clear();
    sharedLastWidth() = 0;
}

} // namespace vorlenk
