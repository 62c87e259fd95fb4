// Counts of the selected text objects, or of every text object of the
// document when none is selected, and the statistics dialog that shows them
// (headless: an information box).
#pragma once

#include <vector>

#include "Strings/QvoString.h"

class CDrawlibDoc;

struct TextStatistics {
    bool selectionOnly = false;
    int objects = 0;
    int paragraphs = 0;
    int words = 0;
    int characters = 0;  // without the paragraph breaks
    std::vector<QvoString> fonts;  // sorted, each once
};

TextStatistics CollectTextStatistics(CDrawlibDoc& document);
// The dialog's text for the counts.
QvoString TextStatisticsText(const TextStatistics& statistics);
void ShowTextStatisticsDialog(CDrawlibDoc& document);
