/*
 * Checks that folding lowers case and drops diacritics, whatever the input's composition or the
 * default locale.
 */
#include "Platform/Text/TextFolding.h"

#include <QLocale>
#include <gtest/gtest.h>

using namespace vorlenk;

TEST(TextFoldingTest, IgnoresCaseAndDiacritics) {
    struct Case {
        QString text;
        QString folded;
    };
    // Letters are lowered, not expanded: ß stays ß and does not become "ss".
    const std::vector<Case> cases = {
        {QStringLiteral("Ébène"), QStringLiteral("ebene")},
        {QStringLiteral("ÜBER Straße"), QStringLiteral("uber straße")},
        {QStringLiteral("Ångström"), QStringLiteral("angstrom")},
        // Already decomposed input folds the same as composed input.
        {QStringLiteral("E\u0301te\u0301"), QStringLiteral("ete")},
        {QStringLiteral("İstanbul"), QStringLiteral("istanbul")},
        {QStringLiteral("Ωμέγα"), QStringLiteral("ωμεγα")},
        {QString(), QString()},
        {QStringLiteral("plain 42"), QStringLiteral("plain 42")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextFolding::fold(c.text), c.folded) << c.text.toStdString();
    }
}

TEST(TextFoldingTest, DoesNotDependOnTheDefaultLocale) {
    // A default-constructed QLocale copies the current default, which is process-wide and must be
    // put back for later tests.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    const QString folded = TextFolding::fold(QStringLiteral("INBOX"));
    QLocale::setDefault(saved);
    EXPECT_EQ(folded, QStringLiteral("inbox"));
}
