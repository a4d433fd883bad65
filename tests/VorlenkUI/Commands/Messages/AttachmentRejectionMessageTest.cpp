/*
 * Checks the line shown for a rejected attachment: the file name, a colon and the reason. Both
 * AttachmentRejectionMessage::of and userMessage are held to the same expected text, so the two
 * cannot drift apart.
 */
#include "VorlenkUI/Commands/Messages/AttachmentRejectionMessage.h"

#include "VorlenkCore/Records/Attachments/AttachmentLimits.h"
#include "VorlenkUI/Commands/Messages/UserMessage.h"

#include <gtest/gtest.h>

namespace vorlenk::test {
namespace {

TEST(AttachmentRejectionMessage, NameThenReasonAndTheAlertSaysTheSame) {
    const struct {
        AttachmentRejection rejection;
        // The media type is not part of the text: tool.exe has one and blob has none, yet both
        // give the same reason.
        const char* text;
    } cases[] = {
        // The limit is named, never the file's own size.
        {AttachmentRejection(AttachmentRejection::TooLarge{QStringLiteral("movie.mov"), 104'857'601,
                                                           AttachmentLimits::maxUploadBytes}),
         "movie.mov: over the 104.9 MB limit"},
        {AttachmentRejection(AttachmentRejection::UnsupportedType{
             QStringLiteral("tool.exe"), QStringLiteral("application/x-msdownload")}),
         "tool.exe: file type not supported"},
        {AttachmentRejection(AttachmentRejection::UnsupportedType{QStringLiteral("blob"), std::nullopt}),
         "blob: file type not supported"},
        {AttachmentRejection(AttachmentRejection::Unreadable{QStringLiteral("gone.txt")}),
         "gone.txt: could not be read"},
    };
    // The expected text is decoded as UTF-8 before it is compared.
    for (const auto& c : cases) {
        EXPECT_EQ(AttachmentRejectionMessage::of(c.rejection), QString::fromUtf8(c.text));
        EXPECT_EQ(userMessage(c.rejection), QString::fromUtf8(c.text));
    }
}

} // namespace
} // namespace vorlenk::test
