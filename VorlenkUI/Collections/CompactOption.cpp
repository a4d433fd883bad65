/*
 * Builds the ready-made condition choices for five filter fields and turns an operator-value pair
 * into the phrase shown for it. The shared lists come from the keyword and flag helpers; label
 * reads a pair back, wording yes/no facts itself and handing keywords to keywordLabel, apart from
 * "either" on the two fields that offer it. The halves meet in the stored words: a word added to a
 * preset list also needs a phrase in keywordLabel, or the menu shows the raw word. Where no phrase
 * applies, the operator wording from RuleVocabulary stands in.
 */
#include "VorlenkUI/Collections/CompactOption.h"

#include "VorlenkUI/Collections/RuleVocabulary.h"
#include "VorlenkUI/Model/UiText.h"

namespace vorlenk {

namespace {

CompactOption keyword(FilterOperator op, const char* word) {
    return {op, FilterValue{FilterValue::Keyword{QString::fromUtf8(word)}}};
}

// Both answers use equals and differ in the Bool, so "no" is stored as equals false. A rule stored
// as notEquals true is therefore a different option under operator==, even though label words both
// as "is not flagged".
CompactOption flag(bool on) {
    return {FilterOperator::equals, FilterValue{FilterValue::Bool{on}}};
}

} // namespace

// The lists are function statics, built on the first call and kept for the rest of the program, so
// the returned reference stays valid. A caller that wants to extend a list must copy it first, as
// FilterRuleRow::conditionChoices does.
const std::vector<CompactOption>& CompactOption::presets(FilterField field) {
    static const std::vector<CompactOption> none;
    // Flagged and Logged share one list: yes, then no.
    static const std::vector<CompactOption> yesNo{flag(true), flag(false)};
    static const std::vector<CompactOption> thirdParty{
        keyword(FilterOperator::equals, "delegated"),      keyword(FilterOperator::equals, "waiting_for"),
        keyword(FilterOperator::equals, "either"),         keyword(FilterOperator::notEquals, "delegated"),
        keyword(FilterOperator::notEquals, "waiting_for"),
    };
    static const std::vector<CompactOption> actionable{
        keyword(FilterOperator::equals, "actionable"),
        keyword(FilterOperator::equals, "remaining"),
        keyword(FilterOperator::equals, "not_actionable"),
        keyword(FilterOperator::equals, "someday_maybe"),
    };
    static const std::vector<CompactOption> hasContent{
        keyword(FilterOperator::equals, "attachments"), keyword(FilterOperator::equals, "notes"),
        keyword(FilterOperator::equals, "either"),      keyword(FilterOperator::notEquals, "attachments"),
        keyword(FilterOperator::notEquals, "notes"),
    };
    switch (field) {
    case FilterField::flagged:
    case FilterField::logged:
        return yesNo;
    case FilterField::thirdParty:
        return thirdParty;
    case FilterField::actionable:
        return actionable;
    case FilterField::hasContent:
        return hasContent;
    default:
        return none;
    }
}

QString CompactOption::label(FilterField field) const {
    // Decided by the operator's wire name: only "not_equals" negates.
    const bool negated = toRaw(op) == QStringLiteral("not_equals");
    if (const auto* flagValue = std::get_if<FilterValue::Bool>(&value.value)) {
        // With notEquals the stored flag is inverted before the wording is picked: notEquals false
        // on logged gives holds = true and reads "is logged".
        const bool holds = negated ? !flagValue->value : flagValue->value;
        if (field == FilterField::logged)
            return holds ? uiText("collection.compact.logged", "is logged")
                         : uiText("collection.compact.notLogged", "is not logged");
        if (field == FilterField::flagged)
            return holds ? uiText("collection.compact.flagged", "is flagged")
                         : uiText("collection.compact.notFlagged", "is not flagged");
        return RuleVocabulary::operatorLabel(op);
    }
    if (const auto* word = std::get_if<FilterValue::Keyword>(&value.value)) {
        // The word "either" belongs to two fields and means something different in each.
        // keywordLabel receives no field, so the word has to be settled here, before that call.
        if (field == FilterField::hasContent && word->value == QStringLiteral("either"))
            return uiText("collection.compact.notesOrAttachments", "includes notes or attachments");
        if (field == FilterField::thirdParty && word->value == QStringLiteral("either"))
            return uiText("collection.compact.delegatedOrWaiting", "is delegated or waiting for");
        return keywordLabel(word->value, negated);
    }
    // Values that are neither a flag nor a keyword have no one-line phrase, so only the operator
    // is worded and the value itself does not appear.
    return RuleVocabulary::operatorLabel(op);
}

QString CompactOption::keywordLabel(const QString& keyword, bool negated) {
    if (!negated) {
        if (keyword == QStringLiteral("delegated"))
            return uiText("collection.compact.delegated", "is delegated");
        if (keyword == QStringLiteral("waiting_for"))
            return uiText("collection.compact.waitingFor", "is waiting for");
        if (keyword == QStringLiteral("actionable"))
            return uiText("collection.compact.actionable", "can be done now");
        if (keyword == QStringLiteral("remaining"))
            return uiText("collection.compact.remaining", "is still open");
        if (keyword == QStringLiteral("not_actionable"))
            return uiText("collection.compact.notActionable", "cannot be done now");
        if (keyword == QStringLiteral("someday_maybe"))
            return uiText("collection.compact.someday", "is in Someday");
        if (keyword == QStringLiteral("notes"))
            return uiText("collection.compact.hasNotes", "includes notes");
        if (keyword == QStringLiteral("attachments"))
            return uiText("collection.compact.hasAttachments", "includes attachments");
        return keyword;
    }
    if (keyword == QStringLiteral("delegated"))
        return uiText("collection.compact.notDelegated", "is not delegated");
    if (keyword == QStringLiteral("waiting_for"))
        return uiText("collection.compact.notWaitingFor", "is not waiting for");
    if (keyword == QStringLiteral("notes"))
        return uiText("collection.compact.noNotes", "has no notes");
    if (keyword == QStringLiteral("attachments"))
        return uiText("collection.compact.noAttachments", "has no attachments");
    // The four words of the actionable list have no negated phrase of their own and land here
    // together with unknown words: negated "remaining" reads "is not remaining".
    return RuleVocabulary::operatorLabel(FilterOperator::notEquals) + QLatin1Char(' ') + keyword;
}

} // namespace vorlenk
