#pragma once

#include "VorlenkUI/Shell/Title/EditableWindowTitle.h"
#include "VorlenkUI/Shell/Title/WindowTitle.h"

#include <QColor>
#include <QObject>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <functional>

namespace vorlenk {

// The title bar at the leading end of the window's toolbar, for the page on screen: the mark (the
// page's symbol, or a project's ring, in the page's tint or the secondary ink), the title (a rename
// field where the page renames, else one line of plain text) and the page's accessory, in a row 8 points
// apart, padded 10 above and below, 6 before and 12 after, in a 22-point semibold title font. A page
// switch starts a fresh rename field from the new title; a new title on the same page flows into the
// field that is there. Main thread only.
class WindowTitleBarModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the window")
    Q_PROPERTY(QString title READ title NOTIFY changed)
    // The mark's glyph: "symbol:<name>" or "drawn:<number>".
    Q_PROPERTY(QString glyph READ glyph NOTIFY changed)
    Q_PROPERTY(bool tinted READ tinted NOTIFY changed)
    Q_PROPERTY(QColor tint READ tint NOTIFY changed)
    Q_PROPERTY(bool ring READ ring NOTIFY changed)
    Q_PROPERTY(double ringCompletion READ ringCompletion NOTIFY changed)
    Q_PROPERTY(bool ringCompleted READ ringCompleted NOTIFY changed)
    // The rename field, or none where the title is plain text.
    Q_PROPERTY(vorlenk::EditableWindowTitle* editor READ editor NOTIFY changed)
    Q_PROPERTY(QUrl accessory READ accessory NOTIFY changed)
    Q_PROPERTY(bool hasAccessory READ hasAccessory NOTIFY changed)
    // Today and a plan's page offer the Today slot menu from their title: a button after it, and a
    // secondary click on it.
    Q_PROPERTY(bool slotMenu READ slotMenu NOTIFY changed)
    Q_PROPERTY(QString slotMenuLabel READ slotMenuLabel CONSTANT)
    Q_PROPERTY(int spacing READ spacing CONSTANT)
    Q_PROPERTY(int verticalPadding READ verticalPadding CONSTANT)
    Q_PROPERTY(int leadingPadding READ leadingPadding CONSTANT)
    Q_PROPERTY(int trailingPadding READ trailingPadding CONSTANT)
    Q_PROPERTY(int fontSize READ fontSize CONSTANT)
    Q_PROPERTY(int markFrame READ markFrame CONSTANT)
    Q_PROPERTY(int markRing READ markRing CONSTANT)
    Q_PROPERTY(QString identifier READ identifier CONSTANT)

public:
    // The slot menu's items as its view takes them, and what runs a chosen one.
    using SlotMenuEntries = std::function<QVariantList()>;
    using SlotMenuRun = std::function<void(const QString& command)>;

    explicit WindowTitleBarModel(QObject* parent = nullptr);
    void setSlotMenu(SlotMenuEntries entries, SlotMenuRun run);

    // Shows the title of the page on screen.
    void show(const WindowTitle& title, const ViewPage& page);

    const WindowTitle& current() const { return title_; }
    QString title() const { return title_.title; }
    QString glyph() const;
    bool tinted() const { return title_.tint.has_value(); }
    QColor tint() const { return title_.tint.value_or(QColor()); }
    bool ring() const { return title_.project.has_value(); }
    double ringCompletion() const { return title_.project ? title_.project->completion : 0; }
    bool ringCompleted() const { return title_.project && title_.project->isCompleted; }
    EditableWindowTitle* editor() const { return editor_; }
    QUrl accessory() const { return title_.accessory.value_or(QUrl()); }
    bool hasAccessory() const { return !accessory().isEmpty(); }
    bool slotMenu() const { return title_.slotMenu && slotMenuEntries_; }
    QString slotMenuLabel() const;
    // Built anew at each opening, so its marks follow the workspace; empty where the title has none.
    Q_INVOKABLE QVariantList slotMenuEntries() const;
    Q_INVOKABLE void runSlotMenu(const QString& command);

    int spacing() const { return 8; }
    int verticalPadding() const { return 10; }
    int leadingPadding() const { return 6; }
    int trailingPadding() const { return 12; }
    int fontSize() const { return 22; }
    // The mark's square: a 24-point glyph in the semibold stroke, or a ring of `markRing` points centred
    // in it.
    int markFrame() const { return 24; }
    int markRing() const { return 22; }
    QString identifier() const { return QStringLiteral("view-title"); }

signals:
    void changed();

private:
    WindowTitle title_;
    std::optional<ViewPage> page_;
    EditableWindowTitle* editor_ = nullptr;
    SlotMenuEntries slotMenuEntries_;
    SlotMenuRun runSlotMenu_;
};

} // namespace vorlenk
