// The parameter block a filter plug-in receives with every call, and the
// records it reaches through it. Laid out as plug-ins built for 64-bit code
// read them: 4-byte structure packing, pointers of 8 bytes.
//
// Includes its siblings by file name only, so plug-ins built by the tests
// can include it without the host's include path.
#pragma once

#include <cstddef>
#include <cstdint>

#include "HostRecords.h"
#include "PluginTypes.h"

namespace FilterPluginApi {

// Only pointers to these two are needed before their definitions. Declaring the descriptor record
// instead of including its header keeps this file free of the host's include path.
struct PIDescriptorParameters;
struct SPBasicSuite;

// Filter selectors.
inline constexpr int16_t filterSelectorAbout = 0;
// The selector is the first argument of FilterEntry and tells the plug-in which step of its work
// is being called.
inline constexpr int16_t filterSelectorParameters = 1;
inline constexpr int16_t filterSelectorPrepare = 2;
inline constexpr int16_t filterSelectorStart = 3;
inline constexpr int16_t filterSelectorContinue = 4;
inline constexpr int16_t filterSelectorFinish = 5;

// Filter cases (1 to 7).
inline constexpr int16_t filterCaseFlatImageNoSelection = 1;
// Apart from the floating case 3, a case without a selection is followed by its twin with one: 1
// and 2, 4 and 5, 6 and 7.
inline constexpr int16_t filterCaseFlatImageWithSelection = 2;
inline constexpr int16_t filterCaseFloatingSelection = 3;
inline constexpr int16_t filterCaseEditableTransparencyNoSelection = 4;
inline constexpr int16_t filterCaseEditableTransparencyWithSelection = 5;
inline constexpr int16_t filterCaseProtectedTransparencyNoSelection = 6;
inline constexpr int16_t filterCaseProtectedTransparencyWithSelection = 7;
// Bit of a filter case's first flags: the filter writes outside the selection.
inline constexpr uint8_t kFilterCaseWritesOutsideSelection = 0x08;

// The colour-space codes of the colour services and colour-space suite.
inline constexpr int16_t plugIncolorServicesRGBSpace = 0;
inline constexpr int16_t plugIncolorServicesHSBSpace = 1;
inline constexpr int16_t plugIncolorServicesCMYKSpace = 2;
inline constexpr int16_t plugIncolorServicesLabSpace = 3;
inline constexpr int16_t plugIncolorServicesGraySpace = 4;
inline constexpr int16_t plugIncolorServicesHSLSpace = 5;
inline constexpr int16_t plugIncolorServicesXYZSpace = 6;
// This is a request rather than a colour space of its own, so it must never index a table of
// spaces.
inline constexpr int16_t plugIncolorServicesChosenSpace = -1;

#pragma pack(push, 4)

// 16-bit rectangles and points: top-down, right and bottom left out.
struct Rect16 {
    // The vertical edge comes first in each pair. Left 10 and right 50 cover columns 10 to 49, a
    // width of 40.
    int16_t top = 0, left = 0, bottom = 0, right = 0;
};
// Vertical before horizontal, so an initialiser {20, 30} means row 20, column 30.
struct Point16 {
    int16_t v = 0, h = 0;
};
// The 32-bit forms serve coordinates beyond 32767, where the 16-bit ones end.
struct VRect {
    int32_t top = 0, left = 0, bottom = 0, right = 0;
};
struct VPoint {
    int32_t v = 0, h = 0;
};
// These four are embedded in the larger records, so a change of size here would move the fields
// that follow them there.
static_assert(sizeof(Rect16) == 8 && sizeof(Point16) == 4 && sizeof(VRect) == 16 && sizeof(VPoint) == 8);

using FilterColor = uint8_t[4];

using TestAbortProc = uint8_t (*)();
using ProgressProc = void (*)(int32_t done, int32_t total);
using HostProc = void (*)(int16_t selector, intptr_t data);
using ProcessEventProc = void (*)(void* event);
using AdvanceStateProc = OSErr (*)();

// Masks form a list through next, ended by null. The 4-byte packing makes the record 28 bytes,
// without the tail padding that pointers would otherwise bring.
struct PSPixelMask {
    PSPixelMask* next = nullptr;
    void* maskData = nullptr;
    int32_t rowBytes = 0;
    int32_t colBytes = 0;
    int32_t maskDescription = 0;
};

// A sample lies at baseAddr plus row * rowBytes, column * colBytes and plane * planeBytes, counted
// from the top left of bounds. Interleaved 8-bit RGB has colBytes 3 and planeBytes 1; separate
// planes have colBytes 1 and planeBytes as large as a whole plane.
struct PSPixelMap {
    int32_t version = 0;
    VRect bounds;
    int32_t imageMode = 0;
    int32_t rowBytes = 0;
    int32_t colBytes = 0;
    int32_t planeBytes = 0;
    void* baseAddr = nullptr;
    PSPixelMask* mat = nullptr;
    PSPixelMask* masks = nullptr;
    int32_t maskPhaseRow = 0;
    int32_t maskPhaseCol = 0;
};

using DisplayPixelsProc = OSErr (*)(const PSPixelMap* source, const VRect* rectangle, int32_t dstRow, int32_t dstCol,
                                    void* platformContext);

// One writable record serves as question and answer, so the result comes back in the fields that
// carried the request. The fields before the first pointer take 12 bytes, and packing places that
// pointer right there instead of at 16.
struct ColorServicesInfo {
    int32_t infoSize = 0;
    int16_t selector = 0;
    int16_t sourceSpace = 0;
    int16_t resultSpace = 0;
    uint8_t resultGamutInfoValid = 0;
    uint8_t resultInGamut = 0;
    void* reservedSourceSpaceInfo = nullptr;
    void* reservedResultSpaceInfo = nullptr;
    // Four components suffice for CMYK, the widest of the spaces listed above.
    int16_t colorComponents[4] = {0, 0, 0, 0};
    void* reserved = nullptr;
    // The selector decides which member is valid: the prompt for choosing, the point for sampling,
    // the number for a special colour. Reading another member would take a number for an address.
    // The braces clear the pointer member.
    union {
        void* pickerPrompt;
        Point16* globalSamplePoint;
        int32_t specialColorID;
    } selectorParameter{};
};
using ColorServicesProc = OSErr (*)(ColorServicesInfo* info);

// Colour-services selectors and special colours.
inline constexpr int16_t plugIncolorServicesChooseColor = 0;
inline constexpr int16_t plugIncolorServicesConvertColor = 1;
inline constexpr int16_t plugIncolorServicesSamplePoint = 2;
inline constexpr int16_t plugIncolorServicesGetSpecialColor = 3;
// Values for specialColorID, used with the special-colour selector only; they are not selectors
// themselves.
inline constexpr int32_t plugIncolorServicesForegroundColor = 0;
inline constexpr int32_t plugIncolorServicesBackgroundColor = 1;

// The memory a channel-port transfer reads or writes.
struct PixelMemoryDesc {
    // Distances are in bits, not bytes. Tightly packed 8-bit RGB 100 pixels wide has rowBits 2400
    // and colBits 24, and its second channel starts at bitOffset 8.
    void* data = nullptr;
    int32_t rowBits = 0;
    int32_t colBits = 0;
    int32_t bitOffset = 0;
    int32_t depth = 0;
};
// Rectangles of equal size copy one to one. A source of 200 by 200 with a destination of 100 by
// 100 halves the image.
struct PSScaling {
    VRect sourceRect;
    VRect destinationRect;
};

// A channel port: the index of an entry of the invocation's port table.
using ChannelReadPort = intptr_t;
using ChannelWritePort = intptr_t;

// Callback records: a version, a count, then the functions.
struct BufferProcs {
    // The count starts at zero, so whoever fills in the functions must also set version and count
    // before a plug-in reads the table.
    int16_t bufferProcsVersion = 0;
    int16_t numBufferProcs = 0;
    // Buffers are reached in steps: allocate gives a handle, lock turns it into an address, unlock
    // ends the use of that address, and free releases the handle. The signed 32-bit size limits
    // one buffer to just under 2 GB.
    OSErr (*allocateProc)(int32_t size, Handle* buffer) = nullptr;
    void* (*lockProc)(Handle buffer, uint8_t moveHigh) = nullptr;
    void (*unlockProc)(Handle buffer) = nullptr;
    void (*freeProc)(Handle buffer) = nullptr;
    int32_t (*spaceProc)() = nullptr;
    OSErr (*reservedProc)() = nullptr;
    void* unused1 = nullptr;
    void* unused2 = nullptr;
};

// The same handle pattern as for buffers, with sizes that can be read and changed. Changing a size
// may move the memory, so an address has to be fetched again with lockProc afterwards.
struct HandleProcs {
    int16_t handleProcsVersion = 0;
    int16_t numHandleProcs = 0;
    Handle (*newProc)(int32_t size) = nullptr;
    void (*disposeProc)(Handle handle) = nullptr;
    int32_t (*getSizeProc)(Handle handle) = nullptr;
    OSErr (*setSizeProc)(Handle handle, int32_t size) = nullptr;
    void* (*lockProc)(Handle handle, uint8_t moveHigh) = nullptr;
    void (*unlockProc)(Handle handle) = nullptr;
    void (*recoverSpaceProc)(int32_t size) = nullptr;
    void* unused = nullptr;
};

// Resources are found by type and position within that type; countProc tells how many there are.
struct ResourceProcs {
    int16_t resourceProcsVersion = 0;
    int16_t numResourceProcs = 0;
    int16_t (*countProc)(OSType type) = nullptr;
    Handle (*getProc)(OSType type, int16_t index) = nullptr;
    void (*deleteProc)(OSType type, int16_t index) = nullptr;
    OSErr (*addProc)(OSType type, Handle data) = nullptr;
};

struct ImageServicesProcs {
    int16_t imageServicesProcsVersion = 0;
    int16_t numImageServicesProcs = 0;
    OSErr (*interpolate1DProc)(void*, void*, void*, int16_t*, int16_t) = nullptr;
    OSErr (*interpolate2DProc)(void*, void*, void*, int16_t*, int16_t) = nullptr;
    // The spare pointers hold their places in the layout and stay null.
    void* unused[4] = {nullptr, nullptr, nullptr, nullptr};
};

using PropertyProc = OSErr (*)(uint32_t signature, uint32_t key, int32_t index, intptr_t* simpleProperty,
                               Handle* complexProperty);
using SetPropertyProc = OSErr (*)(uint32_t signature, uint32_t key, int32_t index, intptr_t simpleProperty,
                                  Handle complexProperty);
// A property is either a plain number or a handle to larger data, which is why both functions
// carry a parameter for each.
struct PropertyProcs {
    int16_t propertyProcsVersion = 0;
    int16_t numPropertyProcs = 0;
    PropertyProc getPropertyProc = nullptr;
    SetPropertyProc setPropertyProc = nullptr;
};

using ReadPixelsProc = OSErr (*)(ChannelReadPort port, const PSScaling* scaling, const VRect* writeRect,
                                 const PixelMemoryDesc* destination, VRect* wroteRect);
using WriteBasePixelsProc = OSErr (*)(ChannelWritePort port, const VRect* writeRect, const PixelMemoryDesc* source);
using ReadPortForWritePortProc = OSErr (*)(ChannelReadPort* readPort, ChannelWritePort writePort);
// Ports are read and written in rectangles. readPortForWritePortProc gives a readable port for a
// writable one, so a plug-in can read back what it has written.
struct ChannelPortProcs {
    int16_t channelPortProcsVersion = 0;
    int16_t numChannelPortProcs = 0;
    ReadPixelsProc readPixelsProc = nullptr;
    WriteBasePixelsProc writeBasePixelsProc = nullptr;
    ReadPortForWritePortProc readPortForWritePortProc = nullptr;
};

// One channel of the document description.
struct ReadChannelDesc {
    int32_t minVersion = 0;
    int32_t maxVersion = 0;
    // Links the channels of one group; null ends the list.
    ReadChannelDesc* next = nullptr;
    ChannelReadPort port = 0;
    VRect bounds;
    int32_t depth = 0;
    VPoint tileSize;
    VPoint tileOrigin;
    uint8_t target = 0;
    uint8_t shown = 0;
    int16_t channelType = 0;
    void* contextInfo = nullptr;
    const char* name = nullptr;
    ChannelWritePort writePort = 0;
    uint32_t alphaID = 0;
    const char16_t* unicodeName = nullptr;
    uint8_t isEditable = 0;
    // Fills the record to 128 bytes: the fields up to isEditable take 101, and 27 more complete
    // it. A new field has to take its bytes from here.
    uint8_t reservedBytes[27] = {};
};
static_assert(sizeof(ReadChannelDesc) == 128);

struct ReadImageDocumentDesc {
    int32_t minVersion = 0;
    int32_t maxVersion = 0;
    int32_t imageMode = 0;
    int32_t depth = 0;
    VRect bounds;
    // Fixed-point with 16 fraction bits: 72 pixels per inch is stored as 72 * 65536 = 4718592.
    Fixed hResolution = 0;
    Fixed vResolution = 0;
    uint8_t redLUT[256] = {};
    uint8_t greenLUT[256] = {};
    uint8_t blueLUT[256] = {};
    // This pointer and the six after it each head a list of ReadChannelDesc linked through next;
    // null means the document has no such channels.
    ReadChannelDesc* targetCompositeChannels = nullptr;
    ReadChannelDesc* targetTransparency = nullptr;
    ReadChannelDesc* targetLayerMask = nullptr;
    ReadChannelDesc* mergedCompositeChannels = nullptr;
    ReadChannelDesc* mergedTransparency = nullptr;
    ReadChannelDesc* alphaChannels = nullptr;
    ReadChannelDesc* selection = nullptr;
};

// The 32-bit coordinates of a filter run.
struct PIBigDocumentData {
    // Non-zero means the plug-in works with the wide fields below in place of the 16-bit fields of
    // the same names in FilterRecord.
    int32_t PluginUsing32BitCoordinates = 0;
    VPoint imageSize32;
    VRect filterRect32;
    VRect inRect32;
    VRect outRect32;
    VRect maskRect32;
    VPoint floatCoord32;
    VPoint wholeSize32;
};
// 4 bytes for the flag, three points of 8 and four rectangles of 16 make 92.
static_assert(sizeof(PIBigDocumentData) == 92);

// Host and plug-in both write to this one block: the plug-in states the areas it wants and the
// host supplies pixels for them. Unlike the records above, its fields have no defaults, so it must
// be cleared or filled before the first call. Fields may not be reordered or resized, because
// built plug-ins address them by offset.
struct FilterRecord {
    int32_t serialNumber;
    TestAbortProc abortProc;
    ProgressProc progressProc;
    Handle parameters;
    Point16 imageSize;
    int16_t planes;
    Rect16 filterRect;
    RGBColor background;
    RGBColor foreground;
    int32_t maxSpace;
    int32_t bufferSpace;
    Rect16 inRect;
    int16_t inLoPlane;
    // The high plane is included: planes 0 to 2 ask for three.
    int16_t inHiPlane;
    Rect16 outRect;
    int16_t outLoPlane;
    int16_t outHiPlane;
    void* inData;
    // The step from one row to the next, which can exceed the width of the pixels.
    int32_t inRowBytes;
    void* outData;
    int32_t outRowBytes;
    uint8_t isFloating;
    uint8_t haveMask;
    uint8_t autoMask;
    Rect16 maskRect;
    void* maskData;
    int32_t maskRowBytes;
    FilterColor backColor;
    FilterColor foreColor;
    OSType hostSig;
    HostProc hostProc;
    int16_t imageMode;
    Fixed imageHRes;
    Fixed imageVRes;
    Point16 floatCoord;
    Point16 wholeSize;
    PlugInMonitor monitor;
    void* platformData;
    BufferProcs* bufferProcs;
    ResourceProcs* resourceProcs;
    ProcessEventProc processEvent;
    DisplayPixelsProc displayPixels;
    HandleProcs* handleProcs;
    uint8_t supportsDummyChannels;
    uint8_t supportsAlternateLayouts;
    int16_t wantLayout;
    int16_t filterCase;
    int16_t dummyPlaneValue;
    void* premiereHook;
    AdvanceStateProc advanceState;
    uint8_t supportsAbsolute;
    uint8_t wantsAbsolute;
    void* getPropertyObsolete;
    uint8_t cannotUndo;
    uint8_t supportsPadding;
    int16_t inputPadding;
    int16_t outputPadding;
    int16_t maskPadding;
    char samplingSupport;
    char reservedByte;
    Fixed inputRate;
    Fixed maskRate;
    ColorServicesProc colorServices;
    // The five plane counts appear for input, output and absolute layouts in the same order, and
    // planes are numbered in that order. With 3 layer planes and 1 transparency plane, plane 3 is
    // the transparency.
    int16_t inLayerPlanes;
    int16_t inTransparencyMask;
    int16_t inLayerMasks;
    int16_t inInvertedLayerMasks;
    int16_t inNonLayerPlanes;
    int16_t outLayerPlanes;
    int16_t outTransparencyMask;
    int16_t outLayerMasks;
    int16_t outInvertedLayerMasks;
    int16_t outNonLayerPlanes;
    int16_t absLayerPlanes;
    int16_t absTransparencyMask;
    int16_t absLayerMasks;
    int16_t absInvertedLayerMasks;
    int16_t absNonLayerPlanes;
    int16_t inPreDummyPlanes;
    int16_t inPostDummyPlanes;
    int16_t outPreDummyPlanes;
    int16_t outPostDummyPlanes;
    // Steps between neighbouring columns and planes; together with inRowBytes they locate any
    // input sample, whether interleaved or planar.
    int32_t inColumnBytes;
    int32_t inPlaneBytes;
    int32_t outColumnBytes;
    int32_t outPlaneBytes;
    ImageServicesProcs* imageServicesProcs;
    PropertyProcs* propertyProcs;
    // Tile sizes give the height before the width, in keeping with the vertical-first points.
    int16_t inTileHeight;
    int16_t inTileWidth;
    Point16 inTileOrigin;
    int16_t absTileHeight;
    int16_t absTileWidth;
    Point16 absTileOrigin;
    int16_t outTileHeight;
    int16_t outTileWidth;
    Point16 outTileOrigin;
    int16_t maskTileHeight;
    int16_t maskTileWidth;
    Point16 maskTileOrigin;
    PIDescriptorParameters* descriptorParameters;
    void* errorString;
    ChannelPortProcs* channelPortProcs;
    ReadImageDocumentDesc* documentInfo;
    SPBasicSuite* sSPBasic;
    void* plugInRef;
    int32_t depth;
    Handle iCCprofileData;
    int32_t iCCprofileSize;
    int32_t canUseICCProfiles;
    int32_t hasImageScrap;
    // Points to the 32-bit copies of the sizes and rectangles above, for images too large for
    // Point16 and Rect16.
    PIBigDocumentData* bigDocumentData;
    void* input3DScene;
    void* output3DScene;
    uint8_t createNewLayer;
    uint8_t reservedFlags[3];
    Handle iCCWorkingProfileData;
    int32_t iCCWorkingProfileSize;
    // Spare room inside the fixed 608 bytes; new fields have to come out of it.
    uint8_t reserved[64];
};
static_assert(sizeof(FilterRecord) == 608);
// Offset 4 proves the packing, since natural alignment would put the first pointer at 8. Offset 88
// confirms the run of points, rectangles and colours before inData.
static_assert(offsetof(FilterRecord, abortProc) == 4 && offsetof(FilterRecord, inData) == 88);

// The host-specific call's data (selector 1 copies the source, 4 releases the copy).
struct HostCallRecord {
    uint32_t signature = 0;
    uint32_t reserved = 0;
    void* sourceCopy = nullptr;
    void* maskImage = nullptr;
    int32_t firstRect[4] = {};
    int32_t secondRect[4] = {};
    void* softMaskImage = nullptr;
    void* display = nullptr;
};
// Both pairs of 4-byte and pointer fields fall on multiples of 8, so display sits at 64 and the
// record ends at 72 with or without packing.
static_assert(sizeof(HostCallRecord) == 72 && offsetof(HostCallRecord, display) == 64);

// The suite-lookup functions every plug-in receives.
struct SPBasicSuite {
    // Looks a suite up by name and version and returns its table as an untyped pointer, which the
    // caller casts to the matching table type. Each successful call is to be balanced by
    // ReleaseSuite with the same name and version.
    int32_t (*AcquireSuite)(const char* name, int32_t version, const void** suite);
    int32_t (*ReleaseSuite)(const char* name, int32_t version);
    uint8_t (*IsEqual)(const char* a, const char* b);
    // Blocks from here go back through FreeBlock, not through the plug-in's own allocator.
    int32_t (*AllocateBlock)(size_t size, void** block);
    int32_t (*FreeBlock)(void* block);
    // The block may move, so only the address in newBlock is valid after success.
    int32_t (*ReallocateBlock)(void* block, size_t size, void** newBlock);
    int32_t (*Undefined)();
};

#pragma pack(pop)

// The entry of a filter plug-in.
using FilterEntry = void (*)(int16_t selector, FilterRecord* record, intptr_t* data, int16_t* result);

}  // namespace FilterPluginApi
