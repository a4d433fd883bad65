/*
 * Gives QML the address of each lazily made view and tells it which of five views is shown.
 * Addresses run through one path: a named property calls its getter, which passes a File value to
 * address(). The shown state runs through another: show() stores the view, shownChanged() is
 * emitted, and bindings read the five flags again, which are worked out from the one stored value.
 * As no flag is stored by itself, at most one is true at a time.
 */
#pragma once

#include "VorlenkUI/Navigation/AppView.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <span>

namespace vorlenk {

// The views the main window makes by their address, the first time it shows each, and which of the
// views' own columns the shown view takes. The addresses live here, in one table, so that a view moved
// or renamed fails the test that reads every one of them rather than in a person's window.
// Main thread only.
class MainWindowViews : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the window model")
    Q_PROPERTY(QString tagsSidebar READ tagsSidebar CONSTANT)
    Q_PROPERTY(QString tagsEmptyNote READ tagsEmptyNote CONSTANT)
    Q_PROPERTY(QString tagColorPicker READ tagColorPicker CONSTANT)
    Q_PROPERTY(QString reviewSidebar READ reviewSidebar CONSTANT)
    Q_PROPERTY(QString reviewBar READ reviewBar CONSTANT)
    Q_PROPERTY(QString reviewEmptyNote READ reviewEmptyNote CONSTANT)
    Q_PROPERTY(QString logbookSidebar READ logbookSidebar CONSTANT)
    Q_PROPERTY(QString logbookPage READ logbookPage CONSTANT)
    Q_PROPERTY(QString collectionsSidebar READ collectionsSidebar CONSTANT)
    Q_PROPERTY(QString collectionsEmptyNote READ collectionsEmptyNote CONSTANT)
    Q_PROPERTY(QString collectionEditButton READ collectionEditButton CONSTANT)
    Q_PROPERTY(QString collectionEditor READ collectionEditor CONSTANT)
    Q_PROPERTY(QString trashSidebar READ trashSidebar CONSTANT)
    Q_PROPERTY(QString trashPage READ trashPage CONSTANT)
    Q_PROPERTY(QString forecastSidebar READ forecastSidebar CONSTANT)
    Q_PROPERTY(QString forecastPage READ forecastPage CONSTANT)
    Q_PROPERTY(QString quickFind READ quickFind CONSTANT)
    Q_PROPERTY(QString movePicker READ movePicker CONSTANT)
    Q_PROPERTY(QString editorPopovers READ editorPopovers CONSTANT)
    Q_PROPERTY(QString rowMenu READ rowMenu CONSTANT)
    Q_PROPERTY(QString planEditor READ planEditor CONSTANT)
    Q_PROPERTY(QString planDelete READ planDelete CONSTANT)
    Q_PROPERTY(QString attachmentTransfer READ attachmentTransfer CONSTANT)
    Q_PROPERTY(QString shortcutsSheet READ shortcutsSheet CONSTANT)
    Q_PROPERTY(QString confirmation READ confirmation CONSTANT)
    Q_PROPERTY(QString errorAlert READ errorAlert CONSTANT)
    Q_PROPERTY(QString sidebarFooter READ sidebarFooter CONSTANT)
    Q_PROPERTY(QString accountMenu READ accountMenu CONSTANT)
    Q_PROPERTY(QString accountQuestion READ accountQuestion CONSTANT)
    Q_PROPERTY(QString updateBanner READ updateBanner CONSTANT)
    Q_PROPERTY(QString welcome READ welcome CONSTANT)
    Q_PROPERTY(QString signIn READ signIn CONSTANT)
    // Whether the shown view is the one named, which shows its own sidebar column and content.
    Q_PROPERTY(bool reviewShown READ reviewShown NOTIFY shownChanged)
    Q_PROPERTY(bool logbookShown READ logbookShown NOTIFY shownChanged)
    Q_PROPERTY(bool collectionsShown READ collectionsShown NOTIFY shownChanged)
    Q_PROPERTY(bool trashShown READ trashShown NOTIFY shownChanged)
    Q_PROPERTY(bool forecastShown READ forecastShown NOTIFY shownChanged)

public:
    // The enumerators carry no explicit numbers, so their positions are what ties them to the list
    // from addresses(): tagsSidebar is 0, reviewSidebar is 3 and signIn is 31. One added, removed
    // or moved here needs the same change at the same place in that list, or the entries after it
    // name the wrong views. A new one also needs a getter and a property before QML can read it.
    enum class File {
        tagsSidebar,
        tagsEmptyNote,
        tagColorPicker,
        reviewSidebar,
        reviewBar,
        reviewEmptyNote,
        logbookSidebar,
        logbookPage,
        collectionsSidebar,
        collectionsEmptyNote,
        collectionEditButton,
        collectionEditor,
        trashSidebar,
        trashPage,
        forecastSidebar,
        forecastPage,
        quickFind,
        movePicker,
        editorPopovers,
        rowMenu,
        planEditor,
        planDelete,
        attachmentTransfer,
        shortcutsSheet,
        confirmation,
        errorAlert,
        sidebarFooter,
        accountMenu,
        accountQuestion,
        updateBanner,
        welcome,
        signIn,
    };

    // The parent is handed to QObject, which deletes this object along with it; without one the
    // maker owns it. QML can name the type but cannot make one itself.
    explicit MainWindowViews(QObject* parent = nullptr);

    // Every view's address, "qrc:/qt/qml/Vorlenk/<Feature>/<File>.qml", in the order of `File`.
    static std::span<const char* const> addresses();
    // Takes the enum and not a string, so a misspelt view name in C++ fails to compile.
    static QString address(File file);

    // Asking for the view already shown does nothing and emits nothing. On a real change the value
    // is stored before the signal goes out, so a slot that reads a flag sees the new view.
    void show(AppView view);

    // The getters hold no state of their own. Their properties are CONSTANT, which lets a QML
    // binding read an address once and never look again, so the address for a given File value
    // must stay the same for the life of this object.
    QString tagsSidebar() const { return address(File::tagsSidebar); }
    QString tagsEmptyNote() const { return address(File::tagsEmptyNote); }
    QString tagColorPicker() const { return address(File::tagColorPicker); }
    QString reviewSidebar() const { return address(File::reviewSidebar); }
    QString reviewBar() const { return address(File::reviewBar); }
    QString reviewEmptyNote() const { return address(File::reviewEmptyNote); }
    QString logbookSidebar() const { return address(File::logbookSidebar); }
    QString logbookPage() const { return address(File::logbookPage); }
    QString collectionsSidebar() const { return address(File::collectionsSidebar); }
    QString collectionsEmptyNote() const { return address(File::collectionsEmptyNote); }
    QString collectionEditButton() const { return address(File::collectionEditButton); }
    QString collectionEditor() const { return address(File::collectionEditor); }
    QString trashSidebar() const { return address(File::trashSidebar); }
    QString trashPage() const { return address(File::trashPage); }
    QString forecastSidebar() const { return address(File::forecastSidebar); }
    QString forecastPage() const { return address(File::forecastPage); }
    QString quickFind() const { return address(File::quickFind); }
    QString movePicker() const { return address(File::movePicker); }
    QString editorPopovers() const { return address(File::editorPopovers); }
    QString rowMenu() const { return address(File::rowMenu); }
    QString planEditor() const { return address(File::planEditor); }
    QString planDelete() const { return address(File::planDelete); }
    QString attachmentTransfer() const { return address(File::attachmentTransfer); }
    QString shortcutsSheet() const { return address(File::shortcutsSheet); }
    QString confirmation() const { return address(File::confirmation); }
    QString errorAlert() const { return address(File::errorAlert); }
    QString sidebarFooter() const { return address(File::sidebarFooter); }
    QString accountMenu() const { return address(File::accountMenu); }
    QString accountQuestion() const { return address(File::accountQuestion); }
    QString updateBanner() const { return address(File::updateBanner); }
    QString welcome() const { return address(File::welcome); }
    QString signIn() const { return address(File::signIn); }

    // Moving from review to trash turns reviewShown false and trashShown true under one signal.
    // With lists or tags shown all five are false, so QML can't tell those two apart from here.
    bool reviewShown() const { return shown_ == AppView::review; }
    bool logbookShown() const { return shown_ == AppView::logbook; }
    bool collectionsShown() const { return shown_ == AppView::collections; }
    bool trashShown() const { return shown_ == AppView::trash; }
    bool forecastShown() const { return shown_ == AppView::forecast; }

signals:
    // Shared by the five flags, so a change of view has every binding on them evaluated again,
    // even where a flag keeps its value.
    void shownChanged();

private:
    // Starts on lists, so a first show(AppView::lists) emits nothing, and all five flags are false
    // until another view is shown.
    AppView shown_ = AppView::lists;
};

} // namespace vorlenk
