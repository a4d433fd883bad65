#include "Vorlenk/AttachmentFilePicker.h"

#include "VorlenkUI/Model/UiText.h"

#include <QFileDialog>
#include <memory>

namespace vorlenk {

void AttachmentFilePicker::pick(std::function<void(std::optional<QList<QUrl>>)> done) {
    auto* dialog = new QFileDialog(nullptr, uiText("attachment.add", "Attach File\u2026"));
    dialog->setFileMode(QFileDialog::ExistingFiles);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    auto callback = std::make_shared<std::function<void(std::optional<QList<QUrl>>)>>(std::move(done));
    QObject::connect(dialog, &QFileDialog::finished, dialog, [dialog, callback](int result) {
        if (result == QDialog::Accepted)
            (*callback)(dialog->selectedUrls());
        else
            (*callback)(std::nullopt);
    });
    dialog->open();
}

} // namespace vorlenk
