// The make operation of every criteria page the property tree lists, by
// page. A page not built yet is an interim flag page over its state word
// (a null maker would show the item with no page behind it).
#pragma once

#include "find/Wizard/CriteriaPageMaker.h"
#include "find/Wizard/Pages/ChoicePages.h"
#include "find/Wizard/Pages/ColorChoicePages.h"
#include "find/Wizard/Pages/ContourBlendPages.h"
#include "find/Wizard/Pages/DimensionPages.h"
#include "find/Wizard/Pages/DistortionPageDS.h"
#include "find/Wizard/Pages/EllipseRectanglePages.h"
#include "find/Wizard/Pages/EnvelopeCurvePages.h"
#include "find/Wizard/Pages/FillTypePages.h"
#include "find/Wizard/Pages/FlagPages.h"
#include "find/Wizard/Pages/InterimPages.h"
#include "find/Wizard/Pages/LensPageDS.h"
#include "find/Wizard/Pages/OutlinesPageDS.h"
#include "find/Wizard/Pages/ParametricShapePages.h"
#include "find/Wizard/Pages/ShapePages.h"
#include "find/Wizard/Pages/TextPages.h"
#include "find/Wizard/Pages/UniformFillPageDS.h"
#include "find/Wizard/Pages/VectorExtrudePageDS.h"
#include "find/Wizard/PropertyTree.h"

namespace CatalogueMakers {

// Object kinds.
inline constexpr CriteriaPageMaker kCurvePage = &MakeCriteriaPage<WCurvePageDS>;
// Each maker is the address of one MakeCriteriaPage instantiation, so page classes of different
// types fit the same pointer type. Callers get only an IPageHandler and reach other interfaces by
// dynamic_cast, as OnLoad does to send notifications.
inline constexpr CriteriaPageMaker kRectanglePage = &MakeCriteriaPage<WRectanglePageDS>;
inline constexpr CriteriaPageMaker kEllipsePage = &MakeCriteriaPage<EllipsePageDS>;
// Naming a maker creates nothing. Each call makes a new page in the given context, so a maker
// called twice leaves two pages there.
inline constexpr CriteriaPageMaker kPolygonPage = &MakeCriteriaPage<PolygonPageDS>;
inline constexpr CriteriaPageMaker kStarPage = &MakeCriteriaPage<StarPageDS>;
inline constexpr CriteriaPageMaker kComplexStarPage = &MakeCriteriaPage<ComplexStarPageDS>;
inline constexpr CriteriaPageMaker kArtisticTextPage = &MakeCriteriaPage<WArtisticTextPageDS>;
inline constexpr CriteriaPageMaker kParagraphTextPage = &MakeCriteriaPage<WParagraphTextPageDS>;
inline constexpr CriteriaPageMaker kTextOnPathPage = &MakeCriteriaPage<WTextOnPathPageDS>;
inline constexpr CriteriaPageMaker kBitmapPage = &MakeCriteriaPage<WBitmapPageDS>;
inline constexpr CriteriaPageMaker kOlePage = &MakeCriteriaPage<WOLEPageDS>;
// The result is null when the context does not accept the page, which is then already deleted; the
// caller must not use or free anything.
inline constexpr CriteriaPageMaker k3DObjectsPage = &MakeCriteriaPage<W3DObjectsPageDS>;

// Fills.
inline constexpr CriteriaPageMaker kNoFillPage = &MakeCriteriaPage<NoFillPageDS>;
// To stand here a page class needs a default constructor, DataSourceImpl as a base for the
// static_cast, and IPageHandler reachable from its data source base. If that last cast fails, the
// maker returns null although the context has kept the page.
inline constexpr CriteriaPageMaker kUniformFillPage = &MakeCriteriaPage<UniformFillPageDS>;
inline constexpr CriteriaPageMaker kFountainFillPage = &MakeCriteriaPage<WFountainFillPageDS>;
inline constexpr CriteriaPageMaker kTwoColorFillPage = &MakeCriteriaPage<W2ColorFillPageDS>;
inline constexpr CriteriaPageMaker kBitmapFillPage = &MakeCriteriaPage<WBitmapFillPageDS>;
inline constexpr CriteriaPageMaker kVectorFillPage = &MakeCriteriaPage<WVectorFillPageDS>;
inline constexpr CriteriaPageMaker kTextureFillPage = &MakeCriteriaPage<WTextureFillPageDS>;
inline constexpr CriteriaPageMaker kPostScriptFillPage = &MakeCriteriaPage<WPostScriptFillPageDS>;
inline constexpr CriteriaPageMaker kMeshFillPage = &MakeCriteriaPage<MeshFillPageDS>;
inline constexpr CriteriaPageMaker kFillColorModelPage = &MakeCriteriaPage<FillGeneralColorModelPageDS>;
inline constexpr CriteriaPageMaker kFillColorPalettePage = &MakeCriteriaPage<FillGeneralColorPalettePageDS>;

// Outlines.
inline constexpr CriteriaPageMaker kNoOutlinePage = &MakeCriteriaPage<NoOutlinePageDS>;
// When an interim page gives way to a full one, only the template argument changes; the constant
// keeps its name and type, so code that uses it stays as it is.
inline constexpr CriteriaPageMaker kOutlinesPage = &MakeCriteriaPage<OutlinesPageDS>;
inline constexpr CriteriaPageMaker kOutlineColorModelPage = &MakeCriteriaPage<OutlineGeneralColorModelPageDS>;
inline constexpr CriteriaPageMaker kOutlineColorPalettePage = &MakeCriteriaPage<OutlineGeneralColorPalettePageDS>;

// Effects.
inline constexpr CriteriaPageMaker kEnvelopePage = &MakeCriteriaPage<EnvelopePageDS>;
// The pointer's type is fixed by CriteriaPageMaker, so anything a page needs beyond the data
// context has to reach it after it is made, or be looked up by the page itself.
inline constexpr CriteriaPageMaker kPerspectivePage = &MakeCriteriaPage<PerspectivePageDS>;
inline constexpr CriteriaPageMaker kBlendPage = &MakeCriteriaPage<BlendPageDS>;
inline constexpr CriteriaPageMaker kVectorExtrudePage = &MakeCriteriaPage<VectorExtrudePageDS>;
inline constexpr CriteriaPageMaker kContourPage = &MakeCriteriaPage<ContourPageDS>;
inline constexpr CriteriaPageMaker kLensPage = &MakeCriteriaPage<LensPageDS>;
inline constexpr CriteriaPageMaker kCradletPage = &MakeCriteriaPage<CradletPageDS>;
inline constexpr CriteriaPageMaker kBitmapColorMaskPage = &MakeCriteriaPage<BitmapColorMaskPageDS>;
inline constexpr CriteriaPageMaker kTransparencyPage = &MakeCriteriaPage<TransparencyPageDS>;
inline constexpr CriteriaPageMaker kDistortionPage = &MakeCriteriaPage<DistortionPageDS>;
inline constexpr CriteriaPageMaker kDropShadowPage = &MakeCriteriaPage<DropShadowPageDS>;
inline constexpr CriteriaPageMaker kInnerShadowPage = &MakeCriteriaPage<InnerShadowPageDS>;
inline constexpr CriteriaPageMaker kRollOverPage = &MakeCriteriaPage<RollOverPageDS>;

// Add-on kinds.
inline constexpr CriteriaPageMaker kAngularPage = &MakeCriteriaPage<AngularPageDS>;
// AddAddonKindItem runs such a maker only for a kind whose name matches, and calls SetKind
// afterwards. A page built on AddOnFlagPageDS has page number 0 until then, so its constructor and
// post-construct step must not touch State(): they would reach the entry of kind 0.
inline constexpr CriteriaPageMaker kLinearPage = &MakeCriteriaPage<LinearPageDS>;
inline constexpr CriteriaPageMaker kBSplineCurvePage = &MakeCriteriaPage<BSplineCurvePageDS>;
inline constexpr CriteriaPageMaker kThreadPage = &MakeCriteriaPage<ThreadPageDS>;
inline constexpr CriteriaPageMaker kWellPage = &MakeCriteriaPage<WellPageDS>;
inline constexpr CriteriaPageMaker kCylinderPage = &MakeCriteriaPage<CylinderPageDS>;
// A page class that does not implement IAddOnKindPage still works as a page here, but it is never
// told its kind.
inline constexpr CriteriaPageMaker kPrismPage = &MakeCriteriaPage<PrismPageDS>;

}  // namespace CatalogueMakers
