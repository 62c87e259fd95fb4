// Reads document.xml into a new drawing (docs/NativeFileFormat.md): version
// 2 as written, version 1 converted. Everything is checked; the first
// thing the format forbids refuses the whole text with its reason.
#include <algorithm>
#include <cstring>
#include <limits>
#include <set>
#include <unordered_map>

#include "DocEngine/NativeFields.h"
#include "DocEngine/NativeValues.h"
#include "DocEngine/NativeXml.h"
#include "DocEngine/NativeXmlReading.h"
#include "DocEngine/TextFieldRanges.h"

namespace {

using namespace NativeFields;
using NativeXmlReading::BadContent;
using NativeXmlReading::Refuse;
namespace Values = NativeValues;

// Identifiers are held in 32 bits; parsing against this bound makes the later casts lossless.
constexpr long long kMaxId = std::numeric_limits<std::uint32_t>::max();

// An object identifier named by another object, checked once all are read.
struct ObjectReference {
    // The object whose attribute names another, and the object it names.
    std::uint32_t from, to;
    const char* what;  // the attribute
    pugi::xml_node element;
};

// Takes an element's attributes by name and reads the field lists. In
// order, each name is compared with the next attribute only (the writer's
// order); otherwise each is searched for.
class AttributeReader {
public:
    AttributeReader(std::vector<ObjectReference>& references, std::uint32_t from, const pugi::xml_node& element,
                    bool inOrder)
        : m_references(references),
          m_from(from),
          m_element(element),
          m_next(element.first_attribute()),
          m_inOrder(inOrder) {}

    // In order, null means that the attribute is absent or not next in line, and the cursor stays
    // put. For a file with b then a, asked for a then b: a gives null, b matches, and a is left
    // over, which TookAllInOrder then reports.
    const char* Take(const char* name) {
        if (m_inOrder) {
            if (!m_next || std::strcmp(m_next.name(), name) != 0) return nullptr;
            const char* value = m_next.value();
            m_next = m_next.next_attribute();
            return value;
        }
        pugi::xml_attribute attribute = m_element.attribute(name);
        if (!attribute) return nullptr;
        ++m_taken;
        return attribute.value();
    }
    // An attribute left over is out of order, unknown or repeated; Attributes then reads the
    // element again by searching.
    bool TookAllInOrder() const { return !m_next; }
    // Attributes the lists do not know are a newer version's and ignored;
    // one given twice is refused.
    void RefuseDuplicates() const {
        // Equal counts mean that every attribute was asked for, so the pairwise comparison can be
        // skipped. With a, a, b in the file and a, b taken, the counts are 3 and 2 and the second
        // a is refused; with a, b and an unknown c they are also 3 and 2, but no names match and
        // the element passes.
        size_t count = 0;
        for (pugi::xml_attribute a = m_element.first_attribute(); a; a = a.next_attribute()) ++count;
        if (count == m_taken) return;
        for (pugi::xml_attribute a = m_element.first_attribute(); a; a = a.next_attribute())
            for (pugi::xml_attribute b = a.next_attribute(); b; b = b.next_attribute())
                if (std::strcmp(a.name(), b.name()) == 0)
                    Refuse(m_element, std::string("attribute ") + a.name() + " given twice");
    }
    // An object's identifier is itself one of the attributes, so it becomes known only after this
    // reader was made. References read before this call would be recorded under the wrong object.
    void SetFrom(std::uint32_t from) { m_from = from; }

    // Leaves by exception; DrawModelFromXml catches it and turns it into the error text.
    [[noreturn]] void Fail(const char* name, const std::string& why) const {
        Refuse(m_element, std::string("attribute ") + name + ": " + why);
    }

    // The unnamed last argument is not used when reading: an absent attribute leaves the value as
    // the caller initialised it. The same holds for the other typed readers that take such an
    // argument.
    void Text(const char* name, QvoString& value, const QvoString&) {
        if (const char* text = Take(name)) value = QvoString::FromUtf8(text);
    }
    void Number(const char* name, double& value, double, Range range = kAnyNumber) {
        const char* text = Take(name);
        if (!text) return;
        if (!Values::ParseNumber(text, value)) Fail(name, "not a number");
        if (value < range.low || value > range.high) Fail(name, range.low == 0 ? "negative" : "out of range");
    }
    // The bounds must lie within T, because the cast at the end is not checked again.
    template <class T>
    void Integer(const char* name, T& value, const T&, long long low, long long high) {
        const char* text = Take(name);
        if (!text) return;
        long long parsed = 0;
        if (!Values::ParseInteger(text, low, high, parsed))
            Fail(name, "not a whole number from " + std::to_string(low) + " to " + std::to_string(high));
        value = static_cast<T>(parsed);
    }
    void Bool(const char* name, bool& value, bool) {
        const char* text = Take(name);
        if (!text) return;
        // Only the exact texts 1 and 0 pass, so a word such as true is refused; after this test
        // the first character alone decides.
        if (std::strcmp(text, "1") != 0 && std::strcmp(text, "0") != 0) Fail(name, "neither 1 nor 0");
        value = text[0] == '1';
    }
    template <class E, size_t N>
    void Word(const char* name, E& value, const E&, const NativeWords::Word<E> (&table)[N]) {
        const char* text = Take(name);
        if (text && !NativeWords::ValueOf(table, text, value)) Fail(name, std::string("unknown word \"") + text + "\"");
    }
    void Color(const char* name, CLR_COLORSPEC& value, const CLR_COLORSPEC&) {
        const char* text = Take(name);
        if (!text) return;
        // ParseColor gives back null on success and otherwise the reason, which goes into the
        // message. ParsePath below works the same way.
        if (const char* why = Values::ParseColor(text, value)) Fail(name, why);
    }
    void Reference(const char* name, std::uint32_t& value) {
        const char* text = Take(name);
        if (!text) return;
        long long parsed = 0;
        if (!Values::ParseInteger(text, 0, kMaxId, parsed)) Fail(name, "not an object identifier");
        value = static_cast<std::uint32_t>(parsed);
        // Zero stands for no object and is not recorded. Whether the named object exists can't be
        // tested here, since it may come later in the file; CheckReferences does that.
        if (value) m_references.push_back({m_from, value, name, m_element});
    }
    void References(const char* name, std::vector<std::uint32_t>& values) {
        const char* text = Take(name);
        if (!text) return;
        // The lower bound is 1 here, unlike in Reference: a list has no use for an entry that
        // names no object.
        if (!Values::ParseIntegers(text, 1, kMaxId, values)) Fail(name, "not a list of object identifiers");
        for (std::uint32_t value : values) m_references.push_back({m_from, value, name, m_element});
    }
    void Numbers(const char* name, std::vector<double>& values, Range range) {
        const char* text = Take(name);
        if (!text) return;
        if (!Values::ParseNumbers(text, values)) Fail(name, "not a list of numbers");
        for (double value : values)
            if (value < range.low || value > range.high) Fail(name, range.low == 0 ? "negative" : "out of range");
    }
    void Radii(const char* name, std::array<double, 4>& radii) {
        const char* text = Take(name);
        if (!text) return;
        std::vector<double> values;
        // The count is checked before the loop, which indexes exactly four values.
        if (!Values::ParseNumbers(text, values) || values.size() != 4) Fail(name, "not four numbers");
        for (size_t i = 0; i < 4; ++i) {
            if (values[i] < 0) Fail(name, "negative");
            radii[i] = values[i];
        }
    }
    void Matrix(const char* name, MATRIX& m) {
        const char* text = Take(name);
        if (text && !Values::ParseMatrix(text, m)) Fail(name, "a matrix of other than six numbers");
    }
    void Path(const char* name, CurvePath& path) {
        const char* text = Take(name);
        if (!text) return;
        if (const char* why = Values::ParsePath(text, path)) Fail(name, why);
    }
    void Rgb(const char* name, std::uint32_t& value, std::uint32_t) {
        const char* text = Take(name);
        if (text && !Values::ParseRgb(text, value)) Fail(name, "not a colour #rrggbb");
    }
    // Absent flags are none.
    void Flags(const char* name, unsigned& flags) {
        const char* text = Take(name);
        // Unlike the readers above, this one goes on to parse when the attribute is absent,
        // instead of leaving the target alone.
        if (!Values::ParseFlags(text ? text : "", flags)) Fail(name, "an unknown flag");
    }

private:
    std::vector<ObjectReference>& m_references;
    std::uint32_t m_from;
    pugi::xml_node m_element;
    // The first attribute not yet matched; it moves only when reading in order.
    pugi::xml_attribute m_next;
    bool m_inOrder;
    // Counted only when searching; RefuseDuplicates compares it with the number of attributes
    // present.
    size_t m_taken = 0;
};

// The parts of a node, each at most once in it, by their element names.
enum Part { kTextPart, kImagePart, kLinkPart, kFillPart, kOutlinePart, kExtrasPart };
// Must keep the order of Part, because the index found here is cast to it: "fill" is at index 3,
// which is kFillPart.
constexpr const char* kParts[] = {"text", "image", "link", "fill", "outline", "extras"};

int PartIndex(std::string_view name) {
    for (int i = 0; i < int(std::size(kParts)); ++i)
        if (name == kParts[i]) return i;
    return -1;
}

// Reads one document and is then used up, as its counters and lists are never reset. Nodes are
// read parent first, each put into the model before its children; identifiers and references are
// gathered on the way and checked against each other when the whole tree is there. Any refusal
// leaves by exception.
class Reader {
public:
    explicit Reader(int major) : m_legacy(major == 1) {}

    std::unique_ptr<CDrawModel> Read(const pugi::xml_node& root, NativeDocumentInfo& info) {
        auto model = std::make_unique<CDrawModel>(CDrawModel::EmptyTag{});
        // Borrowed for Node and the checks; the local unique_ptr owns the drawing, so a refusal
        // halfway through destroys what was built.
        m_model = model.get();
        // The file's values go onto a new drawing's root (its default page
        // size stays when the file names none, as version 1 files never do).
        NodeData rootData = *model->GetData(model->GetRoot());
        const NativeWords::NodeKind& kind = *NativeWords::NodeKindNamed("document");
        const char* activePage = nullptr;
        Attributes(root, 0, [&](AttributeReader& a) {
            // The value was already checked by DrawModelFromXml. It is taken and dropped so that
            // the in-order cursor moves past it to the attributes after it.
            a.Take("version");
            activePage = a.Take("activePage");
            a.Text("keywords", info.keywords, {});
            a.Text("notes", info.notes, {});
            a.Text("author", info.author, {});
            a.Text("subject", info.subject, {});
            if (!m_legacy) NodeAttributes(a, root, kind, rootData);
        });
        // Used when the file names no active page. A number outside the pages present is brought
        // into range further down: with 3 pages, 0 becomes 1 and 9 becomes 3.
        long long activeIndex = 1;
        if (activePage && !Values::ParseInteger(activePage, 0, CDrawModel::kMaxPages, activeIndex))
            Refuse(root, "attribute activePage: not a page number");
        std::vector<pugi::xml_node> pages = Content(root, kind, rootData);
        // KindOf can't be null here, because Content returns only children for which it found a
        // kind.
        for (const pugi::xml_node& page : pages) Node(page, *KindOf(page), model->GetRoot(), 0);
        // The master page is not counted in m_pages, so a drawing with nothing but a master page
        // is refused.
        if (m_pages < 1) Refuse(root, "a drawing has at least one page");
        if (!m_masterSeen) Refuse(root, "the drawing has no master page");
        // Has to wait until every node is read, since an object may name one that follows it in
        // the file.
        CheckReferences(root);
        model->BeginChanges();
        // The root exists from the start, so its collected values replace the old ones through
        // SetData; all other nodes enter the tree through AppendLoaded.
        model->SetData(model->GetRoot(), rootData);
        model->EndChanges();
        // A layer marked active in the file wins. Without one, the first layer of the active page
        // is taken.
        if (m_activeLayer.IsNull())
            m_activeLayer =
                model->GetFirstChild(model->GetPage(static_cast<int>(std::clamp<long long>(activeIndex, 1, m_pages))));
        // The chosen page may have no layer at all; then the first page that has one supplies it.
        for (int index = 1; m_activeLayer.IsNull() && index <= m_pages; ++index)
            m_activeLayer = model->GetFirstChild(model->GetPage(index));
        if (m_activeLayer.IsNull()) Refuse(root, "the drawing's pages have no layer");
        model->SetActiveLayerLoaded(m_activeLayer);
        return model;
    }

private:
    // Reads an element's attributes through `fields`: in the writer's order
    // first, searching when the file has them in another.
    template <class Fields>
    void Attributes(const pugi::xml_node& element, std::uint32_t from, Fields fields) {
        // `fields` can run twice on one element, so it must tolerate repetition. References
        // recorded in the first run may be recorded again in the second, which does no harm: the
        // checks give the same answer and the maps in CheckReferences just store the same pair
        // again.
        AttributeReader inOrder(m_references, from, element, true);
        fields(inOrder);
        if (inOrder.TookAllInOrder()) return;
        AttributeReader searching(m_references, from, element, false);
        fields(searching);
        searching.RefuseDuplicates();
    }

    // The attributes every node has, after its element's own.
    void NodeAttributes(AttributeReader& a, const pugi::xml_node& element, const NativeWords::NodeKind& kind,
                        NodeData& data) {
        // Set first, so that a kind without an objectType attribute, or a file that leaves it out,
        // has the kind's own type.
        data.objectType = kind.object;
        if (kind.typed) a.Word("objectType", data.objectType, kind.object, NativeWords::kObjectTypes);
        NodeFields(a, data);
        if (data.treeType == TREE_LAYER) {
            const char* id = a.Take("id");
            // Both text that is no GUID and the null GUID are refused. That no two layers share an
            // id is checked later, in Layer.
            std::optional<GUID> guid = id ? GuidFromString(QvoString::FromUtf8(id).view()) : std::nullopt;
            if (!guid || guid->IsNull()) Refuse(element, "a layer without a valid id");
            data.layerId = *guid;
            a.Bool("master", data.master, false);
            // Kept in the reader rather than in the node data: the active layer belongs to the
            // whole drawing, and Node turns this flag into m_activeLayer once the layer has a
            // handle.
            a.Bool("active", m_activeTaken, false);
            LayerProperties layer;
            LayerFields(a, layer);
            // Stored only when something differs from the defaults, so a layer that spells out
            // default values ends up the same as one that says nothing.
            if (!(layer == LayerProperties())) data.layer = layer;
        } else if (data.treeType == TREE_PAGE || data.treeType == TREE_DOCUMENT) {
            if (data.treeType == TREE_PAGE) a.Bool("master", data.master, false);
            PageProperties page;
            PageFields(a, page);
            // As for layers, default values are not stored. For the document node this leaves the
            // page properties copied from the new drawing in place.
            if (!(page == PageProperties())) data.page = page;
        }
    }

    // Reads one node and everything below it. The order matters: attributes first, then the checks
    // that need them, then the parts, then the append that moves `data` into the model, and the
    // children last because they need this node's handle as parent. `depth` is the number of
    // groups around the node.
    void Node(const pugi::xml_node& element, const NativeWords::NodeKind& kind, const WNodeHandle& parent, int depth) {
        NodeData data;
        data.treeType = kind.tree;
        data.objectType = kind.object;
        const bool object = !IsStructuralTreeType(kind.tree);
        // Bool leaves its target alone when the attribute is absent, so without this reset a node
        // after an active layer would count as active too.
        m_activeTaken = false;
        // Counted before the object is read, so reading stops at the first object over the limit.
        if (object && ++m_objects > NativeXmlLimits::kMaxObjects) Refuse(element, "too many objects");
        if (object && m_legacy) {
            // Version 1 objects are read by their own converter; their structural nodes still take
            // the common path below.
            NativeXmlLegacy::ReadObject(element, data);
        } else {
            Attributes(element, 0, [&](AttributeReader& a) {
                if (object) {
                    long long id = 0;
                    const char* text = a.Take("objectId");
                    if (!text || !Values::ParseInteger(text, 1, kMaxId, id))
                        Refuse(element, "an object without a valid objectId");
                    data.objectId = static_cast<std::uint32_t>(id);
                    a.SetFrom(data.objectId);
                }
                NodeAttributes(a, element, kind, data);
            });
        }
        // Version 2 objects have an identifier of at least 1. A version 1 object left with 0 is
        // not listed, so nothing can refer to it.
        if (object && data.objectId) m_ids.push_back({data.objectId, element});
        const bool active = m_activeTaken;
        const NodeData& parentData = *m_model->GetData(parent);
        // Both checks run before the node is appended. Layer also relies on its page being in the
        // model already, which reading parents first ensures.
        if (kind.tree == TREE_PAGE) Page(element, data);
        if (kind.tree == TREE_LAYER) Layer(element, data, parentData);
        // A group counts itself: one directly on a layer passes depth 1 to its children, a group
        // inside that passes 2, and a plain object passes on what it got. The limit also bounds
        // how deep this function calls itself through groups.
        const int childDepth = data.treeType == TREE_GROUP || data.treeType == TREE_LINK_GROUP ? depth + 1 : depth;
        if (childDepth > NativeXmlLimits::kMaxGroupDepth) Refuse(element, "groups nested too deep");
        // The parts read by Content record their references under this object. Content only
        // collects child nodes without reading them, so the value can't change while the parts are
        // being read.
        m_from = data.objectId;
        std::vector<pugi::xml_node> children = Content(element, kind, data);
        const WNodeHandle node = m_model->AppendLoaded(parent, std::move(data));
        // A null handle means that the model does not accept this kind of node under that parent.
        if (node.IsNull()) Refuse(element, std::string("cannot lie in a ") + element.parent().name());
        if (active) {
            if (!m_activeLayer.IsNull()) Refuse(element, "a second active layer");
            m_activeLayer = node;
        }
        for (const pugi::xml_node& child : children) Node(child, *KindOf(child), node, childDepth);
    }

    void Page(const pugi::xml_node& element, const NodeData& data) {
        if (data.master) {
            // Any ordinary page seen earlier also counts against the master page: with page, then
            // master, m_pages is already 1 and the file is refused.
            if (m_masterSeen || m_pages) Refuse(element, "the master page must come first, once");
            m_masterSeen = true;
        } else if (++m_pages > CDrawModel::kMaxPages) {
            Refuse(element, "too many pages");
        }
    }

    void Layer(const pugi::xml_node& element, const NodeData& data, const NodeData& page) {
        if (page.treeType != TREE_PAGE) return;  // refused as misplaced
        // This test and the next make a layer and its page agree: master layers lie on the master
        // page only, and the master page holds no others.
        if (data.master && !page.master) Refuse(element, "a master layer on a page other than the master page");
        if (!data.master && page.master) Refuse(element, "a layer of the master page that is not a master layer");
        // The set spans the whole drawing, so ids must differ between pages as well as within one.
        if (!m_layerIds.insert(data.layerId).second) Refuse(element, "a layer id given to a second layer");
    }

    // The node kind of a node element; null for any other element.
    const NativeWords::NodeKind* KindOf(const pugi::xml_node& element) const {
        // Version 1 names are first translated to today's. A version 2 name that has no version 1
        // meaning gives null in a version 1 file, and Content then refuses it.
        if (!m_legacy) return NativeWords::NodeKindNamed(element.name());
        const char* today = NativeXmlLegacy::TodaysElement(element.name());
        return today ? NativeWords::NodeKindNamed(today) : nullptr;
    }

    // The node's parts, properties and kept elements into `data`; its child
    // node elements are returned, read once the node is in the tree.
    std::vector<pugi::xml_node> Content(const pugi::xml_node& element, const NativeWords::NodeKind& kind,
                                        NodeData& data) {
        // The tests below run in a fixed order, from properties and parts to child nodes, and what
        // none of them claims is kept as unknown XML.
        std::vector<pugi::xml_node> children;
        unsigned parts = 0;
        const bool legacyObject = m_legacy && !IsStructuralTreeType(kind.tree);
        for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
            // Text between the elements, such as stray characters, is passed over and not kept.
            if (child.type() != pugi::node_element) continue;
            const std::string_view name = child.name();
            if (name == "property") {
                QvoString key, value;
                NamedValue(child, "name", key, value);
                // emplace does not overwrite, so a repeated name is noticed instead of the later
                // value silently replacing the earlier one.
                if (!data.properties.edit().emplace(key.c_str(), value).second)
                    Refuse(child, "a second property of that name");
            } else if (legacyObject && NativeXmlLegacy::IsObjectPart(name)) {
                continue;  // read with the object
            } else if (const int part = m_legacy ? -1 : PartIndex(name); part >= 0) {
                // One bit for each part: "fill" has index 3 and sets bit 8, so a second fill in
                // the same node finds that bit set.
                if (parts & (1u << part))
                    Refuse(child, std::string("a second ") + child.name() + " in " + element.name());
                parts |= 1u << part;
                ReadPart(child, static_cast<Part>(part), data);
            } else if (KindOf(child)) {
                children.push_back(child);
            } else if (m_legacy && (PartIndex(name) >= 0 || NativeWords::NodeKindNamed(name))) {
                // Kept, it would be written back as today's element and mean something else.
                Refuse(child, std::string("a version 2 element ") + child.name() + " in a version 1 file");
            } else {
                // Kept with the node, so that content from a newer version is not lost.
                data.unknownXml.edit().push_back(NativeXmlReading::Kept(child));
            }
        }
        return children;
    }

    void ReadPart(const pugi::xml_node& element, Part part, NodeData& data) {
        Geometry& g = data.geometry;
        switch (part) {
            case kTextPart: g.text = Text(element); break;
            case kImagePart: g.bitmap = Image(element); break;
            case kLinkPart: g.link = Link(element); break;
            case kFillPart: data.fill = FillOf(element); break;
            case kOutlinePart: data.outline = OutlineOf(element); break;
            case kExtrasPart: data.extras = Extras(element); break;
        }
    }

    template <class T, class Fields>
    T Read(const pugi::xml_node& element, Fields fields) {
        // Starts from the type's defaults, which absent attributes leave in place. References
        // inside a part are recorded under m_from, the object that owns it.
        T value{};
        Attributes(element, m_from, [&](AttributeReader& a) { fields(a, value); });
        return value;
    }

    // The element's children called `name`; other children are ignored.
    template <class Each>
    void Children(const pugi::xml_node& element, const char* name, Each each) {
        // Unlike Content, the readers of parts do not keep elements they don't know; those are
        // dropped.
        for (pugi::xml_node child = element.child(name); child; child = child.next_sibling(name)) each(child);
    }

    void NamedValue(const pugi::xml_node& element, const char* keyName, QvoString& key, QvoString& value) {
        Attributes(element, m_from, [&](AttributeReader& a) {
            a.Text(keyName, key, {});
            a.Text("value", value, {});
        });
    }

    void NamedValues(const pugi::xml_node& element, const char* name, const char* keyName,
                     std::map<std::wstring, QvoString>& values) {
        Children(element, name, [&](const pugi::xml_node& child) {
            // An absent name leaves the key as constructed, so a second nameless entry is refused
            // as a duplicate.
            QvoString key, value;
            NamedValue(child, keyName, key, value);
            if (!values.emplace(key.c_str(), value).second)
                Refuse(child, std::string("a second ") + name + " of that name");
        });
    }

    void Once(const pugi::xml_node& element, const char* name) {
        pugi::xml_node first = element.child(name);
        // child() finds only the first element of a name, so a second one would otherwise be
        // ignored without notice.
        if (first && first.next_sibling(name)) Refuse(first.next_sibling(name), std::string("a second ") + name);
    }

    TextContent Text(const pugi::xml_node& element) {
        auto text = Read<TextContent>(element, [](AttributeReader& a, TextContent& t) { TextFields(a, t); });
        Once(element, "base");
        if (pugi::xml_node base = element.child("base"))
            text.base = Read<CharAttributes>(base, [](AttributeReader& a, CharAttributes& c) { CharFields(a, c); });
        // Runs, paragraphs and fields are appended in file order, each kind on its own, however
        // they are mixed in the file.
        Children(element, "run", [&](const pugi::xml_node& child) {
            text.runs.push_back(Read<TextRun>(child, [](AttributeReader& a, TextRun& run) {
                a.Integer("length", run.length, std::uint32_t(0), 0, kMaxId);
                CharFields(a, run.attributes);
            }));
        });
        Children(element, "paragraph", [&](const pugi::xml_node& child) {
            // Built in a local first, because its tabs are child elements and have to be added
            // before it is moved into the list.
            auto paragraph = Read<ParagraphAttributes>(
                child, [](AttributeReader& a, ParagraphAttributes& p) { ParagraphFields(a, p); });
            Children(child, "tab", [&](const pugi::xml_node& tab) {
                paragraph.tabs.push_back(Read<TabStop>(tab, [](AttributeReader& a, TabStop& t) { TabFields(a, t); }));
            });
            text.paragraphs.push_back(std::move(paragraph));
        });
        Children(element, "field", [&](const pugi::xml_node& child) {
            text.fields.push_back(
                Read<TextField>(child, [](AttributeReader& a, TextField& f) { TextFieldFields(a, f); }));
        });
        // Checked last, as it needs the text together with all of its fields.
        if (!FieldsAreValid(text)) Refuse(element, "text fields that overlap or reach past the text");
        return text;
    }

    BitmapContent Image(const pugi::xml_node& element) {
        const char* pixels = nullptr;
        auto image = Read<BitmapContent>(element, [&](AttributeReader& a, BitmapContent& b) {
            ImageFields(a, b);
            // Only the pointer into the parsed document is taken here. The pixels are decoded
            // after Read, when width and height are final, and so just once even if the attributes
            // are gone through twice.
            pixels = a.Take("pixels");
        });
        image.pixels = PixelsOf(element, pixels, image.pixelWidth, image.pixelHeight);
        return image;
    }

    std::vector<std::uint32_t> PixelsOf(const pugi::xml_node& element, const char* text, int width, int height) {
        std::vector<std::uint32_t> pixels;
        // Each factor is widened before multiplying: 50000 by 50000 is 2,500,000,000, more than a
        // 32-bit int holds. Absent pixels are parsed as empty text, so the size decides whether
        // that is accepted.
        if (!Values::ParsePixels(text ? text : "", size_t(width) * size_t(height), pixels))
            Refuse(element, "pixels that do not match the size");
        return pixels;
    }

    LinkRecord Link(const pugi::xml_node& element) {
        auto link = Read<LinkRecord>(element, [](AttributeReader& a, LinkRecord& l) { LinkFields(a, l); });
        NamedValues(element, "setting", "name", link.settings);
        return link;
    }

    Fill FillOf(const pugi::xml_node& element) {
        auto fill = Read<::Fill>(element, [](AttributeReader& a, ::Fill& f) { FillFields(a, f); });
        // A fill element without children has no details to read.
        if (!element.first_child()) return fill;
        FillDetails details;
        // Each kind of detail may occur once, but different kinds may stand side by side in one
        // fill.
        for (const char* part : {"fountain", "pattern", "texture", "hatch", "postscript", "mesh"}) Once(element, part);
        if (pugi::xml_node fountain = element.child("fountain")) {
            details.fountain =
                Read<FountainFill>(fountain, [](AttributeReader& a, FountainFill& f) { FountainFields(a, f); });
            // The stops are added after Read, because its result is assigned to the whole fountain
            // and would wipe out any added earlier. The texture's parameters and the mesh's points
            // follow the same order.
            Children(fountain, "stop", [&](const pugi::xml_node& stop) {
                details.fountain.stops.push_back(
                    Read<ColorStop>(stop, [](AttributeReader& a, ColorStop& s) { StopFields(a, s); }));
            });
        }
        if (pugi::xml_node pattern = element.child("pattern")) {
            const char* pixels = nullptr;
            details.pattern = Read<PatternFill>(pattern, [&](AttributeReader& a, PatternFill& p) {
                PatternFields(a, p);
                pixels = a.Take("pixels");
            });
            details.pattern.pixels = PixelsOf(pattern, pixels, details.pattern.pixelWidth, details.pattern.pixelHeight);
        }
        if (pugi::xml_node texture = element.child("texture")) {
            details.texture =
                Read<TextureFill>(texture, [](AttributeReader& a, TextureFill& t) { TextureFields(a, t); });
            NamedValues(texture, "parameter", "name", details.texture.parameters);
        }
        if (pugi::xml_node hatch = element.child("hatch"))
            details.hatch = Read<HatchFill>(hatch, [](AttributeReader& a, HatchFill& h) { HatchFields(a, h); });
        if (pugi::xml_node postScript = element.child("postscript"))
            details.postScript =
                Read<PostScriptFill>(postScript, [](AttributeReader& a, PostScriptFill& p) { PostScriptFields(a, p); });
        if (pugi::xml_node mesh = element.child("mesh")) {
            details.mesh = Read<MeshFill>(mesh, [](AttributeReader& a, MeshFill& m) { MeshFields(a, m); });
            Children(mesh, "point", [&](const pugi::xml_node& point) {
                details.mesh.points.push_back(
                    Read<MeshPatch>(point, [](AttributeReader& a, MeshPatch& p) { MeshPointFields(a, p); }));
            });
            // Points lie on the corners of the patches, one more each way than there are patches:
            // 2 rows and 3 columns need 3 times 4, that is 12 points. A mesh with no points at all
            // is accepted.
            const size_t grid = size_t(details.mesh.rows + 1) * size_t(details.mesh.columns + 1);
            if (!details.mesh.points.empty() && details.mesh.points.size() != grid)
                Refuse(mesh, "mesh points that do not match its rows and columns");
        }
        static const FillDetails none;
        // Details that are all defaults are left out, so empty detail elements give the same fill
        // as none.
        if (!(details == none)) fill.details = std::move(details);
        return fill;
    }

    Outline OutlineOf(const pugi::xml_node& element) {
        OutlineStyle style;
        // One element's attributes fill two structures, so both lists go through one reader. Read
        // separately, each list would leave the other's attributes over.
        auto outline = Read<::Outline>(element, [&](AttributeReader& a, ::Outline& o) {
            OutlineFields(a, o);
            OutlineStyleFields(a, style);
        });
        Once(element, "startArrow"), Once(element, "endArrow");
        if (pugi::xml_node start = element.child("startArrow"))
            style.start = Read<Arrowhead>(start, [](AttributeReader& a, Arrowhead& h) { ArrowFields(a, h); });
        if (pugi::xml_node end = element.child("endArrow"))
            style.end = Read<Arrowhead>(end, [](AttributeReader& a, Arrowhead& h) { ArrowFields(a, h); });
        static const OutlineStyle none;
        // Only a style that differs from the defaults is stored, as with fill details.
        if (!(style == none)) outline.style = std::move(style);
        return outline;
    }

    ObjectExtras Extras(const pugi::xml_node& element) {
        auto extras = Read<ObjectExtras>(element, [](AttributeReader& a, ObjectExtras& e) { ExtrasFields(a, e); });
        // Here the key attribute is called "field" instead of "name"; a repeated field is refused
        // all the same.
        NamedValues(element, "data", "field", extras.data);
        Children(element, "fieldDefinition", [&](const pugi::xml_node& child) {
            extras.fields.push_back(
                Read<ObjectDataField>(child, [](AttributeReader& a, ObjectDataField& f) { DataFieldFields(a, f); }));
            // The entry is already in the list when it is checked; that does not matter, because a
            // refusal abandons the whole drawing.
            if (extras.fields.back().name.IsEmpty()) Refuse(child, "a data field without a name");
        });
        Children(element, "arrowhead", [&](const pugi::xml_node& child) {
            extras.arrowheads.push_back(Read<Arrowhead>(child, [](AttributeReader& a, Arrowhead& h) { ArrowFields(a, h); }));
            if (!extras.arrowheads.back().IsSet()) Refuse(child, "an arrowhead without a shape");
        });
        return extras;
    }

    // Object identifiers are unique; every named object exists and is not
    // the one naming it; clone masters and frame chains do not lead back to
    // where they started.
    void CheckReferences(const pugi::xml_node& root) {
        // Sorted by identifier, and among equal ones by position in the file, so the error points
        // at the later element: with identifier 7 at bytes 100 and 900, the one at 900 is
        // reported.
        std::sort(m_ids.begin(), m_ids.end(), [](const auto& a, const auto& b) {
            return a.first != b.first ? a.first < b.first : a.second.offset_debug() < b.second.offset_debug();
        });
        for (size_t i = 1; i < m_ids.size(); ++i)
            if (m_ids[i].first == m_ids[i - 1].first)
                Refuse(m_ids[i].second, "objectId " + std::to_string(m_ids[i].first) + " given to a second object");
        // A binary search, which depends on the sort above.
        auto exists = [this](std::uint32_t id) {
            auto at = std::lower_bound(m_ids.begin(), m_ids.end(), id,
                                       [](const auto& entry, std::uint32_t v) { return entry.first < v; });
            return at != m_ids.end() && at->first == id;
        };
        // Each maps an object to the one it names. An object has at most one of each link, so a
        // map of single values is enough.
        std::unordered_map<std::uint32_t, std::uint32_t> clones, nextFrames, previousFrames;
        for (const ObjectReference& reference : m_references) {
            auto refuse = [&](const std::string& why) {
                Refuse(reference.element, std::string("attribute ") + reference.what + ": " + why);
            };
            if (!exists(reference.to))
                refuse("names object " + std::to_string(reference.to) + ", which the drawing does not have");
            if (reference.to == reference.from) refuse("the object names itself");
            // Compared as text, not by pointer. Attributes with other names need only the two
            // checks above, since loops among them are not looked for.
            const std::string_view what = reference.what;
            if (what == "cloneOf")
                clones[reference.from] = reference.to;
            else if (what == "nextFrame")
                nextFrames[reference.from] = reference.to;
            else if (what == "previousFrame")
                previousFrames[reference.from] = reference.to;
        }
        RefuseLoops(root, clones, "clones that are clones of each other");
        // The two directions are checked apart. Frame 1 with next 2 and frame 2 with previous 1 is
        // the normal case, and would look like a loop if the links were put together.
        RefuseLoops(root, nextFrames, "text frames that flow round in a loop");
        RefuseLoops(root, previousFrames, "text frames that flow round in a loop");
    }

    static void RefuseLoops(const pugi::xml_node& root, const std::unordered_map<std::uint32_t, std::uint32_t>& next,
                            const char* why) {
        // Each object has at most one link onward, so a walk is a single line. With 5 to 6 to 7,
        // the walk from 5 marks all three as 1 and then as 2, and a later walk from 6 stops at
        // once. If 7 led back to 5, the walk would meet 5 still marked 1 and refuse. No object is
        // walked through twice, so long chains stay cheap.
        std::unordered_map<std::uint32_t, int> state;  // 1: on the walk in progress, 2: leads to no loop
        for (const auto& [start, ignored] : next) {
            std::vector<std::uint32_t> walk;
            std::uint32_t at = start;
            while (true) {
                int& seen = state[at];
                if (seen == 2) break;
                if (seen == 1) Refuse(root, "object " + std::to_string(at) + ": " + why);
                seen = 1;
                walk.push_back(at);
                auto step = next.find(at);
                if (step == next.end()) break;
                at = step->second;
            }
            // The walk ended without meeting itself, so everything on it leads to no loop.
            for (std::uint32_t id : walk) state[id] = 2;
        }
    }

    const bool m_legacy;
    CDrawModel* m_model = nullptr;
    std::uint32_t m_from = 0;  // the object whose parts are being read
    // Ordinary pages only; the master page is noted in m_masterSeen.
    int m_pages = 0;
    bool m_masterSeen = false;
    // Set while a layer's attributes are read; valid only until the next Node call.
    bool m_activeTaken = false;
    size_t m_objects = 0;
    // Null until a layer marked active is appended or Read picks one.
    WNodeHandle m_activeLayer;
    std::vector<std::pair<std::uint32_t, pugi::xml_node>> m_ids;  // objects with their elements
    std::set<GUID> m_layerIds;
    std::vector<ObjectReference> m_references;
};

}  // namespace

// Reports every refusal through `error`, with no model in the result. The cheap tests come first:
// size, well-formedness, root element and version, and only then is the content read.
NativeXmlReadResult DrawModelFromXml(std::string_view xml) {
    NativeXmlReadResult result;
    // Every element has at least one <, so this bounds the number of elements before the parser
    // builds a tree from them. An element with an end tag counts twice, an empty one such as <a/>
    // once.
    if (static_cast<size_t>(std::count(xml.begin(), xml.end(), '<')) > NativeXmlLimits::kMaxTags) {
        result.error = "document.xml has too many elements";
        return result;
    }
    // Must outlive the Reader, whose nodes and attribute texts point into it.
    pugi::xml_document document;
    pugi::xml_parse_result parsed =
        document.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed) {
        result.error = std::string("document.xml is not well-formed: ") + parsed.description() + " (at byte " +
                       std::to_string(parsed.offset) + ")";
        return result;
    }
    pugi::xml_node root = document.child("document");
    if (!root) {
        result.error = "document.xml has no document element";
        return result;
    }
    int major = 0, minor = 0;
    // An absent version attribute gives empty text here, not a null pointer.
    if (!Values::ParseVersion(root.attribute("version").value(), major, minor) || major < 1) {
        result.error = "document.xml has no valid version";
        return result;
    }
    // Only the major number decides. A newer minor version is read, with its unknown attributes
    // ignored and its unknown node content kept.
    if (major > kNativeXmlMajor) {
        result.error = "document.xml is of a newer major version";
        return result;
    }
    try {
        result.model = Reader(major).Read(root, result.info);
    } catch (const BadContent& error) {
        result.error = error.what();
        // The keywords, author and the rest may have been filled in before the refusal, so they
        // are cleared. The model needs no such step, because the exception comes before its
        // assignment.
        result.info = NativeDocumentInfo();
    }
    return result;
}
