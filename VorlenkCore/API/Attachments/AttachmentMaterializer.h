#pragma once

#include "VorlenkCore/API/Attachments/AttachmentService.h"
#include "VorlenkCore/API/Attachments/AttachmentTransferProgress.h"
#include "VorlenkCore/API/Attachments/AttachmentTransferResult.h"

#include <functional>
#include <memory>
#include <qcoro/qcorotask.h>
#include <stop_token>
#include <vector>

namespace vorlenk {

// Brings the files of a list of attachments onto this machine: works out which are missing and
// downloads them one after another, reporting progress. A download writes the whole file or nothing,
// so a failed or cancelled one never leaves part of a file under the attachment's name. Writes no
// database rows and ignores the cache budget (the caller runs a cache pass when it wants one).
//
// Used on the main thread, made per use around the attachment service.
class AttachmentMaterializer {
public:
    using ProgressHandler = std::function<void(const AttachmentTransferProgress&)>;

    explicit AttachmentMaterializer(std::shared_ptr<AttachmentService> service)
        : service_(std::move(service)) {}

    // In list order: attachments the server has, that have not expired, whose file is not stored.
    std::vector<Attachment> missing(const std::vector<Attachment>& attachments) const;
    // Deletes the folders of expired attachments the server had: only their record stays.
    void evictStubs(const std::vector<Attachment>& attachments) const;
    // Expired folders go first, then every missing file is fetched in turn. progress (optional) hears
    // each file before it is fetched and a final report with an empty name; with nothing to fetch it
    // is never called. A failure of one file is listed and the run goes on; a stop ends the run, with
    // the file under way in neither list. Never throws.
    QCoro::Task<AttachmentTransferResult> materialize(std::vector<Attachment> attachments,
                                                      ProgressHandler progress, std::stop_token stop);

private:
    std::shared_ptr<AttachmentService> service_;
};

} // namespace vorlenk
