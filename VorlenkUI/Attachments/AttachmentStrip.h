#pragma once

#include "VorlenkCore/Records/Attachments/Attachment.h"
#include "VorlenkCore/Records/Attachments/AttachmentOwner.h"
#include "VorlenkCore/Records/Attachments/AttachmentRejection.h"
#include "VorlenkUI/Attachments/AttachmentStripContent.h"
#include "VorlenkUI/Model/KeyedRows.h"

#include <QColor>
#include <QDateTime>
#include <QFont>
#include <QImage>
#include <QList>
#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>
#include <vector>

namespace vorlenk {

// The attachment strip of one task or project, for its view: the tiles as keyed lines (a tile keeps its
// place and delegate across updates), the add control, the two banners, and the actions of the tiles,
// the add control and the banners. It reads and changes everything through the attachments store, whose
// banners every strip shares, and asks the desktop's file picker for new files. Main thread only.
class AttachmentStrip : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by AttachmentViews")
    Q_PROPERTY(bool visible READ isVisible NOTIFY changed)
    Q_PROPERTY(bool showsAttachControl READ showsAttachControl NOTIFY changed)
    Q_PROPERTY(QObject* tiles READ tilesObject CONSTANT)
    Q_PROPERTY(QString rejectionBanner READ rejectionBanner NOTIFY changed)
    Q_PROPERTY(QString errorBanner READ errorBanner NOTIFY changed)
    Q_PROPERTY(bool attachRequested READ attachRequested NOTIFY attachRequestedChanged)
    Q_PROPERTY(QString attachLabel READ attachLabel CONSTANT)
    Q_PROPERTY(QString dismissLabel READ dismissLabel CONSTANT)
    Q_PROPERTY(QString removeLabel READ removeLabel CONSTANT)
    Q_PROPERTY(QString accessibleName READ accessibleName CONSTANT)
    Q_PROPERTY(QColor warningInk READ warningInk CONSTANT)

public:
    // What the strip reads of the attachments store and asks of it. The asynchronous operations start
    // on the main thread and return at once; the store publishes their outcome.
    struct Store {
        std::function<std::vector<Attachment>(const AttachmentOwner&)> attachments;
        std::function<std::vector<AttachmentRejection>()> rejections;
        std::function<std::optional<QString>()> lastError;
        std::function<std::optional<QImage>(const Attachment&)> thumbnail;
        std::function<bool(const Attachment&)> isExpired;
        std::function<void(const Attachment&)> open;
        std::function<void(const Attachment&)> remove;
        std::function<void(bool pinned, const Attachment&)> setPinned;
        std::function<void(const Attachment&, double scale)> loadThumbnail;
        // Makes drafts of the files (with their types) and attaches them in the order given.
        std::function<void(const QList<QUrl>&, const AttachmentOwner&)> attachFiles;
        std::function<void()> clearRejections;
        std::function<void()> dismissError;
    };
    // Shows the desktop's file picker for any number of files of any type and calls back once it closes:
    // the chosen files, or none when it was cancelled.
    using PickFiles = std::function<void(std::function<void(std::optional<QList<QUrl>>)>)>;
    using Now = std::function<QDateTime()>;

    AttachmentStrip(AttachmentOwner owner, bool showsAttachControl, Store store, PickFiles pickFiles, Now now,
                    QObject* parent = nullptr);

    const AttachmentOwner& owner() const { return owner_; }
    const AttachmentStripContent& content() const { return content_; }
    bool isVisible() const { return content_.isVisible(); }
    bool showsAttachControl() const { return content_.showsAttachControl; }
    KeyedRows& tiles() { return tiles_; }
    QObject* tilesObject() { return &tiles_; }
    QString rejectionBanner() const { return content_.rejectionBanner.value_or(QString()); }
    QString errorBanner() const { return content_.errorBanner.value_or(QString()); }
    bool attachRequested() const { return attachRequested_; }
    static QString attachLabel() { return AttachmentStripContent::attachLabel(); }
    static QString dismissLabel() { return AttachmentStripContent::dismissLabel(); }
    static QString removeLabel();
    static QString accessibleName();
    static QColor warningInk();

    // The thumbnail the store holds for a listed attachment; a null image otherwise.
    QImage thumbnailImage(const QString& id) const;

    // Reads the store again; called whenever the store or the workspace publishes.
    void refresh();

    // The tile actions, by attachment id; an id no longer listed does nothing.
    Q_INVOKABLE void open(const QString& id);
    // The tile's name line in `font`: its width, and the name as it shows there.
    Q_INVOKABLE double nameLineWidth(const QString& filename, const QFont& font) const;
    Q_INVOKABLE QString shownName(const QString& filename, const QFont& font) const;
    Q_INVOKABLE void remove(const QString& id);
    Q_INVOKABLE void togglePin(const QString& id);
    Q_INVOKABLE void loadThumbnail(const QString& id, double scale);
    // The add control: shows the file picker, unless one is already up for this strip.
    Q_INVOKABLE void requestAttach();
    // The picker closed: with files, they are attached in the order given, in one call.
    void pickerClosed(const std::optional<QList<QUrl>>& urls);
    Q_INVOKABLE void dismissRejections();
    Q_INVOKABLE void dismissError();

signals:
    void changed();
    void attachRequestedChanged();

private:
    std::optional<Attachment> attachment(const QString& id) const;
    static KeyedRows::Line line(const AttachmentTile& tile, const std::optional<QImage>& thumbnail,
                                const QDateTime& now);

    AttachmentOwner owner_;
    bool showsAttachControl_;
    Store store_;
    PickFiles pickFiles_;
    Now now_;
    AttachmentStripContent content_;
    KeyedRows tiles_;
    bool attachRequested_ = false;
};

} // namespace vorlenk
