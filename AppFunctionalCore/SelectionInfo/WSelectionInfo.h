// The cached analysis of one document's selection. Each fact is computed
// from the drawing on its first question after an invalidation and kept
// until the next one; most kind facts come from one pass over the selected
// objects (the flag analysis), the others have a stale bit each.
//
// The owning document holds one reference (the object is created with it)
// and gives it back with Release, so callers may QueryInterface and Release
// without destroying what the document still uses.
#pragma once

#include <atomic>
#include <bitset>
#include <memory>

#include "AppFunctionalCore/SelectionInfo/IDrawSelectionInfo.h"
#include "DocEngine/DrawGeometry.h"

// Answers yes/no, count, node and property questions about the selected objects for callers that
// only hold the IDrawSelectionInfo interface. Most inline answers go through a private accessor
// such as Flags(), First(), Effect() or CloneStates(), which returns a reference to a cached
// record, and then pick one field from it. The records, their stale bits and the link index are
// plain members shared by all questions, so reading a member directly, without its accessor, can
// yield the answer for an earlier selection. Other answers are built from those questions, and
// some are constants for features the drawing does not have.
class CDrawlibDoc;
class CDrawModel;
class SelectionLinkIndex;

// What the analysis needs of its document beyond the drawing.
class ISelectionInfoDocument {
public:
    // Blends, contours, extrusions and shadows in the whole drawing.
    virtual int CountLinkGroupsOfKind(int linkKind) = 0;

protected:
    // Protected and non-virtual, so nobody can delete a document through this interface. Whoever
    // implements it keeps ownership, and this class only borrows the pointer.
    ~ISelectionInfoDocument() = default;
};

// Constructor and destructor are private, so an instance can only come from Create() and cannot
// live on the stack or be deleted from outside. Its lifetime is governed by the reference count
// alone.
class WSelectionInfo final : public IDrawSelectionInfo {
public:
    // The one reference it starts with belongs to the caller.
    static WSelectionInfo* Create(CDrawlibDoc* document, ISelectionInfoDocument* counts = nullptr);

    // IUnknown
    HRESULT QueryInterface(const IID& iid, void** object) override;
    ULONG AddRef() override;
    ULONG Release() override;

    void Invalidate() override;
    std::uint32_t GetChangeSerial() override;
    // How many flag-analysis passes ran (full or not) since creation.
    unsigned GetAnalysisPassCount() const noexcept { return m_passes; }

    int GetSelectedCount() override;
    int GetSameKindCount() override;
    WNodeHandle GetFirstSelected() override;
    int GetObjectType() override;
    WNodeHandle GetEffectGroup() override;
    WNodeHandle GetSecondSelected() override;
    int GetSecondPathType() override;
    // Returns a reference, not a copy. A caller that needs the box beyond the next invalidation
    // should copy it, because the cached box can be rewritten when the question is asked again.
    const SelectionBox& GetSelectionBox() override;
    SelectionPoint GetSelectionCentre() override;
    void GetObjectScale(double& x, double& y) override;
    // The drawing has no cradlets and no distortions.
    WNodeHandle GetCradletContents() override { return WNodeHandle(); }
    WNodeHandle GetFirstDistortedObject() override { return WNodeHandle(); }
    int GetDistortionType() override { return 0; }

    WNodeHandle GetBlendStart() override;
    WNodeHandle GetBlendEnd() override;
    WNodeHandle GetBlendGroup() override;
    WNodeHandle GetExtrudeControl() override;
    WNodeHandle GetContourNode() override;
    WNodeHandle GetShadowNode() override;
    WNodeHandle GetOutlineObject() override;
    WNodeHandle GetFillSelection() override;
    double GetBlendEntryValue() override;
    bool IsUnblendedPair() override;
    // The stale bit, the record and the link kind passed to Effect() belong together. Pairing
    // kExtrude with another effect's record would mark one fact as fresh while filling a different
    // one.
    WNodeHandle GetExtrudeAnswer() override { return Effect(kExtrude, m_extrude, LinkRecord::Extrude).group; }
    // Gives the extrude group, exactly as GetExtrudeAnswer() does. The dependent object itself
    // comes from the next question.
    WNodeHandle GetExtrudeAnswerForDependent() override { return GetExtrudeAnswer(); }
    // Reads the same record as GetExtrudeAnswer(), so the group and the dependent describe the
    // same extrusion as long as no invalidation comes between the two calls.
    WNodeHandle GetExtrudeDependent() override { return Effect(kExtrude, m_extrude, LinkRecord::Extrude).dependent; }
    WNodeHandle GetExtrudeAnswerEither() override;
    WNodeHandle GetExtrudeObject() override;
    WNodeHandle GetContourAnswer() override { return GetContourNode(); }
    // A constant null handle, whatever is selected, so callers have to treat null as an ordinary
    // answer.
    WNodeHandle GetUnlinkedContourAnswer() override { return WNodeHandle(); }
    WNodeHandle GetShadowAnswer() override { return GetShadowNode(); }
    // The drawing has no artistic media.
    WNodeHandle GetArtisticMediaAnswer() override { return WNodeHandle(); }
    WNodeHandle GetArtisticMediaNode() override { return WNodeHandle(); }
    WNodeHandle GetFittedTextPath() override { return FittedText().path; }
    WNodeHandle GetFittedText() override { return FittedText().text; }
    int GetSelectedPathTextCount() override { return FittedText().selectedTexts; }
    // The cached record keeps the number of texts but only a single text handle, so a text at a
    // further index cannot simply be read out of it.
    WNodeHandle GetSelectedPathTextAt(int index) override;
    // Validity is a field of its own. Test this rather than inferring it from the path or text
    // handle or from the count of selected texts.
    bool IsFittedTextSelection() override { return FittedText().valid; }
    // A blend's link-group data carries no flags.
    bool HasBlendLinkGroupFlag() override { return false; }
    bool HasTransparencySelection() override;
    // Forwards to the main question so that the two interface entries cannot disagree.
    bool HasTransparencySelectionAlt() override { return HasTransparencySelection(); }

    WPropFittedText* GetFittedTextProperties() override;
    WPropTransparency* GetTransparencyProperties() override;
    WPropPage* GetPageProperties() override;
    WPropText* GetTextProperties() override;
    WPropOutline* GetOutlineProperties() override;
    WPropURLInfo* GetURLProperties() override;
    WPropURLAltName* GetURLAltNameProperties() override;
    WPropEnvelope* GetEnvelopeProperties() override;
    WPropAnchorName* GetAnchorNameProperties() override;
    // Hands out the address of a member, so the result is never null and must not be deleted. This
    // holder has no stale bit, and no refresh happens before it is returned; the symbol and curve
    // holders below work the same way.
    WPropNMedia* GetArtisticMediaProperties() override { return &m_props.nMedia; }
    WPropROInfo* GetRollOverProperties() override;
    WPropTargetFrameInfo* GetTargetFrameProperties() override;
    WPropSymbol* GetSymbolProperties() override { return &m_props.symbol; }
    WPropCurve* GetCurveProperties() override { return &m_props.curve; }
    std::uint32_t GetOutlineFlags() override;

    // Text is not edited on the canvas, nor cradlet contents or roll-overs.
    bool IsEditingText() override { return false; }
    bool IsEditingTextObject() override { return false; }
    bool HasPrintableContent() override;
    bool IsEditingCradletContents() override { return false; }
    bool IsEditingRollOver() override { return false; }
    bool IsRollOverWithoutActiveContent() override { return Flags().rollOverWithoutActiveContent; }
    bool IsQuerySupported() override { return true; }
    bool IsSingleObjectInGroup() override;
    bool IsSingleDeletableObjectInGroup() override;
    bool IsActiveLayerEditable() override;
    bool IsSelectedNodeEditableBitmap() override;
    // No symbol state, and no roll-overs to lie inside.
    bool IsSymbolStateSet() override { return false; }
    bool IsFirstInsideRollOver() override { return false; }

    bool IsFirstGroup() override;
    bool IsFirstNormalObject() override;
    bool IsFirstLinkControl() override;
    bool IsFirstBlendControl() override;
    bool IsFirstCloneMaster() override;
    bool IsFirstBlendGroup() override;
    bool IsFirstContourGroup() override;
    bool IsFirstExtrudeGroup() override;
    bool IsFirstBevelGroup() override;
    bool IsFirstShadowGroup() override;
    // The control questions read the nested ControlFacts, while the group questions above concern
    // separate fields of FirstFacts. A link group and its control object are different nodes, so
    // the two sets must not be swapped.
    bool IsFirstContourControl() override { return First().control.contour; }
    bool IsFirstShadowControl() override { return First().control.shadow; }
    bool IsFirstExtrudeControl() override { return First().control.extrude; }
    bool IsFirstBevelControl() override { return First().control.bevel; }
    bool IsFirstExtrudeOrBevelControl() override { return IsFirstExtrudeControl() || IsFirstBevelControl(); }
    bool IsFirstExtrudeOrBevelGroup() override { return IsFirstExtrudeGroup() || IsFirstBevelGroup(); }
    // Asks the same kind of question as IsFirstContourControl(), but from a record with its own
    // stale bit, so asking about the first object does not by itself bring the second one's facts
    // up to date.
    bool IsSecondContourControl() override { return SecondControl().contour; }
    bool IsSecondShadowControl() override { return SecondControl().shadow; }
    bool IsSecondExtrudeControl() override { return SecondControl().extrude; }
    bool IsSecondBevelControl() override { return SecondControl().bevel; }
    bool IsSecondExtrudeOrBevelControl() override { return IsSecondExtrudeControl() || IsSecondBevelControl(); }
    bool IsFirstTextNotEditable() override { return First().textNotEditable; }
    bool IsFirstEnvelopeLast() override { return First().envelopeLast; }
    bool IsFirstPerspectiveLast() override { return false; }
    bool IsFirstDistortionLast() override { return false; }
    // The perspective half is constantly false, so the result equals IsFirstEnvelopeLast(). It is
    // still composed of both questions, so a change to either one carries through here.
    bool IsFirstEnvelopeOrPerspectiveLast() override { return IsFirstEnvelopeLast() || IsFirstPerspectiveLast(); }
    bool IsFirstFittedText() override { return First().fittedText; }
    bool IsFirstTextOnPathControl() override { return First().textOnPathControl; }
    bool IsFirstArtisticMediaControl() override { return false; }
    bool IsFirstArtisticMediaGroup() override { return false; }
    bool IsSecondArtisticMediaControl() override { return false; }

    bool AnySelectedIsArtisticText() override { return Flags().artisticText; }
    bool AnySelectedIsArtisticTextLinkControl() override { return Flags().artisticTextLinkControl; }
    bool AnySelectedIsBulkText() override { return Flags().bulkText; }
    bool AnyTextSelected() override { return Flags().anyText; }
    bool AnySelectedIsVector() override { return Flags().vector; }
    bool AnySelectedIsCurves() override { return Flags().curves; }
    bool AnySelectedIsType10() override { return Flags().type10; }
    bool AnySelectedIsBitmap() override { return Flags().bitmap; }
    bool AnyGroupHoldsBitmapContent() override { return Flags().groupHoldsBitmap; }
    bool AnySelectedContainsLens() override { return Flags().lens; }
    bool AnySelectedIsGroup() override { return Flags().group; }
    bool AnySelectedIsUngroupableGroup() override { return Flags().ungroupableGroup; }
    bool AnySelectedIsLinkGroup() override { return Flags().linkGroup; }
    bool AnySelectedIsLinkControl() override { return Flags().linkControl; }
    bool AnyGuidelinesSelected() override { return Flags().guidelines; }
    bool AnySelectedIsSymmetryLine() override { return Flags().symmetryLine; }
    bool AnySelectedIsInternetObject() override { return Flags().internet; }
    // A fact of its own, not the negation of the question above. With one internet object and one
    // plain object selected, both can be true at once.
    bool AnySelectedIsNotInternetObject() override { return Flags().notInternet; }
    bool AnySelectedIsType35() override { return Flags().type35; }
    bool AnySelectedIsType31() override { return Flags().type31; }
    bool AnySelectedIsExternalBitmap() override { return Flags().externalBitmap; }
    bool AnySelectedIsInternalBitmap() override { return Flags().internalBitmap; }
    bool AnySelectedIsType32() override { return Flags().type32; }
    bool AnyGroupHoldsType32() override { return Flags().groupHoldsType32; }
    // The drawing holds no roll-overs and no DeviceN colours.
    bool IsFirstRollOver() override { return false; }
    bool AnySelectedIsClone() override { return Flags().clone; }
    bool AnySelectedIsSymmetry() override { return Flags().symmetry; }
    bool AnySelectedUsingDeviceNColor() override { return false; }
    bool AnyLockedObjectsSelected() override { return Flags().locked; }
    // This and the next question go through FullFlags() instead of Flags(). A pass may be partial,
    // and reading these two through Flags() could then return a value that the partial pass did
    // not settle.
    bool IsEnableHideObject() override { return FullFlags().enableHide; }
    bool IsEnableShowObject() override { return FullFlags().enableShow; }
    bool AnySelectedCanTransform() override;
    bool AnySelectedCanConvertToCurves() override;
    bool AnySelectedClosedSubpaths() override;
    bool AreAllSelectedPlain() override { return Flags().allPlain; }
    bool AreAllSelectedType10() override { return Flags().allType10; }
    bool AreAllSelectedTreeNodeType4() override { return Flags().allTreeType4; }
    bool AreAllSelectedAreSameType() override { return Flags().allSameKind; }
    bool IsSameKindText() override;
    bool IsSameKindOfPathType(int pathType) override;
    bool AreSelectedNodesFromDiffGroups() override { return Flags().fromDiffGroups; }
    bool AreAllSelectedType2() override { return Flags().allType2; }
    bool AreAllSelectedType1() override { return Flags().allType1; }
    bool AreAllSelectedType20() override { return Flags().allType20; }
    bool IsValidBlendSelection() override;
    bool HasBlendStartAndEnd() override;
    bool IsValidExtrudeSelection() override;
    bool IsValidBevelSelection() override;
    // The bevel check runs only when the extrude check has said no, so it must not be relied on
    // for side effects.
    bool IsValidExtrudeOrBevelSelection() override { return IsValidExtrudeSelection() || IsValidBevelSelection(); }
    bool IsValidContourSelection() override;
    bool HasContourSelection() override;
    bool IsValidShadowSelection() override;
    bool IsValidArtisticMediaSelection() override { return false; }
    // A null handle is how GetFillSelection() says that nothing fits; this turns it into a yes or
    // no. HasSelectionOutline() does the same with the outline object.
    bool HasFillSelection() override { return !GetFillSelection().IsNull(); }
    bool IsStandardImplementation() override { return true; }
    // The count is tested first, so an empty selection answers false without a flag-analysis pass
    // being requested.
    bool IsTextSelected() override { return GetSelectedCount() > 0 && AnyTextSelected(); }
    bool HasSelectionOutline() override { return !GetOutlineObject().IsNull(); }
    bool IsValidURLSelection() override;
    bool AreAllSelectedType32() override { return Flags().allType32; }
    bool AnySelectedIsType27() override { return Flags().type27; }
    bool IsValidCropBitmapSelection() override { return Flags().cropBitmap; }
    bool AreAllSelectedType37() override { return Flags().allType37; }
    bool AnySelectedBitmapHasMask() override { return Flags().bitmapMask; }
    // No web layer, no 3D objects, perspectives or distortions in the drawing.
    bool AnySelectedGoesOnHTMLLayer() override { return false; }
    bool AnySelectedHas3DObject() override { return false; }
    bool AnySelectedHas3DObjectAlt() override { return false; }
    bool AnySelectedHasPerspective() override { return false; }
    // Flags() is called only for its side effect: it brings the analysis up to date, and its
    // result is dropped by the comma operator. Without it m_envelopeCount could still belong to
    // the previous selection. The comparison binds tighter than the comma, so a count of 2 returns
    // true and 0 returns false.
    bool AnySelectedHasEnvelope() override { return Flags(), m_envelopeCount > 0; }
    bool AnySelectedHasDistortion() override { return false; }
    bool AnySelectedHasVectorMetadata() override { return Flags().vectorMetadata; }
    bool AnySelectedHasTransformedBitmap() override { return false; }
    bool AnySelectedIsFittedText() override { return Flags().fittedText; }
    bool AnySelectedIsNonTextInternetObject() override { return Flags().nonTextInternet; }
    bool AnySelectedIsThickThin() override { return Flags().thickThin; }
    bool AnySelectedIsCradletContents() override { return false; }
    bool IsTextOnPathSelection() override { return Flags().textOnPath; }
    // An "all" question over nothing would be true by logic; the count test makes an empty
    // selection answer false. For one or more objects the answer is true, whatever their kind.
    bool AreAllSelectedAllowCapability3() override { return GetSelectedCount() > 0; }
    bool AnySelectedAllowsCapability1() override { return GetSelectedCount() > 0; }
    // One symmetry line vetoes the whole selection, even though the name says "any". Three objects
    // of which one is a symmetry line give false, one object that is not a symmetry line gives
    // true, and an empty selection gives false before the flags are consulted.
    bool AnySelectedAllowsCapability5() override { return GetSelectedCount() > 0 && !AnySelectedIsSymmetryLine(); }
    bool AnySelectedAllowsCapability6() override { return GetSelectedCount() > 0; }
    bool AnySelectedAllowsCapability7() override { return GetSelectedCount() > 0; }

    // The nine copy and clone questions from here to the drop shadow share one record, so they are
    // answered from the same state of the selection. A tween can be copied but has no clone
    // counterpart.
    bool IsEnableCopyBlend() override { return CloneStates().copyBlend; }
    bool IsEnableCopyTween() override { return CloneStates().copyTween; }
    bool IsEnableCloneBlend() override { return CloneStates().cloneBlend; }
    bool IsEnableCopyExtrude() override { return CloneStates().copyExtrude; }
    bool IsEnableCloneExtrude() override { return CloneStates().cloneExtrude; }
    bool IsEnableCopyContour() override { return CloneStates().copyContour; }
    bool IsEnableCloneContour() override { return CloneStates().cloneContour; }
    bool IsEnableCopyDropShadow() override { return CloneStates().copyShadow; }
    bool IsEnableCloneDropShadow() override { return CloneStates().cloneShadow; }
    // Lenses and envelopes are copied from an object beside the first
    // selected one; the drawing has no perspectives, cradlets or distortions.
    bool IsEnableCopyLens() override { return CopySources().lens; }
    bool IsEnableCopyPerspective() override { return false; }
    bool IsEnableCopyEnvelope() override { return CopySources().envelope; }
    bool IsEnableCopyCradlet() override { return false; }
    bool IsEnableCopyDistortion() override { return false; }
    bool IsEnableObjectLocking() override;
    bool IsEnableObjectUnlocking() override;
    // The external editor can take a bitmap of the selection.
    bool IsEnableEditBitmap() override;
    bool IsEnableOutlineToObject() override;
    // The document's shaping rule, one answer for all six commands.
    bool IsValidWeld() override { return CanShape(); }
    bool IsValidIntersect() override { return CanShape(); }
    bool IsValidTrim() override { return CanShape(); }
    bool IsValidSimplify() override { return CanShape(); }
    // Does not use CanShape() like its neighbours. Combining has its own stale bit and cached
    // answer, so a change to the shaping rule does not reach it.
    bool IsValidCombine() override;
    bool IsValidFrontMinusBack() override { return CanShape(); }
    bool IsValidBackMinusFront() override { return CanShape(); }
    // The selection as what is shaped onto a target picked afterwards.
    bool IsValidWeldTarget() override { return CanShapeOntoTarget(); }
    bool IsValidTrimTarget() override { return CanShapeOntoTarget(); }
    bool IsValidIntersectTarget() override { return CanShapeOntoTarget(); }
    // Follows the same rule as the shaping commands, so changing CanShape() changes this answer
    // too.
    bool IsValidCommand33895() override { return CanShape(); }
    bool IsValidEffectTarget() override;
    bool HasDistortionForEffects() override { return false; }
    bool HasUniformDistortionForEffects() override { return false; }
    bool CanApplyEnvelope() override;
    bool IsSingleEnvelopeCandidate() override;
    bool HasValidCradletContents() override { return false; }
    bool AreAllSelectedParagraphText(bool check) override;
    bool HasUnlockedParagraphText() override;

    std::vector<QvoString> GetAppliedStyleNames(bool all, bool textOnly) override;
    // The vector is the caller's own, but the styles it points to are not. The pointers lead into
    // m_styleSheet and must not be deleted or kept past a refresh of the styles.
    std::vector<const DrawStyle*> GetAppliedStyles(bool all, bool textOnly) override;
    // Marks only the styles as out of date. Nothing is recomputed here, and the other cached
    // facts, including the flag analysis, stay valid.
    void InvalidateAppliedStyles() override { m_stale.set(kStyles); }
    // The drawing embeds no fonts: the lists stay empty.
    void GetEmbeddedFonts(std::vector<EmbeddedFont>&, std::uint32_t, std::uint32_t) override {}
    bool HasEmbeddedFontsInRange(std::uint32_t, std::uint32_t) override { return false; }
    // Asks for the range from 1 to 1 instead of returning false itself, so it stays consistent
    // with whatever the range question answers.
    bool HasEmbeddedFontsOfCategoryOne() override { return HasEmbeddedFontsInRange(1, 1); }

    void SelectAllAccepted() override;
    void DeselectNotAccepted() override;
    bool IsSymmetryObjectAccepted(const WNodeHandle& node) override;

    // The facts of one analysis pass.
    struct PassFacts {
        // These fields have no initial values of their own. The member m_facts is written with
        // empty braces, which sets them all to false; a local PassFacts declared without braces
        // would hold indeterminate values.
        bool artisticText, artisticTextLinkControl, bulkText, anyText, vector, curves, type10, bitmap;
        bool externalBitmap, internalBitmap, cropBitmap, groupHoldsBitmap, lens, group, ungroupableGroup;
        bool linkGroup, linkControl, fittedText, guidelines, symmetryLine, internet, notInternet, type27;
        bool type31, type32, type35, groupHoldsType32, clone, symmetry, locked, rollOverWithoutActiveContent;
        // The "all" facts also begin as false through the empty braces, so before any pass has run
        // they do not claim that every object qualifies. A new fact of this sort needs to be set
        // to true explicitly by the analysis.
        bool enableHide, enableShow, allPlain, allType1, allType2, allType10, allType20, allType32, allType37;
        bool allTreeType4, allSameKind, fromDiffGroups;
        bool bitmapMask, vectorMetadata, thickThin, nonTextInternet, textOnPath;
    };

private:
    WSelectionInfo(CDrawlibDoc* document, ISelectionInfoDocument* counts);
    // Declared here and defined elsewhere because SelectionLinkIndex is only forward-declared.
    // Destroying the unique_ptr to it needs the complete type, so an inline or defaulted
    // destructor in this header would fail to compile wherever that type is unknown.
    ~WSelectionInfo();

    // The values are bit positions in m_stale, not masks. They count up from kFlags = 0 to
    // kTargetFrameProps = 38, which makes kStaleCount 39, the size of the bitset. New entries go
    // before kStaleCount; placed after it, they would index past the end of the set.
    enum Stale : unsigned {
        kFlags, kCount, kFirst, kSecond, kObjectType, kBox, kBlend, kExtrude, kContour, kShadow, kOutline,
        kFill, kSerial, kClosedSubpaths, kCloneStates, kFirstFacts, kLocking, kShaping, kCombine, kSecondControl,
        kFittedText, kTransparency, kPrintable, kEffectTarget, kEnvelope, kTargetShaping, kCopySources, kStyles,
        // Property holders have bits separate from the facts they resemble. For example,
        // kTransparency and kTransparencyProps are distinct, so having answered whether there is
        // transparency does not make the transparency holder current.
        kFittedTextProps, kTransparencyProps, kPageProps, kTextProps, kOutlineProps, kURLProps, kAltNameProps,
        kEnvelopeProps, kAnchorProps, kRollOverProps, kTargetFrameProps, kStaleCount
    };
    // One layout serves blend, extrude, contour and shadow, which lets Effect() fill any of the
    // four through a reference. Not every field need have a meaning for each effect.
    struct EffectRecord {
        WNodeHandle group, control, dependent, start, end;
    };
    // Plain bools without defaults, so a new instance has to be created with empty braces, as
    // m_cloneFacts is, to start with everything disabled.
    struct CloneFacts {
        bool copyBlend, cloneBlend, copyTween, copyExtrude, cloneExtrude, copyContour, cloneContour, copyShadow,
            cloneShadow;
    };
    // Which kind of link group a node is a control of.
    struct ControlFacts {
        bool contour, shadow, extrude, bevel;
    };
    struct FirstFacts {
        bool group, normal, linkControl, blendControl, cloneMaster, blendGroup, contourGroup, extrudeGroup,
            bevelGroup, shadowGroup, textNotEditable, envelopeLast, fittedText, textOnPathControl;
        // The same type that SecondControl() returns, so the first and second object are described
        // in identical terms.
        ControlFacts control;
    };

    // Text on a path that the selection stands for.
    struct FittedTextRecord {
        // Unlike the fact structs above, this one carries its own defaults, so a freshly made
        // record already means "no fitted text": not valid, and a count of zero.
        bool valid = false;
        WNodeHandle path, text;
        int selectedTexts = 0;
    };
    struct CopySourceFacts {
        bool lens, envelope;
    };
    // Held by value in m_props, so a pointer to a holder keeps its address for as long as this
    // object lives, while the contents may change on a later question. Callers that need the
    // values after that should copy them or hold a reference to this object.
    struct PropertyHolders {
        WPropFittedText fittedText;
        WPropTransparency transparency;
        WPropPage page;
        WPropText text;
        WPropOutline outline;
        WPropURLInfo url;
        WPropURLAltName altName;
        WPropEnvelope envelope;
        WPropAnchorName anchor;
        WPropNMedia nMedia;
        WPropROInfo rollOver;
        WPropTargetFrameInfo targetFrame;
        WPropSymbol symbol;
        WPropCurve curve;
    };

    bool TakeStale(Stale bit);
    // Const, unlike the accessors around it: it cannot alter the cached facts. The others are
    // non-const because a mere question may have to refresh the cache, which is also why the
    // public questions are not const.
    CDrawModel* Model() const;
    const SelectionLinkIndex& Links();
    const PassFacts& Flags();
    // Use this for facts that need a complete pass, and Flags() where a partial one will do. Both
    // return the same PassFacts type, so the compiler will not notice a wrong choice.
    const PassFacts& FullFlags();
    void UpdateSelectionFlags(bool full);
    void ScanGroupContents(const WNodeHandle& group);
    // The caller chooses all three arguments, and nothing in the signature ties them together:
    // bit, record and link kind must name the same effect. The returned reference lets a getter
    // pick its field in the same expression.
    const EffectRecord& Effect(Stale bit, EffectRecord& record, int linkKind);
    const CloneFacts& CloneStates();
    const FirstFacts& First();
    // Returns by value and takes any node, so it can be asked about the first or the second object
    // without either one's cached record being handed in.
    ControlFacts ControlOf(const WNodeHandle& node);
    const ControlFacts& SecondControl();
    bool CanShape();
    bool CanShapeOntoTarget();
    // Whether effects can be applied to the selection at all.
    bool CanApplyEffects();
    const FittedTextRecord& FittedText();
    const CopySourceFacts& CopySources();
    bool IsEnvelopeControl(const WNodeHandle& node);
    // Whether the texts are paragraph text (groups: every member), each
    // passing `check` when given.
    bool ParagraphTextOnly(const std::vector<WNodeHandle>& nodes, bool check);

    // A plain back pointer, fixed at construction and holding no reference. Someone who keeps an
    // extra reference to this object must not go on asking questions once the document is gone.
    CDrawlibDoc* const m_document;
    // May be null, since Create() makes it optional. Code that counts link groups through it has
    // to check first.
    ISelectionInfoDocument* const m_counts;
    // Starts at 1 for the reference that Create() hands over: an AddRef makes it 2, and it takes
    // two Releases to reach 0. Only the count is atomic. The caches are ordinary members without a
    // lock, so questions and invalidations must not run on several threads at once.
    std::atomic<ULONG> m_refs{1};
    // A default bitset is all zeros, which would read as "everything is fresh". The bits therefore
    // have to be set before the first question, or the initial zeros and null handles would be
    // taken for real answers.
    std::bitset<kStaleCount> m_stale;
    std::uint32_t m_serial = 0;
    unsigned m_passes = 0;
    // Goes with the full parameter of UpdateSelectionFlags(): facts from a partial pass may serve
    // Flags() but not FullFlags(), so freshness of the flags takes both this and the kFlags bit to
    // judge.
    bool m_partial = false;

    int m_count = 0;
    // Has no stale bit of its own, and neither does m_effectGroup. Each must be refreshed along
    // with a fact that has one, or it would keep its value across an invalidation.
    int m_sameKindCount = 0;
    int m_objectType = 0;
    int m_secondPathType = 0;
    WNodeHandle m_first, m_second, m_effectGroup, m_outlineObject, m_fillNode;
    SelectionBox m_box;
    PassFacts m_facts{};
    EffectRecord m_blend, m_extrude, m_contour, m_shadow;
    CloneFacts m_cloneFacts{};
    FirstFacts m_firstFacts{};
    ControlFacts m_secondControl{};
    bool m_closedSubpaths = false;
    // Two answers under the single bit kLocking. Whichever is asked first has to refresh both,
    // since afterwards the other will look fresh as well.
    bool m_canLock = false, m_canUnlock = false;
    // These three have separate bits, kShaping, kCombine and kTargetShaping, so each can be
    // brought up to date without the others.
    bool m_canShape = false, m_canCombine = false, m_canShapeOntoTarget = false;
    bool m_transparency = false, m_printable = false, m_effectTarget = false, m_canApplyEnvelope = false;
    // Kept beside m_facts rather than inside it, so resetting m_facts does not clear it; a new
    // pass has to restart the count itself, or envelopes of the previous selection would be added
    // in.
    int m_envelopeCount = 0;
    FittedTextRecord m_fittedText;
    CopySourceFacts m_copySources{};
    PropertyHolders m_props;
    std::vector<QvoString> m_styleNames;
    // Holds the styles by value, so refilling or growing the vector can move them and leave
    // earlier pointers dangling. Finish filling it before taking addresses of its elements.
    std::vector<DrawStyle> m_styleSheet;  // the sheet the style pointers point into
    // Built by a pass and kept for the questions that follow it.
    std::unique_ptr<SelectionLinkIndex> m_links;
};

// Gives the document's reference back.
struct SelectionInfoRelease {
    // Lets a unique_ptr give back one reference instead of deleting, which the private destructor
    // would forbid anyway. Other holders may keep the object alive afterwards. The null test
    // matters only for direct calls, as unique_ptr does not invoke its deleter on null.
    void operator()(WSelectionInfo* info) const noexcept {
        if (info) info->Release();
    }
};
using SelectionInfoPtr = std::unique_ptr<WSelectionInfo, SelectionInfoRelease>;
