/*
 * Drives the registry calls against a store kept in a JSON file, from values of each kind to
 * enumeration, deletion and damaged files. Tests write through the Win32 calls or the QvoWin32
 * helpers, then open the key again and compare what comes back. Two tests write the file directly
 * and expect the next call to read it. Sizes for value data are in bytes, while name lengths are
 * in characters.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <vector>

#include "Utilities/File.h"
#include "Win32/Registry.h"
#include "platform/Utilities/TempHome.h"

namespace {

class RegistryTest : public ::testing::Test {
protected:
    TempHome home;

    // Creates the missing keys along the path or opens an existing one. The caller must close the
    // result; on failure the test goes on with a null key.
    HKEY Create(const wchar_t* path) {
        HKEY key = nullptr;
        EXPECT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, path, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
                  ERROR_SUCCESS);
        return key;
    }
    // Gives an empty string on failure, so a caller that needs the reason passes `status`. The
    // length goes in as the room in characters.
    QvoString EnumKey(HKEY key, DWORD index, LSTATUS* status = nullptr) {
        wchar_t name[64];
        DWORD length = 64;
        LSTATUS s = RegEnumKeyExW(key, index, name, &length, nullptr, nullptr, nullptr, nullptr);
        if (status) *status = s;
        return s == ERROR_SUCCESS ? QvoString(name) : QvoString();
    }
};

TEST_F(RegistryTest, ValuesOfEveryKindSurviveAReopen) {
    HKEY key = Create(L"Software\\Mavik\\QZCore\\22.0");
    const wchar_t text[] = L"Grüße";
    DWORD number = 0xDEADBEEF;
    // Needs more than 32 bits, so storing just the lower half would show.
    uint64_t big = 0x123456789ABCull;
    // The literal adds a terminator of its own after the written one, which gives the list its
    // double ending: nine characters in all.
    const wchar_t multi[] = L"one\0two\0";
    const BYTE blob[] = {0x00, 0x7F, 0xFF};
    RegSetValueExW(key, L"Text", 0, REG_SZ, reinterpret_cast<const BYTE*>(text), sizeof text);
    RegSetValueExW(key, L"Number", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number), 4);
    RegSetValueExW(key, L"Big", 0, REG_QWORD, reinterpret_cast<const BYTE*>(&big), 8);
    RegSetValueExW(key, L"List", 0, REG_MULTI_SZ, reinterpret_cast<const BYTE*>(multi), sizeof multi);
    RegSetValueExW(key, L"Blob", 0, REG_BINARY, blob, sizeof blob);
    RegCloseKey(key);

    HKEY reopened = nullptr;
    // Case differs and the separators are forward slashes; both must lead to the same key.
    ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, L"software/MAVIK/qzcore/22.0", 0, KEY_READ, &reopened), ERROR_SUCCESS);
    DWORD type = 0, size = 0;
    // A null buffer asks for the type and the size alone, and that size then sets the length of
    // the buffer.
    ASSERT_EQ(RegQueryValueExW(reopened, L"text", nullptr, &type, nullptr, &size), ERROR_SUCCESS);
    EXPECT_EQ(type, REG_SZ);
    EXPECT_EQ(size, sizeof text);
    std::vector<wchar_t> buffer(size / sizeof(wchar_t));
    RegQueryValueExW(reopened, L"Text", nullptr, &type, reinterpret_cast<BYTE*>(buffer.data()), &size);
    EXPECT_EQ(QvoString(buffer.data()), QvoString(text));

    DWORD readNumber = 0;
    // The size goes in as the room available and comes out as the bytes stored, so it is set anew
    // before each read.
    size = 4;
    RegQueryValueExW(reopened, L"Number", nullptr, &type, reinterpret_cast<BYTE*>(&readNumber), &size);
    EXPECT_EQ(type, REG_DWORD);
    EXPECT_EQ(readNumber, number);

    uint64_t readBig = 0;
    size = 8;
    RegQueryValueExW(reopened, L"Big", nullptr, &type, reinterpret_cast<BYTE*>(&readBig), &size);
    EXPECT_EQ(readBig, big);

    wchar_t readMulti[16] = {};
    size = sizeof readMulti;
    RegQueryValueExW(reopened, L"List", nullptr, &type, reinterpret_cast<BYTE*>(readMulti), &size);
    EXPECT_EQ(size, sizeof multi + sizeof(wchar_t) * 0);
    EXPECT_EQ(std::memcmp(readMulti, multi, sizeof multi), 0);

    BYTE readBlob[8] = {};
    size = sizeof readBlob;
    RegQueryValueExW(reopened, L"Blob", nullptr, &type, readBlob, &size);
    EXPECT_EQ(size, sizeof blob);
    EXPECT_EQ(std::memcmp(readBlob, blob, sizeof blob), 0);
    RegCloseKey(reopened);
}

TEST_F(RegistryTest, ASmallBufferGetsMoreDataAndTheSizeNeeded) {
    QvoWin32::RegWriteString(HKEY_CURRENT_USER, L"Software\\Test", L"Name", L"a long enough text");
    HKEY key = nullptr;
    RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\Test", 0, KEY_READ, &key);
    wchar_t small[4];
    DWORD size = sizeof small;
    EXPECT_EQ(RegQueryValueExW(key, L"Name", nullptr, nullptr, reinterpret_cast<BYTE*>(small), &size), ERROR_MORE_DATA);
    // The text has 18 characters; with the terminator the size asked for is 19 times
    // sizeof(wchar_t), though the buffer holds 4.
    EXPECT_EQ(size, (QvoString(L"a long enough text").length() + 1) * sizeof(wchar_t));
    RegCloseKey(key);
}

TEST_F(RegistryTest, MissingKeysAndValuesAreNotFound) {
    HKEY key = nullptr;
    EXPECT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\Nowhere", 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(key, nullptr);
    QvoString value;
    EXPECT_FALSE(QvoWin32::RegReadString(HKEY_CURRENT_USER, L"Software\\Nowhere", L"X", value));
    HKEY made = Create(L"Software\\Here");
    EXPECT_EQ(RegQueryValueExW(made, L"Missing", nullptr, nullptr, nullptr, nullptr), ERROR_FILE_NOT_FOUND);
    RegCloseKey(made);
    // A handle that was not opened is reported as such, unlike a missing value under a valid key.
    EXPECT_EQ(RegQueryValueExW(reinterpret_cast<HKEY>(uintptr_t{77}), L"X", nullptr, nullptr, nullptr, nullptr),
              ERROR_INVALID_HANDLE);
}

TEST_F(RegistryTest, SubkeysEnumerateInCreationOrderAndDeleteNeedsThemGone) {
    HKEY root = Create(L"Software\\Enum");
    RegCloseKey(Create(L"Software\\Enum\\Zeta"));
    // Creates Alpha on the way to Deep, so Alpha has a subkey when its deletion is tried.
    RegCloseKey(Create(L"Software\\Enum\\Alpha\\Deep"));
    // Zeta was made first and stays first; the order is not alphabetical.
    EXPECT_EQ(EnumKey(root, 0), QvoString(L"Zeta"));
    EXPECT_EQ(EnumKey(root, 1), QvoString(L"Alpha"));
    LSTATUS status = 0;
    EnumKey(root, 2, &status);
    EXPECT_EQ(status, ERROR_NO_MORE_ITEMS);

    // RegDeleteKeyW refuses a key that still has subkeys. RegDeleteTreeW takes them along, and
    // finds the name in another case.
    EXPECT_EQ(RegDeleteKeyW(root, L"Alpha"), ERROR_ACCESS_DENIED);
    EXPECT_EQ(RegDeleteTreeW(root, L"alpha"), ERROR_SUCCESS);
    EXPECT_EQ(RegDeleteKeyW(root, L"Zeta"), ERROR_SUCCESS);
    EnumKey(root, 0, &status);
    EXPECT_EQ(status, ERROR_NO_MORE_ITEMS);
    RegCloseKey(root);
}

TEST_F(RegistryTest, ValueNamesKeepTheirFirstCaseAndEnumerate) {
    QvoWin32::RegWriteString(HKEY_CURRENT_USER, L"Software\\Vals", L"CLSID", L"{1}");
    // Names match without regard to case, so this replaces the data of the first value and adds no
    // second one; the name stays "CLSID".
    QvoWin32::RegWriteString(HKEY_CURRENT_USER, L"Software\\Vals", L"clsid", L"{2}");
    HKEY key = nullptr;
    RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\Vals", 0, KEY_READ, &key);
    wchar_t name[16];
    DWORD length = 16;
    EXPECT_EQ(RegEnumValueW(key, 0, name, &length, nullptr, nullptr, nullptr, nullptr), ERROR_SUCCESS);
    EXPECT_EQ(QvoString(name), QvoString(L"CLSID"));
    // The call before changed the length to that of the name it found, so it is set back to the
    // full room.
    length = 16;
    EXPECT_EQ(RegEnumValueW(key, 1, name, &length, nullptr, nullptr, nullptr, nullptr), ERROR_NO_MORE_ITEMS);
    QvoString value;
    EXPECT_TRUE(QvoWin32::RegReadString(HKEY_CURRENT_USER, L"Software\\Vals", L"Clsid", value));
    EXPECT_EQ(value, QvoString(L"{2}"));
    EXPECT_EQ(RegDeleteValueW(key, L"CLSID"), ERROR_SUCCESS);
    EXPECT_FALSE(QvoWin32::RegReadString(HKEY_CURRENT_USER, L"Software\\Vals", L"CLSID", value));
    RegCloseKey(key);
}

// Files that are not JSON, or JSON that is not a registry, read as empty
// and are set aside whole at the first change.
TEST_F(RegistryTest, ABrokenFileIsKeptAsideNotOverwritten) {
    std::string deep = R"({"name":"k"})";
    // Each round wraps the key in another one, which gives well-formed JSON nested 70 keys deep.
    for (int i = 0; i < 70; ++i) deep = R"({"name":"k","keys":[)" + deep + "]}";
    const std::string broken[] = {
        "{ not json",
        R"({"HKEY_CURRENT_USER":"text"})",
        R"({"HKEY_CURRENT_USER":{"name":"HKEY_CURRENT_USER","keys":"text"}})",
        R"({"HKEY_CURRENT_USER":{"name":"HKEY_CURRENT_USER","keys":[{"name":"Software","values":[{"name":"X","type":"1"}]}]}})",
        R"({"HKEY_CURRENT_USER":)" + deep + "}",
    };
    const QvoString path = QvoWin32::RegistryFilePath();
    for (const std::string& text : broken) {
        SCOPED_TRACE(text.substr(0, 80));
        // The copy from the round before would otherwise pass for this round's.
        std::remove((path + L".broken").ToUtf8().c_str());
        { std::ofstream(path.ToUtf8(), std::ios::trunc) << text; }
        QvoString value;
        // From the second round on, the round before had stored "fresh" here, so a failed read
        // also shows that the file was read again.
        EXPECT_FALSE(QvoWin32::RegReadString(HKEY_CURRENT_USER, L"Software", L"X", value));
        // This first change sets the damaged file aside, byte for byte, and starts a new one that
        // holds the value.
        EXPECT_TRUE(QvoWin32::RegWriteString(HKEY_CURRENT_USER, L"Software", L"X", L"fresh"));
        std::string aside;
        ASSERT_TRUE(SystemIO::File::ReadAll(path + L".broken", aside));
        EXPECT_EQ(aside, text);
        EXPECT_TRUE(QvoWin32::RegReadString(HKEY_CURRENT_USER, L"Software", L"X", value));
        EXPECT_EQ(value, QvoString(L"fresh"));
    }
}

// Data in another form than its type's reads as zero, or up to its first
// bad pair of digits, never as an error of the program.
TEST_F(RegistryTest, DataOfTheWrongFormReadsAsZeroOrStopsAtTheFirstBadDigit) {
    { std::ofstream(QvoWin32::RegistryFilePath().ToUtf8(), std::ios::trunc) << R"({"HKEY_CURRENT_USER":
        {"name":"HKEY_CURRENT_USER","keys":[{"name":"S","values":[
          {"name":"Float","type":4,"data":1e300},{"name":"Minus","type":11,"data":-5},
          {"name":"Hex","type":3,"data":"0aZZ10"}]}]}})"; }
    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, L"S", 0, KEY_READ, &key), ERROR_SUCCESS);
    // Filled with ones so that zeros found afterwards must have been written by the call.
    BYTE data[8] = {1, 1, 1, 1, 1, 1, 1, 1};
    DWORD size = sizeof data;
    // Type 4 is REG_DWORD. 1e300 does not fit in it, so the value reads as four zero bytes and the
    // call still succeeds.
    ASSERT_EQ(RegQueryValueExW(key, L"Float", nullptr, nullptr, data, &size), ERROR_SUCCESS);
    EXPECT_EQ(size, 4u);
    EXPECT_EQ(std::memcmp(data, "\0\0\0\0", 4), 0);
    size = sizeof data;
    // Type 11 is REG_QWORD, which has no sign; -5 reads as eight zero bytes.
    ASSERT_EQ(RegQueryValueExW(key, L"Minus", nullptr, nullptr, data, &size), ERROR_SUCCESS);
    EXPECT_EQ(std::memcmp(data, "\0\0\0\0\0\0\0\0", 8), 0);
    size = sizeof data;
    // In "0aZZ10" the pair 0a gives one byte and ZZ ends the reading, so the valid 10 after it is
    // not used and the size is 1.
    ASSERT_EQ(RegQueryValueExW(key, L"Hex", nullptr, nullptr, data, &size), ERROR_SUCCESS);
    ASSERT_EQ(size, 1u);
    EXPECT_EQ(data[0], 0x0a);
    RegCloseKey(key);
}

TEST(RegistryPathTest, TextPathsSplitIntoRootAndSubkey) {
    HKEY root = nullptr;
    QvoString sub;
    ASSERT_TRUE(QvoWin32::SplitRegistryPath(L"HKEY_CURRENT_USER\\Software\\Mavik", root, sub));
    EXPECT_EQ(root, HKEY_CURRENT_USER);
    EXPECT_EQ(sub, QvoString(L"Software\\Mavik"));
    // A root on its own is valid in any case. The subkey must be emptied, as it still holds the
    // one from the call before.
    EXPECT_TRUE(QvoWin32::SplitRegistryPath(L"hkey_local_machine", root, sub));
    EXPECT_EQ(root, HKEY_LOCAL_MACHINE);
    EXPECT_TRUE(sub.empty());
    EXPECT_FALSE(QvoWin32::SplitRegistryPath(L"HKEY_NOWHERE\\X", root, sub));
}

}  // namespace
