/*
 * Runs one sequence of reads, writes and removals against the in-memory secret store and against
 * the system keychain, so that both are held to the same behaviour. The sequence expects a service
 * name with no items yet and removes what it wrote when it runs to its end. Store operations are
 * tasks, each finished by runTask before the next begins, since later steps rely on earlier ones.
 */
#include "Platform/Keychain/InMemorySecretStore.h"

#include "Platform/Keychain/SecretStoreError.h"
#include "Platform/Keychain/SystemKeychain.h"
#include "support/RunTask.h"

#include <QUuid>
#include <gtest/gtest.h>

namespace vorlenk {
namespace {

// The contract every secret store keeps, run against the in-memory store and, where a keyring answers,
// the system one.
void checkContract(SecretStore& store, const QString& service) {
    EXPECT_EQ(test::runTask(store.read(service, "session")), std::nullopt);
    test::runTask(store.write(service, "session", "first"));
    test::runTask(store.write(service + ".other", "session", "elsewhere"));
    EXPECT_EQ(test::runTask(store.read(service, "session")), QByteArray("first"));
    // A second write to the same service and key replaces the item.
    test::runTask(store.write(service, "session", "second"));
    EXPECT_EQ(test::runTask(store.read(service, "session")), QByteArray("second"));
    EXPECT_EQ(test::runTask(store.read(service, "pending")), std::nullopt);
    test::runTask(store.remove(service, "session"));
    EXPECT_EQ(test::runTask(store.read(service, "session")), std::nullopt);
    // Removing an item that is already gone must not throw.
    test::runTask(store.remove(service, "session"));
    // The same key under another service has outlived both the overwrite and the removals.
    EXPECT_EQ(test::runTask(store.read(service + ".other", "session")), QByteArray("elsewhere"));
    test::runTask(store.remove(service + ".other", "session"));
}

TEST(SecretStoreTest, InMemoryStoreKeepsItemsPerServiceAndKey) {
    InMemorySecretStore store;
    checkContract(store, "org.vorlenk.test");
    // Holds only because the contract ends by removing the item of the other service too.
    EXPECT_EQ(store.size(), 0);
}

TEST(SecretStoreTest, InMemoryStoreKeepsEmptyAndBinaryItems) {
    InMemorySecretStore store;
    // The length is given because the data starts with a zero byte, at which a plain C string
    // would end.
    const QByteArray binary("\0\xff\r\n", 4);
    test::runTask(store.write("s", "empty", QByteArray()));
    test::runTask(store.write("s", "binary", binary));
    // An empty item is still an item: a missing one would read as nullopt, which does not equal an
    // empty QByteArray.
    EXPECT_EQ(test::runTask(store.read("s", "empty")), QByteArray());
    EXPECT_EQ(test::runTask(store.read("s", "binary")), binary);
}

TEST(SecretStoreTest, SystemKeychainKeepsTheSameContract) {
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) {
        GTEST_SKIP() << "no D-Bus session, so no Secret Service";
    }
    SystemKeychain store;
    try {
        // A new name for each run, so that the first read finds nothing and no item already in the
        // keyring is touched.
        checkContract(store, "org.vorlenk.test." + QUuid::createUuid().toString(QUuid::WithoutBraces));
    } catch (const SecretStoreError& error) {
        GTEST_SKIP() << "no Secret Service answered: " << error.what();
    }
}

} // namespace
} // namespace vorlenk
