#pragma once

#include <QByteArray>
#include <QFileInfo>
#include <QString>
#include <cstdio>

namespace vorlenk::test {

// Whether the run draws with the test run's fonts: FONTCONFIG_FILE names one of the fontconfig files the
// build writes beside `suiteFonts` (the DejaVu one, or a desktop face's). A window suite started by hand
// without it would draw in the machine's fonts, and its layouts, measures and pictures would differ
// without a word; this says so instead, naming the file to give it. ctest gives it to every run.
inline bool drawsWithTestFonts(const char* suiteFonts, const char* program) {
    const QString given = qEnvironmentVariable("FONTCONFIG_FILE");
    const QFileInfo suite(QString::fromUtf8(suiteFonts));
    const QFileInfo file(given);
    if (!given.isEmpty() && file.isFile() && file.absolutePath() == suite.absolutePath() &&
        file.fileName().startsWith(QStringLiteral("TestFonts")))
        return true;
    std::fprintf(stderr,
                 "The window tests draw with the test run's fonts, and FONTCONFIG_FILE %s. Run them through "
                 "ctest, or give them the fonts by hand:\n  FONTCONFIG_FILE=%s %s …\n",
                 given.isEmpty() ? "is not set" : qPrintable(QStringLiteral("names %1").arg(given)),
                 suiteFonts, program);
    return false;
}

} // namespace vorlenk::test
