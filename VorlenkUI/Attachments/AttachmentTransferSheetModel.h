#pragma once

#include "VorlenkUI/Attachments/AttachmentsStore.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace vorlenk {

// The sheet the main window shows while the attachments store downloads files by the user's request:
// a title, a progress bar, the file being fetched, a count of files done and Cancel. It has no state of
// its own: it is presented exactly while the store's transfer is present. Cancel (a click, Escape, or
// the sheet being closed from outside) cancels the run and leaves the sheet up, with the last progress,
// until the store's run has ended. Without a store it never opens. Main thread only.
class AttachmentTransferSheetModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the window")
    Q_PROPERTY(bool presented READ isPresented NOTIFY changed)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(double progressValue READ progressValue NOTIFY changed)
    Q_PROPERTY(double progressTotal READ progressTotal NOTIFY changed)
    Q_PROPERTY(QString filename READ filename NOTIFY changed)
    Q_PROPERTY(QString countText READ countText NOTIFY changed)
    Q_PROPERTY(QString cancelTitle READ cancelTitle CONSTANT)
    Q_PROPERTY(bool reduceMotion READ reduceMotion NOTIFY changed)

public:
    static constexpr int contentWidth = 360;
    static constexpr int inset = 20;
    static constexpr int spacing = 12;

    explicit AttachmentTransferSheetModel(AttachmentsStore* attachments, QObject* parent = nullptr);

    // The bar's total for a run's total: at least 1.
    static double barTotal(qint64 total);
    // "<completed> of <total>".
    static QString count(qint64 completed, qint64 total);

    bool isPresented() const;
    QString title() const;
    // The bar's value and total; a total below 1 counts as 1, so an empty run shows an empty bar.
    double progressValue() const;
    double progressTotal() const;
    QString filename() const;
    // "3 of 7", with the run's own total.
    QString countText() const;
    QString cancelTitle() const;
    bool reduceMotion() const;

    // Cancel, Escape, or the sheet closed from outside: cancels the run if one is going.
    Q_INVOKABLE void cancel();

signals:
    void changed();

private:
    QPointer<AttachmentsStore> attachments_;
};

} // namespace vorlenk
