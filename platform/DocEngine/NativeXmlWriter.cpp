// Writes the drawing as document.xml (docs/NativeFileFormat.md): every
// node with every value that differs from its type's default, in a fixed
// order, so equal drawings give equal text.
#include <algorithm>

#include "DocEngine/NativeFields.h"
#include "DocEngine/NativeValues.h"
#include "DocEngine/NativeXml.h"
#include "DocEngine/NativeXmlOut.h"

namespace {

using namespace NativeFields;
namespace Values = NativeValues;

std::string Utf8(const std::wstring& text) { return QvoString(text.c_str()).ToUtf8(); }

// Writes the attributes of a field list that differ from their defaults.
struct AttributeWriter {
    // Both references belong to the Writer that holds this struct. Attributes go to whichever
    // element is open in `out`, so a method here must be called after that element's Open and
    // before its first child.
    NativeXmlOut& out;
    const std::vector<std::uint32_t>& objects;  // the drawing's object identifiers, sorted

    // Binary search gives right answers only while `objects` stays sorted, which ObjectsOf sees to
    // before the first attribute is written.
    bool Exists(std::uint32_t id) const { return std::binary_search(objects.begin(), objects.end(), id); }

    void Text(const char* name, const QvoString& value, const QvoString& def) {
        if (value != def) out.Attribute(name, value.ToUtf8());
    }
    // The comparison is exact, with no tolerance: a value that differs from the default by a
    // rounding error is written. The range is accepted but not applied, so an out-of-range number
    // is written as it is.
    void Number(const char* name, double value, double def, Range = kAnyNumber) {
        if (value != def) out.Attribute(name, Values::Number(value));
    }
    template <class T>
    void Integer(const char* name, const T& value, const T& def, long long, long long) {
        // Widening to long long first keeps large unsigned values positive: a std::uint32_t of
        // 4294967295 is written with those digits, not as -1. The two limits are ignored when
        // writing.
        if (value != def) out.Attribute(name, std::to_string(static_cast<long long>(value)));
    }
    void Bool(const char* name, bool value, bool def) {
        if (value != def) out.Attribute(name, value ? "1" : "0");
    }
    template <class E, size_t N>
    void Word(const char* name, const E& value, const E& def, const NativeWords::Word<E> (&table)[N]) {
        // A value with no word in the table is left out, just as a default is, so a new enumerator
        // needs a table entry before it can appear in the file.
        const char* word = NativeWords::WordOf(table, value);
        if (value != def && word) out.Attribute(name, word);
    }
    void Color(const char* name, const CLR_COLORSPEC& value, const CLR_COLORSPEC& def) {
        if (!(value == def)) out.Attribute(name, Values::Color(value));
    }
    // A reference to an object the drawing no longer has names nothing: it
    // is left out, as the reader refuses it.
    void Reference(const char* name, std::uint32_t value) {
        // Zero means no reference, and it is dropped before the lookup.
        if (value && Exists(value)) out.Attribute(name, std::to_string(value));
    }
    void References(const char* name, const std::vector<std::uint32_t>& values) {
        std::vector<std::uint32_t> existing;
        // Surviving identifiers keep their order and their repeats: with 9 deleted, {5, 9, 5}
        // becomes {5, 5}. When none survive, the whole attribute is left out instead of being
        // written empty.
        for (std::uint32_t value : values)
            if (Exists(value)) existing.push_back(value);
        if (!existing.empty()) out.Attribute(name, Values::Integers(existing));
    }
    void Numbers(const char* name, const std::vector<double>& values, Range) {
        if (!values.empty()) out.Attribute(name, Values::Numbers(values.data(), values.size()));
    }
    void Radii(const char* name, const std::array<double, 4>& radii) {
        // All four radii are written or none: {0, 0, 5, 0} gives four numbers, so each keeps its
        // place in the list.
        if (radii != std::array<double, 4>{}) out.Attribute(name, Values::Numbers(radii.data(), radii.size()));
    }
    void Matrix(const char* name, const MATRIX& m) {
        if (!m.IsIdentity()) out.Attribute(name, Values::Matrix(m));
    }
    void Path(const char* name, const CurvePath& path) {
        if (!path.IsEmpty()) out.Attribute(name, Values::Path(path));
    }
    void Rgb(const char* name, std::uint32_t value, std::uint32_t def) {
        if (value != def) out.Attribute(name, Values::Rgb(value));
    }
    void Flags(const char* name, unsigned flags) {
        // Bits outside NODE_KNOWN_FLAGS do not by themselves bring the attribute into the file.
        if (flags & NODE_KNOWN_FLAGS) out.Attribute(name, Values::Flags(flags));
    }
};

// Walks the drawing depth first and builds the text in m_out. Document opens the root element,
// Content writes what a node holds, and Node wraps each child in its own element and calls Content
// again, so the recursion is as deep as the tree. Attributes go through m_fields, which needs the
// complete identifier list before the first node is written, because a reference may point to an
// object that comes later in the tree.
class Writer {
public:
    explicit Writer(const CDrawModel& model) : m_model(model), m_objects(ObjectsOf(model)), m_fields{m_out, m_objects} {}

    // Meant to be called once per Writer, since it ends by taking the finished text out of m_out.
    // The root does not go through Node: its element carries the version, active page and document
    // information before the common content.
    std::string Document(const NativeDocumentInfo& info) {
        const WNodeHandle root = m_model.GetRoot();
        const NodeData& data = *m_model.GetData(root);
        m_out.Open("document");
        m_out.Attribute("version", kNativeXmlVersion);
        // The page number is at least 1: an index of 0 or less from GetPageIndex is written as 1.
        m_out.Attribute("activePage", std::to_string(std::max(m_model.GetPageIndex(m_model.GetActivePage()), 1)));
        if (!info.keywords.IsEmpty()) m_out.Attribute("keywords", info.keywords.ToUtf8());
        if (!info.notes.IsEmpty()) m_out.Attribute("notes", info.notes.ToUtf8());
        if (!info.author.IsEmpty()) m_out.Attribute("author", info.author.ToUtf8());
        if (!info.subject.IsEmpty()) m_out.Attribute("subject", info.subject.ToUtf8());
        Content(root, data);
        m_out.Close();
        return m_out.Take();
    }

private:
    static std::vector<std::uint32_t> ObjectsOf(const CDrawModel& model) {
        std::vector<std::uint32_t> ids;
        // The walk covers the whole tree from the root. Structural nodes are skipped because their
        // objectId is not written either, so a reference to one would have nothing to point to.
        for (WNodeHandle node = model.GetRoot(); node; node = model.GetNextInTree(node, model.GetRoot()))
            if (!IsStructuralTreeType(model.GetData(node)->treeType)) ids.push_back(model.GetData(node)->objectId);
        std::sort(ids.begin(), ids.end());
        return ids;
    }

    void Node(const WNodeHandle& handle) {
        const NodeData& data = *m_model.GetData(handle);
        // The tree type and object type together choose the element name; Content looks up the
        // same entry again for the typed check.
        const NativeWords::NodeKind& kind = NativeWords::NodeKindOf(data.treeType, data.objectType);
        m_out.Open(kind.element);
        if (!IsStructuralTreeType(data.treeType)) m_out.Attribute("objectId", std::to_string(data.objectId));
        Content(handle, data);
        m_out.Close();
    }

    // The attributes after the element's own, then its parts, children and
    // kept elements.
    void Content(const WNodeHandle& handle, const NodeData& data) {
        const NativeWords::NodeKind& kind = NativeWords::NodeKindOf(data.treeType, data.objectType);
        // An element that can stand for several object types names the type only when it differs
        // from the one the element implies.
        if (kind.typed && data.objectType != kind.object)
            m_fields.Word("objectType", data.objectType, kind.object, NativeWords::kObjectTypes);
        NodeFields(m_fields, data);
        if (data.treeType == TREE_LAYER) {
            // The identifier is written for every layer, with no default to compare against, while
            // master and active appear only when true.
            m_out.Attribute("id", GuidToString(data.layerId).ToUtf8());
            if (data.master) m_out.Attribute("master", "1");
            if (handle == m_model.GetActiveLayer()) m_out.Attribute("active", "1");
            LayerFields(m_fields, data.layer.get());
        } else if (data.treeType == TREE_PAGE || data.treeType == TREE_DOCUMENT) {
            // Documents and pages share the page fields, but only a page can be marked as master.
            if (data.treeType == TREE_PAGE && data.master) m_out.Attribute("master", "1");
            PageFields(m_fields, data.page.get());
        }
        // The order matters: Parts opens child elements, so the node's own attributes must all be
        // written by now. The kept XML goes in last, after the node's children.
        Parts(data);
        for (WNodeHandle child = m_model.GetFirstChild(handle); child; child = m_model.GetNext(child)) Node(child);
        for (const std::string& xml : data.unknownXml.get()) m_out.Raw(xml);
    }

    template <class T, class Fields>
    bool Element(const char* name, const T& value, Fields fields) {
        // Returns false without opening anything when the value equals a default-constructed T. On
        // true the element is still open, so the caller can add further attributes and child
        // elements, and the caller must then call Close; a missing Close would nest all that
        // follows inside this element. The tag may carry no attributes at all, as when only a
        // text's runs differ from the default.
        static const T none{};
        if (value == none) return false;
        m_out.Open(name);
        fields(value);
        return true;
    }

    // The sequence of these blocks is the fixed order of the parts in the file; moving one changes
    // the text written for an unchanged drawing.
    void Parts(const NodeData& data) {
        const Geometry& g = data.geometry;
        if (Element("text", g.text.get(), [this](const TextContent& t) { TextFields(m_fields, t); })) {
            Text(g.text.get());
            m_out.Close();
        }
        if (Element("image", g.bitmap.get(), [this](const BitmapContent& b) { ImageFields(m_fields, b); })) {
            // The pixels are an attribute, added while the image element is still open, and are
            // left out when there are none.
            if (!g.bitmap->pixels.get().empty())
                m_out.Attribute("pixels", NativeValues::Pixels(g.bitmap->pixels.get()));
            m_out.Close();
        }
        if (Element("link", g.link.get(), [this](const LinkRecord& l) { LinkFields(m_fields, l); })) {
            NamedValues("setting", "name", g.link->settings);
            m_out.Close();
        }
        if (Element("fill", data.fill, [this](const Fill& f) { FillFields(m_fields, f); })) {
            FillParts(data.fill.details.get());
            m_out.Close();
        }
        if (Element("outline", data.outline, [this](const Outline& o) {
                // Two field lists fill the same element, the outline's own values and those of its
                // style, so an attribute name must not occur in both. The arrows follow as child
                // elements.
                OutlineFields(m_fields, o);
                OutlineStyleFields(m_fields, o.style.get());
            })) {
            Arrow("startArrow", data.outline.style->start);
            Arrow("endArrow", data.outline.style->end);
            m_out.Close();
        }
        if (Element("extras", data.extras.get(), [this](const ObjectExtras& e) { ExtrasFields(m_fields, e); })) {
            NamedValues("data", "field", data.extras->data);
            // Unlike the single parts, list entries are opened without a comparison to a default,
            // so an entry with only default values still gets an element and the list keeps its
            // length and order.
            for (const ObjectDataField& field : data.extras->fields) {
                m_out.Open("fieldDefinition");
                DataFieldFields(m_fields, field);
                m_out.Close();
            }
            for (const Arrowhead& arrowhead : data.extras->arrowheads) {
                m_out.Open("arrowhead");
                ArrowFields(m_fields, arrowhead);
                m_out.Close();
            }
            m_out.Close();
        }
        // A property with an empty value is still written, which keeps it distinct from a property
        // that is not there.
        for (const auto& [key, value] : data.properties.get()) {
            m_out.Open("property");
            m_out.Attribute("name", Utf8(key));
            m_out.Attribute("value", value.ToUtf8());
            m_out.Close();
        }
    }

    void Text(const TextContent& t) {
        // The base attributes have no children, so the element closes at once. Runs, paragraphs
        // and fields follow in the order the text holds them.
        if (Element("base", t.base, [this](const CharAttributes& c) { CharFields(m_fields, c); })) m_out.Close();
        for (const TextRun& run : t.runs) {
            m_out.Open("run");
            // T is deduced from both the value and the default, so the default must be given as
            // std::uint32_t to match the length. A length of 0 writes no attribute, but the run
            // element stays.
            m_fields.Integer("length", run.length, std::uint32_t(0), 0, 0);
            CharFields(m_fields, run.attributes);
            m_out.Close();
        }
        for (const ParagraphAttributes& paragraph : t.paragraphs) {
            m_out.Open("paragraph");
            ParagraphFields(m_fields, paragraph);
            for (const TabStop& tab : paragraph.tabs) {
                m_out.Open("tab");
                TabFields(m_fields, tab);
                m_out.Close();
            }
            m_out.Close();
        }
        for (const TextField& field : t.fields) {
            m_out.Open("field");
            TextFieldFields(m_fields, field);
            m_out.Close();
        }
    }

    // Each kind of detail is tested on its own, not chosen by the fill's type: a fill holding both
    // a fountain and a pattern that differ from their defaults writes both elements.
    void FillParts(const FillDetails& details) {
        if (Element("fountain", details.fountain, [this](const FountainFill& f) { FountainFields(m_fields, f); })) {
            for (const ColorStop& stop : details.fountain.stops) {
                m_out.Open("stop");
                StopFields(m_fields, stop);
                m_out.Close();
            }
            m_out.Close();
        }
        if (Element("pattern", details.pattern, [this](const PatternFill& p) { PatternFields(m_fields, p); })) {
            if (!details.pattern.pixels.get().empty())
                m_out.Attribute("pixels", NativeValues::Pixels(details.pattern.pixels.get()));
            m_out.Close();
        }
        if (Element("texture", details.texture, [this](const TextureFill& t) { TextureFields(m_fields, t); })) {
            NamedValues("parameter", "name", details.texture.parameters);
            m_out.Close();
        }
        if (Element("hatch", details.hatch, [this](const HatchFill& h) { HatchFields(m_fields, h); })) m_out.Close();
        if (Element("postscript", details.postScript,
                    [this](const PostScriptFill& p) { PostScriptFields(m_fields, p); }))
            m_out.Close();
        if (Element("mesh", details.mesh, [this](const MeshFill& m) { MeshFields(m_fields, m); })) {
            for (const MeshPatch& point : details.mesh.points) {
                m_out.Open("point");
                MeshPointFields(m_fields, point);
                m_out.Close();
            }
            m_out.Close();
        }
    }

    // An arrowhead equal to the default leaves no element, so the start and end are told apart by
    // name, not by position.
    void Arrow(const char* name, const Arrowhead& arrow) {
        if (Element(name, arrow, [this](const Arrowhead& a) { ArrowFields(m_fields, a); })) m_out.Close();
    }

    // Elements <element key="..." value="..."/> of a map, in key order.
    void NamedValues(const char* element, const char* key, const std::map<std::wstring, QvoString>& values) {
        for (const auto& [name, value] : values) {
            m_out.Open(element);
            m_out.Attribute(key, Utf8(name));
            m_out.Attribute("value", value.ToUtf8());
            m_out.Close();
        }
    }

    // Held by reference: the model must outlive the Writer and stay unchanged while it runs, or
    // the identifier list would no longer match the tree.
    const CDrawModel& m_model;
    const std::vector<std::uint32_t> m_objects;
    NativeXmlOut m_out;
    // Refers to m_out and m_objects of this same object, so a copied Writer would still write into
    // the original's output.
    AttributeWriter m_fields;
};

}  // namespace

std::string DrawModelToXml(const CDrawModel& model, const NativeDocumentInfo& info) {
    return Writer(model).Document(info);
}
