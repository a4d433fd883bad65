#pragma once

#include "VorlenkUI/Account/AccountStore.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace vorlenk {

// The strip over the content column while the server refuses this version of the program: it says
// why sync stopped and that the changes stay on this device. It has no action; it comes and goes with
// the sync status alone, whatever minimum version the server names. Main thread only.
class UpdateRequiredBannerModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the window")
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(QString text READ text CONSTANT)
    Q_PROPERTY(QString symbol READ symbol CONSTANT)
    Q_PROPERTY(QColor wash READ wash CONSTANT)

public:
    explicit UpdateRequiredBannerModel(AccountStore& account, QObject* parent = nullptr);

    bool shown() const;
    QString text() const;
    QString symbol() const { return QStringLiteral("arrow.down.app.fill"); }
    // The warning orange at 15 %, under the whole strip.
    QColor wash() const;

signals:
    void changed();

private:
    AccountStore& account_;
};

} // namespace vorlenk
