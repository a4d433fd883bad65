#include "VorlenkCore/API/Requests/MultipartBody.h"

#include <gtest/gtest.h>

namespace vorlenk {
namespace {

TEST(MultipartBodyTest, EncodesFieldsThenFilesThenTheClosingLine) {
    EXPECT_EQ(MultipartBody::make("B", {}, {}).data, QByteArray("--B--\r\n"));
    const QByteArray file("a\r\n--B\r\nb");
    const auto body =
        MultipartBody::make("B", {{"na\"me\n", "v"}}, {{"file", "x\"y\rz.txt", "text/plain", file}});
    EXPECT_EQ(body.data,
              QByteArray("--B\r\nContent-Disposition: form-data; name=\"na'me \"\r\n\r\nv\r\n"
                         "--B\r\nContent-Disposition: form-data; name=\"file\"; filename=\"x'y z.txt\"\r\n"
                         "Content-Type: text/plain\r\n\r\n") +
                  file + "\r\n--B--\r\n");
    EXPECT_EQ(body.contentType(), "multipart/form-data; boundary=B");
}

TEST(MultipartBodyTest, AttachmentUploadNamesItsOwner) {
    const auto project = MultipartBody::attachmentUpload(AttachmentOwner::project(ID<Project>("p1")), "a.pdf",
                                                         "application/pdf", "%PDF", "X");
    EXPECT_TRUE(
        project.data.startsWith("--X\r\nContent-Disposition: form-data; name=\"projectId\"\r\n\r\np1\r\n"));
    EXPECT_TRUE(project.data.contains("name=\"file\"; filename=\"a.pdf\""));
    const auto task = MultipartBody::attachmentUpload(AttachmentOwner::task(ID<TaskItem>("t1")), "a.pdf",
                                                      "application/pdf", "", "X");
    EXPECT_TRUE(task.data.contains("name=\"taskId\""));
}

TEST(MultipartBodyTest, ValuesAndMediaTypesThatWouldForgeHeadersAreRefused) {
    for (const QString& bad : {QString("a\r\nX-Evil: 1"), QString("a\nb"), QString("a\"b")}) {
        EXPECT_THROW(MultipartBody::make("B", {{"field", bad}}, {}), std::invalid_argument);
        EXPECT_THROW(MultipartBody::make("B", {}, {{"file", "f", bad, ""}}), std::invalid_argument);
        EXPECT_THROW(MultipartBody::attachmentUpload(AttachmentOwner::task(ID<TaskItem>(bad)), "f",
                                                     "text/plain", "", "B"),
                     std::invalid_argument);
    }
}

} // namespace
} // namespace vorlenk
