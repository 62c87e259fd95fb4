// What the rest of the application asks about a document's selection.
// Facts answer true or false; counts 0 and nodes null without a selection.
#pragma once

#include <cstdint>
#include <vector>

#include "AppFunctionalCore/SelectionInfo/SelectionProperties.h"
#include "DocEngine/DrawStyles.h"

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

// A font embedded in the document and the category it is kept under.
struct EmbeddedFont {
    QvoString face;
    std::uint32_t category = 0;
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
    // Cradlet contents of the first selected object; the drawing has no cradlets.
    virtual WNodeHandle GetCradletContents() = 0;
    virtual WNodeHandle GetFirstDistortedObject() = 0;
    virtual int GetDistortionType() = 0;

    // ---- effect records ----
    virtual WNodeHandle GetBlendStart() = 0;
    virtual WNodeHandle GetBlendEnd() = 0;
    virtual WNodeHandle GetBlendGroup() = 0;
    virtual WNodeHandle GetExtrudeControl() = 0;
    virtual WNodeHandle GetContourNode() = 0;
    virtual WNodeHandle GetShadowNode() = 0;
    virtual WNodeHandle GetOutlineObject() = 0;
    virtual WNodeHandle GetFillSelection() = 0;
    // The selected blend's step count; 0 without a blend.
    virtual double GetBlendEntryValue() = 0;
    // Two objects that could be blended and are not.
    virtual bool IsUnblendedPair() = 0;
    // An effect's "answer" is the link group the selection stands for.
    virtual WNodeHandle GetExtrudeAnswer() = 0;
    virtual WNodeHandle GetExtrudeAnswerForDependent() = 0;
    virtual WNodeHandle GetExtrudeDependent() = 0;
    virtual WNodeHandle GetExtrudeAnswerEither() = 0;
    virtual WNodeHandle GetExtrudeObject() = 0;
    virtual WNodeHandle GetContourAnswer() = 0;
    // A contour answer without a contour node; null while they always come together.
    virtual WNodeHandle GetUnlinkedContourAnswer() = 0;
    virtual WNodeHandle GetShadowAnswer() = 0;
    virtual WNodeHandle GetArtisticMediaAnswer() = 0;
    virtual WNodeHandle GetArtisticMediaNode() = 0;
    // Text on a path: the path, the first text and the selected texts on it.
    virtual WNodeHandle GetFittedTextPath() = 0;
    virtual WNodeHandle GetFittedText() = 0;
    virtual int GetSelectedPathTextCount() = 0;
    // The index-th (from 0) selected text on the path; null past the count.
    virtual WNodeHandle GetSelectedPathTextAt(int index) = 0;
    virtual bool IsFittedTextSelection() = 0;
    virtual bool HasBlendLinkGroupFlag() = 0;
    virtual bool HasTransparencySelection() = 0;
    virtual bool HasTransparencySelectionAlt() = 0;

    // ---- property holders: filled from the selection when it has the
    // property, else kept as they were ----
    virtual WPropFittedText* GetFittedTextProperties() = 0;
    virtual WPropTransparency* GetTransparencyProperties() = 0;
    virtual WPropPage* GetPageProperties() = 0;
    virtual WPropText* GetTextProperties() = 0;
    virtual WPropOutline* GetOutlineProperties() = 0;
    virtual WPropURLInfo* GetURLProperties() = 0;
    virtual WPropURLAltName* GetURLAltNameProperties() = 0;
    virtual WPropEnvelope* GetEnvelopeProperties() = 0;
    virtual WPropAnchorName* GetAnchorNameProperties() = 0;
    virtual WPropNMedia* GetArtisticMediaProperties() = 0;
    virtual WPropROInfo* GetRollOverProperties() = 0;
    virtual WPropTargetFrameInfo* GetTargetFrameProperties() = 0;
    virtual WPropSymbol* GetSymbolProperties() = 0;
    virtual WPropCurve* GetCurveProperties() = 0;
    // Which outline attributes every selected object shares with the first
    // (kOutlineSame*); all bits set without a selection.
    virtual std::uint32_t GetOutlineFlags() = 0;

    // ---- editing state ----
    virtual bool IsEditingText() = 0;
    virtual bool IsEditingTextObject() = 0;
    // The drawing has a visible, printable object.
    virtual bool HasPrintableContent() = 0;
    virtual bool IsEditingCradletContents() = 0;
    virtual bool IsEditingRollOver() = 0;
    virtual bool IsRollOverWithoutActiveContent() = 0;
    virtual bool IsQuerySupported() = 0;
    virtual bool IsSingleObjectInGroup() = 0;
    virtual bool IsSingleDeletableObjectInGroup() = 0;
    virtual bool IsActiveLayerEditable() = 0;
    virtual bool IsSelectedNodeEditableBitmap() = 0;
    virtual bool IsSymbolStateSet() = 0;
    virtual bool IsFirstInsideRollOver() = 0;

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
    // Not an artistic or paragraph text that can be edited.
    virtual bool IsFirstTextNotEditable() = 0;
    // The object's last non-linear transformation: an envelope is the
    // control of an envelope link group; perspectives and distortions are
    // not in the drawing.
    virtual bool IsFirstEnvelopeLast() = 0;
    virtual bool IsFirstPerspectiveLast() = 0;
    virtual bool IsFirstDistortionLast() = 0;
    virtual bool IsFirstEnvelopeOrPerspectiveLast() = 0;
    // A text on a path, and a path that texts follow.
    virtual bool IsFirstFittedText() = 0;
    virtual bool IsFirstTextOnPathControl() = 0;
    virtual bool IsFirstArtisticMediaControl() = 0;
    virtual bool IsFirstArtisticMediaGroup() = 0;
    virtual bool IsSecondArtisticMediaControl() = 0;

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
    virtual bool IsValidArtisticMediaSelection() = 0;
    virtual bool HasFillSelection() = 0;
    virtual bool IsStandardImplementation() = 0;
    virtual bool IsTextSelected() = 0;
    virtual bool HasSelectionOutline() = 0;
    virtual bool IsValidURLSelection() = 0;
    virtual bool AreAllSelectedType32() = 0;
    virtual bool AnySelectedIsType27() = 0;
    virtual bool IsValidCropBitmapSelection() = 0;
    virtual bool AreAllSelectedType37() = 0;
    virtual bool AnySelectedBitmapHasMask() = 0;
    virtual bool AnySelectedGoesOnHTMLLayer() = 0;
    virtual bool AnySelectedHas3DObject() = 0;
    virtual bool AnySelectedHas3DObjectAlt() = 0;
    virtual bool AnySelectedHasPerspective() = 0;
    virtual bool AnySelectedHasEnvelope() = 0;
    virtual bool AnySelectedHasDistortion() = 0;
    virtual bool AnySelectedHasVectorMetadata() = 0;
    virtual bool AnySelectedHasTransformedBitmap() = 0;
    virtual bool AnySelectedIsFittedText() = 0;
    virtual bool AnySelectedIsNonTextInternetObject() = 0;
    virtual bool AnySelectedIsThickThin() = 0;
    virtual bool AnySelectedIsCradletContents() = 0;
    virtual bool IsTextOnPathSelection() = 0;
    // Capabilities of the objects' command-capability components; an
    // object without one allows everything.
    virtual bool AreAllSelectedAllowCapability3() = 0;
    virtual bool AnySelectedAllowsCapability1() = 0;
    virtual bool AnySelectedAllowsCapability5() = 0;
    virtual bool AnySelectedAllowsCapability6() = 0;
    virtual bool AnySelectedAllowsCapability7() = 0;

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
    virtual bool IsValidCommand33895() = 0;
    virtual bool IsValidEffectTarget() = 0;
    virtual bool HasDistortionForEffects() = 0;
    virtual bool HasUniformDistortionForEffects() = 0;
    virtual bool CanApplyEnvelope() = 0;
    virtual bool IsSingleEnvelopeCandidate() = 0;
    virtual bool HasValidCradletContents() = 0;
    // Every selected object is paragraph text (groups: all their members).
    virtual bool AreAllSelectedParagraphText(bool check) = 0;
    // An unlocked paragraph text among the selected objects, or nothing selected.
    virtual bool HasUnlockedParagraphText() = 0;

    // ---- styles and fonts ----
    // The styles the selection follows; an empty list names the default
    // graphic style. Without `all` only the first; `textOnly` keeps the
    // text styles (else the default paragraph-text style).
    virtual std::vector<QvoString> GetAppliedStyleNames(bool all, bool textOnly) = 0;
    // The same as styles of the sheet; null for a name the sheet lacks.
    virtual std::vector<const DrawStyle*> GetAppliedStyles(bool all, bool textOnly) = 0;
    virtual void InvalidateAppliedStyles() = 0;
    // The embedded fonts whose category lies in [low, high], by category.
    virtual void GetEmbeddedFonts(std::vector<EmbeddedFont>& fonts, std::uint32_t low, std::uint32_t high) = 0;
    virtual bool HasEmbeddedFontsInRange(std::uint32_t low, std::uint32_t high) = 0;
    virtual bool HasEmbeddedFontsOfCategoryOne() = 0;

    // ---- selection actions: only while the document has the active view ----
    // Select-all taking only what the active tool lets the user select.
    virtual void SelectAllAccepted() = 0;
    // Drops the selected objects the active tool would not let be selected.
    virtual void DeselectNotAccepted() = 0;
    // Whether the active tool lets the node be selected; true for null.
    virtual bool IsSymmetryObjectAccepted(const WNodeHandle& node) = 0;

protected:
    ~IDrawSelectionInfo() = default;
};
