#pragma once

#include "VorlenkCore/Capture/Grammar/CaptureDestination.h"
#include "VorlenkUI/Shell/QuickEntry/CaptureChip.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace vorlenk {

class CommandContext;
class CreationCommands;

// What the quick-entry panel shows and commits: the text being typed, the destination it was opened
// with and the one picked in the panel, notes handed in with a prefill, and the summary of the last
// capture. One non-blank line is one task read with the capture grammar (its "@" words override the
// destination); several non-blank lines are an outline of tasks. While the user types it says what a
// commit would do (the chips), offers to split prefilled notes into tasks and hints when an "@" word
// could name several places. Every change goes through the command layer. Main thread only.
class QuickEntryModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its controller")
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
    Q_PROPERTY(QVariantList chipList READ chipList NOTIFY changed)
    Q_PROPERTY(QString ambiguityHint READ ambiguityHintText NOTIFY changed)
    Q_PROPERTY(QString destinationLabel READ destinationLabel CONSTANT)

public:
    QuickEntryModel(CommandContext& context, CreationCommands& creation, QObject* parent = nullptr);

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
    // The destination picked in the panel; none until one is picked. Opening forgets it.
    const std::optional<CaptureDestination>& pickedDestination() const { return pickedDestination_; }
    // Picks a destination and gives the field the focus back; an equal pick changes nothing else.
    void pickDestination(const CaptureDestination& destination);
    // The picked destination, else the seed.
    CaptureDestination destination() const { return pickedDestination_.value_or(seed_); }
    // The destination a commit uses: the text's own location and box over the chosen destination's, each
    // on its own; an outline goes to the chosen destination.
    CaptureDestination effectiveDestination() const;
    QString destinationTitle() const;
    QString destinationTitle(const CaptureDestination& destination) const;
    QString locationTitle(const CaptureLocation& location) const;
    static QString boxTitle(CaptureBox box);
    bool canCommit() const;

    // The grammar's reading of a one-line text; the empty parse for an outline.
    CaptureParse parse() const;
    // What a commit would do, the destination chip first; never empty.
    std::vector<CaptureChip> chips() const;
    QVariantList chipList() const;

    // An "@" at the start of the text or after white space and the word after it, in UTF-16 offsets of the
    // whole match.
    struct Mention {
        QString text;
        qsizetype start = 0;
        qsizetype end = 0;
        bool operator==(const Mention&) const = default;
    };
    static std::vector<Mention> targetMentions(const QString& text);
    // For the first "@" word the grammar left unresolved that begins two or more place names: the word
    // and the first three names. None for an outline.
    std::optional<QString> ambiguityHint() const;
    QString ambiguityHintText() const { return ambiguityHint().value_or(QString()); }

    // How many tasks the line and the prefilled notes would make as an outline; 0 without prefilled
    // notes or for an outline.
    int splitCount() const;
    // Turns the line and the prefilled notes into that outline when it makes two or more tasks.
    Q_INVOKABLE void splitPrefill();
    // Picks the destination the picker value names (see QuickEntryDestinations); unknown values do
    // nothing.
    Q_INVOKABLE void pickDestinationValue(const QString& value);
    QString destinationLabel() const;

    QString title() const;
    QString placeholder() const;
    QString addTitle() const;

    // A new capture: the seed, and the text and notes (kept apart unless they are blank) when either is
    // handed in; without them the draft left at the last close stays.
    void open(const CaptureDestination& seed, const std::optional<QString>& text,
              const std::optional<QString>& notes);
    // Tags handed in with a prefill that the line cannot spell; added to the next capture. A prefill and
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
    QString candidateOutline() const;

    CommandContext& context_;
    CreationCommands& creation_;
    QString text_;
    CaptureDestination seed_ = CaptureDestination::inbox();
    std::optional<CaptureDestination> pickedDestination_;
    std::optional<QString> prefillNotes_;
    QStringList extraTags_;
    std::optional<QString> lastCommitSummary_;
    int focusToken_ = 0;
};

} // namespace vorlenk
