// The console's style lines, standing in for the styles docker:
//   style define <name> [<definition>]   a style set (or changes it)
//   style list                           the style sets with their definitions
//   style apply <name>                   the selection follows it
//   style parent <parent> <set>...       the sets inherit from <parent>
//   style fill|outline <RRGGBB> <set>... the colour into the sets
//   style copy <source> <set>...         the source's properties into the sets
#include "AppFrameWork/Commands/StyleCommands.h"
#include "AppFrameWork/QZApp/WQZApp.h"
#include "AppFrameWork/QZDoc2/DocumentServices.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "DocEngine/StyleSets.h"
#include "Framework/ConsoleOutput.h"
#include "Framework/ConsoleVerbs.h"
#include "Styles/StyleDefinition.h"
#include "datasources/Styles/DocStylesSource.h"

namespace {

// A start beyond the end gives an empty list, since the offset is capped at the number of words.
std::vector<QvoString> Rest(const std::vector<QvoString>& words, size_t from) {
    return std::vector<QvoString>(words.begin() + std::min(from, words.size()), words.end());
}

// The first word is the verb itself, so two words mean a name alone and three a name with a
// definition. An empty result means success, any other text is the error.
QvoString Define(WQZDoc& document, const std::vector<QvoString>& words) {
    if (words.size() < 2 || words.size() > 3) return L"style define takes a name and a definition";
    Styles::Style set(Styles::StyleCategoryName, words[1]);
    Styles::Style existing;
    // The set is built anew, and of an existing set only the parent is carried over; its other
    // properties are not copied into it.
    if (GetStyleset(&document, words[1], existing)) set.SetParent(existing.GetParent());
    QvoString error;
    // A definition that cannot be parsed returns here, before the document is touched.
    if (words.size() == 3 && !Styles::ParseDefinition(words[2].view(), set, error)) return error;
    return document.GetStylesSource().ModifyStyle(set) ? QvoString() : QvoString(L"the style was not changed");
}

QvoString List(WQZDoc& document) {
    // Names are first narrowed to the style-set category, then looked up as sets. A set with a
    // parent prints as "Child < Base: " and its definition, one without as "Base: " and its
    // definition.
    for (const Styles::Style& set : GetStylesets(&document, STYGetStyleNames(&document, Styles::StyleCategoryName))) {
        QvoString line = set.GetName();
        if (!set.GetParent().IsEmpty()) line = line + QvoString(L" < ") + set.GetParent();
        Framework::PrintLine(line + QvoString(L": ") + Styles::FormatDefinition(set));
    }
    return QvoString();
}

// Checks run from the general to the particular: document, verb, commands, then the word count of
// the verb. Like Define, it returns an empty string for success and a message otherwise.
QvoString Run(const std::vector<QvoString>& words) {
    WQZDoc* document = GetActiveDocument();
    if (!document) return L"no active document";
    if (words.empty()) return L"style needs a command: define, list, apply, parent, fill, outline, copy";
    IQZStyleCommands* commands = WQZApp::Get() ? WQZApp::Get()->GetStyleCommands() : nullptr;
    if (!commands) return L"no style commands";
    const QvoString& verb = words[0];
    if (verb == L"define") return Define(*document, words);
    // Exactly one word is accepted, the verb, so "list all" gets the message.
    if (verb == L"list") return words.size() == 1 ? List(*document) : QvoString(L"style list takes no arguments");
    if (verb == L"apply") {
        if (words.size() != 2) return L"style apply takes a style name";
        return document->GetStylesSource().ApplyStyle(words[1], false) ? QvoString() : QvoString(L"the style was not applied");
    }
    // The verbs below need the verb, a style or colour, and one target, which makes three words;
    // from here on words[1] exists and the targets start at index 2.
    if (words.size() < 3) return verb + QvoString(L" needs a style and at least one style set");
    if (verb == L"parent" || verb == L"copy") {
        Styles::Style style;
        if (!STYGetStyle(document, words[1], style)) return QvoString(L"no style named ") + words[1];
        // For "parent Base A B" the style is Base and the targets passed on are A and B.
        if (verb == L"parent") commands->ApplyParentStyle(document, style, Rest(words, 2));
        else commands->CopyStyleProperties(document, &style, Rest(words, 2), {}, false);
        return QvoString();
    }
    if (verb == L"fill" || verb == L"outline") {
        uint32_t rgb = 0;
        // The colour is read before any command is called, so a bad one changes no set.
        if (!STYReadColorText(words[1], rgb)) return L"a colour is six hexadecimal digits RRGGBB";
        // One call serves both verbs: exactly one of the two flags is true and tells whether the
        // colour goes to the fill or the outline.
        commands->ApplyColorToStyles(document, MakeRgbColorSpec(rgb), verb == L"fill", verb == L"outline", Rest(words, 2));
        return QvoString();
    }
    return QvoString(L"unknown style command ") + verb;
}

// The constant exists for its initialiser, which registers the verb during static initialisation,
// so no other code has to call into this file.
const bool kRegistered = [] {
    Framework::RegisterConsoleVerb(L"style", Run,
                                   L"style define <name> [<definition>] | list | apply <name> | parent <parent> <set>... | "
                                   L"fill|outline <RRGGBB> <set>... | copy <source> <set>...");
    return true;
}();

}  // namespace
