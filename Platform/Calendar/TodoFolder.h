#pragma once

#include "Platform/Calendar/TodoItem.h"

#include <QString>
#include <QTimeZone>
#include <stdexcept>
#include <vector>

namespace vorlenk {

// A folder of to-do lists kept as iCalendar files, the way calendar sync tools keep them on Linux: one
// sub-folder per list (its name in a "displayname" file, else the folder's name) holding one ".ics" file
// per to-do. Reads the open to-dos of a list; deletes or completes one to-do by rewriting or removing its
// file whole. Item identifiers are checked before any file is touched, so none reaches outside the folder.
class TodoFolder {
public:
    struct List {
        // The sub-folder's name.
        QString id;
        QString title;
        bool operator==(const List&) const = default;
    };

    class Error : public std::runtime_error {
    public:
        enum class Kind { listNotFound, itemNotFound, unwritable };
        Error(Kind kind, const QString& detail);
        Kind kind() const { return kind_; }

    private:
        Kind kind_;
    };

    explicit TodoFolder(QString root) : root_(std::move(root)) {}
    const QString& root() const { return root_; }

    // By folder name; hidden folders are left out. None when the folder does not exist.
    std::vector<List> lists() const;
    // A new list under a fresh folder name, titled as given; the folder is made when missing. Throws Error.
    List createList(const QString& title) const;
    // The list's to-dos that are neither completed nor cancelled, by file name; a file that is no
    // calendar is logged and skipped. Floating times are taken in `floating`. Throws Error.
    std::vector<TodoItem> openItems(const QString& listId, const QTimeZone& floating) const;
    // Throws Error.
    void remove(const QString& itemId) const;
    // Marks the to-do completed at `now` and writes its file anew in one step. Throws Error.
    void complete(const QString& itemId, const QDateTime& now) const;

private:
    // The file of an identifier "<list>/<file>.ics"; throws itemNotFound for any other shape.
    QString pathOf(const QString& itemId) const;

    QString root_;
};

} // namespace vorlenk
