// The settings of an object's effects that searches and captures read: its
// lens, its non-linear transformations (envelope, perspective, distortion),
// a bitmap's colour mask and depth, an OLE object's class, and the records
// of blend, contour, extrude and shadow link groups. Objects keep them as
// named values of their properties and link groups in their link record's
// settings, so transactions undo them exactly and the native file keeps
// them. The setters change a node's content; callers apply it in a change.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "Colour/ColorSpec.h"
#include "DocEngine/DrawTypes.h"
#include "DocEngine/WNodeHandle.h"

// A lens: its kind (1 tint lenses with their tint mode as sub-kind, 2
// fish-eye, 3 magnify, 4 wireframe, 5 transparency), the kind's rate field
// (tenths of a percent for tints, the percent for the fish-eye, tenths of
// the factor for magnify), whether it is frozen and its colours (a
// wireframe's outline and fill colours). The view point (document units)
// is where the lens looks from when `viewpointOn`; without `face` the lens
// changes only what lies beneath it, not the blank page. A wireframe's
// outline and fill modes: 1 as the objects are, 2 in the lens's colour.
struct KBN_LENS {
    int kind = 0;
    int subKind = 0;
    int rate = 0;
    bool frozen = false;
    CLR_COLORSPEC color1, color2;
    bool viewpointOn = false;
    int viewpointX = 0, viewpointY = 0;
    bool face = true;
    int outlineMode = 0, fillMode = 0;
    friend bool operator==(const KBN_LENS&, const KBN_LENS&) = default;
};

// Kinds of transformation an object may carry beyond its matrix.
enum TransfoKind : int { TRF_ENVELOPE = 1, TRF_PERSPECTIVE = 2, TRF_DISTORTION = 16 };

// A distortion: 1 push and pull, 2 zipper, 3 twister; a zipper's options
// (bit 1 smooth, bit 2 random, bits 4 and 8 local).
struct DistortionRecord {
    int kind = 0;
    std::uint32_t options = 0;
    friend bool operator==(const DistortionRecord&, const DistortionRecord&) = default;
};

// A contour group's parameters: the offset (internal units), the steps and
// the flags (bits 4 and 8 the direction, 16 the colour direction).
struct CONTOURDATA {
    std::uint32_t offset = 0;
    std::uint16_t steps = 0;
    std::uint16_t flags = 0;
};

// A blend group's parameters.
struct BlendData {
    double steps = 20;
    double rotation = 0;  // degrees
    bool usesPath = false;
    int colorType = 0;    // 0 direct, 1 and above the rainbow directions
};

// An extrude group's parameters.
struct ExtrudeData {
    int depth = 20, style = 0, lighting = 0, vanishing = 0;
    bool bevel = false;  // the control is an extrude-and-bevel control
};

// ---- lenses ----
bool LNS_CopyLensFromSpNode(const NodeData& data, KBN_LENS& lens);
bool LNS_HasLensProperties(const NodeData& data);
void LNS_SetLens(NodeData& data, const KBN_LENS& lens);

// ---- transformations, in the order applied ----
std::vector<int> TRFGetTransfos(const NodeData& data);
void TRFSetTransfos(NodeData& data, const std::vector<int>& kinds);
bool TRFHasTransfo(const NodeData& data, int kind);
// Whether the last non-linear transformation is of this kind.
bool TRFHasNonLinearAsLast(const NodeData& data, int kind);
int TRFGetNumberOfTransfo(const NodeData& data, int kind);
// The envelope's mode (0 to 3); none without an envelope.
std::optional<int> ENVGetEnvelopeMode(const NodeData& data);
void ENVSetEnvelopeMode(NodeData& data, int mode);
std::vector<DistortionRecord> DSTGetDistortions(const NodeData& data);
void DSTSetDistortions(NodeData& data, const std::vector<DistortionRecord>& distortions);

// ---- bitmaps and OLE objects ----
// The colour mask of a bitmap (object property 8500).
bool HasBitmapColorMask(const NodeData& data);
void SetBitmapColorMask(NodeData& data, bool on);
// A bitmap kept with separate inks; the entries of a paletted bitmap's
// palette (0: a full palette).
bool IsDeviceNBitmap(const NodeData& data);
void SetDeviceNBitmap(NodeData& data, bool on);
int GetBitmapPaletteEntries(const NodeData& data);
void SetBitmapPaletteEntries(NodeData& data, int entries);
// An OLE object's class name; whether it shows a 3D scene.
QvoString GetOleTypeName(const NodeData& data);
void SetOleTypeName(NodeData& data, const QvoString& name);
bool OLEClientIsNode3D(const NodeData& data);
void SetOleIs3D(NodeData& data, bool on);

// ---- link groups (their link record's settings) ----
bool GetContourData(const NodeData& group, CONTOURDATA& contour);
void SetContourData(NodeData& group, const CONTOURDATA& contour);
bool GetBlendData(const NodeData& group, BlendData& blend);
void SetBlendData(NodeData& group, const BlendData& blend);
bool GetExtrudeData(const NodeData& group, ExtrudeData& extrude);
void SetExtrudeData(NodeData& group, const ExtrudeData& extrude);
// A shadow group casting its shadow inside the object.
bool LNKIsInnerShadowLinkGroup(const NodeData& group);
void SetInnerShadow(NodeData& group, bool inner);
