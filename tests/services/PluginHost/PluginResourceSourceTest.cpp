/*
 * Checks that resources are found in Windows modules and shared objects, and that damaged files do
 * not lead a reader outside their bytes. An intact image is opened and queried first or last as a
 * reference; in between, shortened and altered copies are opened and, where a source results,
 * every listed resource is read through ReadAll. A null source is an accepted outcome for a
 * damaged copy.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Utilities/File.h"
#include "services/PluginHost/PluginResourceSource.h"
#include "services/PluginHost/PluginTestImages.h"

using PluginTestImages::Resource;

namespace {

std::string SampleModule() {
    // One type has both a numbered and a named resource. The 40-byte data is the largest, which is
    // the value ReadAll must answer for the intact module.
    return PluginTestImages::WindowsModule({
        {u"PiPL", 1, {}, std::string(40, 'p')},
        {u"PiPL", 0, u"NAMED", std::string(12, 'q')},
        {u"INFOLINE", 1, {}, "line"},
    });
}

// Reads everything a reader would (a read past the bytes shows under the
// sanitizers); answers the largest resource found.
size_t ReadAll(const PluginResourceSource& source) {
    // The sum in odd makes the loop touch each byte; its value is not used.
    size_t largest = 0, odd = 0;
    for (const char16_t* type : {u"PiPL", u"INFOLINE", u"PiMI"}) {
        for (const PluginResourceName& name : source.GetNames(type)) {
            std::string_view data;
            // A damaged module may list a name whose data cannot be found, so a failed Find is
            // skipped and not treated as an error.
            if (source.Find(type, name, data)) {
                for (char ch : data) odd += static_cast<unsigned char>(ch) & 1;
                largest = std::max(largest, data.size());
            }
        }
    }
    (void)odd;
    return largest;
}

TEST(PluginResourceSourceTest, WindowsModuleResourcesByTypeAndName) {
    auto source = OpenWindowsModuleResources(SampleModule());
    ASSERT_NE(source, nullptr);
    const auto names = source->GetNames(u"pipl");  // types compare without letter case
    ASSERT_EQ(names.size(), 2u);
    std::string_view data;
    ASSERT_TRUE(source->Find(u"PiPL", PluginResourceName::FromId(1), data));
    EXPECT_EQ(data, std::string(40, 'p'));
    PluginResourceName named;
    named.isId = false;
    // The module stores NAMED, so this lookup shows that resource names, like types, compare
    // without letter case.
    named.text = u"named";
    ASSERT_TRUE(source->Find(u"PiPL", named, data));
    EXPECT_EQ(data.size(), 12u);
    EXPECT_FALSE(source->Find(u"PiPL", PluginResourceName::FromId(2), data));
    EXPECT_TRUE(source->GetNames(u"PiMI").empty());
}

TEST(PluginResourceSourceTest, CorruptedOrTruncatedModulesStayWithinTheirBytes) {
    const std::string image = SampleModule();
    // No resource a damaged module answers is larger than the module.
    for (size_t length = 0; length < image.size(); length += 7) {
        auto source = OpenWindowsModuleResources(image.substr(0, length));
        if (source) {
            EXPECT_LE(ReadAll(*source), length) << "truncated to " << length;
        }
    }
    // Each byte in turn becomes 0xFF, 0x7F and 0, so lengths, offsets and counts take on large,
    // large positive and zero values.
    for (size_t at = 0; at < image.size(); ++at) {
        for (char value : {'\xFF', '\x7F', '\x00'}) {
            std::string broken = image;
            broken[at] = value;
            auto source = OpenWindowsModuleResources(broken);
            if (source) {
                EXPECT_LE(ReadAll(*source), broken.size()) << "byte " << at;
            }
        }
    }
    auto whole = OpenWindowsModuleResources(image);
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(ReadAll(*whole), 40u) << "the intact module still reads whole";
}

TEST(PluginResourceSourceTest, CorruptedOrTruncatedSharedObjectsStayWithinTheirBytes) {
    std::string bytes;
    ASSERT_TRUE(SystemIO::File::ReadAll(QvoString::FromUtf8(QZ_PLUGIN_FIXTURE_DIR "/fixture_filter.so"), bytes));
    auto whole = OpenSharedObjectSections(bytes);
    ASSERT_NE(whole, nullptr);
    ASSERT_EQ(whole->GetNames(u"PiPL").size(), 1u);
    for (size_t length = 0; length < bytes.size(); length += 97) {
        auto source = OpenSharedObjectSections(bytes.substr(0, length));
        if (source) {
            EXPECT_LE(ReadAll(*source), length);
        }
    }
    // The section table and the header fields that locate it.
    for (size_t at : {0x28u, 0x29u, 0x2Eu, 0x3Au, 0x3Cu, 0x3Du, 0x3Eu}) {
        std::string broken = bytes;
        broken[at] = '\xFF';
        auto source = OpenSharedObjectSections(broken);
        // Nothing is compared here: the test is that opening and reading come to an end within the
        // bytes.
        if (source) ReadAll(*source);
    }
    // Joins the low three bytes of the section table's little-endian file offset; bytes 40 3A 00
    // give 0x3A40. The unsigned casts keep a byte of 0x80 or more from turning into a negative
    // number, and three bytes reach offsets below 16 MiB.
    const size_t table = static_cast<size_t>(static_cast<unsigned char>(bytes[0x28])) |
                         static_cast<size_t>(static_cast<unsigned char>(bytes[0x29])) << 8 |
                         static_cast<size_t>(static_cast<unsigned char>(bytes[0x2A])) << 16;
    for (size_t at = table; at < bytes.size(); at += 3) {
        std::string broken = bytes;
        broken[at] = '\xFF';
        auto source = OpenSharedObjectSections(broken);
        if (source) ReadAll(*source);
    }
}

}  // namespace
