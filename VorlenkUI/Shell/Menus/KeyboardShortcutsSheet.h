#pragma once

#include "VorlenkUI/Model/KeyCommand.h"
#include "VorlenkUI/Navigation/Presentation/PresentationStore.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <vector>

namespace vorlenk {

class KeyboardSchemeStore;

// The sheet that lists the menu commands with their shortcuts, one section per menu in menu-bar order.
// It shows while the window's presentation store asks for it; Done closes it. The Quick Entry command is
// not listed (its shortcut is the global hot key), nor anything of the application group, nor a command
// without a key. While the Vim keys are on, a last section lists them. Main thread only.
class KeyboardShortcutsSheet : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the window")
    Q_PROPERTY(bool presented READ presented NOTIFY presentedChanged)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString doneTitle READ doneTitle CONSTANT)
    Q_PROPERTY(QVariantList sections READ sectionList NOTIFY sectionsChanged)
    Q_PROPERTY(int minimumWidth READ minimumWidth CONSTANT)
    Q_PROPERTY(int idealWidth READ idealWidth CONSTANT)
    Q_PROPERTY(int minimumHeight READ minimumHeight CONSTANT)
    Q_PROPERTY(int idealHeight READ idealHeight CONSTANT)

public:
    struct MenuSection {
        CommandMenuGroup menu;
        std::vector<KeyCommand> rows;
        bool operator==(const MenuSection&) const = default;
    };

    // One Vim key or sequence and what it does.
    struct VimRow {
        QString keys;
        QString title;
        bool operator==(const VimRow&) const = default;
    };

    // `scheme`, when given, adds the Vim keys' section while that scheme is on.
    explicit KeyboardShortcutsSheet(PresentationStore& presentation, KeyboardSchemeStore* scheme = nullptr,
                                    QObject* parent = nullptr);

    static std::vector<MenuSection> sections();
    static QString sectionTitle(CommandMenuGroup group);
    // The row's shortcut, with Back's and Forward's second shortcut after "or".
    static QString shortcutText(const KeyCommand& command);
    // The Vim keys, in the order of what they do: moving, opening and acting on rows, then going places.
    static std::vector<VimRow> vimRows();
    static QString vimSectionTitle();

    bool presented() const { return presentation_.keyboardShortcutsPresented(); }
    QString title() const;
    QString doneTitle() const;
    // One map per section: title, rows; each row: id ("shortcut-" and the command's name), title, shortcut.
    QVariantList sectionList() const;
    int minimumWidth() const { return 460; }
    int idealWidth() const { return 520; }
    int minimumHeight() const { return 520; }
    int idealHeight() const { return 640; }

    Q_INVOKABLE void dismiss();

    // Where the list's top goes for a key (Up and Down a line, Page Up and Page Down a page less a line,
    // Home and End the ends), kept within the list: `top` is where its content starts, `viewHeight` what
    // shows of it.
    Q_INVOKABLE static bool scrollsOn(int key);
    Q_INVOKABLE static double keyScrolledY(int key, double contentY, double top, double viewHeight,
                                           double contentHeight, double lineHeight);

signals:
    void presentedChanged();
    void sectionsChanged();

private:
    PresentationStore& presentation_;
    QPointer<KeyboardSchemeStore> scheme_;
};

} // namespace vorlenk
