#include "LayerTable.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace vorlenk::test {
namespace {

// The body of the block that opens at `open` (just past its brace), without the blocks inside it.
QString ownBody(const QString& code, qsizetype open) {
    QString body;
    int depth = 0;
    for (qsizetype i = open; i < code.size(); ++i) {
        const QChar c = code.at(i);
        if (c == u'{') {
            ++depth;
        } else if (c == u'}') {
            if (depth == 0)
                break;
            --depth;
        } else if (depth == 0) {
            body += c;
        }
    }
    return body;
}

// The code of a view without its line comments, so a brace or a word in a comment counts for nothing;
// an address's "//" follows a colon, not a space.
QString withoutComments(const QString& source) {
    static const QRegularExpression comments(QStringLiteral(R"re((?:^|(?<=\s))//[^\n]*)re"),
                                             QRegularExpression::MultilineOption);
    return QString(source).replace(comments, QString());
}

// The views' QML files, each as its path from the checkout and its code without line comments.
std::vector<std::pair<QString, QString>> viewSources(const QString& root) {
    const LayerTable table = LayerTable::read(root + QStringLiteral("/cmake/Layers.txt"));
    const QDir base(root);
    std::vector<std::pair<QString, QString>> views;
    for (const QString& module : table.modules()) {
        QDirIterator files(base.filePath(module), {QStringLiteral("*.qml")}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            if (!file.open(QIODevice::ReadOnly)) {
                ADD_FAILURE() << file.fileName().toStdString();
                continue;
            }
            views.emplace_back(base.relativeFilePath(file.fileName()),
                               withoutComments(QString::fromUtf8(file.readAll())));
        }
    }
    return views;
}

// A text item in the automatic format reads any text that looks like markup as markup: a person's or a
// server's name would draw bold, or load a picture from a file or an address. Every text item of every
// view says its format, and the format is plain text except in the views whose texts the program builds
// as markup itself, escaping every word of a person's in them.
TEST(ViewTextFormatTest, EveryTextOfEveryViewSaysItsFormatAndOnlyTheProgramsOwnMarkupIsRich) {
    // The note blocks, the calendar event's location and notes, and the sign-in sheet's terms line.
    static const QSet<QString> ownMarkup{
        QStringLiteral("VorlenkUI/TaskEditor/Notes/NoteListItemBlock.qml"),
        QStringLiteral("VorlenkUI/TaskEditor/Notes/NoteTableBlock.qml"),
        QStringLiteral("VorlenkUI/TaskEditor/Notes/NoteTextBlock.qml"),
        QStringLiteral("VorlenkUI/Forecast/CalendarEventSheet.qml"),
        QStringLiteral("VorlenkUI/Account/SignInSheet.qml"),
    };
    // The task row's title, whose text and format the row's frame sets from C++.
    const auto formatFromCode = [](const QString& name, const QString& body) {
        return name == QStringLiteral("VorlenkUI/TaskList/TaskRow.qml") &&
               body.contains(QStringLiteral("objectName: \"task-title\""));
    };
    static const QRegularExpression textItem(
        QStringLiteral(R"re((?<![\w.])(Text|Label|TextEdit|TextArea)\s*\{)re"));
    static const QRegularExpression format(QStringLiteral(R"re((?:^|[\s;])textFormat\s*:\s*(\w+)\.(\w+))re"));
    int texts = 0;
    for (const auto& [name, code] : viewSources(QStringLiteral(VORLENK_SOURCE_DIR))) {
        for (auto match = textItem.globalMatch(code); match.hasNext();) {
            const QRegularExpressionMatch item = match.next();
            ++texts;
            const QString body = ownBody(code, item.capturedEnd());
            const std::string where =
                (name + u':' + QString::number(code.left(item.capturedStart()).count(u'\n') + 1))
                    .toStdString();
            if (formatFromCode(name, body))
                continue;
            const QRegularExpressionMatch said = format.match(body);
            if (!said.hasMatch())
                ADD_FAILURE() << where << ": a " << item.captured(1).toStdString()
                              << " in the automatic format";
            else if (said.captured(2) != QStringLiteral("PlainText") && !ownMarkup.contains(name))
                ADD_FAILURE() << where << ": a " << item.captured(1).toStdString() << " in "
                              << said.captured(2).toStdString();
        }
    }
    // The walk found the texts at all.
    EXPECT_GT(texts, 200);
}

// The style draws a menu entry's text in the automatic format, and a rich text in an entry the style
// makes for itself takes down the whole window when it names a picture: every entry of the views is the
// design's plain entry, or draws its text itself.
TEST(ViewTextFormatTest, EveryMenuEntryDrawsItsTextAsPlainText) {
    static const QRegularExpression entry(QStringLiteral(R"re((?<![\w.])MenuItem\s*\{)re"));
    static const QRegularExpression ownContent(QStringLiteral(R"re((?:^|[\s;])contentItem\s*:)re"));
    for (const auto& [name, code] : viewSources(QStringLiteral(VORLENK_SOURCE_DIR)))
        for (auto match = entry.globalMatch(code); match.hasNext();) {
            const QRegularExpressionMatch item = match.next();
            if (name == QStringLiteral("VorlenkUI/Design/PlainMenuItem.qml"))
                continue;
            if (!ownContent.match(ownBody(code, item.capturedEnd())).hasMatch())
                ADD_FAILURE() << name.toStdString() << ":" << code.left(item.capturedStart()).count(u'\n') + 1
                              << ": a menu entry the style draws";
        }
}

} // namespace
} // namespace vorlenk::test
