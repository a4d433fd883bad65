/*
 * Pins the text of the library's enums, one enum per test. Each test hands a helper the conversion
 * functions and a hand-written table that pairs enumerators with literals. Where two lambdas are
 * passed, the table serves both directions, enum to text and text to enum; where one is passed,
 * just the outgoing text is stated. The literals are spelled out and not derived from the
 * enumerator names, because the two can differ, as with SyncState::created and "new". The tests
 * share no state, so they do not depend on the order in which they run.
 */
#include "support/RawTexts.h"

#include "VorlenkCore/API/Errors/APIErrorCode.h"
#include "VorlenkCore/API/Requests/HTTPMethod.h"
#include "VorlenkCore/Capture/Grammar/CaptureBox.h"
#include "VorlenkCore/Capture/Requests/CaptureRequest.h"
#include "VorlenkCore/Database/Attachments/AttachmentThumbnailSize.h"
#include "VorlenkCore/Database/Schema/APIEnvironment.h"
#include "VorlenkCore/Database/Schema/WorkspaceMode.h"
#include "VorlenkCore/Database/SyncState/SyncState.h"
#include "VorlenkCore/Dates/DeferPreset.h"
#include "VorlenkCore/Gtd/Drops/DropZone.h"
#include "VorlenkCore/Gtd/FollowUps/FollowUpGtd.h"
#include "VorlenkCore/Gtd/Ring/RingBadge.h"
#include "VorlenkCore/Gtd/Ring/RingState.h"
#include "VorlenkCore/Gtd/StatusGroupID.h"
#include "VorlenkCore/Integration/Reminders/ReminderSource.h"
#include "VorlenkCore/Integration/SpotlightEntry.h"
#include "VorlenkCore/Lists/Filters/ViewFilter.h"
#include "VorlenkCore/Lists/Forecast/ForecastInterval.h"
#include "VorlenkCore/Lists/Forecast/ForecastMode.h"
#include "VorlenkCore/Lists/Forecast/ForecastPlacement.h"
#include "VorlenkCore/Lists/Logbook/LogbookBucket.h"
#include "VorlenkCore/Lists/Logbook/LogbookDateFilter.h"
#include "VorlenkCore/Lists/ReviewGroup.h"
#include "VorlenkCore/Mutations/ContentChoices.h"
#include "VorlenkCore/Mutations/ConversionRefusal.h"
#include "VorlenkCore/Mutations/Watch/WatchCommandOutcome.h"
#include "VorlenkCore/Notes/NoteTable.h"
#include "VorlenkCore/Ranks/RankError.h"
#include "VorlenkCore/Ranks/RankGap.h"
#include "VorlenkCore/ReadModel/Trash/TrashBand.h"
#include "VorlenkCore/Records/AreaType.h"
#include "VorlenkCore/Records/Attachments/AttachmentCopySource.h"
#include "VorlenkCore/Records/CollectionMatchLogic.h"
#include "VorlenkCore/Records/RowKind.h"
#include "VorlenkCore/Records/TaskType.h"
#include "VorlenkCore/Recurrence/Rules/RecurrenceDateAnchor.h"
#include "VorlenkCore/Recurrence/Rules/RecurrenceFreq.h"
#include "VorlenkCore/Recurrence/Rules/RecurrenceRule.h"
#include "VorlenkCore/Recurrence/Rules/RecurrenceRuleError.h"
#include "VorlenkCore/Recurrence/Rules/RecurrenceWeekday.h"
#include "VorlenkCore/Settings/ReminderAfterAction.h"
#include "VorlenkCore/Sync/Account/DataDeletionTiming.h"
#include "VorlenkCore/Values/GtdList.h"
#include "VorlenkCore/Values/GtdStatus.h"
#include "VorlenkCore/Values/RankBucket.h"
#include "VorlenkCore/Watch/Model/WatchLayoutGroup.h"
#include "VorlenkCore/Watch/Model/WatchRepeatMode.h"
#include "VorlenkCore/Watch/Workspace/WatchDetailReply.h"
#include "VorlenkCore/Watch/Workspace/WatchTaskFrame.h"
#include "VorlenkCore/Wire/Sync/EntityKind.h"
#include "VorlenkCore/Wire/Sync/SyncStop.h"

#include <gtest/gtest.h>

namespace vorlenk {
namespace {

// The text of every case as it is stored, sent or handed to the views, and back: a change here changes
// what older files, the server or a view read.
TEST(RawTexts, ReviewGroup) {
    // toRaw is overloaded across the enums, so its bare name cannot be passed as an argument; the
    // generic lambda delays the choice until the value's type is known. The parsers have separate
    // names because overloads cannot differ by return type alone. The enum is an explicit template
    // argument since a nested braced table gives the compiler nothing to deduce it from.
    expectRoundTrips<ReviewGroup>([](auto value) { return toRaw(value); },
                                  [](QStringView text) { return reviewGroupFromRaw(text.toString()); },
                                  {{ReviewGroup::neverReviewed, "neverReviewed"},
                                   {ReviewGroup::overdue, "overdue"},
                                   {ReviewGroup::dueSoon, "dueSoon"},
                                   {ReviewGroup::thisWeek, "thisWeek"},
                                   {ReviewGroup::upcoming, "upcoming"}});
}

TEST(RawTexts, LogbookDateFilter) {
    // A QStringView does not convert to QString on its own, so the lambda builds an owning string
    // with toString() before it calls the parser.
    expectRoundTrips<LogbookDateFilter>(
        [](auto value) { return toRaw(value); },
        [](QStringView text) { return logbookDateFilterFromRaw(text.toString()); },
        {{LogbookDateFilter::all, "all"},
         {LogbookDateFilter::thisWeek, "thisWeek"},
         {LogbookDateFilter::thisMonth, "thisMonth"},
         {LogbookDateFilter::lastMonth, "lastMonth"},
         {LogbookDateFilter::yearSoFar, "yearSoFar"},
         {LogbookDateFilter::lastYear, "lastYear"},
         {LogbookDateFilter::older, "older"}});
}

TEST(RawTexts, LogbookBucket) {
    // Four texts, "thisWeek", "thisMonth", "lastMonth" and "older", are spelled as in
    // LogbookDateFilter, but "today" and "yesterday" have rows only in this one of the two tables.
    // The enums overlap without being interchangeable.
    expectRoundTrips<LogbookBucket>([](auto value) { return toRaw(value); },
                                    [](QStringView text) { return logbookBucketFromRaw(text.toString()); },
                                    {{LogbookBucket::today, "today"},
                                     {LogbookBucket::yesterday, "yesterday"},
                                     {LogbookBucket::thisWeek, "thisWeek"},
                                     {LogbookBucket::thisMonth, "thisMonth"},
                                     {LogbookBucket::lastMonth, "lastMonth"},
                                     {LogbookBucket::older, "older"}});
}

TEST(RawTexts, ViewFilter) {
    // The text "all" also belongs to LogbookDateFilter, TrashBand and CollectionMatchLogic. A text
    // alone therefore does not tell which enum it came from; the caller settles that by choosing
    // the parser.
    expectRoundTrips<ViewFilter>([](auto value) { return toRaw(value); },
                                 [](QStringView text) { return viewFilterFromRaw(text.toString()); },
                                 {{ViewFilter::all, "all"},
                                  {ViewFilter::available, "available"},
                                  {ViewFilter::remaining, "remaining"},
                                  {ViewFilter::otherPeople, "otherPeople"},
                                  {ViewFilter::completed, "completed"}});
}

TEST(RawTexts, ForecastMode) {
    // The texts equal the enumerator names here, but the literal is what must hold. Renaming an
    // enumerator changes the left side of a row and leaves the right side as it is.
    expectRoundTrips<ForecastMode>(
        [](auto value) { return toRaw(value); },
        [](QStringView text) { return forecastModeFromRaw(text.toString()); },
        {{ForecastMode::window, "window"}, {ForecastMode::past, "past"}, {ForecastMode::future, "future"}});
}

TEST(RawTexts, ForecastInterval) {
    // The length of the span is part of the text in "next14" and "next30", so a span of another
    // length calls for an enumerator and a text of its own.
    expectRoundTrips<ForecastInterval>(
        [](auto value) { return toRaw(value); },
        [](QStringView text) { return forecastIntervalFromRaw(text.toString()); },
        {{ForecastInterval::next14, "next14"},
         {ForecastInterval::next30, "next30"},
         {ForecastInterval::thisWeek, "thisWeek"},
         {ForecastInterval::nextWeek, "nextWeek"},
         {ForecastInterval::thisMonth, "thisMonth"},
         {ForecastInterval::nextMonth, "nextMonth"},
         {ForecastInterval::toEndOfYear, "toEndOfYear"}});
}

TEST(RawTexts, ForecastIntervalLabel) {
    // Labels are wording for display, kept apart from the raw texts: ForecastInterval::next14 is
    // "next14" in raw form and "Next 14 Days" here. No parser is passed, so nothing reads a label
    // back into an enumerator. Rewording a label means editing this table but not the one for the
    // raw texts.
    expectTexts<ForecastInterval>([](auto value) { return ForecastIntervals::label(value); },
                                  {{ForecastInterval::next14, "Next 14 Days"},
                                   {ForecastInterval::next30, "Next 30 Days"},
                                   {ForecastInterval::thisWeek, "This Week"},
                                   {ForecastInterval::nextWeek, "Next Week"},
                                   {ForecastInterval::thisMonth, "This Month"},
                                   {ForecastInterval::nextMonth, "Next Month"},
                                   {ForecastInterval::toEndOfYear, "To End of Year"}});
}

TEST(RawTexts, APIEnvironment) {
    // The texts are the short forms. A longer spelling such as "production" would be a different
    // text and has no row here.
    expectRoundTrips<APIEnvironment>(
        [](auto value) { return toRaw(value); },
        [](QStringView text) { return apiEnvironmentFromRaw(text.toString()); },
        {{APIEnvironment::prod, "prod"}, {APIEnvironment::qa, "qa"}, {APIEnvironment::dev, "dev"}});
}

TEST(RawTexts, SyncState) {
    // created is written as "new", a word that C++ reserves and that could not serve as the
    // enumerator's name. Deriving the text from the identifier would give "created", which is not
    // what the table expects.
    expectRoundTrips<SyncState>([](auto value) { return toRaw(value); },
                                [](QStringView text) { return syncStateFromRaw(text.toString()); },
                                {{SyncState::synced, "synced"},
                                 {SyncState::created, "new"},
                                 {SyncState::updated, "updated"},
                                 {SyncState::deleted, "deleted"},
                                 {SyncState::inflight, "inflight"}});
}

TEST(RawTexts, AttachmentThumbnailSize) {
    // The texts are dimensions, not the words small, medium and large. Each step doubles both
    // sides, from 64 to 128 to 256, and the separator is a lowercase x, so "64X64" would be a
    // different text.
    expectRoundTrips<AttachmentThumbnailSize>(
        [](auto value) { return toRaw(value); },
        [](QStringView text) { return attachmentThumbnailSizeFromRaw(text.toString()); },
        {{AttachmentThumbnailSize::small, "64x64"},
         {AttachmentThumbnailSize::medium, "128x128"},
         {AttachmentThumbnailSize::large, "256x256"}});
}

TEST(RawTexts, ConversionRefusalDescription) {
    // These are sentences for people, stated in one direction with no parser. They end without a
    // full stop, unlike the ReminderSourceError descriptions. inactive covers completed, logged
    // and trashed rows with a single sentence, so the value does not tell which of the three
    // applied.
    expectTexts<ConversionRefusal>(
        [](auto value) { return description(value); },
        {{ConversionRefusal::missing, "That row no longer exists"},
         {ConversionRefusal::multiple, "Convert one row at a time"},
         {ConversionRefusal::header, "Headers can't be converted"},
         {ConversionRefusal::recurring, "Recurring tasks can't be converted"},
         {ConversionRefusal::inactive, "Completed, logged and trashed rows can't be converted"}});
}

TEST(RawTexts, CaptureBox) {
    // The spelling is "waiting" here, while FollowUpGtd has "waitingFor" and GtdStatus has
    // "waiting_for". Text must go back through the parser of the enum that wrote it.
    expectRoundTrips<CaptureBox>([](auto value) { return toRaw(value); },
                                 [](QStringView text) { return captureBoxFromRaw(text.toString()); },
                                 {{CaptureBox::today, "today"},
                                  {CaptureBox::anytime, "anytime"},
                                  {CaptureBox::someday, "someday"},
                                  {CaptureBox::waiting, "waiting"},
                                  {CaptureBox::delegated, "delegated"}});
}

TEST(RawTexts, StatusGroupID) {
    // Both "upcoming" and "someday" follow the enumerator names here. In GtdList the enumerators
    // of the same names are written "scheduled" and "someday_maybe", so a group's text cannot
    // stand in for a list's text.
    expectRoundTrips<StatusGroupID>([](auto value) { return toRaw(value); },
                                    [](QStringView text) { return statusGroupIDFromRaw(text.toString()); },
                                    {{StatusGroupID::active, "active"},
                                     {StatusGroupID::upcoming, "upcoming"},
                                     {StatusGroupID::someday, "someday"}});
}

TEST(RawTexts, FollowUpGtd) {
    // Four of these six texts, "inbox", "anytime", "today" and "delegated", match GtdStatus. The
    // other two do not: "someday" and "waitingFor" stand against "someday_maybe" and
    // "waiting_for". Mixing up the two enums would thus go unnoticed for "today" and show only
    // with the differing pair.
    expectRoundTrips<FollowUpGtd>([](auto value) { return toRaw(value); },
                                  [](QStringView text) { return followUpGtdFromRaw(text.toString()); },
                                  {{FollowUpGtd::inbox, "inbox"},
                                   {FollowUpGtd::anytime, "anytime"},
                                   {FollowUpGtd::today, "today"},
                                   {FollowUpGtd::someday, "someday"},
                                   {FollowUpGtd::waitingFor, "waitingFor"},
                                   {FollowUpGtd::delegated, "delegated"}});
}

TEST(RawTexts, DropZone) {
    // Each row names both its enumerator and its text, so the order of the rows does not affect
    // which text belongs to which zone.
    expectRoundTrips<DropZone>(
        [](auto value) { return toRaw(value); },
        [](QStringView text) { return dropZoneFromRaw(text.toString()); },
        {{DropZone::before, "before"}, {DropZone::nest, "nest"}, {DropZone::after, "after"}});
}

TEST(RawTexts, RingState) {
    // plain has a text of its own, so that state is not represented by an empty string. "overdue"
    // and "dueSoon" are spelled as in ReviewGroup, yet they are values of a separate enum with its
    // own parser.
    expectRoundTrips<RingState>([](auto value) { return toRaw(value); },
                                [](QStringView text) { return ringStateFromRaw(text.toString()); },
                                {{RingState::done, "done"},
                                 {RingState::overdue, "overdue"},
                                 {RingState::dueSoon, "dueSoon"},
                                 {RingState::plain, "plain"}});
}

TEST(RawTexts, RingBadge) {
    // All three texts also occur in CaptureBox with the same spelling. The enums remain distinct
    // types and do not convert to each other implicitly, so moving a value between them needs an
    // explicit mapping.
    expectRoundTrips<RingBadge>(
        [](auto value) { return toRaw(value); },
        [](QStringView text) { return ringBadgeFromRaw(text.toString()); },
        {{RingBadge::today, "today"}, {RingBadge::waiting, "waiting"}, {RingBadge::delegated, "delegated"}});
}

TEST(RawTexts, DataDeletionTiming) {
    // The enumerators spell out the units that the texts abbreviate: Plus7Days becomes "plus_7d"
    // and Plus1Month becomes "plus_1m". "billing_period_end" is also the beginning of both longer
    // texts, so parsing has to compare the whole string. A prefix match could take
    // "billing_period_end_plus_7d" for billingPeriodEnd and lose the seven days.
    expectRoundTrips<DataDeletionTiming>(
        [](auto value) { return toRaw(value); },
        [](QStringView text) { return dataDeletionTimingFromRaw(text.toString()); },
        {{DataDeletionTiming::billingPeriodEndPlus7Days, "billing_period_end_plus_7d"},
         {DataDeletionTiming::billingPeriodEndPlus1Month, "billing_period_end_plus_1m"},
         {DataDeletionTiming::billingPeriodEnd, "billing_period_end"},
         {DataDeletionTiming::immediate, "immediate"}});
}

TEST(RawTexts, ReminderAfterAction) {
    // remove is written as "delete", which is a C++ keyword and so cannot be an enumerator.
    // RemainingTasks and DeleteContents use the same pairing.
    expectRoundTrips<ReminderAfterAction>(
        [](auto value) { return toRaw(value); },
        [](QStringView text) { return reminderAfterActionFromRaw(text.toString()); },
        {{ReminderAfterAction::remove, "delete"},
         {ReminderAfterAction::complete, "complete"},
         {ReminderAfterAction::leave, "leave"}});
}

TEST(RawTexts, RowKind) {
    // "trashed" is the beginning of "trashed-project", so the two are told apart only by comparing
    // the whole text. The longer one is joined with a hyphen, not with the underscore of texts
    // such as "waiting_for" or the capital of texts such as "waitingFor".
    expectRoundTrips<RowKind>([](auto value) { return toRaw(value); },
                              [](QStringView text) { return rowKindFromRaw(text.toString()); },
                              {{RowKind::task, "task"},
                               {RowKind::project, "project"},
                               {RowKind::area, "area"},
                               {RowKind::tag, "tag"},
                               {RowKind::view, "view"},
                               {RowKind::list, "list"},
                               {RowKind::logged, "logged"},
                               {RowKind::trashed, "trashed"},
                               {RowKind::collection, "collection"},
                               {RowKind::trashedProject, "trashed-project"}});
}

TEST(RawTexts, TrashBand) {
    // Words are joined with underscores here, so TrashBand::thisWeek is "this_week" while
    // LogbookBucket::thisWeek is "thisWeek". The same enumerator name yields two texts, and the
    // type of the value decides which toRaw overload runs.
    expectRoundTrips<TrashBand>([](auto value) { return toRaw(value); },
                                [](QStringView text) { return trashBandFromRaw(text.toString()); },
                                {{TrashBand::lastHour, "last_hour"},
                                 {TrashBand::today, "today"},
                                 {TrashBand::thisWeek, "this_week"},
                                 {TrashBand::thisMonth, "this_month"},
                                 {TrashBand::older, "older"},
                                 {TrashBand::all, "all"}});
}

TEST(RawTexts, RankGap) {
    // The empty gap is written as the word "empty", not as an empty string.
    expectRoundTrips<RankGap>([](auto value) { return toRaw(value); },
                              [](QStringView text) { return rankGapFromRaw(text.toString()); },
                              {{RankGap::closed, "closed"},
                               {RankGap::tail, "tail"},
                               {RankGap::head, "head"},
                               {RankGap::empty, "empty"}});
}

TEST(RawTexts, RankErrorCode) {
    // Both conversions are static members of RankError, so they are called with the class name,
    // unlike the free toRaw used for RankGap. The code's text also leads what(): RankTextTest
    // expects a message starting with "invalidRank: ", so changing that literal means changing the
    // expectation there too.
    expectRoundTrips<RankError::Code>(
        [](auto value) { return RankError::toRaw(value); },
        [](QStringView text) { return RankError::codeFromRaw(text.toString()); },
        {{RankError::Code::invalidRank, "invalidRank"},
         {RankError::Code::emptyGap, "emptyGap"},
         {RankError::Code::bucketMismatch, "bucketMismatch"},
         {RankError::Code::unknownRow, "unknownRow"}});
}

TEST(RawTexts, RecurrenceWeekday) {
    // The enumerators are lowercase and the texts uppercase, in the two-letter form that iCalendar
    // uses for weekdays. Case is part of the text: "mo" is not the string listed for
    // RecurrenceWeekday::mo.
    expectRoundTrips<RecurrenceWeekday>(
        [](auto value) { return toRaw(value); },
        [](QStringView text) { return recurrenceWeekdayFromRaw(text.toString()); },
        {{RecurrenceWeekday::mo, "MO"},
         {RecurrenceWeekday::tu, "TU"},
         {RecurrenceWeekday::we, "WE"},
         {RecurrenceWeekday::th, "TH"},
         {RecurrenceWeekday::fr, "FR"},
         {RecurrenceWeekday::sa, "SA"},
         {RecurrenceWeekday::su, "SU"}});
}

TEST(RawTexts, RecurrenceRuleErrorCode) {
    // Only the outgoing text is stated, whereas RankError::Code is also read back through
    // codeFromRaw. Several codes have close names, such as unsupportedPart, partNotAllowed and
    // duplicatePart; each keeps a separate text, so a reader of the text can still tell the cases
    // apart.
    expectTexts<RecurrenceRuleError::Code>(
        [](auto value) { return RecurrenceRuleError::toRaw(value); },
        {{RecurrenceRuleError::Code::invalidDate, "invalidDate"},
         {RecurrenceRuleError::Code::invalidArgument, "invalidArgument"},
         {RecurrenceRuleError::Code::invalidUuid, "invalidUuid"},
         {RecurrenceRuleError::Code::malformed, "malformed"},
         {RecurrenceRuleError::Code::missingFreq, "missingFreq"},
         {RecurrenceRuleError::Code::unsupportedFreq, "unsupportedFreq"},
         {RecurrenceRuleError::Code::unsupportedPart, "unsupportedPart"},
         {RecurrenceRuleError::Code::partNotAllowed, "partNotAllowed"},
         {RecurrenceRuleError::Code::duplicatePart, "duplicatePart"},
         {RecurrenceRuleError::Code::invalidValue, "invalidValue"},
         {RecurrenceRuleError::Code::invalidCombination, "invalidCombination"},
         {RecurrenceRuleError::Code::unbounded, "unbounded"},
         {RecurrenceRuleError::Code::iterationLimit, "iterationLimit"}});
}

TEST(RawTexts, RecurrenceFreq) {
    // The texts are uppercase, as iCalendar writes its frequencies, while the enumerators are
    // lowercase. WatchRepeatMode::Unit words its steps differently, with "weeks" where this table
    // has "WEEKLY".
    expectRoundTrips<RecurrenceFreq>([](auto value) { return toRaw(value); },
                                     [](QStringView text) { return recurrenceFreqFromRaw(text.toString()); },
                                     {{RecurrenceFreq::daily, "DAILY"},
                                      {RecurrenceFreq::weekly, "WEEKLY"},
                                      {RecurrenceFreq::monthly, "MONTHLY"},
                                      {RecurrenceFreq::yearly, "YEARLY"}});
}

TEST(RawTexts, NoteTableAlignment) {
    // The texts are single letters and not simply the initials of the enumerators: trailing is
    // "r", where its first letter would give "t". The parser is a free function,
    // noteAlignmentFromRaw, although the enum is nested in NoteTable.
    expectRoundTrips<NoteTable::Alignment>(
        [](auto value) { return toRaw(value); },
        [](QStringView text) { return noteAlignmentFromRaw(text.toString()); },
        {{NoteTable::Alignment::leading, "l"},
         {NoteTable::Alignment::center, "c"},
         {NoteTable::Alignment::trailing, "r"}});
}

TEST(RawTexts, DeferPreset) {
    // Each text names the choice and not a date that results from it, which is why "random" and
    // "pickDate" can stand beside "today" and "tomorrow".
    expectRoundTrips<DeferPreset>([](auto value) { return toRaw(value); },
                                  [](QStringView text) { return deferPresetFromRaw(text.toString()); },
                                  {{DeferPreset::today, "today"},
                                   {DeferPreset::tomorrow, "tomorrow"},
                                   {DeferPreset::nextWeek, "nextWeek"},
                                   {DeferPreset::nextMonth, "nextMonth"},
                                   {DeferPreset::random, "random"},
                                   {DeferPreset::pickDate, "pickDate"}});
}

TEST(RawTexts, ReminderSourceErrorKindDescription) {
    // These descriptions are full sentences that end with a full stop, and no parser is passed for
    // them. listNotFound and reminderNotFound differ in a few words only, so a swapped pair would
    // still read well; the table ties each sentence to its kind.
    expectTexts<ReminderSourceError::Kind>(
        [](auto value) { return ReminderSourceError::description(value); },
        {{ReminderSourceError::Kind::listNotFound, "The Reminders list no longer exists."},
         {ReminderSourceError::Kind::reminderNotFound, "The reminder no longer exists."},
         {ReminderSourceError::Kind::noAccess, "Vorlenk has no access to Reminders."},
         {ReminderSourceError::Kind::noDefaultAccount, "Reminders has no account to create a list in."}});
}

TEST(RawTexts, GtdList) {
    // Two texts depart from the enumerator names by more than style: upcoming is "scheduled" and
    // someday is "someday_maybe". Turning the identifiers into underscore form would get
    // waitingFor right as "waiting_for" but would miss both of these.
    expectRoundTrips<GtdList>([](auto value) { return toRaw(value); },
                              [](QStringView text) { return gtdListFromRaw(text.toString()); },
                              {{GtdList::inbox, "inbox"},
                               {GtdList::today, "today"},
                               {GtdList::upcoming, "scheduled"},
                               {GtdList::anytime, "anytime"},
                               {GtdList::someday, "someday_maybe"},
                               {GtdList::waitingFor, "waiting_for"},
                               {GtdList::delegated, "delegated"}});
}

TEST(RawTexts, GtdStatus) {
    // Every text in this table also appears in the one for GtdList, but "scheduled" appears only
    // there. A status text is thus a list text too, while the reverse does not hold. The
    // enumerator for "someday_maybe" is somedayMaybe here and someday in GtdList.
    expectRoundTrips<GtdStatus>([](auto value) { return toRaw(value); },
                                [](QStringView text) { return gtdStatusFromRaw(text.toString()); },
                                {{GtdStatus::inbox, "inbox"},
                                 {GtdStatus::today, "today"},
                                 {GtdStatus::anytime, "anytime"},
                                 {GtdStatus::somedayMaybe, "someday_maybe"},
                                 {GtdStatus::waitingFor, "waiting_for"},
                                 {GtdStatus::delegated, "delegated"}});
}

TEST(RawTexts, RankBucket) {
    // The bucket is text, the character "0" and not the number 0. It is the part before the bar in
    // a rank: RankTextTest parses "2|b00" into RankBucket::two with the digits "b".
    expectRoundTrips<RankBucket>([](auto value) { return toRaw(value); },
                                 [](QStringView text) { return rankBucketFromRaw(text.toString()); },
                                 {{RankBucket::zero, "0"}, {RankBucket::one, "1"}, {RankBucket::two, "2"}});
}

TEST(RawTexts, WatchDetailReplyStatus) {
    // Status is nested in WatchDetailReply, yet toRaw is called without the class name because it
    // is a free function, unlike RankError::toRaw. notFound and wrongEnvironment keep separate
    // texts, so a reply that found nothing can be told from one for another environment.
    expectRoundTrips<WatchDetailReply::Status>(
        [](auto value) { return toRaw(value); },
        [](QStringView text) { return watchDetailStatusFromRaw(text.toString()); },
        {{WatchDetailReply::Status::found, "found"},
         {WatchDetailReply::Status::notFound, "notFound"},
         {WatchDetailReply::Status::wrongEnvironment, "wrongEnvironment"}});
}

TEST(RawTexts, WatchLayoutGroup) {
    // unused has a text like the other two groups, so it can be written and read back as a value
    // and need not be implied by absence.
    expectRoundTrips<WatchLayoutGroup>(
        [](auto value) { return toRaw(value); },
        [](QStringView text) { return watchLayoutGroupFromRaw(text.toString()); },
        {{WatchLayoutGroup::primary, "primary"},
         {WatchLayoutGroup::secondary, "secondary"},
         {WatchLayoutGroup::unused, "unused"}});
}

TEST(RawTexts, SyncStop) {
    // The reason for stopping is stated in the outgoing direction only. "cancelled" has a double
    // l, as in "already_cancelled" of APIErrorCode; the spelling "canceled" would be another text.
    expectTexts<SyncStop>([](auto value) { return toRaw(value); }, {{SyncStop::pageBudget, "pageBudget"},
                                                                    {SyncStop::deadline, "deadline"},
                                                                    {SyncStop::cancelled, "cancelled"}});
}

TEST(RawTexts, EntityKind) {
    // The texts are plural, while RowKind uses the singular: EntityKind::tasks is "tasks" and
    // RowKind::task is "task". One letter separates them, and neither table has a row for the
    // other's form.
    expectRoundTrips<EntityKind>([](auto value) { return toRaw(value); },
                                 [](QStringView text) { return entityKindFromRaw(text.toString()); },
                                 {{EntityKind::areas, "areas"},
                                  {EntityKind::projects, "projects"},
                                  {EntityKind::tags, "tags"},
                                  {EntityKind::collections, "collections"},
                                  {EntityKind::tasks, "tasks"},
                                  {EntityKind::reminders, "reminders"},
                                  {EntityKind::recurrences, "recurrences"},
                                  {EntityKind::plans, "plans"}});
}

TEST(RawTexts, ForecastPlacement) {
    // "startOrDue" is one value with one text, not a list of two texts to be split.
    expectRoundTrips<ForecastPlacement>(
        [](auto value) { return toRaw(value); },
        [](QStringView text) { return forecastPlacementFromRaw(text.toString()); },
        {{ForecastPlacement::due, "due"}, {ForecastPlacement::startOrDue, "startOrDue"}});
}

TEST(RawTexts, WorkspaceMode) {
    // The mode is carried as a word, so reordering the enumerators changes nothing here, whereas
    // altering a literal does.
    expectRoundTrips<WorkspaceMode>([](auto value) { return toRaw(value); },
                                    [](QStringView text) { return workspaceModeFromRaw(text.toString()); },
                                    {{WorkspaceMode::local, "local"}, {WorkspaceMode::account, "account"}});
}

TEST(RawTexts, RemainingTasks) {
    // Both texts, "complete" and "delete", are also in the table for ReminderAfterAction, which
    // adds "leave". As there, the enumerator for "delete" is remove.
    expectRoundTrips<RemainingTasks>(
        [](auto value) { return toRaw(value); },
        [](QStringView text) { return remainingTasksFromRaw(text.toString()); },
        {{RemainingTasks::complete, "complete"}, {RemainingTasks::remove, "delete"}});
}

TEST(RawTexts, DeleteContents) {
    // The enumerator is remove and the text "delete". Deriving the text from the name would
    // produce "remove", which has no row.
    expectRoundTrips<DeleteContents>([](auto value) { return toRaw(value); },
                                     [](QStringView text) { return deleteContentsFromRaw(text.toString()); },
                                     {{DeleteContents::keep, "keep"}, {DeleteContents::remove, "delete"}});
}

TEST(RawTexts, TrashContents) {
    // "keep" is shared with DeleteContents, but the other choice is "trash" here and "delete"
    // there. Sending text through the wrong one of the two parsers would look right for "keep"
    // alone.
    expectRoundTrips<TrashContents>([](auto value) { return toRaw(value); },
                                    [](QStringView text) { return trashContentsFromRaw(text.toString()); },
                                    {{TrashContents::trash, "trash"}, {TrashContents::keep, "keep"}});
}

TEST(RawTexts, WatchCommandOutcomeSkip) {
    // Ignoring case, four of these texts contain "changed": "changedSince", "unchanged",
    // "anchorsChanged" and "checkboxChanged". They mean different things, so they have to be
    // matched whole. The inner capitals count as well, as in "notATask".
    expectRoundTrips<WatchCommandOutcome::Skip>(
        [](auto value) { return toRaw(value); },
        [](QStringView text) { return watchCommandSkipFromRaw(text.toString()); },
        {{WatchCommandOutcome::Skip::missing, "missing"},
         {WatchCommandOutcome::Skip::trashed, "trashed"},
         {WatchCommandOutcome::Skip::changedSince, "changedSince"},
         {WatchCommandOutcome::Skip::unchanged, "unchanged"},
         {WatchCommandOutcome::Skip::notATask, "notATask"},
         {WatchCommandOutcome::Skip::notAdjustable, "notAdjustable"},
         {WatchCommandOutcome::Skip::notMovable, "notMovable"},
         {WatchCommandOutcome::Skip::anchorsChanged, "anchorsChanged"},
         {WatchCommandOutcome::Skip::ranksFrozen, "ranksFrozen"},
         {WatchCommandOutcome::Skip::checkboxChanged, "checkboxChanged"}});
}

TEST(RawTexts, CaptureRequestSource) {
    // The parser's name includes that of the enclosing class because it is a free function that
    // shares its namespace with the other parsers, among them attachmentCopySourceKindFromRaw.
    expectRoundTrips<CaptureRequest::Source>(
        [](auto value) { return toRaw(value); },
        [](QStringView text) { return captureRequestSourceFromRaw(text.toString()); },
        {{CaptureRequest::Source::share, "share"},
         {CaptureRequest::Source::control, "control"},
         {CaptureRequest::Source::watch, "watch"},
         {CaptureRequest::Source::intent, "intent"},
         {CaptureRequest::Source::reminders, "reminders"}});
}

TEST(RawTexts, TaskType) {
    // "task" is a text of RowKind, AttachmentCopySource::Kind and SpotlightEntry::Kind as well,
    // but "header" has a row only here.
    expectRoundTrips<TaskType>([](auto value) { return toRaw(value); },
                               [](QStringView text) { return taskTypeFromRaw(text.toString()); },
                               {{TaskType::task, "task"}, {TaskType::header, "header"}});
}

TEST(RawTexts, AreaType) {
    // The text is "trash", as in TrashContents, and not the "trashed" of RowKind.
    expectRoundTrips<AreaType>([](auto value) { return toRaw(value); },
                               [](QStringView text) { return areaTypeFromRaw(text.toString()); },
                               {{AreaType::normal, "normal"}, {AreaType::trash, "trash"}});
}

TEST(RawTexts, AttachmentCopySourceKind) {
    // The pair "task" and "project" is the same as for SpotlightEntry::Kind, but the enums are
    // separate, so a kind added to one does not reach the other.
    expectRoundTrips<AttachmentCopySource::Kind>(
        [](auto value) { return toRaw(value); },
        [](QStringView text) { return attachmentCopySourceKindFromRaw(text.toString()); },
        {{AttachmentCopySource::Kind::task, "task"}, {AttachmentCopySource::Kind::project, "project"}});
}

TEST(RawTexts, CollectionMatchLogic) {
    // If both conversion functions swapped the two texts, going from enum to text and back would
    // still return the starting value. The literals expose such a swap, because they fix all to
    // "all" and any to "any".
    expectRoundTrips<CollectionMatchLogic>(
        [](auto value) { return toRaw(value); },
        [](QStringView text) { return collectionMatchLogicFromRaw(text.toString()); },
        {{CollectionMatchLogic::all, "all"}, {CollectionMatchLogic::any, "any"}});
}

TEST(RawTexts, RecurrenceDateAnchor) {
    // RecurrenceRule::DateAnchor is a second enum with these same two texts and a parser of its
    // own. The spellings agree only as long as both tables are kept in step, so a change to
    // "due_date" here has to be weighed against the other one.
    expectRoundTrips<RecurrenceDateAnchor>(
        [](auto value) { return toRaw(value); },
        [](QStringView text) { return recurrenceDateAnchorFromRaw(text.toString()); },
        {{RecurrenceDateAnchor::startDate, "start_date"}, {RecurrenceDateAnchor::dueDate, "due_date"}});
}

TEST(RawTexts, RecurrenceRuleRepeatMode) {
    // onCompletion becomes "on_completion", with an underscore, while "schedule" is a single word
    // and equals its enumerator.
    expectRoundTrips<RecurrenceRule::RepeatMode>(
        [](auto value) { return toRaw(value); },
        [](QStringView text) { return repeatModeFromRaw(text.toString()); },
        {{RecurrenceRule::RepeatMode::schedule, "schedule"},
         {RecurrenceRule::RepeatMode::onCompletion, "on_completion"}});
}

TEST(RawTexts, RecurrenceRuleDateAnchor) {
    // dateAnchorFromRaw serves the enum nested in RecurrenceRule, and recurrenceDateAnchorFromRaw
    // serves the one at namespace level. The rows stand in the opposite order to those of
    // RecurrenceDateAnchor, which makes no difference to the pairing.
    expectRoundTrips<RecurrenceRule::DateAnchor>(
        [](auto value) { return toRaw(value); },
        [](QStringView text) { return dateAnchorFromRaw(text.toString()); },
        {{RecurrenceRule::DateAnchor::dueDate, "due_date"},
         {RecurrenceRule::DateAnchor::startDate, "start_date"}});
}

TEST(RawTexts, APIErrorCode) {
    // Two styles of text meet in one enum, so no single rule leads from name to text:
    // csrfHeaderRequired is "csrf_header_required", but codeMismatch is "CodeMismatchException". A
    // new code needs its exact literal copied from whoever sends it. unknown is an ordinary row
    // too, so the word "unknown" is itself a text that maps to that code.
    expectRoundTrips<APIErrorCode>([](auto value) { return toRaw(value); },
                                   [](QStringView text) { return apiErrorCodeFromRaw(text.toString()); },
                                   {{APIErrorCode::noCredentials, "no_credentials"},
                                    {APIErrorCode::csrfHeaderRequired, "csrf_header_required"},
                                    {APIErrorCode::sinceTooOld, "since_too_old"},
                                    {APIErrorCode::alreadyCancelled, "already_cancelled"},
                                    {APIErrorCode::userNotConfirmed, "UserNotConfirmedException"},
                                    {APIErrorCode::codeMismatch, "CodeMismatchException"},
                                    {APIErrorCode::expiredCode, "ExpiredCodeException"},
                                    {APIErrorCode::invalidPassword, "InvalidPasswordException"},
                                    {APIErrorCode::unknown, "unknown"}});
}

TEST(RawTexts, HTTPMethod) {
    // delete_ ends in an underscore because delete is a C++ keyword; the underscore does not reach
    // the text "DELETE". HTTP method names are case-sensitive, so the uppercase spelling matters
    // on the wire.
    expectRoundTrips<HTTPMethod>([](auto value) { return toRaw(value); },
                                 [](QStringView text) { return httpMethodFromRaw(text.toString()); },
                                 {{HTTPMethod::get, "GET"},
                                  {HTTPMethod::head, "HEAD"},
                                  {HTTPMethod::post, "POST"},
                                  {HTTPMethod::put, "PUT"},
                                  {HTTPMethod::patch, "PATCH"},
                                  {HTTPMethod::delete_, "DELETE"}});
}

TEST(RawTexts, SpotlightEntryKind) {
    // These two kinds share their spelling with RowKind::task and RowKind::project, yet RowKind
    // has further texts, such as "area", that have no row here.
    expectRoundTrips<SpotlightEntry::Kind>(
        [](auto value) { return toRaw(value); },
        [](QStringView text) { return spotlightKindFromRaw(text.toString()); },
        {{SpotlightEntry::Kind::task, "task"}, {SpotlightEntry::Kind::project, "project"}});
}

TEST(RawTexts, WatchTaskFrameSection) {
    // "logged" is spelled as in RowKind. The nested enum is again served by a free toRaw, chosen
    // by the type of the value.
    expectRoundTrips<WatchTaskFrame::Section>(
        [](auto value) { return toRaw(value); },
        [](QStringView text) { return watchTaskFrameSectionFromRaw(text.toString()); },
        {{WatchTaskFrame::Section::open, "open"}, {WatchTaskFrame::Section::logged, "logged"}});
}

TEST(RawTexts, WatchRepeatModeUnit) {
    // The units are plural nouns, whatever count goes with them. There is no row for years,
    // although RecurrenceFreq has yearly, so the two enums do not map one to one.
    expectRoundTrips<WatchRepeatMode::Unit>(
        [](auto value) { return toRaw(value); },
        [](QStringView text) { return watchRepeatUnitFromRaw(text.toString()); },
        {{WatchRepeatMode::Unit::days, "days"},
         {WatchRepeatMode::Unit::weeks, "weeks"},
         {WatchRepeatMode::Unit::months, "months"}});
}

} // namespace
} // namespace vorlenk
