// The document information summary: titled sections of label and value
// lines, built from the file on disk, the page and colour settings and the
// engine's statistics of the object tree. The first section holds the
// editable metadata.
#pragma once

#include <vector>

#include "AppFrameWork/DocInfo/DocStats.h"
#include "Strings/QvoString.h"

class WQZDoc;

struct DocInfoLine {
    QvoString label;  // empty: continues the label of the line before
    QvoString value;
    friend bool operator==(const DocInfoLine&, const DocInfoLine&) = default;
};

struct DocInfoSection {
    QvoString title;
    std::vector<DocInfoLine> lines;
};

using DocInfoSummary = std::vector<DocInfoSection>;

class DocInfoStrings : public PxaCore::DocStats {
public:
    explicit DocInfoStrings(WQZDoc& document);
    // Gathers the statistics and produces the twelve sections, in order.
    DocInfoSummary Build();

    // The four-character indent of sub-lines: a no-break space and three spaces.
    static const QvoString& Indent();

private:
    DocInfoSection Metadata() const;
    DocInfoSection File() const;
    DocInfoSection Pages() const;
    DocInfoSection ColorManagement() const;
    DocInfoSection Objects() const;
    DocInfoSection TextAndFonts() const;
    DocInfoSection Bitmaps();
    DocInfoSection Styles() const;
    DocInfoSection Effects() const;
    DocInfoSection Fills() const;
    DocInfoSection Outlines() const;
    DocInfoSection LinkedBitmaps() const;
    static void AddModelsAndPalettes(DocInfoSection& section, const std::vector<std::int32_t>& models,
                                     const std::map<QvoString, std::int32_t>& palettes);

    WQZDoc& m_document;
    std::vector<QvoString> m_bitmapStrings;
};

// The document operation: the summary of the document.
DocInfoSummary BuildDocumentInfoSummary(WQZDoc& document);

// Numbers and dates of the summary, written the same whatever the
// process-wide locale is: numbers with "." and no grouping, dates in the
// user's own format through a locale object of their own.
namespace DocInfoFormat {
QvoString Number(double value, int decimals);
QvoString DateTime(std::int64_t secondsSinceEpoch);
}  // namespace DocInfoFormat
