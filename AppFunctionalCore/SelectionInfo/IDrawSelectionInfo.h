// What the rest of the application asks about a document's selection.
// Facts answer true or false; counts 0 and nodes null without a selection.
#pragma once

#include <cstdint>

#include "COM/Unknown.h"
#include "DocEngine/WNodeHandle.h"
#include "Win32/Guid.h"

// {5DF7525C-5644-4CE0-9C4F-DB2B41FA9C3D}
inline constexpr IID IID_IDrawSelectionInfo{0x5DF7525C, 0x5644, 0x4CE0, {0x9C, 0x4F, 0xDB, 0x2B, 0x41, 0xFA, 0x9C, 0x3D}};

// A box in document units, top >= bottom.
struct SelectionBox {
    std::int32_t left = 0, top = 0, right = 0, bottom = 0;
    friend bool operator==(const SelectionBox&, const SelectionBox&) = default;
};
struct SelectionPoint {
    std::int32_t x = 0, y = 0;
    friend bool operator==(const SelectionPoint&, const SelectionPoint&) = default;
};

class IDrawSelectionInfo : public IUnknown {
public:
    // Every cached fact is recomputed on its next question.
    virtual void Invalidate() = 0;
    // Grows by one on the first question after an invalidation.
    virtual std::uint32_t GetChangeSerial() = 0;

    // ---- basic values ----
    virtual int GetSelectedCount() = 0;
    virtual int GetSameKindCount() = 0;
    virtual WNodeHandle GetFirstSelected() = 0;
    virtual int GetObjectType() = 0;
    virtual WNodeHandle GetEffectGroup() = 0;
    virtual WNodeHandle GetSecondSelected() = 0;
    virtual int GetSecondPathType() = 0;
    virtual const SelectionBox& GetSelectionBox() = 0;
    virtual SelectionPoint GetSelectionCentre() = 0;
    // The lengths of the first selected object's transformed unit vectors.
    virtual void GetObjectScale(double& x, double& y) = 0;

    // ---- effect records ----
    virtual WNodeHandle GetBlendStart() = 0;
    virtual WNodeHandle GetBlendEnd() = 0;
    virtual WNodeHandle GetBlendGroup() = 0;
    virtual WNodeHandle GetExtrudeControl() = 0;
    virtual WNodeHandle GetContourNode() = 0;
    virtual WNodeHandle GetShadowNode() = 0;
    virtual WNodeHandle GetOutlineObject() = 0;
    virtual WNodeHandle GetFillSelection() = 0;

    // ---- editing state ----
    virtual bool IsEditingText() = 0;
    virtual bool IsEditingCradletContents() = 0;
    virtual bool IsEditingRollOver() = 0;
    virtual bool IsRollOverWithoutActiveContent() = 0;
    virtual bool IsQuerySupported() = 0;
    virtual bool IsSingleObjectInGroup() = 0;
    virtual bool IsSingleDeletableObjectInGroup() = 0;
    virtual bool IsActiveLayerEditable() = 0;
    virtual bool IsSelectedNodeEditableBitmap() = 0;

    // ---- the first and second selected objects ----
    virtual bool IsFirstGroup() = 0;
    virtual bool IsFirstNormalObject() = 0;
    virtual bool IsFirstLinkControl() = 0;
    virtual bool IsFirstBlendControl() = 0;
    virtual bool IsFirstCloneMaster() = 0;
    virtual bool IsFirstBlendGroup() = 0;
    virtual bool IsFirstContourGroup() = 0;
    virtual bool IsFirstExtrudeGroup() = 0;
    virtual bool IsFirstBevelGroup() = 0;
    virtual bool IsFirstShadowGroup() = 0;
    // A control of a link group of that kind; false for a plain object.
    virtual bool IsFirstContourControl() = 0;
    virtual bool IsFirstShadowControl() = 0;
    virtual bool IsFirstExtrudeControl() = 0;
    virtual bool IsFirstBevelControl() = 0;
    virtual bool IsFirstExtrudeOrBevelControl() = 0;
    virtual bool IsFirstExtrudeOrBevelGroup() = 0;
    virtual bool IsSecondContourControl() = 0;
    virtual bool IsSecondShadowControl() = 0;
    virtual bool IsSecondExtrudeControl() = 0;
    virtual bool IsSecondBevelControl() = 0;
    virtual bool IsSecondExtrudeOrBevelControl() = 0;

    // ---- facts of the analysis pass ----
    virtual bool AnySelectedIsArtisticText() = 0;
    virtual bool AnySelectedIsArtisticTextLinkControl() = 0;
    virtual bool AnySelectedIsBulkText() = 0;
    virtual bool AnyTextSelected() = 0;
    virtual bool AnySelectedIsVector() = 0;
    virtual bool AnySelectedIsCurves() = 0;
    virtual bool AnySelectedIsType10() = 0;
    virtual bool AnySelectedIsBitmap() = 0;
    virtual bool AnyGroupHoldsBitmapContent() = 0;
    virtual bool AnySelectedContainsLens() = 0;
    virtual bool AnySelectedIsGroup() = 0;
    virtual bool AnySelectedIsUngroupableGroup() = 0;
    virtual bool AnySelectedIsLinkGroup() = 0;
    virtual bool AnySelectedIsLinkControl() = 0;
    virtual bool AnyGuidelinesSelected() = 0;
    virtual bool AnySelectedIsSymmetryLine() = 0;
    virtual bool AnySelectedIsInternetObject() = 0;
    virtual bool AnySelectedIsNotInternetObject() = 0;
    virtual bool AnySelectedIsType35() = 0;
    virtual bool AnySelectedIsType31() = 0;
    virtual bool AnySelectedIsExternalBitmap() = 0;
    virtual bool AnySelectedIsInternalBitmap() = 0;
    virtual bool AnySelectedIsType32() = 0;
    virtual bool AnyGroupHoldsType32() = 0;
    virtual bool IsFirstRollOver() = 0;
    virtual bool AnySelectedIsClone() = 0;
    virtual bool AnySelectedIsSymmetry() = 0;
    virtual bool AnySelectedUsingDeviceNColor() = 0;
    virtual bool AnyLockedObjectsSelected() = 0;
    // These two need the related-objects searches of the full pass.
    virtual bool IsEnableHideObject() = 0;
    virtual bool IsEnableShowObject() = 0;
    virtual bool AnySelectedCanTransform() = 0;
    virtual bool AnySelectedCanConvertToCurves() = 0;
    virtual bool AnySelectedClosedSubpaths() = 0;
    virtual bool AreAllSelectedPlain() = 0;
    virtual bool AreAllSelectedType10() = 0;
    virtual bool AreAllSelectedTreeNodeType4() = 0;
    virtual bool AreAllSelectedAreSameType() = 0;
    virtual bool IsSameKindText() = 0;
    virtual bool IsSameKindOfPathType(int pathType) = 0;
    virtual bool AreSelectedNodesFromDiffGroups() = 0;
    virtual bool AreAllSelectedType2() = 0;
    virtual bool AreAllSelectedType1() = 0;
    virtual bool AreAllSelectedType20() = 0;
    virtual bool IsValidBlendSelection() = 0;
    virtual bool HasBlendStartAndEnd() = 0;
    virtual bool IsValidExtrudeSelection() = 0;
    virtual bool IsValidBevelSelection() = 0;
    virtual bool IsValidExtrudeOrBevelSelection() = 0;
    virtual bool IsValidContourSelection() = 0;
    virtual bool HasContourSelection() = 0;
    virtual bool IsValidShadowSelection() = 0;
    virtual bool HasFillSelection() = 0;
    virtual bool IsStandardImplementation() = 0;
    virtual bool IsTextSelected() = 0;
    virtual bool HasSelectionOutline() = 0;
    virtual bool IsValidURLSelection() = 0;
    virtual bool AreAllSelectedType32() = 0;
    virtual bool AnySelectedIsType27() = 0;
    virtual bool IsValidCropBitmapSelection() = 0;
    virtual bool AreAllSelectedType37() = 0;

    // ---- command availability ----
    virtual bool IsEnableCopyBlend() = 0;
    virtual bool IsEnableCopyTween() = 0;
    virtual bool IsEnableCloneBlend() = 0;
    virtual bool IsEnableCopyExtrude() = 0;
    virtual bool IsEnableCloneExtrude() = 0;
    virtual bool IsEnableCopyContour() = 0;
    virtual bool IsEnableCloneContour() = 0;
    virtual bool IsEnableCopyDropShadow() = 0;
    virtual bool IsEnableCloneDropShadow() = 0;
    virtual bool IsEnableCopyLens() = 0;
    virtual bool IsEnableCopyPerspective() = 0;
    virtual bool IsEnableCopyEnvelope() = 0;
    virtual bool IsEnableCopyCradlet() = 0;
    virtual bool IsEnableCopyDistortion() = 0;
    virtual bool IsEnableObjectLocking() = 0;
    virtual bool IsEnableObjectUnlocking() = 0;
    virtual bool IsEnableEditBitmap() = 0;
    virtual bool IsEnableOutlineToObject() = 0;
    virtual bool IsValidWeld() = 0;
    virtual bool IsValidIntersect() = 0;
    virtual bool IsValidTrim() = 0;
    virtual bool IsValidSimplify() = 0;
    virtual bool IsValidCombine() = 0;
    virtual bool IsValidFrontMinusBack() = 0;
    virtual bool IsValidBackMinusFront() = 0;
    virtual bool IsValidWeldTarget() = 0;
    virtual bool IsValidTrimTarget() = 0;
    virtual bool IsValidIntersectTarget() = 0;

    // ---- selection actions: only while the document has the active view ----
    // Select-all taking only what the active tool lets the user select.
    virtual void SelectAllAccepted() = 0;
    // Drops the selected objects the active tool would not let be selected.
    virtual void DeselectNotAccepted() = 0;

protected:
    ~IDrawSelectionInfo() = default;
};
