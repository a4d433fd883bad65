#include "VorlenkUI/Attachments/AttachmentStrip.h"

#include "VorlenkUI/Model/UiText.h"

#include <QFontMetricsF>
#include <QPointer>

namespace vorlenk {

AttachmentStrip::AttachmentStrip(AttachmentOwner owner, bool showsAttachControl, Store store,
                                 PickFiles pickFiles, Now now, QObject* parent)
    : QObject(parent), owner_(std::move(owner)), showsAttachControl_(showsAttachControl),
      store_(std::move(store)), pickFiles_(std::move(pickFiles)), now_(std::move(now)), tiles_(this) {
    refresh();
}

QString AttachmentStrip::removeLabel() {
    return AttachmentTile::removeLabel();
}

QString AttachmentStrip::accessibleName() {
    return uiText("attachment.strip", "Attachments");
}

QColor AttachmentStrip::warningInk() {
    return AttachmentSymbol::tintColor(QStringLiteral("orange"), {});
}

void AttachmentStrip::refresh() {
    const std::vector<Attachment> attachments =
        store_.attachments ? store_.attachments(owner_) : std::vector<Attachment>{};
    AttachmentStripContent next = AttachmentStripContent::make(
        attachments, showsAttachControl_,
        store_.rejections ? store_.rejections() : std::vector<AttachmentRejection>{},
        store_.lastError ? store_.lastError() : std::nullopt,
        [&](const Attachment& a) { return store_.thumbnail && store_.thumbnail(a).has_value(); },
        [&](const Attachment& a) { return store_.isExpired && store_.isExpired(a); });
    const QDateTime now = now_ ? now_() : QDateTime::currentDateTimeUtc();
    std::vector<KeyedRows::Line> lines;
    lines.reserve(next.tiles.size());
    for (const AttachmentTile& tile : next.tiles)
        lines.push_back(
            line(tile, tile.hasThumbnail ? store_.thumbnail(tile.attachment) : std::nullopt, now));
    const bool differs =
        next.isVisible() != content_.isVisible() || next.showsAttachControl != content_.showsAttachControl ||
        next.rejectionBanner != content_.rejectionBanner || next.errorBanner != content_.errorBanner;
    content_ = std::move(next);
    tiles_.apply(std::move(lines));
    if (differs)
        emit changed();
}

KeyedRows::Line AttachmentStrip::line(const AttachmentTile& tile, const std::optional<QImage>& thumbnail,
                                      const QDateTime& now) {
    static const char* const contents[] = {"thumbnail", "expired", "symbol"};
    const AttachmentSymbol symbol = tile.symbol();
    return {tile.attachment.id.rawValue,
            {{QStringLiteral("filename"), tile.attachment.filename},
             {QStringLiteral("description"), tile.description(now)},
             {QStringLiteral("content"), QString::fromLatin1(contents[int(tile.content())])},
             {QStringLiteral("symbol"), symbol.symbol},
             // The named tints are fixed colours; "secondary" follows the window's text ink in the view.
             {QStringLiteral("tint"), symbol.tint},
             {QStringLiteral("tintColor"), AttachmentSymbol::tintColor(symbol.tint, QColor(Qt::transparent))},
             // Changes whenever the store's image does; the view reads the image itself by id.
             {QStringLiteral("thumbnailKey"), thumbnail ? QString::number(thumbnail->cacheKey()) : QString()},
             {QStringLiteral("contentOpacity"), tile.contentOpacity()},
             {QStringLiteral("pending"), tile.showsPendingMark()},
             {QStringLiteral("expiryText"), tile.expiryText(now).value_or(QString())},
             {QStringLiteral("warningInk"), warningInk()},
             {QStringLiteral("pinAtRest"), tile.showsPinButton(false)},
             {QStringLiteral("pinOnHover"), tile.showsPinButton(true)},
             {QStringLiteral("pinSymbol"), tile.pinSymbol()},
             {QStringLiteral("pinInk"), tile.pinInk()},
             {QStringLiteral("pinLabel"), tile.pinLabel()}}};
}

std::optional<Attachment> AttachmentStrip::attachment(const QString& id) const {
    for (const AttachmentTile& tile : content_.tiles)
        if (tile.attachment.id.rawValue == id)
            return tile.attachment;
    return std::nullopt;
}

QImage AttachmentStrip::thumbnailImage(const QString& id) const {
    if (const std::optional<Attachment> a = attachment(id); a && store_.thumbnail)
        return store_.thumbnail(*a).value_or(QImage());
    return {};
}

void AttachmentStrip::open(const QString& id) {
    if (const std::optional<Attachment> a = attachment(id); a && store_.open)
        store_.open(*a);
}

double AttachmentStrip::nameLineWidth(const QString& filename, const QFont& font) const {
    return AttachmentTile::nameLineWidth(filename, QFontMetricsF(font));
}

QString AttachmentStrip::shownName(const QString& filename, const QFont& font) const {
    const QFontMetricsF metrics(font);
    return AttachmentTile::shownName(filename, metrics, AttachmentTile::nameLineWidth(filename, metrics));
}

void AttachmentStrip::remove(const QString& id) {
    if (const std::optional<Attachment> a = attachment(id); a && store_.remove)
        store_.remove(*a);
}

void AttachmentStrip::togglePin(const QString& id) {
    for (const AttachmentTile& tile : content_.tiles)
        if (tile.attachment.id.rawValue == id && tile.hasPinAction && store_.setPinned)
            store_.setPinned(!tile.attachment.isPinned, tile.attachment);
}

void AttachmentStrip::loadThumbnail(const QString& id, double scale) {
    if (const std::optional<Attachment> a = attachment(id); a && store_.loadThumbnail)
        store_.loadThumbnail(*a, scale);
}

void AttachmentStrip::requestAttach() {
    if (attachRequested_ || !pickFiles_)
        return;
    attachRequested_ = true;
    emit attachRequestedChanged();
    // The picker's window takes the keyboard, and the view that asked may close meanwhile and take this
    // strip with it: what is picked still goes to the owner, through the store, which outlives them.
    const QPointer<AttachmentStrip> self(this);
    pickFiles_(
        [self, owner = owner_, attachFiles = store_.attachFiles](const std::optional<QList<QUrl>>& urls) {
            if (self) {
                self->pickerClosed(urls);
                return;
            }
            if (urls && attachFiles)
                attachFiles(*urls, owner);
        });
}

void AttachmentStrip::pickerClosed(const std::optional<QList<QUrl>>& urls) {
    if (attachRequested_) {
        attachRequested_ = false;
        emit attachRequestedChanged();
    }
    // A cancel attaches nothing; a pick, even of nothing, goes to the store in one call.
    if (urls && store_.attachFiles)
        store_.attachFiles(*urls, owner_);
}

void AttachmentStrip::dismissRejections() {
    if (store_.clearRejections)
        store_.clearRejections();
}

void AttachmentStrip::dismissError() {
    if (store_.dismissError)
        store_.dismissError();
}

} // namespace vorlenk

#include "moc_AttachmentStrip.cpp"
