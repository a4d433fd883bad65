/*
 * Turns each way an edit can be refused into one sentence. The stored error is a variant, visited
 * with one lambda for each case; Overloaded joins them into a single visitor, and as none is a
 * catch-all, a new case without a lambda doesn't compile. Some sentences are written out here,
 * while the refusals that carry a reason put it in brackets.
 */
#include "VorlenkCore/Mutations/MutationError.h"

#include "Platform/Util/Overloaded.h"
#include "Platform/Util/RawTable.h"

namespace vorlenk {

namespace {

// The texts repeat the enumerators' spelling and appear inside the message, so a renamed
// enumerator needs its text changed by hand.
constexpr RawTable<NestingRefusal, 8> nestingCaseNames{{
    {NestingRefusal::targetIsSubtask, u"targetIsSubtask"},
    {NestingRefusal::targetIsHeader, u"targetIsHeader"},
    {NestingRefusal::targetIsCompleted, u"targetIsCompleted"},
    {NestingRefusal::targetIsSelf, u"targetIsSelf"},
    {NestingRefusal::targetIsRecurring, u"targetIsRecurring"},
    {NestingRefusal::payloadHasChildren, u"payloadHasChildren"},
    {NestingRefusal::payloadIsTemplate, u"payloadIsTemplate"},
    {NestingRefusal::payloadIsHeader, u"payloadIsHeader"},
}};

QString nestingCaseName(NestingRefusal refusal) {
    return rawOf(nestingCaseNames, refusal);
}

// Gives the seven not-found errors the same wording: kind "Task" with id "42" reads "Task 42 no
// longer exists".
QString missing(const char* kind, const QString& id) {
    return QString::fromLatin1(kind) + u' ' + id + QStringLiteral(" no longer exists");
}

} // namespace

QString MutationError::description() const {
    // std::visit needs the same return type from each lambda. Here that is QString, which + yields
    // unless QT_USE_STRINGBUILDER is defined; with it, the joining lambdas would have to state
    // their return type.
    return std::visit(
        Overloaded{
            [](const InvalidNesting& e) {
                // Reads, for example, "Nesting refused (targetIsHeader)".
                return QStringLiteral("Nesting refused (") + nestingCaseName(e.refusal) + u')';
            },
            [](const MissingTask& e) { return missing("Task", e.id.rawValue); },
            [](const MissingProject& e) { return missing("Project", e.id.rawValue); },
            [](const MissingArea& e) { return missing("Area", e.id.rawValue); },
            [](const MissingTag& e) { return missing("Tag", e.id.rawValue); },
            [](const DuplicateTagName& e) {
                // The escapes are curly quotation marks around the name.
                return QStringLiteral("A tag called \u201C") + e.name +
                       QStringLiteral("\u201D already exists");
            },
            [](const InvalidTagParent&) { return QStringLiteral("A tag can't be moved inside itself"); },
            [](const HeaderNotAllowed&) { return QStringLiteral("Headers can't be completed"); },
            [](const MissingReminder& e) { return missing("Reminder", e.id.rawValue); },
            [](const ReminderNotAllowed&) {
                return QStringLiteral("Headers and repeating tasks can't have reminders");
            },
            [](const MissingCollection& e) { return missing("Collection", e.id.rawValue); },
            [](const UnsupportedCollectionRules&) {
                return QStringLiteral(
                    "This collection uses a rule this version of Vorlenk doesn't understand");
            },
            [](const MissingPlan& e) { return missing("Plan", e.id.rawValue); },
            [](const RanksResyncing&) {
                // Speaks of a passing state, unlike the missing and duplicate errors, so the same
                // edit may go through later.
                return QStringLiteral(
                    "Vorlenk is refreshing the order of your lists \u2014 try again in a moment");
            },
            [](const RecurrenceNotAllowed& e) {
                return QStringLiteral("Recurrence refused (") + caseName(e.refusal) + u')';
            },
            [](const InvalidCueColor& e) {
                return QStringLiteral("\u201C") + e.text + QStringLiteral("\u201D isn't a colour");
            },
            [](const ConversionRefused& e) {
                // The qualification is needed: inside this member function, plain description
                // would find the member, which takes no argument and hides the free function. The
                // result reads "Conversion refused (Convert one row at a time)".
                return QStringLiteral("Conversion refused (") + vorlenk::description(e.refusal) + u')';
            },
            [](const InvalidTagShortcut&) {
                return QStringLiteral("A tag shortcut is one or two lower-case letters or digits");
            },
            [](const DuplicateTask& e) {
                return QStringLiteral("Task ") + e.id.rawValue + QStringLiteral(" already exists");
            },
            [](const DuplicateProject& e) {
                return QStringLiteral("Project ") + e.id.rawValue + QStringLiteral(" already exists");
            },
            [](const DuplicateTag& e) {
                // About a taken id; a taken name has its own case, DuplicateTagName.
                return QStringLiteral("Tag ") + e.id.rawValue + QStringLiteral(" already exists");
            },
            [](const DuplicateArea& e) {
                return QStringLiteral("Area ") + e.id.rawValue + QStringLiteral(" already exists");
            },
            [](const DuplicateReminder& e) {
                return QStringLiteral("Reminder ") + e.id.rawValue + QStringLiteral(" already exists");
            },
            [](const DuplicateCollection& e) {
                return QStringLiteral("Collection ") + e.id.rawValue + QStringLiteral(" already exists");
            },
            [](const DuplicatePlan& e) {
                return QStringLiteral("Plan ") + e.id.rawValue + QStringLiteral(" already exists");
            },
            [](const UnsupportedMutation& e) {
                // Shows the case name as it stands, so for setFlagged it reads "The edit
                // setFlagged isn't available yet".
                return QStringLiteral("The edit ") + e.caseName + QStringLiteral(" isn't available yet");
            },
            [](const ReadOnly&) {
                return QStringLiteral("The workspace can only be read, so the change wasn't saved");
            },
        },
        errorCase_);
}

} // namespace vorlenk
