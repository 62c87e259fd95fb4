/*
 * Holds the fixed data from which a property tree can be built: groups of pages, and a separate
 * list of pages that each carry an extra GUID. The tables are compile-time constants with internal
 * linkage, so other code reaches them through the two span accessors. GUIDs stay as text in the
 * tables, and PageGuid turns such text into a GUID value at run time. A tree node works the other
 * way round: its constructor takes a ready GUID for the page, but a text GUID for its caption,
 * which it looks up in the string resources.
 */
#include "ResourceLib/Resources.h"
#include "find/Wizard/CriteriaPageMaker.h"
#include "find/Wizard/Pages/CatalogueMakers.h"
#include "find/Wizard/PropertyTree.h"

// The caption is looked up once, while the node is being built, so the string resources must be
// able to answer by then. The children arrive by value and are moved into place: a caller that
// passes a temporary or a moved vector hands over its subtree without copying it, while one that
// passes a named vector keeps its own copy.
PropertyTreeItem::PropertyTreeItem(const wchar_t* textGuid, const GUID& page, std::vector<PropertyTreeItem> items)
    : text(Framework::Resources::GetString(textGuid)), pageGuid(page), children(std::move(items)) {}

namespace PropertyTreeCatalogue {

namespace {

using namespace CatalogueMakers;

// Columns go by position, and the first three are all wide strings, so swapping two of them still
// compiles. The data source name can't be worked out from the maker: kCurvePage goes with
// WCurvePageDS, yet kEllipsePage goes with EllipsePageDS without the W. Copy the exact name when
// adding a row.
constexpr CataloguePage kObjectKinds[] = {
    {L"WCurvePageDS", L"23deb08f-089d-19bf-4b73-ac20d62b41bd", L"f1c6aa24-0c0c-519b-40b3-db05cc0dbb6f", kCurvePage},
    {L"WRectanglePageDS", L"31c2ce35-325c-beae-4e57-454179883995", L"66e74247-cff3-3da5-4c31-8ab893aa1161", kRectanglePage},
    {L"EllipsePageDS", L"4861d7c2-8ee3-bfb7-41e1-41f39bfe0bfe", L"77fd52fe-cff6-cca8-407d-bb70ea91fe08", kEllipsePage},
    {L"PolygonPageDS", L"75a30681-c9db-fb9f-4110-ca7e41c077bf", L"d241a400-2e11-108e-4292-ea6149541a35", kPolygonPage},
    {L"StarPageDS", L"245e0404-c021-668a-4d2b-8850bdac844e", L"94571103-af1e-4bae-4af8-a3fcbe074e30", kStarPage},
    {L"ComplexStarPageDS", L"615cbd91-051b-60af-416a-7ff587d82d1c", L"0adf1c38-f28f-3ba2-45bb-04fb7dd13726", kComplexStarPage},
    {L"WArtisticTextPageDS", L"c8773c29-f6ab-4a8e-407d-ef26a9a97914", L"68a5d1fe-2cb0-dc8f-451f-6be5efcb114c", kArtisticTextPage},
    {L"WParagraphTextPageDS", L"6242ae74-9656-b3bc-4e14-3b2a30d960b7", L"8cee691e-7d05-ce81-4530-1660b67061c5", kParagraphTextPage},
    {L"WTextOnPathPageDS", L"56ca0931-b1a1-fcbf-4fe9-a0ea8c7412d4", L"260e69c0-1208-97b7-4afd-6162598d0b1b", kTextOnPathPage},
    {L"WBitmapPageDS", L"02fdc7f1-9fe0-42a5-49e6-06b3b63f6d36", L"5123eb47-ac96-42b5-4f15-5f671b0073df", kBitmapPage},
    {L"WOLEPageDS", L"69b60434-ba2a-9388-41ef-9bf73fab50f6", L"85992d0d-2378-5ebd-4e01-2a6a2c063f82", kOlePage},
    {L"W3DObjectsPageDS", L"6e99562d-1677-8a91-47d6-b43e5b18c6d6", L"487e8262-9831-4f88-4606-f43d7584b076", k3DObjectsPage},
};

// Names and makers differ here by more than a prefix: W2ColorFillPageDS is paired with
// kTwoColorFillPage, and FillGeneralColorModelPageDS with kFillColorModelPage. Searching for one
// spelling therefore doesn't find the other.
constexpr CataloguePage kFills[] = {
    {L"NoFillPageDS", L"3e86f2a1-d7f2-c1af-4f3f-960d50f7e932", L"1193d195-d3cf-c48d-4a0b-16f161fa94d8", kNoFillPage},
    {L"UniformFillPageDS", L"34b2e24b-2791-e1ae-4d46-2b7a01cf39ba", L"bb0526b5-3d26-4aba-47dc-4bc5421e1867", kUniformFillPage},
    {L"WFountainFillPageDS", L"bb32f4e0-c702-649f-4d53-bafb9a1a900c", L"47ecf1ce-3609-0eae-4d18-fe4d57069e1b", kFountainFillPage},
    {L"W2ColorFillPageDS", L"545f1922-9295-faac-48b9-a22dc34769d5", L"9c3c1853-1ed0-5cb2-4d03-a4b379edc1ad", kTwoColorFillPage},
    {L"WBitmapFillPageDS", L"0eed31db-150b-f4a1-426c-e285c348682e", L"cb458fe2-36f3-f188-4b92-6f5c984194d8", kBitmapFillPage},
    {L"WVectorFillPageDS", L"bccb4bda-c1a6-2eb8-4e62-136b5cbadcf8", L"13257f33-2e78-90a0-477c-e70b49686b7b", kVectorFillPage},
    {L"WTextureFillPageDS", L"1cfef1dc-be16-75b3-4f3f-58a98dcbcc2f", L"fa834334-f7bf-9792-4636-c304fa61709a", kTextureFillPage},
    {L"WPostScriptFillPageDS", L"dd16c200-35cd-f7a8-4e30-c4c3f6f38e61", L"83d372b1-09b5-a6b4-4f41-75e359a9691d", kPostScriptFillPage},
    {L"MeshFillPageDS", L"4c75da95-e1da-42af-483a-9bc76d5286bd", L"8f083fc6-398f-ff80-4a7c-69c383bc22e5", kMeshFillPage},
    {L"FillGeneralColorModelPageDS", L"d17f271c-0ccc-e6a5-48b6-6c4854385e28", L"8829411a-1a27-7586-49d8-cb89fce22faf", kFillColorModelPage},
    {L"FillGeneralColorPalettePageDS", L"f3d54c9f-0fa2-4f5c-90de-bb3fdc3c81e7", L"cc1e7a2f-e7ce-9d81-4b1b-fc614873e166", kFillColorPalettePage},
};

// The colour model and colour palette rows have counterparts in kFills, but each has its own name,
// GUIDs and maker. A change to the fill row doesn't carry over to the outline row.
constexpr CataloguePage kOutlines[] = {
    {L"NoOutlinePageDS", L"2f73d03a-871b-dcbb-44d4-eba4de91dc31", L"6a655c27-2e9b-e785-46c1-3e2b1e1296e9", kNoOutlinePage},
    {L"OutlinesPageDS", L"1d5869da-5e8c-1990-4f56-0f41759fed4a", L"c34516a5-c293-0f87-436a-98c8faf8dc36", kOutlinesPage},
    {L"OutlineGeneralColorModelPageDS", L"3c1a3089-520b-d4ac-4237-be239d4295ef", L"291388f4-184a-d3ac-4337-93c84f0d6304", kOutlineColorModelPage},
    {L"OutlineGeneralColorPalettePageDS", L"2962a3b8-6cfb-9d94-4b8a-4ddc080abe5c", L"8d65b798-6c75-9a9e-484a-db2559a85326", kOutlineColorPalettePage},
};

// The array length comes from the rows, so a page added here becomes part of the effects group
// without a count to update elsewhere.
constexpr CataloguePage kEffects[] = {
    {L"EnvelopePageDS", L"17a40431-2db2-6e88-46b8-fdfbea469d27", L"e84c9280-0116-fda7-4922-8a33342b3502", kEnvelopePage},
    {L"PerspectivePageDS", L"70004900-eaa2-60b4-4406-74311a4041b7", L"0f7bff0d-fd9e-678e-4224-f1115040f14b", kPerspectivePage},
    {L"BlendPageDS", L"d022fd0b-4fae-1c8e-4920-2e54e54ff415", L"2f1c283e-446a-56a0-4d36-771f2041988f", kBlendPage},
    {L"VectorExtrudePageDS", L"39c3a43b-0331-fd9f-4447-a96c73c84c8e", L"c5f273b2-8d9d-1596-4e0a-e6077e350115", kVectorExtrudePage},
    {L"ContourPageDS", L"9d6add1d-18fb-9b8d-4c45-74b2141ac554", L"4643195b-aeb0-3f87-4472-9fa2cdc7e15a", kContourPage},
    {L"LensPageDS", L"1cb1d114-ef80-e093-48e8-8a836c613b7d", L"8c0d0bac-1d87-3d88-40fe-7c64cf4b7c93", kLensPage},
    {L"CradletPageDS", L"9f18fcdc-2099-ec9d-411f-8c0fb1f6a3d3", L"d74d9a02-9455-1882-4838-641f3b5f2bc7", kCradletPage},
    {L"BitmapColorMaskPageDS", L"e05fda4f-cf7a-e791-401d-69fb42431cb6", L"7da693f2-2850-b888-40c4-38cb605ca6e4", kBitmapColorMaskPage},
    {L"TransparencyPageDS", L"0c388b3c-595c-dd8d-477a-e47d5ca1ee09", L"516680ec-c461-5180-4433-ef2ad803e62a", kTransparencyPage},
    {L"DistortionPageDS", L"afdd178f-1f20-0eb3-4ce9-33ab96c55119", L"1c34a0ea-00ef-b599-4f3c-6905bbd9e9d8", kDistortionPage},
    {L"DropShadowPageDS", L"3aaa2062-1340-e3b3-4413-567b15852a32", L"09f7aa2a-0258-b7b7-4b8d-eeef3ccffd4f", kDropShadowPage},
    {L"InnerShadowPageDS", L"002fb838-4e4d-4a6d-ba6c-4c98d8f20cee", L"fe1fbc97-c095-483a-b63f-006834af3fec", kInnerShadowPage},
    {L"RollOverPageDS", L"2cebdcc0-8088-e096-41c5-c7ae8aa69bff", L"59dba1fc-a655-50bd-47e5-5bb6f0a043ca", kRollOverPage},
};

// Each row ties a group's GUID text to one of the page tables above, which therefore have to be
// declared first. Row order is the order callers of Groups() see: index 2, for example, leads to
// the four outline pages.
constexpr CatalogueGroup kGroups[] = {
    {L"65ecf815-7413-cf99-41ab-69f9bb48ee6e", kObjectKinds},
    {L"b195c6d9-419d-0a94-4f6b-57f05b1e2b7f", kFills},
    {L"29489298-22d7-dcb6-49b8-fc6b08d09bcc", kOutlines},
    {L"b9a1f707-5af4-d482-41d7-207503af22d6", kEffects},
};

// Each row puts one more GUID text in front of an ordinary page entry, hence the nested braces.
// These pages belong to no group.
constexpr CatalogueAddOnPage kAddOns[] = {
    {L"e4a776cb-fd27-43ab-84a7-d66f629c60b0",
     {L"AngularPageDS", L"92581389-15f1-76b4-4c1f-56ef5cfa3125", L"7b493bc4-02bc-b8b1-4b95-eeb422ac3f79", kAngularPage}},
    {L"e2fa6ff2-b8fe-4de1-afec-7ea5709c4709",
     {L"LinearPageDS", L"e354d1a6-36e3-9fb4-4bb2-9f2e703d4ccc", L"184893ff-adf1-b090-42c5-11969148cfe3", kLinearPage}},
    {L"0559c138-a7f5-406d-a46b-d9969359d3dc",
     {L"BSplineCurvePageDS", L"556cd33d-9ffa-eeb0-4958-193260c9be3e", L"793c2c0d-5e3f-17b5-4bb6-37dd8e8c287b", kBSplineCurvePage}},
    {L"be0ddcd8-3caa-4800-9b14-403b31e90d41",
     {L"ThreadPageDS", L"1d1cc419-44bf-4616-a109-76338c73c475", L"7212f73f-ac98-4fe8-9c76-f0695edab103", kThreadPage}},
    {L"c0d9d217-1fce-47d7-9e9c-5b67d88c6678",
     {L"WellPageDS", L"5eddc341-558b-45ab-9fad-1577e5bfd2b0", L"5c7aad35-0392-4e75-9f26-a4e553af6d35", kWellPage}},
    {L"ba731baf-3ef9-477a-af91-89df178a4cfb",
     {L"CylinderPageDS", L"c925942e-e81b-41f3-beae-62bae3070d72", L"b203dacc-53bc-4e58-b2aa-db9dbaebcf5e", kCylinderPage}},
    {L"9fe9dfd8-ad8d-4218-b55e-c1c0d4f50160",
     {L"PrismPageDS", L"fee39613-2bc0-4e93-afab-da0ad4872b46", L"8a9f70bd-cea2-4c9a-9003-cadac9899849", kPrismPage}},
};

}  // namespace

// The span views the static table itself, so it stays valid for the whole run and callers neither
// copy nor free anything.
std::span<const CatalogueGroup> Groups() { return kGroups; }
// Kept apart from Groups(): a walk over the groups meets 40 pages and none of these seven, so code
// that needs every page has to go through both lists.
std::span<const CatalogueAddOnPage> AddOnPages() { return kAddOns; }

// Text that GuidFromString can't convert yields a zeroed GUID instead of an error. A mistyped GUID
// in a table thus passes the compiler and shows up only as a page with the wrong identity.
GUID PageGuid(const wchar_t* text) { return GuidFromString(text).value_or(GUID{}); }

}  // namespace PropertyTreeCatalogue
