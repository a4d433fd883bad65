/*
 * Defines the logging categories, whose strings are the names that filter rules match: changing
 * one makes existing rules for it stop applying. A category given no level starts with every
 * severity enabled, while one given QtInfoMsg drops debug messages, such as the interval timings,
 * until a rule turns them on.
 */
#include "Platform/Log/LogCategories.h"

namespace vorlenk {

Q_LOGGING_CATEGORY(lcApi, "vorlenk.api")
Q_LOGGING_CATEGORY(lcAuth, "vorlenk.auth")
Q_LOGGING_CATEGORY(lcSync, "vorlenk.sync")
Q_LOGGING_CATEGORY(lcStore, "vorlenk.store")
Q_LOGGING_CATEGORY(lcPersistence, "vorlenk.persistence")
Q_LOGGING_CATEGORY(lcSeries, "vorlenk.series")
Q_LOGGING_CATEGORY(lcRank, "vorlenk.rank")
Q_LOGGING_CATEGORY(lcActions, "vorlenk.actions")
Q_LOGGING_CATEGORY(lcWidgets, "vorlenk.widgets")
Q_LOGGING_CATEGORY(lcNotifications, "vorlenk.notifications")
Q_LOGGING_CATEGORY(lcSearchProvider, "vorlenk.searchprovider")
Q_LOGGING_CATEGORY(lcReminders, "vorlenk.reminders")
Q_LOGGING_CATEGORY(lcCalendar, "vorlenk.calendar")
Q_LOGGING_CATEGORY(lcHotkey, "vorlenk.hotkey")
Q_LOGGING_CATEGORY(lcAccount, "vorlenk.account")
Q_LOGGING_CATEGORY(lcAttachments, "vorlenk.attachments")
Q_LOGGING_CATEGORY(lcFiles, "vorlenk.files")
// The timings are for developers (QT_LOGGING_RULES="vorlenk.perf.debug=true"); normal use keeps stderr quiet.
Q_LOGGING_CATEGORY(lcPerf, "vorlenk.perf", QtInfoMsg)

} // namespace vorlenk
