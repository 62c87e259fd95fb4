/*
 * Writes the guide angles as one colon-separated text and reads them back, two fields an angle: 0
 * on and 45 off become "0.00:TRUE:45.00:FALSE".
 */
#include "snapping/DynamicGuides/DynamicGuideAngles.h"

#include <cwchar>

QvoString FormatDynamicGuideAngles(const DynamicGuideAngleList& list) {
    QvoString text;
    for (size_t i = 0; i < list.size(); ++i) {
        if (i) text += L":";
        text += QvoString::Format(L"%.2f", list[i].first);
        text += list[i].second ? L":TRUE" : L":FALSE";
    }
    return text;
}

DynamicGuideAngleList ParseDynamicGuideAngles(const QvoString& text) {
    std::vector<QvoString> pieces;
    size_t start = 0;
    // Runs one step past the last character so that the final field is closed like the others.
    for (size_t i = 0; i <= text.GetLength(); ++i) {
        if (i == text.GetLength() || text[i] == L':') {
            // Dropping empty fields keeps the pairing: "10::TRUE" still reads as 10, enabled.
            if (i > start) pieces.push_back(text.Mid(start, i - start));
            start = i + 1;
        }
    }
    DynamicGuideAngleList list;
    for (size_t i = 0; i < pieces.size(); i += 2) {
        const double value = std::wcstod(pieces[i].c_str(), nullptr);
        const bool flag = i + 1 < pieces.size() && pieces[i + 1].CompareNoCase(L"TRUE") == 0;
        list.emplace_back(value, flag);
    }
    return list;
}
