/*
 * Turns date sections and periods into titles, and periods into symbol names, without keeping any
 * state. Titles are switches that pass a key and an English wording to uiText(), while symbols are
 * looked up in a table by rawOf(). A new period therefore needs an entry in both places.
 */
#include "VorlenkUI/LogbookReview/LogbookTexts.h"

#include "Platform/Util/RawTable.h"
#include "VorlenkUI/Model/UiText.h"

namespace vorlenk {

// Leaving out a default case lets a compiler warn when a bucket is added without a title; a value
// outside the cases gets the empty text at the end.
QString LogbookTexts::title(LogbookBucket bucket) {
    switch (bucket) {
    case LogbookBucket::today:
        return uiText("logbook.bucket.today", "Today");
    case LogbookBucket::yesterday:
        return uiText("logbook.bucket.yesterday", "Yesterday");
    case LogbookBucket::thisWeek:
        return uiText("logbook.bucket.thisWeek", "This Week");
    case LogbookBucket::thisMonth:
        return uiText("logbook.bucket.thisMonth", "This Month");
    case LogbookBucket::lastMonth:
        return uiText("logbook.bucket.lastMonth", "Last Month");
    case LogbookBucket::older:
        return uiText("logbook.bucket.older", "Older");
    }
    return {};
}

// Periods have their own keys even where the wording equals a section's: "This Week" is
// logbook.filter.thisWeek here and logbook.bucket.thisWeek above, so each can be worded
// separately.
QString LogbookTexts::title(LogbookDateFilter filter) {
    switch (filter) {
    case LogbookDateFilter::all:
        return uiText("logbook.filter.all", "All Time");
    case LogbookDateFilter::thisWeek:
        return uiText("logbook.filter.thisWeek", "This Week");
    case LogbookDateFilter::thisMonth:
        return uiText("logbook.filter.thisMonth", "This Month");
    case LogbookDateFilter::lastMonth:
        return uiText("logbook.filter.lastMonth", "Last Month");
    case LogbookDateFilter::yearSoFar:
        return uiText("logbook.filter.yearSoFar", "Year So Far");
    case LogbookDateFilter::lastYear:
        return uiText("logbook.filter.lastYear", "Last Year");
    case LogbookDateFilter::older:
        return uiText("logbook.filter.older", "Older");
    }
    return {};
}

namespace {

// The size is part of the type and has to grow with the entries.
constexpr RawTable<LogbookDateFilter, 7> logbookDateFilterSymbols{{
    {LogbookDateFilter::all, u"archivebox"},
    {LogbookDateFilter::thisWeek, u"calendar"},
    {LogbookDateFilter::thisMonth, u"calendar.day.timeline.left"},
    {LogbookDateFilter::lastMonth, u"calendar.badge.clock"},
    {LogbookDateFilter::yearSoFar, u"calendar.badge.plus"},
    {LogbookDateFilter::lastYear, u"calendar.badge.minus"},
    {LogbookDateFilter::older, u"clock.arrow.circlepath"},
}};

} // namespace

QString LogbookTexts::symbol(LogbookDateFilter filter) {
    return rawOf(logbookDateFilterSymbols, filter);
}

} // namespace vorlenk
