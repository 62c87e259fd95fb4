/*
 * Turns a path into either an attribute call or a child element call on WXmlNode; the three
 * operations share one test for this, so they agree on what a path means.
 */
#include "Xml/WXmlValueAccessor.h"

namespace {
bool IsAttributePath(const QvoString& path) { return !path.empty() && path[0] == L'@'; }
}  // namespace

bool WXmlValueAccessor::Exists(const WXmlNode& node, const QvoString& path) {
    if (IsAttributePath(path)) return node.HasAttribute(path.Mid(1));
    return !path.empty() && node.GetFirstChild(path).IsValid();
}

QvoString WXmlValueAccessor::GetString(const WXmlNode& node, const QvoString& path, const QvoString& fallback) {
    if (IsAttributePath(path)) return node.GetAttribute(path.Mid(1), fallback);
    if (path.empty()) return fallback;
    WXmlNode child = node.GetFirstChild(path);
    // The fallback covers only a missing child; one that exists without text answers its empty
    // text.
    return child ? child.GetText() : fallback;
}

bool WXmlValueAccessor::SetString(WXmlNode& node, const QvoString& path, const QvoString& value) {
    if (IsAttributePath(path)) return node.SetAttribute(path.Mid(1), value);
    if (path.empty() || node.IsNull()) return false;
    WXmlNode child = node.GetFirstChild(path);
    // The first write creates the child, later ones find and reuse it.
    if (!child) child = node.AppendChild(path);
    return child.SetText(value);
}
