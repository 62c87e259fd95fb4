#include "snapping/DynamicGuides/DynamicGuideAngles.h"

QvoString FormatDynamicGuideAngles(const DynamicGuideAngleList& list) {
    QvoString text;
    for (size_t i = 0; i < list.size(); ++i) {
        if (i) text += L":";
        text += QvoString::Format(L"%.2f", list[i].first);
        text += list[i].second ? L":TRUE" : L":FALSE";
    }
    return text;
}
