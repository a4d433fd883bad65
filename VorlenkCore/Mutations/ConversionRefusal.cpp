/*
 * Looks up the sentence for a refused conversion in a table with a row for each enumerator; a new
 * enumerator needs its own row and a larger table size.
 */
#include "VorlenkCore/Mutations/ConversionRefusal.h"

#include "Platform/Util/RawTable.h"

namespace vorlenk {

namespace {

constexpr RawTable<ConversionRefusal, 5> conversionRefusalDescriptions{{
    {ConversionRefusal::missing, u"That row no longer exists"},
    {ConversionRefusal::multiple, u"Convert one row at a time"},
    {ConversionRefusal::header, u"Headers can't be converted"},
    {ConversionRefusal::recurring, u"Recurring tasks can't be converted"},
    {ConversionRefusal::inactive, u"Completed, logged and trashed rows can't be converted"},
}};

} // namespace

QString description(ConversionRefusal refusal) {
    return rawOf(conversionRefusalDescriptions, refusal);
}

} // namespace vorlenk
