// The interface between the program and its writing-tools library. Records
// are little-endian with 8-byte pointers; every record and buffer that
// crosses is made with WtTaskAlloc (zero-filled) and freed with WtTaskFree.
#pragma once

#include <cstddef>
#include <cstdint>

#include "COM/Unknown.h"

// Results the interfaces answer.
namespace WtResult {
inline constexpr uint32_t kOk = 0;
inline constexpr uint32_t kOutOfMemory = 1;
inline constexpr uint32_t kFailed = 2;         // also: no text, bad position, encoding mismatch
inline constexpr uint32_t kRegistryClass = 4;  // the registry class is not available
inline constexpr uint32_t kManagerClass = 5;   // the tool-manager class is not available
inline constexpr uint32_t kNoInner = 7;
inline constexpr uint32_t kReadFailed = 9;
inline constexpr uint32_t kUnsupported = 11;
inline constexpr uint32_t kStartRefused = 17;
inline constexpr uint32_t kAlreadyOpen = 18;
inline constexpr uint32_t kUnknownSession = 21;
inline constexpr uint32_t kToolStarted = 27;   // StartTool: started, nothing to show yet
inline constexpr uint32_t kResumeRefused = 29;
inline constexpr uint32_t kSuspended = 32;
inline constexpr uint32_t kOpenedBefore = 36;  // registry Open: opened by an earlier caller
}  // namespace WtResult

// Text encodings of a session or text block.
namespace WtEncoding {
inline constexpr uint32_t kMultibyte2 = 2;
inline constexpr uint32_t kMultibyte = 4;   // one byte a character, in the text's code page
inline constexpr uint32_t kToolChars8 = 8;
inline constexpr uint32_t kToolChars = 16;  // the tools' own 2-byte characters; lengths in bytes
inline constexpr uint32_t kUtf16 = 32;
}  // namespace WtEncoding

// Check ranges a session covers.
namespace WtRange {
inline constexpr uint32_t kWord = 1;
inline constexpr uint32_t kSentence = 2;
inline constexpr uint32_t kParagraph = 3;
inline constexpr uint32_t kDocument = 4;   // every text object
inline constexpr uint32_t kSelection = 5;  // the selection of the text edited on screen
inline constexpr uint32_t kObjects = 8;    // the edited text object, or the selected ones
}  // namespace WtRange

// Tool numbers.
namespace WtTool {
inline constexpr uint16_t kGrammarAlternative = 1;
inline constexpr uint16_t kThesaurus = 2;
inline constexpr uint16_t kGrammar = 3;
inline constexpr uint16_t kSpelling = 4;
}  // namespace WtTool

// A two-letter code: the first letter in the low byte.
constexpr uint16_t WtCode(char first, char second) {
    return static_cast<uint16_t>(static_cast<uint8_t>(first) | (static_cast<uint8_t>(second) << 8));
}

struct WtLanguagePair {
    uint16_t language;
    uint16_t dialect;
};
static_assert(sizeof(WtLanguagePair) == 4);

struct WtToolId {
    uint16_t toolClass;
    uint16_t toolNumber;
};
static_assert(sizeof(WtToolId) == 4);

struct WtTextBlock {
    uint8_t* bytes;
    uint32_t externalBuffer;  // 0: the block owns its buffer
    uint32_t capacity;        // bytes
    uint32_t length;          // bytes
    uint32_t encoding;
    uint16_t language;
    uint16_t dialect;
};
inline constexpr size_t kWtTextBlockAllocated = 32;
static_assert(offsetof(WtTextBlock, externalBuffer) == 8 && offsetof(WtTextBlock, capacity) == 12 &&
              offsetof(WtTextBlock, length) == 16 && offsetof(WtTextBlock, encoding) == 20 &&
              offsetof(WtTextBlock, language) == 24 && offsetof(WtTextBlock, dialect) == 26);
static_assert(sizeof(WtTextBlock) <= kWtTextBlockAllocated);

struct WtStringBlock {
    uint8_t* bytes;
    uint32_t externalBuffer;
};
static_assert(sizeof(WtStringBlock) == 16);

struct WtRangeNameTable {
    WtTextBlock** names;  // 7 entries
    uint32_t* codes;      // 7 entries
    uint32_t count;       // 6
    uint32_t capacity;    // 7
};
static_assert(sizeof(WtRangeNameTable) == 24 && offsetof(WtRangeNameTable, count) == 16);

struct WtRangeNames {
    uint64_t kind;  // 2
    WtRangeNameTable* table;
};

struct WtHostDescription {
    uint32_t version;  // kWtInterfaceVersion
    uint32_t first;    // 16 (4 in a far-east window)
    uint32_t second;   // 20 (4 in a far-east window)
    uint32_t one;
    WtRangeNames* ranges;
};
static_assert(sizeof(WtHostDescription) == 24 && offsetof(WtHostDescription, ranges) == 16);

inline constexpr uint32_t kWtInterfaceVersion = 0x70001;

struct WtDocumentOptions {
    WtTextBlock* interfaceLanguage;
    WtTextBlock* interfaceDialect;
    uint32_t mode;  // 2 when there is text to work on, else 1
    uint32_t zero;
    uint32_t* rangeCodes;
    uint32_t rangeCount;
    uint32_t defaultRange;
};
static_assert(sizeof(WtDocumentOptions) == 40 && offsetof(WtDocumentOptions, mode) == 16 &&
              offsetof(WtDocumentOptions, rangeCodes) == 24 && offsetof(WtDocumentOptions, rangeCount) == 32 &&
              offsetof(WtDocumentOptions, defaultRange) == 36);

struct WtAppFlags {
    uint64_t zero;
    uint32_t one;
    uint32_t alsoOne;
};

struct WtAppInfo {
    void* reserved;
    WtAppFlags* flags;
    uint32_t zero;
    WtLanguagePair* interfaceLanguage;
    WtTextBlock* productName;
    WtTextBlock* makerName;
    uint32_t alsoZero;
};
static_assert(sizeof(WtAppInfo) == 56 && offsetof(WtAppInfo, interfaceLanguage) == 24 &&
              offsetof(WtAppInfo, productName) == 32 && offsetof(WtAppInfo, alsoZero) == 48);

// What a tool asks for when it opens a session (u32 fields).
struct WtSessionRequest {
    uint32_t range;     // 0
    uint32_t kept1[4];  // 4..16, kept unread
    uint32_t advance;   // 20: the unit of GetText's position -2
    uint32_t kept2;     // 24
    uint32_t encoding;  // 28
    uint32_t kept3[2];  // 32..36
};
static_assert(sizeof(WtSessionRequest) == 40 && offsetof(WtSessionRequest, advance) == 20 &&
              offsetof(WtSessionRequest, encoding) == 28);

// Zero-filled memory for records and buffers that cross; null on failure.
void* WtTaskAlloc(size_t bytes);
void WtTaskFree(void* memory);

// A text block owning a buffer of `capacity` bytes (none for 0).
WtTextBlock* WtNewTextBlock(uint32_t encoding, uint32_t capacity);
// Frees the block and the buffer it owns.
void WtFreeTextBlock(WtTextBlock* block);
// Copies `length` bytes into the block, growing an owned buffer; false for an
// external buffer that is too small.
bool WtSetTextBlock(WtTextBlock& block, const void* bytes, uint32_t length);

// Class and interface identifiers.
// {24F40434-C7AA-4D1C-B253-0D11075DE880}
inline constexpr CLSID CLSID_WtToolRegistry{0x24F40434, 0xC7AA, 0x4D1C, {0xB2, 0x53, 0x0D, 0x11, 0x07, 0x5D, 0xE8, 0x80}};
// {FD51B46C-FA02-44DA-AA2D-38E9DF5E7EDB}: the tool manager and the service
inline constexpr CLSID CLSID_WtToolManager{0xFD51B46C, 0xFA02, 0x44DA, {0xAA, 0x2D, 0x38, 0xE9, 0xDF, 0x5E, 0x7E, 0xDB}};
// {C0E20005-0200-1500-C0E1-C0E1C0E1C0E1}
inline constexpr IID IID_WtToolRegistry{0xC0E20005, 0x0200, 0x1500, {0xC0, 0xE1, 0xC0, 0xE1, 0xC0, 0xE1, 0xC0, 0xE1}};
// {C0E20005-0300-1500-C0E1-C0E1C0E1C0E1}
inline constexpr IID IID_WtToolManager{0xC0E20005, 0x0300, 0x1500, {0xC0, 0xE1, 0xC0, 0xE1, 0xC0, 0xE1, 0xC0, 0xE1}};
// {C0E20005-0E00-1500-C0E1-C0E1C0E1C0E1}
inline constexpr IID IID_WtService{0xC0E20005, 0x0E00, 0x1500, {0xC0, 0xE1, 0xC0, 0xE1, 0xC0, 0xE1, 0xC0, 0xE1}};
// {6D2F4B1E-3A57-4C8E-9E41-7B0C5A2D9F13}: the host's tool window
inline constexpr CLSID CLSID_WtToolWindow{0x6D2F4B1E, 0x3A57, 0x4C8E, {0x9E, 0x41, 0x7B, 0x0C, 0x5A, 0x2D, 0x9F, 0x13}};

// Conversion codes of the service.
inline constexpr uint32_t kWtCodeToolChars = 10;
inline constexpr uint32_t kWtCodeUtf16 = 12;

// The class-object provider a caller hands to Open and Start.
class IComCoGetClassObject {
public:
    virtual HRESULT GetClassObject(const CLSID& classId, uint32_t context, void* serverInfo, const IID& interfaceId,
                                   void** object) = 0;

protected:
    ~IComCoGetClassObject() = default;
};

// What "GetLiInterface" answers.
class ILiInterface {
public:
    virtual HRESULT SetPaths(const wchar_t* productKey, const wchar_t* toolsFolder, const wchar_t* dataFolder,
                             const wchar_t* fileLocationsFolder) = 0;
    virtual HRESULT GetClassObject(const CLSID& classId, const IID& interfaceId, void** object) = 0;

protected:
    ~ILiInterface() = default;
};
using GetLiInterfaceFunction = ILiInterface* (*)();
inline constexpr char kGetLiInterfaceEntry[] = "GetLiInterface";

class wtApplication;
class wtDocument;

class wtToolRegistry : public IUnknown {
public:
    virtual uint32_t Open(uint32_t* flags, uint32_t* openResult) = 0;  // 3
    // 4: the installed tools (`count` WtToolId in `list`; `second` unused),
    // both lists made with WtTaskAlloc.
    virtual uint32_t EnumerateTools(uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, WtToolId** list,
                                    void** second, uint32_t* count) = 0;
    // 5: the tool's language pairs, made with WtTaskAlloc.
    virtual uint32_t GetToolLanguages(const WtToolId* tool, void** aux, WtLanguagePair** languages,
                                      uint32_t* count) = 0;
    virtual uint32_t Reserved6() = 0;
    // 7: the name into the block (multibyte); the block's buffer may be replaced.
    virtual uint32_t GetToolName(const WtToolId* tool, const WtLanguagePair* language, WtTextBlock* name) = 0;
    virtual uint32_t Reserved8() = 0;
    virtual uint32_t Reserved9() = 0;
    virtual uint32_t Reserved10() = 0;
    virtual uint32_t Reserved11() = 0;
    virtual uint32_t Reserved12() = 0;
    virtual uint32_t Reserved13() = 0;
    virtual uint32_t GetToolDescription(const WtToolId* tool, const WtLanguagePair* language,
                                        WtTextBlock* description) = 0;  // 14
    virtual uint32_t Reserved15() = 0;
    virtual uint32_t Reserved16() = 0;
    virtual uint32_t Reserved17() = 0;
    virtual uint32_t Reserved18() = 0;
    virtual uint32_t Reserved19() = 0;

protected:
    ~wtToolRegistry() = default;
};

class wtToolManagerApp : public IUnknown {
public:
    // 3: bit 0 of `flags` set when the manager accepts the application.
    virtual uint32_t Start(uint32_t* flags, wtApplication* application, wtToolRegistry* registry) = 0;
    virtual uint32_t Stop() = 0;                                                    // 4
    virtual uint32_t SetHostDescription(const WtHostDescription* description) = 0;  // 5
    virtual uint32_t SetDocument(uint32_t count, wtDocument* document, uint32_t version,
                                 const WtDocumentOptions* options) = 0;             // 6
    virtual uint32_t Reserved7() = 0;
    virtual uint32_t StartTool(const WtAppInfo* info, const WtToolId* tool, uint32_t, uint32_t,
                               const WtToolId* tools, uint32_t toolCount, uint32_t* out) = 0;  // 8
    virtual uint32_t ShowTool() = 0;  // 9
    virtual uint32_t Reserved10() = 0;
    virtual uint32_t Reserved11() = 0;
    virtual uint32_t Reserved12() = 0;
    virtual uint32_t Restart(uint32_t, uint32_t, uint32_t, uint32_t, uint32_t,
                             const WtDocumentOptions* options) = 0;  // 13
    virtual uint32_t Forward(uint32_t code, void* data) = 0;         // 14

protected:
    ~wtToolManagerApp() = default;
};

// The tool window the library asks the host for (through
// wtApplication::GetToolWindow): a word and what the tool offers for it.
class IWtToolWindow {
public:
    enum Answer : uint32_t { kTake = 0, kSkip = 1, kClose = 2 };
    // kTake sets `chosen` to the offer taken (only with offers).
    virtual uint32_t Ask(const wchar_t* tool, const wchar_t* word, const wchar_t* const* offers, uint32_t count,
                         uint32_t* chosen) = 0;

protected:
    ~IWtToolWindow() = default;
};

// The session callbacks the host gives the tool manager.
class wtApplication {
public:
    virtual uint32_t Reserved0() = 0;
    virtual uint32_t SwitchTool(const WtToolId* tool, uint32_t keepOpen) = 0;
    virtual uint32_t ToolFinished() = 0;
    // The host's tool window; kUnsupported without one.
    virtual uint32_t GetToolWindow(IWtToolWindow** window) = 0;
    virtual uint32_t Reserved4() = 0;
    virtual uint32_t Reserved5() = 0;
    virtual ~wtApplication() = default;
    virtual uint32_t ForwardToToolManager(uint32_t code, void* data) = 0;
};

// The document a tool checks. Positions and lengths are bytes for the
// tools' own 2-byte characters.
class wtDocument {
public:
    virtual uint32_t OpenSession(uint32_t id, const WtSessionRequest* request, const WtLanguagePair* language) = 0;
    virtual uint32_t SuspendSession(uint32_t id) = 0;
    virtual uint32_t ResumeSession(uint32_t id) = 0;
    virtual uint32_t CloseSession(uint32_t id) = 0;
    virtual uint32_t Reserved4(uint32_t* out) = 0;
    virtual uint32_t Reserved5() = 0;
    virtual uint32_t Reserved6() = 0;
    // status: 1 paragraph end, 5 range end; next is set to -1.
    virtual uint32_t GetText(uint32_t id, int32_t position, WtTextBlock* text, uint32_t* status, uint32_t reserved,
                             int32_t* next) = 0;
    // The caret `remaining` units before the end of the last chunk.
    virtual uint32_t SetPosition(uint32_t id, uint32_t remaining) = 0;
    virtual uint32_t SelectText(uint32_t id, uint32_t length) = 0;
    virtual uint32_t DeselectText(uint32_t id) = 0;
    virtual uint32_t ReplaceText(uint32_t id, const WtTextBlock* text, uint32_t originalLength) = 0;
    virtual uint32_t Reserved12(uint32_t* first, uint32_t* second) = 0;
    virtual uint32_t Reserved13(uint32_t* first, uint32_t* second) = 0;
    virtual ~wtDocument() = default;
};

// The writing-tools service: language codes and character conversion.
class IWtService : public IUnknown {
public:
    // 3: may change a keyboard's language code.
    virtual uint32_t ConvertLanguageCode(uint16_t* code) = 0;
    virtual uint32_t Reserved4() = 0;
    virtual uint32_t Reserved5() = 0;
    virtual uint32_t Reserved6() = 0;
    virtual uint32_t Reserved7() = 0;
    virtual uint32_t Reserved8() = 0;
    virtual uint32_t Reserved9() = 0;
    virtual uint32_t Reserved10() = 0;
    // 11: converts `source` (code sourceCode, terminated) into the buffer at
    // *destination of *size bytes; *size becomes the bytes written with the
    // terminator; *status 1 on success.
    virtual uint32_t Convert(uint32_t targetCode, void** destination, uint32_t sourceCode, const void* source,
                             uint32_t* size, uint32_t, uint32_t, uint32_t, uint32_t* status) = 0;

protected:
    ~IWtService() = default;
};
