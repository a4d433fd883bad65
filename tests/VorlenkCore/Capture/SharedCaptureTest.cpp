#include "VorlenkCore/Capture/Requests/SharedCapture.h"

#include <gtest/gtest.h>

using namespace vorlenk;

TEST(SharedCaptureTest, TitleAndNotesFromTextAddressAndPageTitle) {
    const QUrl url(QStringLiteral("https://example.org/gardens?x=1"));
    const QString address = url.toString(QUrl::FullyEncoded);
    const QString page = QStringLiteral(" Gardens \n");
    const struct {
        std::optional<QString> text;
        std::optional<QUrl> url;
        std::optional<QString> pageTitle;
        SharedCapture capture;
    } cases[]{
        {QStringLiteral("Read later\nlong article about gardens"),
         url,
         page,
         {QStringLiteral("Read later"), QStringLiteral("long article about gardens\n\n") + address}},
        {QStringLiteral("  ") + address + QStringLiteral("\n"),
         url,
         page,
         {QStringLiteral("Gardens"), address}},
        {address, url, QStringLiteral("   "), {QStringLiteral("example.org"), address}},
        {address.toUpper(), url, page, {address.toUpper(), address}},
        {std::nullopt, std::nullopt, std::nullopt, {}},
        {QStringLiteral("\n\n   \nBuy seeds"),
         std::nullopt,
         std::nullopt,
         {QStringLiteral("Buy seeds"), QString()}},
        {QStringLiteral("My note"), std::nullopt, page, {QStringLiteral("My note"), QString()}},
        {QStringLiteral("Title\n\n  body  \n"),
         std::nullopt,
         std::nullopt,
         {QStringLiteral("Title"), QStringLiteral("body")}},
        {QStringLiteral("Title\r\nmore"),
         std::nullopt,
         std::nullopt,
         {QStringLiteral("Title"), QStringLiteral("more")}},
        {std::nullopt,
         QUrl(QStringLiteral("https://b\u00fccher.example:8080/x")),
         std::nullopt,
         {QStringLiteral("xn--bcher-kva.example"), QStringLiteral("https://xn--bcher-kva.example:8080/x")}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SharedCapture::make(c.text, c.url, c.pageTitle), c.capture)
            << c.text.value_or(QString()).toStdString();
}
