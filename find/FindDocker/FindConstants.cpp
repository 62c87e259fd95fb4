/*
 * Defines the page names, the group names and the built-in criteria table, with the list and the
 * map reached through accessor functions.
 */
#include "find/FindDocker/FindConstants.h"

#include "AppFrameWork/Registrations/GuidLiteral.h"

namespace FindConstants {

const QvoString ColorPage(L"Color");
const QvoString ColorModelOrPalettePage(L"ColorModelOrPalette");
const QvoString OutlinePage(L"Outline");
const QvoString TextPage(L"Text");

namespace {
// These texts repeat the page constants above in the same order, so a renamed page has to be
// changed in both places.
const std::vector<QvoString> s_replacePages = {L"Color", L"ColorModelOrPalette", L"Outline", L"Text"};

// Keys keep the .fin extension because BuildPresetList looks a file up by its whole name, before
// the extension is cut off.
const std::unordered_map<QvoString, GUID> s_builtInCriteria = {
    {L"find overprinted outlines.fin", ParseGuidLiteral("483b1e01-95ec-38b5-4063-7c84578fc39c")},
    {L"find pantone fills.fin", ParseGuidLiteral("c04f7e37-d9ff-32a9-4f65-1e81c020ef20")},
    {L"find pantone outlines.fin", ParseGuidLiteral("2f69e988-4e4d-16a9-4d58-d35bfd8da348")},
    {L"find scale with image off.fin", ParseGuidLiteral("64086eda-6b40-38bf-4e7d-9b2516087e58")},
    {L"find text with rgb fills.fin", ParseGuidLiteral("9e6d6138-38ff-02a0-47c4-dc9e31a044d4")},
};
}  // namespace

const std::vector<QvoString>& ReplacePages() { return s_replacePages; }

const QvoString NamesOrStylesGroup(L"NamesOrStyles");
const QvoString PropertiesGroup(L"Properties");

const std::unordered_map<QvoString, GUID>& BuiltInCriteriaFiles() { return s_builtInCriteria; }

}  // namespace FindConstants
