// The attachment routes of the test server: multipart uploads, downloads, thumbnails and deletes.
#include "TestServer.h"

#include <QRegularExpression>

namespace vorlenk::test {

namespace {

// One section of a multipart body. The filename is set only when the section's disposition carries
// one, which is how an upload's file is told from a plain field.
struct Part {
    QString name;
    std::optional<QString> filename;
    QString contentType;
    QByteArray data;
};

// Gives the quoted value of one disposition parameter, or an empty string when it is absent. The
// key must follow the line's start or a semicolon, so that in `form-data; filename="a.png";
// name="file"` the key "name" gives "file" and does not match inside "filename".
QString dispositionValue(const QString& disposition, const QString& key) {
    const QRegularExpression pattern(QStringLiteral("(?:^|;)\\s*%1=\"([^\"]*)\"").arg(key));
    const auto match = pattern.match(disposition);
    return match.hasMatch() ? match.captured(1) : QString();
}

// The parts of a "multipart/form-data" body; none when the content type names no boundary.
std::vector<Part> multipartParts(const TestServer::Request& request) {
    const QString contentType = request.header(QStringLiteral("Content-Type")).value_or(QString());
    const qsizetype at = contentType.indexOf(QStringLiteral("boundary="));
    if (!contentType.startsWith(QStringLiteral("multipart/form-data")) || at < 0) {
        return {};
    }
    // Everything after "boundary=" (9 characters) counts as the boundary, so `boundary=X` gives
    // the delimiter `--X`.
    const QByteArray delimiter = "--" + contentType.mid(at + 9).toUtf8();
    std::vector<Part> parts;
    qsizetype position = request.body.indexOf(delimiter);
    while (position >= 0) {
        position += delimiter.size();
        // Two dashes straight after a delimiter mark the closing one, as in `--X--`.
        if (request.body.mid(position, 2) == "--") {
            break;
        }
        position += 2; // CRLF after the delimiter
        // The CRLF before a delimiter belongs to the delimiter, so searching for both together
        // keeps it out of the part's data. A last part with no delimiter after it is dropped.
        const qsizetype next = request.body.indexOf("\r\n" + delimiter, position);
        if (next < 0) {
            break;
        }
        const QByteArray chunk = request.body.mid(position, next - position);
        // The first blank line ends the part's headers; later ones are data. A chunk without one
        // is skipped.
        const qsizetype split = chunk.indexOf("\r\n\r\n");
        if (split >= 0) {
            Part part;
            for (const QByteArray& line : chunk.left(split).split('\n')) {
                // Splitting at the line feed leaves a carriage return on each line, which the trim
                // removes.
                const QString header = QString::fromUtf8(line).trimmed();
                if (header.startsWith(QStringLiteral("Content-Disposition:"), Qt::CaseInsensitive)) {
                    part.name = dispositionValue(header, QStringLiteral("name"));
                    // Tested apart from the value, so that `filename=""` still yields a filename,
                    // though an empty one.
                    if (header.contains(QStringLiteral("filename=\""))) {
                        part.filename = dispositionValue(header, QStringLiteral("filename"));
                    }
                } else if (header.startsWith(QStringLiteral("Content-Type:"), Qt::CaseInsensitive)) {
                    part.contentType = header.mid(13).trimmed();
                }
            }
            part.data = chunk.mid(split + 4);
            parts.push_back(std::move(part));
        }
        // Steps over the CRLF only, leaving the position on the next delimiter, which the loop's
        // start then skips.
        position = next + 2;
    }
    return parts;
}

// The second path segment: "attachments/att-3/download" gives "att-3".
QString attachmentId(const TestServer::Request& request) {
    return request.path.section(u'/', 1, 1);
}

// The Z is literal text in the format, so the time has to be converted to UTC first.
QString stampOf(const QDateTime& time) {
    return time.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzzZ"));
}

JsonObject attachmentWire(const TestServer::StoredAttachment& stored) {
    JsonObject wire{
        {QStringLiteral("id"), stored.id},
        {QStringLiteral("filename"), stored.filename},
        {QStringLiteral("filePath"), QStringLiteral("attachments/%1/file").arg(stored.id)},
        {QStringLiteral("thumbnailPath"), QStringLiteral("attachments/%1/thumbnail").arg(stored.id)},
        {QStringLiteral("mimeType"), stored.mimeType},
        {QStringLiteral("size"), qint64(stored.data.size())}};
    if (stored.uploadedAt.isValid()) {
        wire.insert(QStringLiteral("uploadedAt"), stampOf(stored.uploadedAt));
    }
    return wire;
}

} // namespace

// Replaces a stored attachment of the same id. The owner's change time stays as it is, unlike
// after an upload.
void TestServer::putAttachment(StoredAttachment attachment) {
    std::lock_guard lock(mutex_);
    attachments_.insert(attachment.id, std::move(attachment));
}

std::optional<TestServer::StoredAttachment> TestServer::attachment(const QString& id) const {
    std::lock_guard lock(mutex_);
    const auto it = attachments_.constFind(id);
    return it == attachments_.cend() ? std::nullopt : std::optional<StoredAttachment>(*it);
}

std::vector<TestServer::StoredAttachment> TestServer::attachments() const {
    std::lock_guard lock(mutex_);
    // The map sorts ids as text, so "att-10" comes before "att-2".
    return std::vector<StoredAttachment>(attachments_.cbegin(), attachments_.cend());
}

void TestServer::removeAttachment(const QString& id) {
    std::lock_guard lock(mutex_);
    attachments_.remove(id);
}

void TestServer::setListsAttachments(bool lists) {
    std::lock_guard lock(mutex_);
    listsAttachments_ = lists;
}

// Called with the lock held.
JsonArray TestServer::attachmentWires(const QString& ownerField, const QString& ownerId) const {
    JsonArray list;
    for (const StoredAttachment& stored : attachments_) {
        // Both are compared, as a task and a project may share an id.
        if (stored.ownerField == ownerField && stored.ownerId == ownerId) {
            list.append(attachmentWire(stored));
        }
    }
    return list;
}

// Called with the lock held.
void TestServer::touchAttachmentOwner(const QString& ownerField, const QString& ownerId) {
    // Leaves before the tick, so the server's clock does not move for a touch that changes
    // nothing.
    if (!listsAttachments_) {
        return;
    }
    auto& table = rows_[ownerField == u"taskId" ? QStringLiteral("tasks") : QStringLiteral("projects")];
    // Indexing the table with an unknown id would create an empty row, so an owner without a row
    // is passed over.
    if (table.contains(ownerId)) {
        table[ownerId].changedAt = tick();
    }
}

// Each handler takes the lock itself and works on the map directly: the mutex is not recursive, so
// calling a public accessor such as attachment() from here would deadlock. Access is checked
// before the id, so a refused request gets 401 even for an unknown attachment.
void TestServer::installAttachmentRoutes() {
    auto unauthorized = [] { return Reply::error(401, QStringLiteral("unauthorized")); };
    auto missing = [] {
        return Reply::error(404, QStringLiteral("not_found"), QStringLiteral("No attachment"));
    };

    route("POST", "attachments", [this, unauthorized](const Request& request) {
        std::lock_guard lock(mutex_);
        if (!mayUseSyncRoutes(request)) {
            return unauthorized();
        }
        StoredAttachment stored;
        bool hasFile = false;
        // Parts may come in any order, and a repeated one overrides the earlier. A "file" part
        // without a filename is ignored, which ends in the 400 below.
        for (const Part& part : multipartParts(request)) {
            if (part.name == u"file" && part.filename) {
                hasFile = true;
                stored.filename = *part.filename;
                stored.mimeType = part.contentType;
                stored.data = part.data;
            } else if (part.name == u"taskId" || part.name == u"projectId") {
                stored.ownerField = part.name;
                stored.ownerId = QString::fromUtf8(part.data);
            }
        }
        if (!hasFile || stored.ownerField.isEmpty()) {
            return Reply::error(400, QStringLiteral("bad_upload"), QStringLiteral("file and owner required"));
        }
        // Numbered only after the checks, so a refused upload uses up no id.
        stored.id = QStringLiteral("att-%1").arg(nextAttachment_++);
        stored.uploadedAt = tick();
        attachments_.insert(stored.id, stored);
        // Takes a tick of its own when it applies, so the owner's change time is later than the
        // upload's stamp.
        touchAttachmentOwner(stored.ownerField, stored.ownerId);
        return Reply::json(201, attachmentWire(stored));
    });
    route("DELETE", "attachments/[^/]+", [this, unauthorized, missing](const Request& request) {
        std::lock_guard lock(mutex_);
        if (!mayUseSyncRoutes(request)) {
            return unauthorized();
        }
        const auto it = attachments_.constFind(attachmentId(request));
        if (it == attachments_.cend()) {
            return missing();
        }
        // Copied because the erase destroys the entry, while its owner is still needed for the
        // touch.
        const StoredAttachment gone = *it;
        attachments_.erase(it);
        touchAttachmentOwner(gone.ownerField, gone.ownerId);
        return Reply::empty(204);
    });
    route("GET", "attachments/[^/]+/download", [this, unauthorized, missing](const Request& request) {
        std::lock_guard lock(mutex_);
        if (!mayUseSyncRoutes(request)) {
            return unauthorized();
        }
        const auto it = attachments_.constFind(attachmentId(request));
        if (it == attachments_.cend()) {
            return missing();
        }
        return Reply{200, {{"Content-Type", it->mimeType.toUtf8()}}, it->data};
    });
    route("GET", "attachments/[^/]+/thumbnail", [this, unauthorized, missing](const Request& request) {
        std::lock_guard lock(mutex_);
        if (!mayUseSyncRoutes(request)) {
            return unauthorized();
        }
        const QString id = attachmentId(request);
        if (!attachments_.contains(id)) {
            return missing();
        }
        const QString size = request.query.queryItemValue(QStringLiteral("size"));
        // The body is plain text despite its image type, so a test can read from it what was
        // asked: size=64 for "att-1" gives "thumbnail 64 of att-1".
        return Reply{200,
                     {{"Content-Type", "image/png"}},
                     QStringLiteral("thumbnail %1 of %2").arg(size, id).toUtf8()};
    });
}

} // namespace vorlenk::test
