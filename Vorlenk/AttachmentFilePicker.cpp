#include "Vorlenk/AttachmentFilePicker.h"

#include "VorlenkUI/Model/UiText.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPointer>
#include <QStandardPaths>
#include <QWindow>
#include <memory>

namespace vorlenk {

namespace {

// The folder of the files chosen last in this run; the home folder before any.
QString& lastFolder() {
    static QString folder;
    return folder;
}

} // namespace

QString AttachmentFilePicker::startFolder() {
    if (!lastFolder().isEmpty() && QFileInfo(lastFolder()).isDir())
        return lastFolder();
    return QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
}

void AttachmentFilePicker::pick(std::function<void(std::optional<QList<QUrl>>)> done) {
    // The window asking is the one with the keyboard; the dialog stays over it and holds it back
    // while it is up.
    const QPointer<QWindow> over = QGuiApplication::focusWindow();
    auto* dialog = new QFileDialog(nullptr, uiText("attachment.add", "Attach File\u2026"), startFolder());
    dialog->setObjectName(QStringLiteral("attachment-file-dialog"));
    dialog->setFileMode(QFileDialog::ExistingFiles);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    if (over) {
        dialog->winId();
        if (QWindow* own = dialog->windowHandle())
            own->setTransientParent(over);
    }
    auto callback = std::make_shared<std::function<void(std::optional<QList<QUrl>>)>>(std::move(done));
    QObject::connect(dialog, &QFileDialog::finished, dialog, [dialog, callback](int result) {
        if (result != QDialog::Accepted) {
            (*callback)(std::nullopt);
            return;
        }
        const QList<QUrl> chosen = dialog->selectedUrls();
        if (!chosen.isEmpty() && chosen.front().isLocalFile())
            lastFolder() = QFileInfo(chosen.front().toLocalFile()).absolutePath();
        (*callback)(chosen);
    });
    dialog->open();
}

} // namespace vorlenk
