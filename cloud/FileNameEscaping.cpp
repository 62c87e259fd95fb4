#include "cloud/FileNameEscaping.h"

namespace CloudFileNames {
namespace {

const std::map<QvoString, QvoString> s_escapeTable = {
    {L"<", L"%3C"}, {L">", L"%3E"}, {L":", L"%3A"}, {L"\"", L"%22"}, {L"/", L"%2F"},
    {L"\\", L"%5C"}, {L"|", L"%7C"}, {L"?", L"%3F"}, {L"*", L"%2A"},
};

}  // namespace

const std::map<QvoString, QvoString>& EscapeTable() { return s_escapeTable; }

QvoString Escape(const QvoString& name) {
    QvoString result = name;
    result.Replace(L"%", L"%25");
    for (const auto& [character, code] : s_escapeTable) result.Replace(character.view(), code.view());
    return result;
}

QvoString Unescape(const QvoString& name) {
    QvoString result = name;
    for (const auto& [character, code] : s_escapeTable) result.Replace(code.view(), character.view());
    result.Replace(L"%25", L"%");
    return result;
}

}  // namespace CloudFileNames
