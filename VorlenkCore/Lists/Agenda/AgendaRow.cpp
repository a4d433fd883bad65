/*
 * Builds a row's id and its hash.
 */
#include "VorlenkCore/Lists/Agenda/AgendaRow.h"

#include <QHashFunctions>

namespace vorlenk {

QString AgendaRow::id() const {
    return event.id + u'#' + day.description();
}

size_t qHash(const AgendaRow& row, size_t seed) {
    // The variant's index is hashed too, which tells AllDay from Continues, as neither holds an
    // instant, and Starts from Until when their instants are equal.
    seed = qHashMulti(seed, row.event, row.day.year, row.day.month, row.day.day, row.timing.index());
    if (const auto* starts = std::get_if<AgendaRow::Starts>(&row.timing)) {
        seed = qHashMulti(seed, starts->at);
    } else if (const auto* until = std::get_if<AgendaRow::Until>(&row.timing)) {
        seed = qHashMulti(seed, until->at);
    }
    return seed;
}

} // namespace vorlenk
