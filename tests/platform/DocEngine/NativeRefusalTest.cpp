// What the native format forbids is refused with its reason, and the
// document reading it stays as it was.
#include <gtest/gtest.h>

#include <fstream>

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DocFileIO.h"
#include "DocEngine/NativeContainer.h"
#include "DocEngine/NativeXml.h"
#include "SampleDrawing.h"

namespace {

// A small drawing of version 2 that the cases below each break in one place.
const std::string kValid = R"(<document version="2.0">
  <page master="1">
    <layer id="{00000000-0000-4000-8000-000000000001}" master="1"/>
  </page>
  <page name="One">
    <layer id="{00000000-0000-4000-8000-000000000002}" active="1">
      <rectangle objectId="1" matrix="1 0 0 0 1 0" w="10" h="5">
        <fill kind="uniform" color="rgb 1 2 3"/>
        <outline width="1" color="rgb 0 0 0"/>
        <property name="Tag" value="a"/>
      </rectangle>
      <curve objectId="2" path="M 0 0 K 1 1 K 2 2 C 3 3 Z"/>
      <paragraphText objectId="3" w="10" h="10">
        <text content="a" nextFrame="4"/>
      </paragraphText>
      <paragraphText objectId="4" w="10" h="10">
        <text previousFrame="3"/>
      </paragraphText>
      <rectangle objectId="5" cloneOf="1"/>
      <bitmap objectId="6" w="1" h="1">
        <image width="1" height="1" pixels="ffffffff"/>
      </bitmap>
    </layer>
  </page>
</document>
)";

// An element of a newer version, nested `depth` levels deep.
// The same in version 1, which loads converted.
const std::string kValidLegacy = R"(<document version="1.0" activePage="1">
  <page master="1" flags="printable">
    <layer name="Guides" id="{00000000-0000-4000-8000-000000000001}" master="1" />
  </page>
  <page name="Page 1" flags="printable">
    <layer name="Layer 1" id="{00000000-0000-4000-8000-000000000002}" active="1">
      <rectangle flags="printable" matrix="1 0 0 1 0 0" x="0" y="0" w="10" h="5" radius="1">
        <fill kind="solid" color="#ff0000" />
      </rectangle>
      <ellipse matrix="1 0 0 1 0 0" cx="0" cy="0" rx="2" ry="1" />
      <curve matrix="1 0 0 1 0 0" closed="1">
        <node x="0" y="0" kind="move" />
        <node x="1" y="1" kind="control" />
        <node x="2" y="1" kind="control" />
        <node x="3" y="0" kind="curve" />
      </curve>
    </layer>
  </page>
</document>
)";

std::string KeptElement(int depth) {
    std::string text = "<future a=\"1\"/>";
    for (int i = 1; i < depth; ++i) text = "<future a=\"1\">" + text + "</future>";
    return text;
}

std::string Groups(int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += "<group objectId=\"" + std::to_string(100 + i) + "\">";
    for (int i = 0; i < depth; ++i) text += "</group>";
    return text;
}

std::string Pages(int count) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += "<page><layer id=\"{00000000-0000-4000-9000-" + std::to_string(100000000000LL + i) + "}\"/></page>";
    return text;
}

struct Refusal {
    const char* name;
    std::string from, to;  // the change of the valid drawing's document.xml
    const char* why;       // a part of the reason given
    std::string versionLine = NativeContainer::VersionLine();
    const std::string* base = &kValid;
};

const std::string kRectangle = "<rectangle objectId=\"1\" matrix=\"1 0 0 0 1 0\" w=\"10\" h=\"5\">";
const std::string kCurve = "<curve objectId=\"2\" path=\"M 0 0 K 1 1 K 2 2 C 3 3 Z\"/>";
const std::string kFill = "<fill kind=\"uniform\" color=\"rgb 1 2 3\"/>";
const std::string kOutline = "<outline width=\"1\" color=\"rgb 0 0 0\"/>";
const std::string kLayer2 = "{00000000-0000-4000-8000-000000000002}\" active=\"1\">";

std::vector<Refusal> Refusals() {
    return {
        {"MatrixOfFiveNumbers", "matrix=\"1 0 0 0 1 0\"", "matrix=\"1 0 0 0 1\"", "a matrix of other than six numbers"},
        {"MatrixOfSevenNumbers", "matrix=\"1 0 0 0 1 0\"", "matrix=\"1 0 0 0 1 0 0\"", "a matrix of other than six numbers"},
        {"MatrixWithAWord", "matrix=\"1 0 0 0 1 0\"", "matrix=\"1 0 x 0 1 0\"", "a matrix of other than six numbers"},
        {"MasterLayerOnAPage", kLayer2, "{00000000-0000-4000-8000-000000000002}\" active=\"1\" master=\"1\">",
         "a master layer on a page other than the master page"},
        {"PlainLayerOnTheMasterPage", "\" master=\"1\"/>", "\"/>", "a layer of the master page that is not a master layer"},
        {"DuplicateLayerId", kLayer2, "{00000000-0000-4000-8000-000000000001}\" active=\"1\">", "a layer id given to a second layer"},
        {"InvalidLayerId", kLayer2, "{not-a-guid}\" active=\"1\">", "a layer without a valid id"},
        {"NullLayerId", kLayer2, "{00000000-0000-0000-0000-000000000000}\" active=\"1\">", "a layer without a valid id"},
        {"CurveNodeWithoutControls", "M 0 0 K 1 1 K 2 2 C 3 3 Z", "M 0 0 C 3 3", "a curve node without its two control points"},
        {"ControlsWithoutCurveNode", "M 0 0 K 1 1 K 2 2 C 3 3 Z", "M 0 0 K 1 1 K 2 2 L 3 3", "control points not followed by a curve node"},
        {"OneControlPoint", "M 0 0 K 1 1 K 2 2 C 3 3 Z", "M 0 0 K 1 1 C 3 3", "control points not followed by a curve node"},
        {"ControlPointsAtTheEnd", "M 0 0 K 1 1 K 2 2 C 3 3 Z", "M 0 0 K 1 1 K 2 2", "control points not followed by a curve node"},
        {"PathWithoutMove", "M 0 0 K 1 1 K 2 2 C 3 3 Z", "L 0 0", "does not begin with a move node"},
        {"ClosedInsideASubpath", "M 0 0 K 1 1 K 2 2 C 3 3 Z", "M 0 0 Z L 1 1", "a subpath closed before its last node"},
        {"UnknownNodeKind", "M 0 0 K 1 1 K 2 2 C 3 3 Z", "M 0 0 Q 1 1", "an unknown curve node kind"},
        {"NegativeWidth", "w=\"10\" h=\"5\"", "w=\"-10\" h=\"5\"", "attribute w: negative"},
        {"NegativeOutlineWidth", "<outline width=\"1\"", "<outline width=\"-1\"", "attribute width: negative"},
        {"NegativePageSize", "<page name=\"One\">", "<page name=\"One\" width=\"-5\" height=\"5\">", "attribute width: negative"},
        {"NegativeRadius", "w=\"10\" h=\"5\"", "w=\"10\" h=\"5\" radii=\"1 -1 0 0\"", "attribute radii: negative"},
        {"NegativeDash", "<outline width=\"1\"", "<outline dashes=\"1 -2\" width=\"1\"", "attribute dashes: negative"},
        {"UnknownFlagWord", "<rectangle objectId=\"1\"", "<rectangle objectId=\"1\" flags=\"printable glowing\"", "an unknown flag"},
        {"SecondFill", kFill, kFill + kFill, "a second fill"},
        {"SecondOutline", kOutline, kOutline + kOutline, "a second outline"},
        {"SecondText", "<text content=\"a\" nextFrame=\"4\"/>", "<text content=\"a\" nextFrame=\"4\"/><text/>", "a second text"},
        {"MalformedVersion", "version=\"2.0\"", "version=\"2.0x\"", "no valid version"},
        {"VersionWithoutMinor", "version=\"2.0\"", "version=\"2\"", "no valid version"},
        {"NewerMajorVersion", "version=\"2.0\"", "version=\"3.0\"", "newer major version"},
        {"MalformedContainerVersion", "", "", "version is malformed", "QZDRAW 2.0 beta\n"},
        {"ContainerVersionWithoutLineEnd", "", "", "version is malformed", "QZDRAW 2.0"},
        {"DuplicateObjectId", "<bitmap objectId=\"6\"", "<bitmap objectId=\"5\"", "objectId 5 given to a second object"},
        {"MissingObjectId", "<bitmap objectId=\"6\"", "<bitmap", "an object without a valid objectId"},
        {"ZeroObjectId", "<bitmap objectId=\"6\"", "<bitmap objectId=\"0\"", "an object without a valid objectId"},
        {"CloneOfAMissingObject", "cloneOf=\"1\"", "cloneOf=\"99\"", "attribute cloneOf: names object 99, which the drawing does not have"},
        {"FrameOfAMissingObject", "nextFrame=\"4\"", "nextFrame=\"44\"", "names object 44, which the drawing does not have"},
        {"SymbolOfAMissingObject", "cloneOf=\"1\"", "symbol=\"7\"", "names object 7, which the drawing does not have"},
        {"LinkToAMissingObject", "cloneOf=\"1\"/>", "/><linkGroup objectId=\"8\"><link controls=\"1 77\"/></linkGroup>",
         "names object 77, which the drawing does not have"},
        {"ObjectNamingItself", "cloneOf=\"1\"", "cloneOf=\"5\"", "attribute cloneOf: the object names itself"},
        {"ClonesInALoop", "<rectangle objectId=\"1\"", "<rectangle objectId=\"1\" cloneOf=\"5\"", "clones that are clones of each other"},
        {"FramesInALoop", "<text previousFrame=\"3\"/>", "<text nextFrame=\"3\" previousFrame=\"3\"/>", "text frames that flow round in a loop"},
        {"ComponentOutOfRange", "rgb 1 2 3", "rgb 256 2 3", "a colour component out of its model's range"},
        {"CmykOutOfRange", "rgb 1 2 3", "cmyk 0 0 0 101", "a colour component out of its model's range"},
        {"LabOutOfRange", "rgb 1 2 3", "lab 50 -129 0", "a colour component out of its model's range"},
        {"UnknownColourModel", "rgb 1 2 3", "xyz 1 2 3", "an unknown colour model"},
        {"TooFewComponents", "rgb 1 2 3", "rgb 1 2", "too few colour components"},
        {"ComponentNotANumber", "rgb 1 2 3", "rgb 1 2 x", "not a whole number"},
        {"SecondActiveLayer", "\" master=\"1\"/>", "\" master=\"1\" active=\"1\"/>", "a second active layer"},
        {"SecondMasterPage", "<page name=\"One\">", "<page master=\"1\"><layer id=\"{00000000-0000-4000-8000-000000000009}\" master=\"1\"/></page><page name=\"One\">",
         "the master page must come first, once"},
        {"UnknownWord", "w=\"10\" h=\"5\"", "w=\"10\" h=\"5\" corners=\"wavy\"", "attribute corners: unknown word \"wavy\""},
        {"UnknownFillKind", kFill, "<fill kind=\"plaid\"/>", "attribute kind: unknown word"},
        {"BoolNeitherOneNorZero", "w=\"10\" h=\"5\"", "w=\"10\" h=\"5\" star=\"yes\"", "attribute star: neither 1 nor 0"},
        {"PixelsShort", "pixels=\"ffffffff\"", "pixels=\"ffffff\"", "pixels that do not match the size"},
        {"PixelsNotHex", "pixels=\"ffffffff\"", "pixels=\"ffffffzz\"", "pixels that do not match the size"},
        {"AttributeTwice", "w=\"10\" h=\"5\"", "w=\"10\" h=\"5\" w=\"11\"", "attribute w given twice"},
        {"ObjectInsideAnObject", kCurve, "<curve objectId=\"2\" path=\"M 0 0\"><ellipse objectId=\"9\"/></curve>", "cannot lie in a curve"},
        {"LayerInsideALayer", kCurve, "<layer id=\"{00000000-0000-4000-8000-000000000009}\"/>", "cannot lie in a layer"},
        {"ArrowheadWithoutAShape", "<property name=\"Tag\" value=\"a\"/>",
         "<extras><arrowhead name=\"Bare\" length=\"2\"/></extras><property name=\"Tag\" value=\"a\"/>",
         "an arrowhead without a shape"},
        {"ArrowheadOfNegativeLength", "<property name=\"Tag\" value=\"a\"/>",
         "<extras><arrowhead length=\"-2\" path=\"M 0 0 L -1 1 Z\"/></extras><property name=\"Tag\" value=\"a\"/>",
         "attribute length: negative"},
        {"TransparencyAbove100", "w=\"10\" h=\"5\"", "w=\"10\" h=\"5\" transparency=\"101\"", "not a whole number from 0 to 100"},
        {"NoColumns", "<text content=\"a\"", "<text content=\"a\" columns=\"0\"", "attribute columns"},
        {"MeshPointsOfAnotherGrid", kFill, "<fill><mesh rows=\"1\" columns=\"1\"><point/></mesh></fill>",
         "mesh points that do not match its rows and columns"},
        {"SecondPropertyOfAName", "<property name=\"Tag\" value=\"a\"/>", "<property name=\"Tag\" value=\"a\"/><property name=\"Tag\"/>",
         "a second property of that name"},
        {"KeptElementTooDeep", kCurve, kCurve + KeptElement(NativeXmlLimits::kMaxKeptDepth + 1),
         "nested deeper than 32 levels"},
        {"GroupsTooDeep", kCurve, Groups(NativeXmlLimits::kMaxGroupDepth + 1), "groups nested too deep"},
        {"TooManyPages", "</document>", Pages(CDrawModel::kMaxPages) + "</document>", "too many pages"},
        // Version 1 files keep the same rules as they convert.
        {"LegacyMatrixOfFiveNumbers", "matrix=\"1 0 0 1 0 0\" x", "matrix=\"1 0 0 1 0\" x", "a matrix of other than six numbers",
         "QZDRAW 1.0\n", &kValidLegacy},
        {"LegacyNegativeRadius", "radius=\"1\"", "radius=\"-1\"", "negative radius", "QZDRAW 1.0\n", &kValidLegacy},
        {"LegacyNegativeEllipseRadius", "rx=\"2\"", "rx=\"-2\"", "negative rx", "QZDRAW 1.0\n", &kValidLegacy},
        {"LegacyUnknownFlagWord", "<rectangle flags=\"printable\"", "<rectangle flags=\"printable glowing\"",
         "an unknown flag", "QZDRAW 1.0\n", &kValidLegacy},
        {"LegacyCurveNodeWithoutControls", "<node x=\"1\" y=\"1\" kind=\"control\" />", "", "control points not followed",
         "QZDRAW 1.0\n", &kValidLegacy},
        {"LegacyUnknownNodeKind", "kind=\"move\"", "kind=\"jump\"", "bad curve node kind", "QZDRAW 1.0\n", &kValidLegacy},
        {"LegacySecondFill", "<fill kind=\"solid\" color=\"#ff0000\" />",
         "<fill kind=\"solid\" color=\"#ff0000\" /><fill kind=\"none\" />", "a second fill", "QZDRAW 1.0\n", &kValidLegacy},
        {"LegacyBadColour", "#ff0000", "#ff00", "bad colour", "QZDRAW 1.0\n", &kValidLegacy},
        // Kept as unknown, a version 2 part would be read as one after a save.
        {"LegacyElementOfVersion2", "<fill kind=\"solid\" color=\"#ff0000\" />",
         "<fill kind=\"solid\" color=\"#ff0000\" /><image width=\"1\" height=\"1\"/>",
         "a version 2 element image in a version 1 file", "QZDRAW 1.0\n", &kValidLegacy},
        {"LegacyMasterLayerOnAPage", "active=\"1\">", "active=\"1\" master=\"1\">",
         "a master layer on a page other than the master page", "QZDRAW 1.0\n", &kValidLegacy},
        {"LegacyDuplicateLayerId", "000000000002}", "000000000001}", "a layer id given to a second layer", "QZDRAW 1.0\n",
         &kValidLegacy},
    };
}

class NativeRefusals : public ::testing::TestWithParam<Refusal> {
protected:
    SampleDrawing::TempFolder folder;
};

TEST(NativeRefusalBase, TheValidDrawingsRead) {
    NativeXmlReadResult read = DrawModelFromXml(kValid);
    ASSERT_TRUE(read.model) << read.error;
    EXPECT_EQ(read.model->GetObjectCount(), 6u);
    NativeXmlReadResult legacy = DrawModelFromXml(kValidLegacy);
    ASSERT_TRUE(legacy.model) << legacy.error;
    EXPECT_EQ(legacy.model->GetObjectCount(), 3u);
}

TEST_P(NativeRefusals, AreRefusedWithTheirReasonAndTheDocumentKept) {
    const Refusal& refusal = GetParam();
    std::string xml = *refusal.base;
    if (!refusal.from.empty()) {
        const size_t at = xml.find(refusal.from);
        ASSERT_NE(at, std::string::npos) << refusal.from;
        xml.replace(at, refusal.from.size(), refusal.to);
    }
    const QvoString path = folder.File("refused.pxa");
    std::string error;
    ASSERT_TRUE(NativeContainer::WriteAtomically(
        path.ToUtf8(),
        {{"mimetype", NativeContainer::kMimeType, true}, {"version", refusal.versionLine}, {"document.xml", xml}}, error));
    CDrawlibDoc target;
    target.OnNewDocument();
    const std::string before = DocumentToCanonicalXml(&target);
    EXPECT_EQ(WIOReadTuzmarFile(&target, path), WIO_READ_ERROR);
    EXPECT_NE(WIOGetLastErrorText().ToUtf8().find(refusal.why), std::string::npos) << WIOGetLastErrorText().ToUtf8();
    EXPECT_EQ(DocumentToCanonicalXml(&target), before);
}

INSTANTIATE_TEST_SUITE_P(Table, NativeRefusals, ::testing::ValuesIn(Refusals()),
                         [](const auto& info) { return std::string(info.param.name); });

// Elements of newer files are kept up to the depth limit, and written back
// as they came, so a file saved again grows by nothing.
TEST(NativeKeptElements, NestedToTheLimitAreWrittenBackRawAndTheOutputStaysLinear) {
    const std::string nested = KeptElement(NativeXmlLimits::kMaxKeptDepth);
    std::string xml = kValid;
    xml.replace(xml.find(kCurve), kCurve.size(), kCurve + nested);
    NativeXmlReadResult read = DrawModelFromXml(xml);
    ASSERT_TRUE(read.model) << read.error;
    const std::string saved = DrawModelToXml(*read.model, {});
    EXPECT_NE(saved.find("\n      " + nested + "\n"), std::string::npos) << "kept on one line, unindented:\n" << saved;
    NativeXmlReadResult again = DrawModelFromXml(saved);
    ASSERT_TRUE(again.model) << again.error;
    EXPECT_EQ(DrawModelToXml(*again.model, {}), saved);
    const std::string plain = DrawModelToXml(*DrawModelFromXml(kValid).model, {});
    EXPECT_EQ(saved.size(), plain.size() + nested.size() + 7) << "the element, its line end and its indentation";
}

}  // namespace
