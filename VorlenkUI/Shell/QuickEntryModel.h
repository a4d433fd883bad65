#pragma once

#include "VorlenkCore/Capture/CaptureDestination.h"
#include "VorlenkUI/Commands/WorkspaceActions.h"

#include <QObject>

namespace vorlenk {

// What the quick-entry panel shows and commits: the text being typed, the destination it was opened
// with, notes handed in with a prefill, and the summary of the last capture. One non-blank line is one
// task read with the capture grammar (its "@" words override the destination); several non-blank lines
// are an outline of tasks. Every change goes through the command layer. Main thread only.
class QuickEntryModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY changed)
    Q_PROPERTY(QString destinationTitle READ destinationTitle NOTIFY changed)
    Q_PROPERTY(bool canCommit READ canCommit NOTIFY changed)
    Q_PROPERTY(bool isOutline READ isOutline NOTIFY changed)
    Q_PROPERTY(QString lastCommitSummary READ lastCommitSummary NOTIFY changed)
    Q_PROPERTY(bool hasPrefillNotes READ hasPrefillNotes NOTIFY changed)
    Q_PROPERTY(int focusToken READ focusToken NOTIFY focusTokenChanged)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString placeholder READ placeholder CONSTANT)
    Q_PROPERTY(QString addTitle READ addTitle CONSTANT)

public:
    explicit QuickEntryModel(WorkspaceActions& actions, QObject* parent = nullptr);

    QString text() const { return text_; }
    void setText(const QString& text);
    const CaptureDestination& seed() const { return seed_; }
    const std::optional<QString>& prefillNotes() const { return prefillNotes_; }
    bool hasPrefillNotes() const { return prefillNotes_.has_value(); }
    QString lastCommitSummary() const { return lastCommitSummary_.value_or(QString()); }
    int focusToken() const { return focusToken_; }
    void requestFocus();

    // The non-blank lines, untrimmed, in order.
    QStringList lines() const;
    bool isOutline() const { return lines().size() > 1; }
    // How many tasks an outline makes: each entry and its direct children; 0 for one line.
    int outlineTaskCount() const;
    // The destination a commit uses: the text's own location and box over the seed's.
    CaptureDestination effectiveDestination() const;
    QString destinationTitle() const;
    QString destinationTitle(const CaptureDestination& destination) const;
    bool canCommit() const;

    QString title() const;
    QString placeholder() const;
    QString addTitle() const;

    // A new capture: the seed, the text (or none) and notes kept apart unless they are blank.
    void open(const CaptureDestination& seed, const std::optional<QString>& text,
              const std::optional<QString>& notes);
    // Tags handed in with a prefill that the line cannot spell; added to the next capture. Opening and
    // resetting forget them.
    void setExtraTags(QStringList tags) { extraTags_ = std::move(tags); }
    const QStringList& extraTags() const { return extraTags_; }
    // Empties the text and forgets the prefill notes.
    void reset();
    // Creates the task or the outline; false, with nothing changed, when nothing was created. After a
    // capture the summary names what was added where; the text is emptied when asked.
    Q_INVOKABLE bool commit(bool clearText = true);

signals:
    void changed();
    void focusTokenChanged();

private:
    CaptureParse parse() const;

    WorkspaceActions& actions_;
    QString text_;
    CaptureDestination seed_ = CaptureDestination::inbox();
    std::optional<QString> prefillNotes_;
    QStringList extraTags_;
    std::optional<QString> lastCommitSummary_;
    int focusToken_ = 0;
};

} // namespace vorlenk
