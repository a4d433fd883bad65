#include "VorlenkUI/Account/UpdateRequiredBanner.h"

#include "VorlenkUI/Account/AccountMenuModel.h"
#include "VorlenkUI/Account/SyncStatusPresentation.h"

namespace vorlenk {

UpdateRequiredBanner::UpdateRequiredBanner(AccountStore& account, QObject* parent)
    : QObject(parent), account_(account) {
    connect(&account_, &AccountStore::syncStatusChanged, this, &UpdateRequiredBanner::changed);
}

bool UpdateRequiredBanner::shown() const {
    return std::holds_alternative<SyncStatus::ClientOutdated>(account_.syncStatus().value);
}

QString UpdateRequiredBanner::text() const {
    return syncStatusDetail(SyncStatus{SyncStatus::ClientOutdated{}}, QDateTime()).value_or(QString());
}

QColor UpdateRequiredBanner::wash() const {
    QColor color =
        AccountMenuModel::tintColor(SyncStatusPresentation::tintName(SyncStatusPresentation::Tint::orange));
    color.setAlphaF(0.15f);
    return color;
}

} // namespace vorlenk
