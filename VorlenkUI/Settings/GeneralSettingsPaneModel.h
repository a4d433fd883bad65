#pragma once

#include "VorlenkCore/Database/Schema/APIEnvironment.h"
#include "VorlenkUI/Design/Appearance/AppearanceStore.h"
#include "VorlenkUI/Design/Appearance/ReadingFontStore.h"
#include "VorlenkUI/Design/Appearance/RowDensityStore.h"
#include "VorlenkUI/Navigation/Keys/KeyboardSchemeStore.h"
#include "VorlenkUI/Tags/TagShortcutLeaderSection.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <vector>

namespace vorlenk {

// The General pane of the Settings window: the server environment this run uses (shown, never chosen
// here), then the appearance, the keyboard scheme, the tag shortcut leader, the row density and the
// reading font, each section present only when its store was given (the keyboard one always). Every
// picker writes its store at once and reads it back, so a change made elsewhere shows here too; the
// pane keeps nothing of its own. Main thread only.
class GeneralSettingsPaneModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the settings window")
    Q_PROPERTY(QString environmentLabel READ environmentLabel CONSTANT)
    Q_PROPERTY(QString environmentValue READ environmentValue CONSTANT)
    // The environment row shows only away from the production server (a developer's build).
    Q_PROPERTY(bool showsEnvironment READ showsEnvironment CONSTANT)
    Q_PROPERTY(QVariantList sections READ sectionEntries NOTIFY changed)
    Q_PROPERTY(vorlenk::TagShortcutLeaderSection* tagShortcutLeader READ tagShortcutLeader CONSTANT)

public:
    enum class SectionKind { appearance, keyboard, tagShortcutLeader, rowDensity, readingFont };
    struct Section {
        SectionKind kind;
        // Picker sections only; the leader section has its own model.
        QString label;
        QString accessibilityId;
        QStringList options;
        // The option of the store's value.
        int selected = -1;
        QString footer;
        bool operator==(const Section&) const = default;
    };

    GeneralSettingsPaneModel(APIEnvironment environment, KeyboardSchemeStore& keyboardScheme,
                             RowDensityStore* rowDensity, ReadingFontStore* readingFont,
                             AppearanceStore* appearance, TagShortcutStore* tagShortcuts,
                             QObject* parent = nullptr);

    QString environmentLabel() const;
    // The raw name, the same in every language.
    QString environmentValue() const { return toRaw(environment_); }
    bool showsEnvironment() const { return environment_ != APIEnvironment::prod; }
    // In order, those the pane was given.
    std::vector<Section> sections() const;
    QVariantList sectionEntries() const;
    // None without a tag shortcut store.
    TagShortcutLeaderSection* tagShortcutLeader() const { return leader_.get(); }

    // Picks the option at that position of the section; false when there is no such section or option.
    Q_INVOKABLE bool choose(int section, int option);

signals:
    void changed();

private:
    APIEnvironment environment_;
    KeyboardSchemeStore& keyboardScheme_;
    RowDensityStore* rowDensity_;
    ReadingFontStore* readingFont_;
    AppearanceStore* appearance_;
    std::unique_ptr<TagShortcutLeaderSection> leader_;
};

} // namespace vorlenk
