#include "Vorlenk/ReminderImportBridge.h"

namespace vorlenk {

QCoro::Task<ReminderAccess> ReminderImportBridge::requestAccess() {
    co_return coordinator_.access();
}

QCoro::Task<std::vector<ReminderList>> ReminderImportBridge::lists() {
    std::vector<ReminderList> lists = co_await coordinator_.lists();
    co_return lists;
}

QCoro::Task<ReminderList> ReminderImportBridge::createList(QString title) {
    ReminderList list = co_await coordinator_.createList(std::move(title));
    co_return list;
}

QCoro::Task<> ReminderImportBridge::importNow() {
    co_await coordinator_.importNow();
}

} // namespace vorlenk
