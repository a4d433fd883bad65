#pragma once

#include <QByteArrayView>
#include <QString>
#include <optional>

namespace vorlenk {

// The text of UTF-8 bytes from outside (an argument, a file, a column, another process), every character
// as given: Qt 6.4's own decoders drop a leading U+FEFF, which in an id, a key or a title is a character
// like any other. Bytes that are not UTF-8 read as U+FFFD, each sequence cut short at the end too. A null
// view gives the null text.
QString utf8Text(QByteArrayView utf8);

// The same, none when the bytes are not UTF-8 throughout.
std::optional<QString> validUtf8Text(QByteArrayView utf8);

// The text to hand to Qt's D-Bus layer for one of our own programs to receive: Qt 6.4 decodes a received
// string with the decoder that drops one leading U+FEFF, before any code of ours sees it, so a text that
// begins with one goes with one more and arrives as given. Unchanged where this Qt keeps the mark.
QString textForQtReceiver(const QString& text);

} // namespace vorlenk
