/*
 * Builds the pane's pickers from the stores it was given and writes a choice back to the store it
 * belongs to. sections() makes the list afresh on each call; sectionEntries() turns it into maps
 * for QML, and choose() takes positions in that same list. A choice is not remembered here: the
 * store changes, its signal arrives as changed(), and the view reads the list again. This is why
 * the order of sections and options has to agree between sections() and choose().
 */
#include "VorlenkUI/Settings/GeneralSettingsPaneModel.h"

#include "VorlenkUI/Model/UiText.h"

#include <QVariantMap>

namespace vorlenk {

// The stores are borrowed and must outlive the pane, as their pointers are kept without a guard. A
// null pointer leaves its section out. Only the leader section is owned, and the tag shortcut
// store is handed on to it and not kept.
GeneralSettingsPaneModel::GeneralSettingsPaneModel(APIEnvironment environment,
                                                   KeyboardSchemeStore& keyboardScheme,
                                                   RowDensityStore* rowDensity, ReadingFontStore* readingFont,
                                                   AppearanceStore* appearance,
                                                   TagShortcutStore* tagShortcuts, QObject* parent)
    : QObject(parent), environment_(environment), keyboardScheme_(keyboardScheme), rowDensity_(rowDensity),
      readingFont_(readingFont), appearance_(appearance) {
    connect(&keyboardScheme_, &KeyboardSchemeStore::schemeChanged, this, &GeneralSettingsPaneModel::changed);
    if (rowDensity_)
        connect(rowDensity_, &RowDensityStore::densityChanged, this, &GeneralSettingsPaneModel::changed);
    if (readingFont_)
        connect(readingFont_, &ReadingFontStore::fontChanged, this, &GeneralSettingsPaneModel::changed);
    if (appearance_)
        connect(appearance_, &AppearanceStore::appearanceChanged, this, &GeneralSettingsPaneModel::changed);
    // No signal is connected for this one because its entry in sections() carries no values that
    // could change.
    if (tagShortcuts)
        leader_ = std::make_unique<TagShortcutLeaderSection>(*tagShortcuts);
}

QString GeneralSettingsPaneModel::environmentLabel() const {
    return uiText("settings.environment", "Environment");
}

// Positions shift with the stores present: the keyboard section is at 0 without an appearance
// store and at 1 with one. A position is therefore good only for the pane it was read from.
std::vector<GeneralSettingsPaneModel::Section> GeneralSettingsPaneModel::sections() const {
    std::vector<Section> list;
    // The enum's number serves as the position in the options, so the three titles must stand in
    // the order of the enum's values. choose() goes the other way through allAppAppearances, which
    // has to keep that order too.
    if (appearance_)
        list.push_back(
            {SectionKind::appearance,
             uiText("settings.appearance", "Appearance"),
             QStringLiteral("settings-appearance"),
             {title(AppAppearance::system), title(AppAppearance::light), title(AppAppearance::dark)},
             int(appearance_->appearance()),
             uiText("settings.appearance.hint", "System follows the device's Light or Dark setting.")});
    // Any scheme but Vim selects the first option. choose() looks the position up in
    // allKeyboardSchemes, so both lists need the same order.
    list.push_back(
        {SectionKind::keyboard,
         uiText("settings.keyboard", "Keyboard"),
         QStringLiteral("settings-keyboard-scheme"),
         // The standard scheme is this platform's own keys, named after it.
         {uiText("settings.keyboard.standard", "Linux"), uiText("settings.keyboard.vim", "Vim")},
         keyboardScheme_.scheme() == KeyboardScheme::vim ? 1 : 0,
         uiText("settings.keyboard.vimHint",
                "Vim keys: j/k move, gg/G jump, h/l switch column, z opens, x completes, d deletes, "
                "m\u2026 moves, g\u2026 goes to a list, / finds. Menu shortcuts are unchanged.")});
    // Marks only where the leader section goes. Its content comes from tagShortcutLeader(), and
    // its empty options leave choose() nothing to pick.
    if (leader_)
        list.push_back({SectionKind::tagShortcutLeader, {}, {}, {}, -1, {}});
    if (rowDensity_)
        list.push_back(
            {SectionKind::rowDensity,
             uiText("settings.density", "Row density"),
             QStringLiteral("settings-row-density"),
             {uiText("settings.density.normal", "Normal"), uiText("settings.density.compact", "Compact")},
             rowDensity_->compact() ? 1 : 0,
             uiText("settings.density.hint", "Compact tightens the task list and the sidebar together.")});
    if (readingFont_)
        list.push_back(
            {SectionKind::readingFont,
             uiText("settings.readingFont", "Reading font"),
             QStringLiteral("settings-reading-font"),
             {title(ReadingFont::system), title(ReadingFont::openDyslexic)},
             readingFont_->openDyslexic() ? 1 : 0,
             uiText("settings.readingFont.hint",
                    "OpenDyslexic can make reading easier for people with dyslexia. It applies to task "
                    "and project titles, subtasks and notes.")});
    return list;
}

QVariantList GeneralSettingsPaneModel::sectionEntries() const {
    // Indexed by the number of the SectionKind, so rowDensity, the fourth, is 3 and gives
    // "rowDensity". A new kind needs its name at the same position here, or the lookup reads the
    // wrong entry or runs past the end.
    static const char* const kinds[] = {"appearance", "keyboard", "tagShortcutLeader", "rowDensity",
                                        "readingFont"};
    QVariantList entries;
    for (const Section& section : sections())
        entries.append(QVariantMap{{QStringLiteral("kind"), QString::fromLatin1(kinds[int(section.kind)])},
                                   {QStringLiteral("label"), section.label},
                                   {QStringLiteral("accessibilityId"), section.accessibilityId},
                                   {QStringLiteral("options"), section.options},
                                   {QStringLiteral("selected"), section.selected},
                                   {QStringLiteral("footer"), section.footer}});
    return entries;
}

// With stores for appearance, tag shortcuts and row density the list is appearance, keyboard,
// leader, row density, so choose(3, 1) reaches setCompact(true). The result tells whether the
// position was valid, not whether the value changed.
bool GeneralSettingsPaneModel::choose(int section, int option) {
    const std::vector<Section> list = sections();
    // Negative numbers are turned away before the casts to size_t below, where -1 would become a
    // huge index.
    if (section < 0 || section >= int(list.size()))
        return false;
    const Section& chosen = list[size_t(section)];
    if (option < 0 || option >= chosen.options.size())
        return false;
    // The store pointers are used without a null test because sections() lists a section only when
    // its store is there.
    switch (chosen.kind) {
    case SectionKind::appearance:
        appearance_->setAppearance(allAppAppearances[size_t(option)]);
        return true;
    case SectionKind::keyboard:
        keyboardScheme_.setScheme(allKeyboardSchemes[size_t(option)]);
        return true;
    case SectionKind::rowDensity:
        rowDensity_->setCompact(option == 1);
        return true;
    case SectionKind::readingFont:
        readingFont_->setFont(allReadingFonts[size_t(option)]);
        return true;
    // The range check has already refused every option of this section, as it has none; the case
    // keeps the switch complete.
    case SectionKind::tagShortcutLeader:
        return false;
    }
    return false;
}

} // namespace vorlenk

#include "moc_GeneralSettingsPaneModel.cpp"
