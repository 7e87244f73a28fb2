/*
 * Checks which addresses reach the system's browser hook and how shared preferences are read as
 * numbers, with the fields of device::Current() replaced by the test's own.
 */
#include "platform/device.h"

#include "support/engine_test.h"

namespace {

using DeviceTest = EngineTest;

TEST_F(DeviceTest, OpensOnlyWebAndStoreAddresses) {
    std::vector<std::string> opened;
    device::Current().Browse = [&](const std::string& address) {
        opened.push_back(address);
        return true;
    };
    for (const char* address : {"", "https://", "file:///etc/passwd", "--help", "javascript:alert(1)", "/bin/sh",
                                "https://example.org/ --flag", "https://example.org/\n"}) {
        EXPECT_FALSE(device::OpenAddress(address)) << address;
    }
    EXPECT_TRUE(device::OpenAddress("https://example.org/privacy?a=1&b=2"));
    EXPECT_TRUE(device::OpenAddress("market://details?id=org.example"));
    EXPECT_EQ(opened.size(), 2);
}

TEST_F(DeviceTest, SharedPreferencesFallBackWhenAbsentOrNotANumber) {
    device::Current().SharedPreferences = {{"Applies", "1"}, {"Consent", "abc"}};
    EXPECT_EQ(device::SharedInt("Applies", 0), 1);
    // A stored value that is not a number counts as absent, so the caller's 7 comes back.
    EXPECT_EQ(device::SharedInt("Consent", 7), 7);
    EXPECT_EQ(device::SharedString("Other", "none"), "none");
}

}  // namespace
