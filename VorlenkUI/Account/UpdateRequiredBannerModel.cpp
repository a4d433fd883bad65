#include "VorlenkUI/Account/UpdateRequiredBannerModel.h"

#include "VorlenkUI/Account/AccountMenuModel.h"
#include "VorlenkUI/Account/SyncStatusPresentation.h"

namespace vorlenk {

UpdateRequiredBannerModel::UpdateRequiredBannerModel(AccountStore& account, QObject* parent)
    : QObject(parent), account_(account) {
    connect(&account_, &AccountStore::syncStatusChanged, this, &UpdateRequiredBannerModel::changed);
}

bool UpdateRequiredBannerModel::shown() const {
    return std::holds_alternative<SyncStatus::ClientOutdated>(account_.syncStatus().value);
}

QString UpdateRequiredBannerModel::text() const {
    return syncStatusDetail(SyncStatus{SyncStatus::ClientOutdated{}}, QDateTime()).value_or(QString());
}

QColor UpdateRequiredBannerModel::wash() const {
    QColor color =
        AccountMenuModel::tintColor(SyncStatusPresentation::tintName(SyncStatusPresentation::Tint::orange));
    color.setAlphaF(0.15f);
    return color;
}

} // namespace vorlenk

#include "moc_UpdateRequiredBannerModel.cpp"
