/*
 * Lets a caller run commands and read or write properties of a data source by name, with every
 * value passed as text. A name is looked up in the source's reflection table, which yields a
 * type-erased delegate and the value's type; KindOf turns that type into a ValueKind, whose
 * functions cast the delegate back and convert with Print and Parse. Failures, exceptions from
 * handlers included, come back as an AccessResult with a message. The table of kinds is shared by
 * all sources and can be extended through RegisterValueKind.
 */
#include "Binding/DataSourceAccess.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cwchar>
#include <functional>
#include <memory>
#include <optional>

#include "Binding/PropertyDelegates.h"
#include "Colour/ColourText.h"
#include "Win32/GdiTypes.h"
#include "Win32/Guid.h"
#include "Win32/ImageList.h"
#include "Xml/WXmlDoc.h"
#include "Xml/WXmlNode.h"

namespace Binding {
namespace {

// ---- text <-> value, one overload pair per supported type ----

QvoString Print(int v) { return QvoString::Format(L"%d", v); }
QvoString Print(unsigned v) { return QvoString::Format(L"%u", v); }
QvoString Print(long v) { return QvoString::Format(L"%ld", v); }
// Fifteen significant digits hide binary rounding: 0.1 + 0.2 prints as 0.3. The price is that
// reading the text back may give a slightly different number.
QvoString Print(double v) { return QvoString::Format(L"%.15g", v); }
QvoString Print(bool v) { return v ? QvoString(L"1") : QvoString(L"0"); }
QvoString Print(const QvoString& v) { return v; }
QvoString Print(const GUID& v) { return GuidToString(v); }
QvoString Print(const WXmlNode& v) { return v.ToString(); }
QvoString Print(const CLR_COLORSPEC& v) { return ColourText(v); }
QvoString Print(const SIZE& v) { return QvoString::Format(L"%d %d", v.cx, v.cy); }
// An image list as what it holds: the count and the images' size.
QvoString Print(const std::shared_ptr<_IMAGELIST>& v) {
    // Stay zero for a null list, which prints as "0 images of 0 x 0".
    int width = 0, height = 0;
    if (v) ImageList_GetIconSize(v.get(), &width, &height);
    return QvoString::Format(L"%d images of %d x %d", v ? ImageList_GetImageCount(v.get()) : 0, width, height);
}

// Whole text must be a number in range; surrounding blanks allowed.
std::optional<long long> ParseSigned(const QvoString& text) {
    QvoString t = text.Trimmed();
    if (t.empty()) return std::nullopt;
    wchar_t* end = nullptr;
    // wcstoll sets errno on overflow but does not clear it on success, so an old ERANGE would
    // refuse a good number.
    errno = 0;
    long long v = std::wcstoll(t.c_str(), &end, 10);
    // The end pointer must have reached the end of the text: "12.5" stops at the point and "0x10"
    // at the x, so both are refused.
    if (errno == ERANGE || !end || *end != L'\0') return std::nullopt;
    return v;
}

template <typename T>
std::optional<T> Parse(const QvoString& text);

template <>
std::optional<int> Parse<int>(const QvoString& text) {
    auto v = ParseSigned(text);
    // The text was read as long long, so 2147483648 arrives intact and is refused here instead of
    // wrapping to a negative int.
    if (!v || *v < INT_MIN || *v > INT_MAX) return std::nullopt;
    return static_cast<int>(*v);
}
template <>
std::optional<long> Parse<long>(const QvoString& text) {
    auto v = ParseSigned(text);
    // Matters where long is narrower than long long; where they are equally wide, the ERANGE test
    // in ParseSigned has already refused larger numbers.
    if (!v || *v < LONG_MIN || *v > LONG_MAX) return std::nullopt;
    return static_cast<long>(*v);
}
template <>
std::optional<unsigned> Parse<unsigned>(const QvoString& text) {
    QvoString t = text.Trimmed();
    // A sign is refused outright, even in "-0" and "+5", which ParseSigned would accept.
    if (t.empty() || t[0] == L'-' || t[0] == L'+') return std::nullopt;
    auto v = ParseSigned(t);
    if (!v || *v < 0 || *v > static_cast<long long>(UINT_MAX)) return std::nullopt;
    return static_cast<unsigned>(*v);
}
template <>
std::optional<double> Parse<double>(const QvoString& text) {
    QvoString t = text.Trimmed();
    if (t.empty()) return std::nullopt;
    wchar_t* end = nullptr;
    errno = 0;
    double v = std::wcstod(t.c_str(), &end);
    // wcstod also reads "inf" and "nan" as numbers; isfinite keeps them out of the properties.
    if (errno == ERANGE || !end || *end != L'\0' || !std::isfinite(v)) return std::nullopt;
    return v;
}
template <>
std::optional<bool> Parse<bool>(const QvoString& text) {
    QvoString t = text.Trimmed();
    if (t == L"1" || t.EqualsNoCase(L"true")) return true;
    if (t == L"0" || t.EqualsNoCase(L"false")) return false;
    return std::nullopt;
}
template <>
std::optional<QvoString> Parse<QvoString>(const QvoString& text) {
    // Taken unchanged: unlike the other types, surrounding blanks are part of the value, and an
    // empty text is valid.
    return text;
}
template <>
std::optional<CLR_COLORSPEC> Parse<CLR_COLORSPEC>(const QvoString& text) {
    CLR_COLORSPEC colour;
    QvoString error;
    // The parser's own error text is dropped; the caller's message names the accepted forms from
    // the kind's typeName.
    if (!ParseColourText(text, colour, error)) return std::nullopt;
    return colour;
}
// An element written as markup ("<itemData rowIndex='2'/>").
template <>
std::optional<WXmlNode> Parse<WXmlNode>(const QvoString& text) {
    WXmlDoc doc;
    if (!doc.LoadFromText(text.Trimmed())) return std::nullopt;
    WXmlNode root = doc.GetRootElement();
    if (root.IsNull()) return std::nullopt;
    return root;
}
template <>
std::optional<GUID> Parse<GUID>(const QvoString& text) {
    return GuidFromString(text.Trimmed().view());
}

// ---- one row per value type: how to read and write through the table ----

struct ValueKind {
    // Worded to follow "expected" in the message SetProperty gives for a text that does not
    // convert.
    const wchar_t* typeName;
    const runtime_type_base& type;
    // The Any passed to these four functions must hold exactly the delegate type of this kind:
    // Getter, ArgedGetter, Setter or ArgedSetter of T. That is why a row is chosen by the table's
    // type for the property.
    std::function<QvoString(const QvoUtils::Any&)> get;
    std::function<QvoString(const QvoUtils::Any&, const QvoString&)> getArged;
    // False: the text did not convert.
    std::function<bool(const QvoUtils::Any&, const QvoString&)> set;
    std::function<bool(const QvoUtils::Any&, const QvoString&, const QvoString&)> setArged;
    // False means set and setArged are empty and must not be called.
    bool writable;
};

// Builds the row for T by wrapping typed delegates in functions that take an Any. For int, set
// with "12" parses to 12 and calls the setter; with "12a" it answers false and the setter does not
// run.
template <typename T, bool writable = true>
ValueKind MakeKind(const wchar_t* typeName) {
    ValueKind kind{typeName, runtime_type<T>::Instance(), {}, {}, {}, {}, writable};
    kind.get = [](const QvoUtils::Any& d) { return Print(QvoUtils::any_cast<const Getter<T>&>(d)()); };
    kind.getArged = [](const QvoUtils::Any& d, const QvoString& arg) {
        return Print(QvoUtils::any_cast<const ArgedGetter<T>&>(d)(arg));
    };
    // Compiled out for read-only kinds, because SIZE and the image list have a Print but no Parse.
    if constexpr (writable) {
        kind.set = [](const QvoUtils::Any& d, const QvoString& text) {
            std::optional<T> value = Parse<T>(text);
            if (!value) return false;
            QvoUtils::any_cast<const Setter<T>&>(d)(*value);
            return true;
        };
        kind.setArged = [](const QvoUtils::Any& d, const QvoString& arg, const QvoString& text) {
            std::optional<T> value = Parse<T>(text);
            if (!value) return false;
            QvoUtils::any_cast<const ArgedSetter<T>&>(d)(arg, *value);
            return true;
        };
    }
    return kind;
}

const std::vector<ValueKind>& Kinds() {
    static const std::vector<ValueKind> kinds = {
        MakeKind<int>(L"an integer"),
        MakeKind<unsigned>(L"an unsigned integer"),
        MakeKind<long>(L"an integer"),
        MakeKind<double>(L"a number"),
        MakeKind<bool>(L"0 or 1"),
        MakeKind<QvoString>(L"a text"),
        MakeKind<GUID>(L"a GUID"),
        MakeKind<CLR_COLORSPEC>(L"a colour (#RRGGBB, rgb R G B, cmyk C M Y K, gray N, lab L a b or model,c1,c2,c3,c4,c5)"),
        MakeKind<WXmlNode>(L"XML markup"),
        MakeKind<SIZE, false>(L"a size (width height)"),
        MakeKind<std::shared_ptr<_IMAGELIST>, false>(L"an image list"),
    };
    return kinds;
}

// KindOf answers pointers into this vector, so one of them holds only until RegisterValueKind next
// adds a row.
std::vector<ValueKind>& AddedKinds() {
    static std::vector<ValueKind> kinds;
    return kinds;
}

// Searches the built-in kinds first, so an added kind cannot replace one of them; among added
// kinds of the same type, the earliest wins. Null when the type is missing or has no row.
const ValueKind* KindOf(const runtime_type_base* type) {
    if (!type) return nullptr;
    for (const ValueKind& kind : Kinds())
        if (kind.type.IsSameType(*type)) return &kind;
    for (const ValueKind& kind : AddedKinds())
        if (kind.type.IsSameType(*type)) return &kind;
    return nullptr;
}

struct SplitName {
    QvoString base;
    QvoString argument;
    bool hasArgument = false;
};

// Cuts at the first colon, so later ones belong to the argument: "a:b:c" gives "a" and "b:c". "a:"
// has an empty argument but still sets hasArgument, which keeps it apart from plain "a".
SplitName Split(const QvoString& name) {
    size_t colon = name.Find(L':');
    if (colon == QvoString::npos) return {name, {}, false};
    return {name.Left(colon), name.Mid(colon + 1), true};
}

QvoString Quoted(const QvoString& s) { return QvoString(L"'") + s + L"'"; }

QvoString SourceLabel(const IDataSource& source) { return Quoted(source.GetDataSourceName()); }

// Runs a handler; an exception becomes an error text, never a crash of the caller.
template <typename F>
AccessResult Guarded(const QvoString& what, F&& body) {
    try {
        // The body's own AccessResult passes through, so a failure it reports without throwing
        // keeps its wording.
        return body();
    } catch (const std::exception& e) {
        return AccessResult::Failure(what + L" failed: " + QvoString::FromUtf8(e.what()));
    } catch (...) {
        return AccessResult::Failure(what + L" failed");
    }
}

}  // namespace

AccessResult InvokeCommand(IDataSource& source, const QvoString& command) {
    const Table& table = source.GetReflectionTable();
    QvoUtils::Any handler;
    // Asks for the delegate by name and by the Command type together, which is what makes the cast
    // below valid.
    if (!table._GetDelegate(DelegateRequest{command, &runtime_type<Command>::Instance(), &handler})) {
        // Only picks the better message: a name known as a property is told apart from one that
        // does not exist.
        if (DescribeEntry(source, command) != EntryKind::Unknown)
            return AccessResult::Failure(Quoted(command) + L" of " + SourceLabel(source) +
                                         L" is a property, not a command");
        return AccessResult::Failure(L"unknown command " + Quoted(command) + L" of " + SourceLabel(source));
    }
    return Guarded(L"command " + Quoted(command), [&] {
        QvoUtils::any_cast<const Command&>(handler)();
        return AccessResult::Success();
    });
}

AccessResult GetProperty(IDataSource& source, const QvoString& property) {
    const Table& table = source.GetReflectionTable();
    // The whole name first: a plain property may itself contain ":".
    if (const auto* entry = table.Find(GetterEntry(property)); entry && entry->delegate.has_value()) {
        // The type is filed under the bare property name, while the delegate sits under the name
        // GetterEntry makes from it.
        const ValueKind* kind = KindOf(table._GetType(property));
        if (!kind) return AccessResult::Failure(L"property " + Quoted(property) + L" has a type that cannot be shown");
        return Guarded(L"reading " + Quoted(property), [&] { return AccessResult::Success(kind->get(entry->delegate)); });
    }
    SplitName name = Split(property);
    if (name.hasArgument) {
        // For "cell:3" this looks up the getter of "cell" that takes an argument and later calls
        // it with "3".
        if (const auto* entry = table.Find(ArgedGetterEntry(name.base)); entry && entry->delegate.has_value()) {
            const ValueKind* kind = KindOf(table._GetType(name.base));
            if (!kind)
                return AccessResult::Failure(L"property " + Quoted(name.base) + L" has a type that cannot be shown");
            return Guarded(L"reading " + Quoted(property),
                           [&] { return AccessResult::Success(kind->getArged(entry->delegate, name.argument)); });
        }
    } else if (table.Find(ArgedGetterEntry(property))) {
        // The property exists but was asked for without its argument, so the message shows the
        // form to use.
        return AccessResult::Failure(L"property " + Quoted(property) + L" needs an argument (" + property + L":<arg>)");
    }
    // Commands are filed under their plain name, so a delegate found there means the caller named
    // a command.
    if (table.Find(name.base) && table.Find(name.base)->delegate.has_value())
        return AccessResult::Failure(Quoted(name.base) + L" of " + SourceLabel(source) + L" is a command, not a property");
    return AccessResult::Failure(L"unknown property " + Quoted(property) + L" of " + SourceLabel(source));
}

AccessResult SetProperty(IDataSource& source, const QvoString& property, const QvoString& text) {
    const Table& table = source.GetReflectionTable();
    SplitName name = Split(property);
    QvoString setterName, typeName;
    bool arged = false;
    // A setter alone is enough, so a property without a getter can still be written. The whole
    // name goes first here too, so a plain property containing a colon is not split.
    if (table.Find(GetterEntry(property)) || table.Find(SetterEntry(property))) {
        // Only the name is settled here; whether a setter exists is tested below, so that a
        // property with just a getter is reported as read-only, not as unknown.
        setterName = SetterEntry(property);
        typeName = property;
    } else if (name.hasArgument && table.Find(ArgedGetterEntry(name.base))) {
        setterName = ArgedSetterEntry(name.base);
        typeName = name.base;
        arged = true;
    } else {
        if (table.Find(property) && table.Find(property)->delegate.has_value())
            return AccessResult::Failure(Quoted(property) + L" of " + SourceLabel(source) + L" is a command, not a property");
        return AccessResult::Failure(L"unknown property " + Quoted(property) + L" of " + SourceLabel(source));
    }
    const auto* setter = table.Find(setterName);
    if (!setter || !setter->delegate.has_value())
        return AccessResult::Failure(L"property " + Quoted(property) + L" of " + SourceLabel(source) + L" is read-only");
    const ValueKind* kind = KindOf(table._GetType(typeName));
    // Must come before the call below, since the set functions of a kind that is not writable are
    // empty.
    if (!kind || !kind->writable)
        return AccessResult::Failure(L"property " + Quoted(property) + L" has a type that cannot be set from text");
    return Guarded(L"writing " + Quoted(property), [&] {
        // Conversion comes before the setter call, so a text that does not convert leaves the
        // property untouched.
        bool converted = arged ? kind->setArged(setter->delegate, name.argument, text) : kind->set(setter->delegate, text);
        if (!converted)
            return AccessResult::Failure(Quoted(text) + L" is not a valid value for property " + Quoted(property) +
                                         L" (expected " + kind->typeName + L")");
        return AccessResult::Success();
    });
}

void RegisterValueKind(ValueText text) {
    // Read before text.set is moved from below; afterwards its state would say nothing about
    // whether the kind can be set.
    const bool writable = static_cast<bool>(text.set);
    // The row keeps a reference to the type object, so text.type must not be null and must outlive
    // the table, which lasts until exit.
    AddedKinds().push_back(ValueKind{text.typeName, *text.type, std::move(text.get), std::move(text.getArged),
                                     std::move(text.set), std::move(text.setArged), writable});
}

EntryKind DescribeEntry(const IDataSource& source, const QvoString& name) {
    const Table& table = source.GetReflectionTable();
    SplitName split = Split(name);
    if (table.Find(GetterEntry(name)) || table.Find(ArgedGetterEntry(split.base))) {
        // A getter for the whole name wins over the split: "cell:3" is described as "cell" only if
        // no plain property is called "cell:3".
        QvoString base = table.Find(GetterEntry(name)) ? name : split.base;
        bool writable = table.Find(SetterEntry(base)) || table.Find(ArgedSetterEntry(base));
        return writable ? EntryKind::Property : EntryKind::ReadOnlyProperty;
    }
    const auto* entry = table.Find(name);
    // The type is compared as well, so an entry that holds some other kind of delegate is Unknown,
    // not a command.
    if (entry && entry->delegate.has_value() && entry->type && entry->type->IsSameType(runtime_type<Command>::Instance()))
        return EntryKind::Command;
    return EntryKind::Unknown;
}

}  // namespace Binding
