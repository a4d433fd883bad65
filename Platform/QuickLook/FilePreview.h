#pragma once

#include <QMutex>
#include <QUrl>
#include <functional>
#include <optional>

namespace vorlenk {

// Shows one local file to the user in the desktop's viewer for its type. The file is shown as it is on
// disk; nothing here reads the workspace. Implementations say whether the desktop took the file, so
// the caller can tell the user when nothing opened.
class FilePreview {
public:
    virtual ~FilePreview() = default;
    // Main thread. False when the desktop has no viewer for the file or refused it.
    virtual bool show(const QUrl& file) = 0;
};

// The preview's one item: the last file shown, which replaces the one before. Reads and the write are
// guarded, so a viewer asking from another thread sees a whole URL. Shows through `open` (the desktop's
// opener in the application, a recorder in tests).
class PreviewSource : public FilePreview {
public:
    using Opener = std::function<bool(const QUrl&)>;

    explicit PreviewSource(Opener open) : open_(std::move(open)) {}

    // Stores the file, then asks the opener; false when there is no opener or it refused.
    bool show(const QUrl& file) override;
    // 1 once a file was shown, else 0.
    int itemCount() const;
    // The file shown, whatever the index; none before the first show.
    std::optional<QUrl> item(int index) const;

private:
    mutable QMutex lock_;
    std::optional<QUrl> url_;
    Opener open_;
};

} // namespace vorlenk
