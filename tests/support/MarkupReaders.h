#pragma once

#include <QQuickItem>
#include <QString>
#include <functional>
#include <string>
#include <vector>

namespace vorlenk::test {

// The text items of a window that would read a name as markup. For the window tests only (header only:
// the support library itself has no Qt Quick).
struct MarkupReaders {
    // A name of MarkupProbe's: bold or a picture.
    static bool holdsMarkup(const QString& text) {
        return text.contains(QStringLiteral("<b>")) || text.contains(QStringLiteral("<img"));
    }
    // Every text item under the item, popups included, shown or kept.
    static void texts(QQuickItem* item, const std::function<void(QQuickItem*)>& visit) {
        if (!item)
            return;
        if (item->inherits("QQuickText") || item->inherits("QQuickTextEdit"))
            visit(item);
        for (QQuickItem* child : item->childItems())
            texts(child, visit);
    }
    // The text items in any format but plain text while they hold a name's markup, each as its class,
    // the nearest named item around it and the start of its text.
    static std::vector<std::string> under(QQuickItem* root) {
        std::vector<std::string> found;
        texts(root, [&](QQuickItem* item) {
            // 0 is plain text in both Text's and TextEdit's formats.
            if (!holdsMarkup(item->property("text").toString()) || item->property("textFormat").toInt() == 0)
                return;
            std::string named;
            for (const QQuickItem* at = item; at && named.empty(); at = at->parentItem())
                named = at->objectName().toStdString();
            found.push_back(std::string(item->metaObject()->className()) + " in " + named + ": " +
                            item->property("text").toString().left(60).toStdString());
        });
        return found;
    }
    // How many shown text items under the item name the word.
    static int shownNaming(QQuickItem* root, const QString& word) {
        int count = 0;
        texts(root, [&](QQuickItem* item) {
            if (item->isVisible() && item->property("text").toString().contains(word))
                ++count;
        });
        return count;
    }
};

} // namespace vorlenk::test
