/*
 * These tests play a plug-in that saves its settings through the write procedures and reads them
 * back through the read procedures. Writing goes from an open token through the puts to a close,
 * which stores the entries under the current filter's name and returns a handle. Reading opens
 * that handle with a list of wanted keys; getKeyProc moves to the next entry and the typed getters
 * read the current one. The descriptor store is one shared instance, so it is emptied before and
 * after each test.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "platform/Utilities/TempHome.h"
#include "services/PluginHost/CDrawPluginHost.h"
#include "services/PluginHost/DescriptorCallbacks.h"
#include "services/PluginHost/DescriptorStore.h"
#include "services/PluginHost/PluginHandles.h"

using namespace FilterPluginApi;

namespace {

// A plug-in's view: it writes its settings when it finishes and reads them at its next run.
class DescriptorCallbacksTest : public ::testing::Test {
protected:
    TempHome home;
    CDrawPluginHost host;
    CFilterPlugin filter;
    WriteDescriptorProcs& write = DescriptorCallbacks::WriteProcs();
    ReadDescriptorProcs& read = DescriptorCallbacks::ReadProcs();

    void SetUp() override {
        DescriptorStore::Instance().ResetForTesting();
        filter.category = L"Blur";
        filter.title = L"Soft";
        // The host is given the address of filter, so a test that changes category or title later
        // still changes the name used at close.
        host.SetCurrentFilter(&filter);
    }
    void TearDown() override { DescriptorStore::Instance().ResetForTesting(); }

    // Writes four entries in a fixed order, which the reading test expects to get back. pascalName
    // starts with its length byte. The caller disposes the returned handle, which is null when the
    // filter has no name.
    Handle WriteSettings(int32_t radius, const char* pascalName) {
        const PIDescriptorToken token = write.openWriteDescriptorProc();
        EXPECT_EQ(write.putIntegerProc(token, FourCC("Rds "), radius), 0);
        const double amount = 1.5;
        EXPECT_EQ(write.putFloatProc(token, FourCC("Amnt"), &amount), 0);
        // Any nonzero value counts as true: the 7 comes back as 1.
        EXPECT_EQ(write.putBooleanProc(token, FourCC("Flag"), 7), 0);
        EXPECT_EQ(write.putStringProc(token, FourCC("Name"), reinterpret_cast<const unsigned char*>(pascalName)), 0);
        // The failed put leaves the token usable, and the close below still succeeds.
        EXPECT_EQ(write.putAliasProc(token, FourCC("Alis"), nullptr), -1);
        Handle handle = nullptr;
        EXPECT_EQ(write.closeWriteDescriptorProc(token, &handle), 0);
        return handle;
    }
};

TEST_F(DescriptorCallbacksTest, RecordsHaveTheirVersionsAndCounts) {
    const PIDescriptorParameters parameters = DescriptorCallbacks::MakeDescriptorParameters();
    EXPECT_EQ(parameters.descriptorParametersVersion, 0);
    EXPECT_EQ(parameters.playInfo, 1);
    EXPECT_EQ(parameters.recordInfo, 1);
    EXPECT_EQ(parameters.descriptor, nullptr);
    EXPECT_EQ(parameters.writeDescriptorProcs->numWriteDescriptorProcs, 16);
    EXPECT_EQ(parameters.readDescriptorProcs->numReadDescriptorProcs, 18);
}

TEST_F(DescriptorCallbacksTest, SettingsWrittenAtTheEndAreReadAtTheNextRun) {
    // The hex escape ends at "S" because that is no hex digit. A name starting with a to f would
    // be drawn into the length byte.
    Handle handle = WriteSettings(12, "\x04Soft");
    ASSERT_NE(handle, nullptr);
    // The name is category and title joined without a separator.
    EXPECT_EQ(DescriptorCallbacks::DescriptorHandleName(handle), L"BlurSoft");
    DescriptorStore::Instance().ResetForTesting();  // as after a restart

    // A list of wanted keys, ended by 0. It must be writable and outlive the read, because
    // getKeyProc sets each delivered key to 0 in it.
    DescriptorKeyID keys[] = {FourCC("Rds "), FourCC("Amnt"), FourCC("Flag"), FourCC("Name"), 0};
    const PIDescriptorToken token = read.openReadDescriptorProc(handle, keys);
    ASSERT_GT(token, 0);
    DescriptorKeyID key = 0;
    // Starts at 1 so that the 0 checked below must have been written.
    DescriptorTypeID type = 1;
    int32_t flags = 1;
    ASSERT_TRUE(read.getKeyProc(token, &key, &type, &flags));
    EXPECT_EQ(key, FourCC("Rds "));
    EXPECT_EQ(type, 0u);
    EXPECT_EQ(keys[0], 0u);
    int32_t radius = 0;
    EXPECT_EQ(read.getIntegerProc(token, &radius), 0);
    EXPECT_EQ(radius, 12);
    // The current entry is an integer. Asking for a double gives -50 instead of a conversion, and
    // does not move on: the next getKeyProc delivers the amount.
    double wrongType = 0;
    EXPECT_EQ(read.getFloatProc(token, &wrongType), -50);
    ASSERT_TRUE(read.getKeyProc(token, &key, &type, &flags));
    double amount = 0;
    EXPECT_EQ(read.getFloatProc(token, &amount), 0);
    EXPECT_EQ(amount, 1.5);
    ASSERT_TRUE(read.getKeyProc(token, &key, &type, &flags));
    PIBoolean flag = 0;
    EXPECT_EQ(read.getBooleanProc(token, &flag), 0);
    EXPECT_EQ(flag, 1);
    ASSERT_TRUE(read.getKeyProc(token, &key, &type, &flags));
    // 256 bytes hold the length byte, up to 254 characters and a terminator. The std::string below
    // relies on that terminator.
    unsigned char buffer[256];
    EXPECT_EQ(read.getStringProc(token, buffer), 0);
    EXPECT_EQ(buffer[0], 4);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer + 1)), "Soft");
    EXPECT_FALSE(read.getKeyProc(token, &key, &type, &flags));
    EXPECT_EQ(read.closeReadDescriptorProc(token), 0);
    PluginHandles::Dispose(handle);
}

TEST_F(DescriptorCallbacksTest, ReadStopsAtTheFirstMissingKey) {
    Handle handle = WriteSettings(3, "\x01x");
    // The wanted keys are taken in list order, so the missing first key ends the read although the
    // second one exists.
    DescriptorKeyID keys[] = {FourCC("Miss"), FourCC("Rds "), 0};
    const PIDescriptorToken token = read.openReadDescriptorProc(handle, keys);
    ASSERT_GT(token, 0);
    DescriptorKeyID key = 0;
    // The type and flags pointers may be null when the caller does not need them.
    EXPECT_FALSE(read.getKeyProc(token, &key, nullptr, nullptr));
    EXPECT_EQ(keys[1], FourCC("Rds "));  // not delivered
    int32_t value = 0;
    EXPECT_EQ(read.getIntegerProc(token, &value), -50);  // no current entry
    read.closeReadDescriptorProc(token);
    PluginHandles::Dispose(handle);
}

TEST_F(DescriptorCallbacksTest, LongTextIsCutTo254Characters) {
    const PIDescriptorToken token = write.openWriteDescriptorProc();
    Handle text = PluginHandles::New(300);
    std::memset(PluginHandles::Lock(text), 'a', 300);
    EXPECT_EQ(write.putTextProc(token, FourCC("Text"), text), 0);
    Handle handle = nullptr;
    write.closeWriteDescriptorProc(token, &handle);
    DescriptorKeyID keys[] = {FourCC("Text"), 0};
    const PIDescriptorToken reader = read.openReadDescriptorProc(handle, keys);
    ASSERT_TRUE(read.getKeyProc(reader, nullptr, nullptr, nullptr));
    unsigned char buffer[256];
    // The result 2 reports the cut, but the text is still delivered: 1 length byte + 254
    // characters + 1 terminator fill the 256 bytes.
    EXPECT_EQ(read.getStringProc(reader, buffer), 2);
    EXPECT_EQ(buffer[0], 254);
    EXPECT_EQ(buffer[255], 0);
    Handle back = nullptr;
    EXPECT_EQ(read.getTextProc(reader, &back), 0);
    // getTextProc returns the uncut text, 300 characters and a terminator. The new handle belongs
    // to the caller.
    EXPECT_EQ(PluginHandles::GetSize(back), 301);
    PluginHandles::Dispose(back);
    PluginHandles::Dispose(text);
    PluginHandles::Dispose(handle);
}

// The puts and the close still answer 0, so the null handle is the only sign that nothing was
// stored. Token 0 means that no read was opened, as valid tokens are positive.
TEST_F(DescriptorCallbacksTest, WithoutANameNothingIsStored) {
    filter.category = L"";
    filter.title = L"";
    Handle handle = WriteSettings(1, "\x01y");
    EXPECT_EQ(handle, nullptr);
    EXPECT_EQ(read.openReadDescriptorProc(nullptr, nullptr), 0);
}

TEST_F(DescriptorCallbacksTest, BadTokensAreRefused) {
    // No open ever returned this token. Writing refuses it with -1 and the getters with -50, while
    // closing it for reading does no harm and answers 0.
    EXPECT_EQ(write.putIntegerProc(4711, FourCC("Rds "), 1), -1);
    EXPECT_EQ(write.closeWriteDescriptorProc(4711, nullptr), -1);
    int32_t value = 0;
    EXPECT_EQ(read.getIntegerProc(4711, &value), -50);
    EXPECT_FALSE(read.getKeyProc(4711, nullptr, nullptr, nullptr));
    EXPECT_EQ(read.closeReadDescriptorProc(4711), 0);
}

}  // namespace
