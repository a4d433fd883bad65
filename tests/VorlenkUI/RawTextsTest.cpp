/*
 * Pins the texts that enum values turn into, by listing cases next to their literals and handing
 * the table to one of two helpers. expectTexts gets a writer, a lambda from value to text;
 * expectRoundTrips also gets a reader, which turns the text back into the value. Raw names and
 * symbol names are checked in separate tables, so BulkAction, AddCommand and AppView each appear
 * in two tests. The tests share no state and can run in any order.
 */
#include "support/RawTexts.h"

#include "VorlenkUI/Collections/FilterValueEditor.h"
#include "VorlenkUI/Commands/Add/AddCommand.h"
#include "VorlenkUI/Commands/BulkAction.h"
#include "VorlenkUI/Commands/SwipeAction.h"
#include "VorlenkUI/Design/Appearance/AppAppearance.h"
#include "VorlenkUI/Design/Appearance/ReadingFont.h"
#include "VorlenkUI/Design/Appearance/RowDensity.h"
#include "VorlenkUI/Interactions/ArchiveSwipeAction.h"
#include "VorlenkUI/Interactions/Touch/BulkActionButton.h"
#include "VorlenkUI/ListChrome/FilterPicker.h"
#include "VorlenkUI/ListChrome/GroupHeader.h"
#include "VorlenkUI/LogbookReview/LogbookTexts.h"
#include "VorlenkUI/Navigation/AppView.h"
#include "VorlenkUI/Navigation/AppViewLabels.h"
#include "VorlenkUI/Navigation/CompactColumn.h"
#include "VorlenkUI/Navigation/Keys/KeyboardScheme.h"
#include "VorlenkUI/Navigation/Motion/RowsBelowShift.h"
#include "VorlenkUI/RowParts/Badges/BadgeTint.h"
#include "VorlenkUI/RowParts/Badges/TaskBadge.h"
#include "VorlenkUI/RowParts/DeferHoverModel.h"
#include "VorlenkUI/Shell/QuickEntry/CaptureChip.h"
#include "VorlenkUI/TaskList/TaskListEntry.h"
#include "VorlenkUI/TaskRow/TaskRowContent.h"
#include "VorlenkUI/Trash/TrashBandLabels.h"

#include <gtest/gtest.h>

namespace vorlenk {
namespace {

// The text of every case as it is stored, sent or handed to the views, and back: a change here changes
// what older files, the server or a view read.
TEST(RawTexts, FilterPickerKindName) {
    // The enum is spelled out as a template argument because neither the generic lambda nor the
    // nested braces give the compiler a type to deduce. The lambda also lets one helper work with
    // functions of different names, here FilterPicker::name.
    expectTexts<FilterPickerKind>([](auto value) { return FilterPicker::name(value); },
                                  {{FilterPickerKind::view, "view"},
                                   {FilterPickerKind::tag, "tag"},
                                   {FilterPickerKind::container, "container"}});
}

// Kind::none has the text "none", not an empty string, so code that compares these texts must test
// for that word rather than for emptiness.
TEST(RawTexts, GroupHeaderKindKindName) {
    expectTexts<GroupHeader::Kind>([](auto value) { return GroupHeader::kindName(value); },
                                   {{GroupHeader::Kind::none, "none"},
                                    {GroupHeader::Kind::project, "project"},
                                    {GroupHeader::Kind::area, "area"},
                                    {GroupHeader::Kind::status, "status"},
                                    {GroupHeader::Kind::title, "title"},
                                    {GroupHeader::Kind::logged, "logged"}});
}

// TaskRowContent::toRaw also serves SecondLine in the next test. Calling it inside a lambda lets
// the argument's type decide, where the bare function name would not say which one is meant.
TEST(RawTexts, TaskRowContentLayout) {
    expectTexts<TaskRowContent::Layout>([](auto value) { return TaskRowContent::toRaw(value); },
                                        {{TaskRowContent::Layout::singleLine, "singleLine"},
                                         {TaskRowContent::Layout::twoLine, "twoLine"},
                                         {TaskRowContent::Layout::accessibility, "accessibility"}});
}

// "context" is also the start of "contextWithBadges" and "contextThenChips", so these texts have
// to be compared whole: a prefix test for "context" would match three of the five cases.
TEST(RawTexts, TaskRowContentSecondLine) {
    expectTexts<TaskRowContent::SecondLine>(
        [](auto value) { return TaskRowContent::toRaw(value); },
        {{TaskRowContent::SecondLine::none, "none"},
         {TaskRowContent::SecondLine::contextWithBadges, "contextWithBadges"},
         {TaskRowContent::SecondLine::context, "context"},
         {TaskRowContent::SecondLine::contextThenChips, "contextThenChips"},
         {TaskRowContent::SecondLine::chips, "chips"}});
}

// Writer and reader are separate functions, so a text changed in one of them alone would leave
// values that can be written but not read. Checking both ways catches that: complete must give
// "complete", and "complete" must give complete.
TEST(RawTexts, BulkAction) {
    expectRoundTrips<BulkAction>([](auto value) { return toRaw(value); },
                                 [](QStringView text) { return bulkActionFromRaw(text.toString()); },
                                 {{BulkAction::complete, "complete"},
                                  {BulkAction::when, "when"},
                                  {BulkAction::move, "move"},
                                  {BulkAction::tags, "tags"},
                                  {BulkAction::flag, "flag"},
                                  {BulkAction::trash, "trash"}});
}

// The reader lambda receives a QStringView, which does not own its characters; toString makes the
// QString that swipeActionFromRaw is called with.
TEST(RawTexts, SwipeAction) {
    // "flag", "move", "tags" and "trash" are BulkAction texts as well. A raw text is unique only
    // within its enum, so a stored value has to be read by the reader of the enum that wrote it.
    expectRoundTrips<SwipeAction>([](auto value) { return toRaw(value); },
                                  [](QStringView text) { return swipeActionFromRaw(text.toString()); },
                                  {{SwipeAction::flag, "flag"},
                                   {SwipeAction::move, "move"},
                                   {SwipeAction::open, "open"},
                                   {SwipeAction::dates, "dates"},
                                   {SwipeAction::tags, "tags"},
                                   {SwipeAction::trash, "trash"}});
}

// The right-hand sides are literals. Renaming an enumerator such as newHeader needs an edit on the
// left only; leaving "newHeader" as it is keeps values already written readable.
TEST(RawTexts, AddCommand) {
    expectRoundTrips<AddCommand>([](auto value) { return toRaw(value); },
                                 [](QStringView text) { return addCommandFromRaw(text.toString()); },
                                 {{AddCommand::newTask, "newTask"},
                                  {AddCommand::inboxTask, "inboxTask"},
                                  {AddCommand::newProject, "newProject"},
                                  {AddCommand::newArea, "newArea"},
                                  {AddCommand::newHeader, "newHeader"},
                                  {AddCommand::newTag, "newTag"},
                                  {AddCommand::newCollection, "newCollection"},
                                  {AddCommand::newPlan, "newPlan"},
                                  {AddCommand::newSubtask, "newSubtask"}});
}

// A symbol is a second text for the same command: newTask is "newTask" as raw text but
// "plus.circle" here. A new command therefore needs a row in both tables. GoogleTest builds a
// class name from suite and test name, so the second test on one enum needs a name of its own.
TEST(RawTexts, AddCommandAddCommandSymbol) {
    expectTexts<AddCommand>([](auto value) { return addCommandSymbol(value); },
                            {{AddCommand::newTask, "plus.circle"},
                             {AddCommand::inboxTask, "tray.and.arrow.down"},
                             {AddCommand::newProject, "circle.dashed"},
                             {AddCommand::newArea, "square.stack"},
                             {AddCommand::newHeader, "minus"},
                             {AddCommand::newTag, "tag"},
                             {AddCommand::newCollection, "square.stack.3d.up"},
                             {AddCommand::newPlan, "list.star"},
                             {AddCommand::newSubtask, "checklist"}});
}

// The enum's number plays no part in these pairs. Reordering AppView leaves the texts as they are,
// which a value stored as an integer would not survive.
TEST(RawTexts, AppView) {
    expectRoundTrips<AppView>([](auto value) { return toRaw(value); },
                              [](QStringView text) { return appViewFromRaw(text.toString()); },
                              {{AppView::lists, "lists"},
                               {AppView::tags, "tags"},
                               {AppView::forecast, "forecast"},
                               {AppView::review, "review"},
                               {AppView::collections, "collections"},
                               {AppView::logbook, "logbook"},
                               {AppView::trash, "trash"}});
}

// The glyph cannot be derived from the raw text: tags has the raw text "tags" but the glyph "tag",
// and logbook has "book". Only trash has the same text in both tables, so that row alone would not
// notice the two functions being swapped.
TEST(RawTexts, AppViewGlyph) {
    expectTexts<AppView>([](auto value) { return AppViewLabels::glyph(value); },
                         {{AppView::lists, "list.bullet.rectangle"},
                          {AppView::tags, "tag"},
                          {AppView::forecast, "calendar.badge.clock"},
                          {AppView::review, "cup.and.saucer"},
                          {AppView::collections, "folder.badge.gearshape"},
                          {AppView::logbook, "book"},
                          {AppView::trash, "trash"}});
}

// "open" and "opening" are different phases whose texts share a beginning, so a comparison must be
// on the whole text.
TEST(RawTexts, RowsBelowShiftPhasePhaseName) {
    expectTexts<RowsBelowShift::Phase>([](auto value) { return RowsBelowShift::phaseName(value); },
                                       {{RowsBelowShift::Phase::idle, "idle"},
                                        {RowsBelowShift::Phase::held, "held"},
                                        {RowsBelowShift::Phase::opening, "opening"},
                                        {RowsBelowShift::Phase::open, "open"},
                                        {RowsBelowShift::Phase::closing, "closing"},
                                        {RowsBelowShift::Phase::finished, "finished"}});
}

// Symbols belong to the filter, not to the case name: thisWeek is "calendar" here, while
// TrashBand::thisWeek further down is "calendar.day.timeline.left", which is thisMonth's symbol in
// this table. The two tables cannot be merged into one lookup by name.
TEST(RawTexts, LogbookDateFilterSymbol) {
    expectTexts<LogbookDateFilter>([](auto value) { return LogbookTexts::symbol(value); },
                                   {{LogbookDateFilter::all, "archivebox"},
                                    {LogbookDateFilter::thisWeek, "calendar"},
                                    {LogbookDateFilter::thisMonth, "calendar.day.timeline.left"},
                                    {LogbookDateFilter::lastMonth, "calendar.badge.clock"},
                                    {LogbookDateFilter::yearSoFar, "calendar.badge.plus"},
                                    {LogbookDateFilter::lastYear, "calendar.badge.minus"},
                                    {LogbookDateFilter::older, "clock.arrow.circlepath"}});
}

// putBack and restore are separate cases with separate texts, and so are moveToTrash and
// deletePermanently. The round trip matters here because a text read as its neighbour would name a
// different action.
TEST(RawTexts, ArchiveSwipeAction) {
    expectRoundTrips<ArchiveSwipeAction>(
        [](auto value) { return toRaw(value); },
        [](QStringView text) { return archiveSwipeActionFromRaw(text.toString()); },
        {{ArchiveSwipeAction::putBack, "putBack"},
         {ArchiveSwipeAction::moveToTrash, "moveToTrash"},
         {ArchiveSwipeAction::restore, "restore"},
         {ArchiveSwipeAction::deletePermanently, "deletePermanently"}});
}

// Only flag and trash have a symbol equal to their raw text. If symbolName simply returned toRaw,
// those two rows would pass and the other four would fail.
TEST(RawTexts, BulkActionSymbolName) {
    expectTexts<BulkAction>([](auto value) { return BulkActionButton::symbolName(value); },
                            {{BulkAction::complete, "checkmark.circle"},
                             {BulkAction::when, "calendar"},
                             {BulkAction::move, "folder"},
                             {BulkAction::tags, "tag"},
                             {BulkAction::flag, "flag"},
                             {BulkAction::trash, "trash"}});
}

// system is written as a value of its own and not resolved to light or dark, so it also comes back
// as system.
TEST(RawTexts, AppAppearance) {
    expectRoundTrips<AppAppearance>(
        [](auto value) { return toRaw(value); },
        [](QStringView text) { return appAppearanceFromRaw(text.toString()); },
        {{AppAppearance::system, "system"}, {AppAppearance::light, "light"}, {AppAppearance::dark, "dark"}});
}

// The unqualified toRaw is resolved once the type of value is known, so the same lambda text
// serves this enum, TaskBadge::Kind and BadgeTint.
TEST(RawTexts, DeferHoverModelState) {
    expectTexts<DeferHoverModel::State>([](auto value) { return toRaw(value); },
                                        {{DeferHoverModel::State::hidden, "hidden"},
                                         {DeferHoverModel::State::arming, "arming"},
                                         {DeferHoverModel::State::shown, "shown"},
                                         {DeferHoverModel::State::disarming, "disarming"}});
}

// No reader is passed for this enum, unlike BulkAction: only the direction from value to text is
// pinned, and this test gives no promise that a text parses back.
TEST(RawTexts, TaskBadgeKind) {
    expectTexts<TaskBadge::Kind>([](auto value) { return toRaw(value); },
                                 {{TaskBadge::Kind::defer, "defer"},
                                  {TaskBadge::Kind::due, "due"},
                                  {TaskBadge::Kind::repeat, "repeat"},
                                  {TaskBadge::Kind::notes, "notes"},
                                  {TaskBadge::Kind::attachments, "attachments"}});
}

// The texts mix roles, such as "accent", with colour names, such as "red". They carry no colour
// value, so turning one into a colour is left to whoever receives it.
TEST(RawTexts, BadgeTint) {
    expectTexts<BadgeTint>([](auto value) { return toRaw(value); }, {{BadgeTint::secondary, "secondary"},
                                                                     {BadgeTint::red, "red"},
                                                                     {BadgeTint::green, "green"},
                                                                     {BadgeTint::accent, "accent"}});
}

// This enum says "tag" and "deadline" where BulkAction says "tags" and TaskBadge::Kind says "due".
// Texts do not carry over from one enum to another, even when the words are close.
TEST(RawTexts, CaptureChipKindKindName) {
    expectTexts<CaptureChip::Kind>([](auto value) { return CaptureChip::kindName(value); },
                                   {{CaptureChip::Kind::destination, "destination"},
                                    {CaptureChip::Kind::tag, "tag"},
                                    {CaptureChip::Kind::when, "when"},
                                    {CaptureChip::Kind::deadline, "deadline"},
                                    {CaptureChip::Kind::notes, "notes"},
                                    {CaptureChip::Kind::outline, "outline"},
                                    {CaptureChip::Kind::split, "split"},
                                    {CaptureChip::Kind::hint, "hint"}});
}

// "archivebox" stands for older here but for LogbookDateFilter::all above, and all takes
// "calendar". The six symbols differ from one another, so the bands can be told apart within this
// table.
TEST(RawTexts, TrashBandSymbol) {
    expectTexts<TrashBand>([](auto value) { return TrashBandLabels::symbol(value); },
                           {{TrashBand::lastHour, "clock"},
                            {TrashBand::today, "calendar.badge.checkmark"},
                            {TrashBand::thisWeek, "calendar.day.timeline.left"},
                            {TrashBand::thisMonth, "calendar.badge.clock"},
                            {TrashBand::older, "archivebox"},
                            {TrashBand::all, "calendar"}});
}

// "header", "editor" and "headerEditor" are three kinds. Code that chooses by this text has to
// match it whole, since a search for "header" finds two of them.
TEST(RawTexts, TaskListEntryKindKindName) {
    expectTexts<TaskListEntry::Kind>([](auto value) { return TaskListEntry::kindName(value); },
                                     {{TaskListEntry::Kind::section, "section"},
                                      {TaskListEntry::Kind::task, "task"},
                                      {TaskListEntry::Kind::header, "header"},
                                      {TaskListEntry::Kind::project, "project"},
                                      {TaskListEntry::Kind::contextParent, "contextParent"},
                                      {TaskListEntry::Kind::logged, "logged"},
                                      {TaskListEntry::Kind::ghost, "ghost"},
                                      {TaskListEntry::Kind::editor, "editor"},
                                      {TaskListEntry::Kind::headerEditor, "headerEditor"},
                                      {TaskListEntry::Kind::event, "event"}});
}

// Kind::nothing reads "nothing", where GroupHeader::Kind and TaskRowContent::SecondLine have
// "none"; a check written for one enum does not fit the other.
TEST(RawTexts, FilterValueEditorKindKindName) {
    expectTexts<FilterValueEditor::Kind>([](auto value) { return FilterValueEditor::kindName(value); },
                                         {{FilterValueEditor::Kind::nothing, "nothing"},
                                          {FilterValueEditor::Kind::tags, "tags"},
                                          {FilterValueEditor::Kind::project, "project"},
                                          {FilterValueEditor::Kind::area, "area"},
                                          {FilterValueEditor::Kind::relative, "relative"},
                                          {FilterValueEditor::Kind::date, "date"},
                                          {FilterValueEditor::Kind::range, "range"},
                                          {FilterValueEditor::Kind::keyword, "keyword"},
                                          {FilterValueEditor::Kind::percent, "percent"}});
}

// With two cases the second row matters: a reader that returned sidebar for any text would pass
// the first row and fail on "content".
TEST(RawTexts, CompactColumn) {
    expectRoundTrips<CompactColumn>(
        [](auto value) { return toRaw(value); },
        [](QStringView text) { return compactColumnFromRaw(text.toString()); },
        {{CompactColumn::sidebar, "sidebar"}, {CompactColumn::content, "content"}});
}

// "mac" is tied to the chosen scheme and not to the platform the test runs on; the expected text
// is the same everywhere.
TEST(RawTexts, KeyboardScheme) {
    expectRoundTrips<KeyboardScheme>([](auto value) { return toRaw(value); },
                                     [](QStringView text) { return keyboardSchemeFromRaw(text.toString()); },
                                     {{KeyboardScheme::mac, "mac"}, {KeyboardScheme::vim, "vim"}});
}

// "openDyslexic" has a capital in the middle, so the text must keep its case on the way. "system"
// is also an AppAppearance text, so the text alone does not tell which setting it belongs to.
TEST(RawTexts, ReadingFont) {
    expectRoundTrips<ReadingFont>(
        [](auto value) { return toRaw(value); },
        [](QStringView text) { return readingFontFromRaw(text.toString()); },
        {{ReadingFont::system, "system"}, {ReadingFont::openDyslexic, "openDyslexic"}});
}

// normal has a text of its own instead of being left blank, so a stored "normal" differs from a
// setting that was never stored.
TEST(RawTexts, RowDensity) {
    expectRoundTrips<RowDensity>([](auto value) { return toRaw(value); },
                                 [](QStringView text) { return rowDensityFromRaw(text.toString()); },
                                 {{RowDensity::normal, "normal"}, {RowDensity::compact, "compact"}});
}

} // namespace
} // namespace vorlenk
