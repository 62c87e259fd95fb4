/*
 * Counts the objects, paragraphs, words, characters and fonts of text objects and turns the totals
 * into one line for an information box. CollectTextStatistics chooses the objects, the selected
 * ones or else those met on a walk of the whole tree, and Count adds each to one shared
 * TextStatistics. Fonts gather in the order they are met and are sorted only once all objects are
 * counted.
 */
#include "text/TextStatistics.h"

#include <algorithm>
#include <cwctype>

#include "Component/MessageMgr.h"
#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "text/SelectionTextAttributes.h"

namespace {

// iswalnum answers by the C locale, so characters from 0xC0 up count as part of a word whatever
// the locale is.
bool IsWordCharacter(wchar_t c) { return std::iswalnum(static_cast<wint_t>(c)) || c >= 0xC0; }

void Count(const TextContent& content, TextStatistics& statistics) {
    const std::wstring_view text = content.text.view();
    ++statistics.objects;
    // Paragraphs are the breaks plus one: two lines with one break between them count 2, while an
    // empty text counts 0.
    statistics.paragraphs += static_cast<int>(std::count(text.begin(), text.end(), L'\n')) + (text.empty() ? 0 : 1);
    statistics.characters += static_cast<int>(text.size() - std::count(text.begin(), text.end(), L'\n'));
    bool inWord = false;
    for (wchar_t c : text) {
        const bool word = IsWordCharacter(c) && c != L'\n';
        if (word && !inWord) ++statistics.words;
        inWord = word;
    }
    auto addFont = [&](const QvoString& font) {
        if (std::find(statistics.fonts.begin(), statistics.fonts.end(), font) == statistics.fonts.end())
            statistics.fonts.push_back(font);
    };
    // An object without runs still reports the font at position 0; one that has runs but no text
    // reports none.
    if (content.runs.empty() || !text.empty()) addFont(content.AttributesAt(0).font);
    size_t at = 0;
    for (const TextRun& run : content.runs) {
        // A run of length zero, or one that starts past the end of the text, formats no character,
        // so its font is left out.
        if (run.length && at < text.size()) addFont(run.attributes.font);
        at += run.length;
    }
}

}  // namespace

TextStatistics CollectTextStatistics(CDrawlibDoc& document) {
    TextStatistics statistics;
    const CDrawModel* model = document.GetDrawModel();
    if (!model) return statistics;
    std::vector<WNodeHandle> texts = SelectedTextObjects(document);
    // Has to be read before the tree walk below fills the same list.
    statistics.selectionOnly = !texts.empty();
    if (texts.empty()) {
        const WNodeHandle root = model->GetRoot();
        for (WNodeHandle node = model->GetNextInTree(root, root); node; node = model->GetNextInTree(node, root))
            if (const NodeData* data = model->GetData(node);
                data && IsTextObjectType(data->objectType) && data->geometry.text.IsSet())
                texts.push_back(node);
    }
    for (const WNodeHandle& node : texts) Count(model->GetData(node)->geometry.text.get(), statistics);
    std::sort(statistics.fonts.begin(), statistics.fonts.end());
    return statistics;
}

QvoString TextStatisticsText(const TextStatistics& s) {
    QvoString text = s.selectionOnly ? L"Selected text: " : L"All text: ";
    std::wstring counts = std::to_wstring(s.objects) + L" objects, " + std::to_wstring(s.paragraphs) + L" paragraphs, " +
                          std::to_wstring(s.words) + L" words, " + std::to_wstring(s.characters) + L" characters; fonts: ";
    text += std::wstring_view(counts);
    for (size_t i = 0; i < s.fonts.size(); ++i) text += (i ? L", " : L"") + s.fonts[i];
    return text;
}

void ShowTextStatisticsDialog(CDrawlibDoc& document) {
    QvoComponent::MessageMgr::ShowInformation(TextStatisticsText(CollectTextStatistics(document)));
}
