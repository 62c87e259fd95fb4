/*
 * Turns the counts gathered from a document into titled sections of label and value lines, and
 * writes edited metadata back into the document. Build gathers first, and then each section method
 * reads the shared Summary and looks up its labels in the resources. Most counters that are zero
 * leave no line, and a section with nothing to count usually carries a single line saying so. The
 * bitmap section also leaves descriptions in m_bitmapStrings for the linked-bitmap section, so
 * their order matters. The metadata lines have no labels and are matched by position when
 * ApplyMetadata takes them back.
 */
#include "AppFrameWork/DocInfo/DocInfoStrings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <cmath>
#include <ctime>
#include <iomanip>
#include <locale>
#include <set>
#include <sstream>

#include "AppFrameWork/DocServices/ColorProfileTransaction.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "CommonUtil/PaperTypeMgr.h"
#include "CommonUtil/Units.h"
#include "DocEngine/DrawModel.h"
#include "ResourceLib/Resources.h"
#include "Utilities/CallJournal.h"
#include "Utilities/File.h"
#include "Utilities/Path.h"

namespace {

QvoString Legacy(int id) { return Framework::Resources::GetLegacyString(L"QZCore", id); }
QvoString Res(const wchar_t* guid) { return Framework::Resources::GetString(guid); }
QvoString Int(long long value) { return QvoString::Format(L"%lld", value); }

// Replaces the printf-style placeholders of a resource format, in order,
// with texts made beforehand (so no number goes through the C locale).
QvoString FillFormat(QvoString format, std::initializer_list<QvoString> values) {
    // With "%.2f MB (%d bytes)" and the texts 1.50 and 1572864 the result is "1.50 MB (1572864
    // bytes)". Width, precision and type are skipped, not applied, so the caller must have
    // formatted each value already.
    std::wstring out;
    auto value = values.begin();
    const std::wstring_view text = format.view();
    for (size_t i = 0; i < text.size(); ++i) {
        // A percent sign at the very end cannot open a placeholder and is copied as it stands.
        if (text[i] != L'%' || i + 1 >= text.size()) {
            out += text[i];
            continue;
        }
        // A literal percent sign inside a format has to be doubled, since a single one is read as
        // the start of a placeholder.
        if (text[i + 1] == L'%') {
            out += L'%';
            ++i;
            continue;
        }
        // Walks over flags, width and precision to the first letter, then over l and h, so that
        // "%lld" ends at its d and not at its first l.
        size_t end = i + 1;
        while (end < text.size() && !std::iswalpha(text[end])) ++end;
        while (end < text.size() && (text[end] == L'l' || text[end] == L'h')) ++end;
        // A placeholder cut off by the end of the text is copied unchanged.
        if (end >= text.size()) {
            out += text.substr(i);
            break;
        }
        // Placeholders beyond the given values vanish from the text, and values beyond the
        // placeholders are ignored.
        if (value != values.end()) out += (value++)->view();
        // The loop's own increment then steps past the conversion letter.
        i = end;
    }
    return QvoString(out.c_str());
}

// Keeps a line readable, and a format usable, when the resource is empty.
QvoString Or(const QvoString& text, const wchar_t* fallback) { return text.IsEmpty() ? QvoString(fallback) : text; }

// A count of zero adds no line; several sections rely on this to list only what the document
// contains.
void AddCounter(DocInfoSection& section, const QvoString& label, std::int32_t count) {
    if (count != 0) section.lines.push_back({label, Int(count)});
}

// The range is half open: last is one past the final counter tested.
bool AllZero(const std::int32_t* first, const std::int32_t* last) {
    return std::all_of(first, last, [](std::int32_t v) { return v == 0; });
}

// Creation (birth) and last-write times of a file; 0 when unknown.
void FileTimes(const QvoString& path, std::int64_t& created, std::int64_t& written) {
    created = written = 0;
    struct statx info {};
    // On failure both times keep the 0 set above.
    if (statx(AT_FDCWD, path.ToUtf8().c_str(), 0, STATX_BTIME | STATX_MTIME | STATX_CTIME, &info) != 0) return;
    written = info.stx_mtime.tv_sec;
    // A file system that records no birth time leaves STATX_BTIME out of the mask; the time of the
    // last status change then stands in, which can be later than the real creation.
    created = (info.stx_mask & STATX_BTIME) ? info.stx_btime.tv_sec : info.stx_ctime.tv_sec;
}

}  // namespace

namespace DocInfoFormat {

// The decimal separator is a point in any locale, and zeros are kept: 1.5 with two decimals gives
// 1.50. The text has to fit the 64 characters of the buffer.
QvoString Number(double value, int decimals) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::fixed, decimals);
    return QvoString::FromUtf8(std::string(buffer, result.ptr));
}

QvoString DateTime(std::int64_t seconds) {
    std::locale user = std::locale::classic();
    try {
        // Takes the locale named by the environment; the constructor throws when that name is
        // unknown, and the classic locale set above remains.
        user = std::locale("");
    } catch (const std::exception&) {
        // An unknown locale in the environment: the classic format.
    }
    const std::time_t time = static_cast<std::time_t>(seconds);
    std::tm parts{};
    // Converts to the local time zone and writes into this function's own structure, not the
    // shared one that localtime uses.
    localtime_r(&time, &parts);
    std::wostringstream text;
    // The stream must have the locale before put_time writes, as %c takes its order and names of
    // days and months from it.
    text.imbue(user);
    text << std::put_time(&parts, L"%c");
    return QvoString(text.str().c_str());
}

}  // namespace DocInfoFormat

const QvoString& DocInfoStrings::Indent() {
    static const QvoString indent(L"\u00A0   ");
    return indent;
}

DocInfoStrings::DocInfoStrings(WQZDoc& document) : PxaCore::DocStats(&document), m_document(document) {}

// Must gather before any section is made, because the sections read Summary and count nothing
// themselves. A document without a model is gathered from an empty node handle.
DocInfoSummary DocInfoStrings::Build() {
    QvoUtils::JournalStep("DocInfo.WaitCursor");
    CDrawModel* model = m_document.GetDrawModel();
    // TODO: count the symbol library's children into O13 once the
    // application has a symbol manager.
    Gather(model ? model->GetRoot() : WNodeHandle());
    QvoUtils::JournalStep("DocInfo.RestoreCursor");
    // One empty text per bitmap: Bitmaps writes to this list by index without checking its size,
    // and a text still empty later tells LinkedBitmaps to leave that row out.
    m_bitmapStrings.assign(Summary().bitmaps.size(), QvoString());
    // The elements of a braced list are evaluated from left to right, so Bitmaps has filled
    // m_bitmapStrings by the time LinkedBitmaps reads it. Moving the two, or turning this into
    // ordinary function arguments, would lose that order.
    return {Metadata(), File(),   Pages(),  ColorManagement(), Objects(),  TextAndFonts(),
            Bitmaps(),  Styles(), Effects(), Fills(),          Outlines(), LinkedBitmaps()};
}

DocInfoSection DocInfoStrings::Metadata() const {
    const DocumentMetadata& m = m_document.GetMetadata();
    DocInfoSection section{L"dynamic", {}};
    for (const QvoString& value : {m.title, m.subject, m.rating ? Int(m.rating) : QvoString(), m_document.GetKeywords(),
                                   m_document.GetNotes(), m.author, m.copyright})
        section.lines.push_back({QvoString(), value});
    return section;
}

DocInfoSection DocInfoStrings::File() const {
    DocInfoSection section{Res(L"f7c50d6b-cf03-42cf-aefa-3fb0cc2d002d"), {}};
    const QvoString path = m_document.GetPathName();
    // A document without a path has no file to ask about, so its title is the only line.
    if (path.IsEmpty()) {
        section.lines.push_back({Legacy(30246), m_document.GetTitle()});
        return section;
    }
    section.lines.push_back({Legacy(30246), path});
    struct stat info {};
    // When the file cannot be examined, for example because it was removed, the section ends with
    // the path alone.
    if (::stat(path.ToUtf8().c_str(), &info) != 0) return section;
    const long long bytes = static_cast<long long>(info.st_size);
    // The factor is one divided by 1048576, so 1572864 bytes give 1.50.
    const float megabytes = static_cast<float>(bytes) * 9.536743e-7f;
    section.lines.push_back({Legacy(30247), FillFormat(Or(Res(L"33af5197-af68-43b1-b296-4e47e1301ade"), L"%.2f MB (%d bytes)"),
                                                 {DocInfoFormat::Number(megabytes, 2), Int(bytes)})});
    std::int64_t created = 0, written = 0;
    FileTimes(path, created, written);
    section.lines.push_back({Legacy(30248), DocInfoFormat::DateTime(created)});
    section.lines.push_back({Legacy(30249), DocInfoFormat::DateTime(written)});
    std::vector<QvoString> attributes;
    // Asks whether this process may write to the file, so a file system mounted read-only counts
    // as well as missing permissions.
    if (::access(path.ToUtf8().c_str(), W_OK) != 0) attributes.push_back(Legacy(30251));
    // Files here have no archive or system attribute; a dot-name is hidden.
    if (SystemIO::Path::GetFileName(path).view().starts_with(L".")) attributes.push_back(Legacy(30253));
    // The attribute line appears only when there is something to list; a comma separates the
    // entries.
    if (!attributes.empty()) {
        QvoString joined;
        for (size_t i = 0; i < attributes.size(); ++i) joined += (i ? QvoString(L", ") : QvoString()) + attributes[i];
        section.lines.push_back({Legacy(30250), joined});
    }
    return section;
}

DocInfoSection DocInfoStrings::Pages() const {
    DocInfoSection section{Res(L"85a351c0-9bb1-4152-82fc-7de4f2edb037"), {}};
    const PxaCore::DOCINFOSUMMARY& s = Summary();
    section.lines.push_back({Legacy(30255), Int(s.pageCount)});
    section.lines.push_back({Legacy(30256), Int(s.layerCount)});

    const CDocPrefs& prefs = m_document.GetDocPrefs();
    PaperInfo paper;
    CPaperTypeMgr::GetInstance().GetPaperInfoAt(prefs.GetPaperType(), paper);
    QvoString size;
    // For kPrinterPaper no measurements are worked out and the brackets after the paper name stay
    // empty.
    if (prefs.GetPaperType() != CPaperTypeMgr::kPrinterPaper) {
        const int unit = prefs.GetUnit();
        const double resolution = prefs.GetResolutionX();
        auto measure = [&](double internal) {
            // Rounded to three decimals, then written in the shortest form that reads back the
            // same: 8.26772 becomes 8.268, and 8.5 gets no trailing zeros.
            double value = std::round(UNITConvertBaseToUnit(unit, resolution, internal) * 1000.0) / 1000.0;
            char buffer[32];
            const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
            return QvoString::FromUtf8(std::string(buffer, result.ptr));
        };
        // Inches take their unit name from a resource of their own, with "in" as the fallback;
        // other units use the shared unit names.
        const QvoString unitName = unit == UNIT_INCHES ? Or(Res(L"2dcfa241-dfe9-4639-99ce-d1c7bbe5936a"), L"in")
                                                       : UNITGetUnitAsString(unit, 1);
        size = measure(prefs.GetPageWidth()) + L" x " + measure(prefs.GetPageHeight()) + L" " + unitName;
    }
    section.lines.push_back({Legacy(30257), paper.name + L" (" + size + L")"});
    section.lines.push_back({Legacy(30258), prefs.GetLandscape() ? Res(L"1dab1b93-0717-49a8-b0ca-d62f78c6ac0e")
                                                                 : Res(L"b8112420-f7df-4ea5-ade6-48debff4c64c")});
    // Dots per kilometre to dots per inch, cut toward zero.
    const unsigned dpi = static_cast<unsigned>(static_cast<unsigned>(prefs.GetResolutionX()) * kInternalUnitsPerInch /
                                               kInternalUnitsPerKilometre);
    // The fraction is already dropped and not rounded, so 299.99 would be shown as 299.
    section.lines.push_back({Legacy(30352), QvoString::Format(L"%u", dpi)});
    return section;
}

DocInfoSection DocInfoStrings::ColorManagement() const {
    DocInfoSection section{Res(L"9445f3bf-0e22-4b91-b291-6c9da61b40aa"), {}};
    const ColorContext context = GetDocumentColorContext(&m_document);
    // A profile without a name gets no line, so this section can be shorter than its possible
    // entries or even empty.
    if (!context.rgbProfile.IsEmpty())
        section.lines.push_back({Res(L"da4f705a-705a-4d5d-9790-7cf13cdbedf5"), context.rgbProfile});
    if (!context.cmykProfile.IsEmpty())
        section.lines.push_back({Res(L"3e6c1e29-5d1a-4ba5-92fe-8f088018ec98"), context.cmykProfile});
    if (!context.grayProfile.IsEmpty())
        section.lines.push_back({Res(L"dd558ca7-0952-4434-9d91-10fdb4ff7d3a"), context.grayProfile});
    // TODO: the blending colour model line, once colour contexts carry one.
    static const wchar_t* const kIntents[] = {L"90da4f21-2cf8-4061-83ad-8708517570a0",
                                              L"240ffe26-01ea-4c1c-a2ec-c055f894d50d",
                                              L"c27c968c-edf1-4725-993a-488c43c4e30b",
                                              L"1a20c6c8-eebb-4a14-ada7-bc35ca144774"};
    // The intent is an index into kIntents, so the order of that table is the meaning of the
    // number; a value outside 0 to 3 adds no line instead of reading past the table.
    if (context.renderingIntent >= 0 && context.renderingIntent < 4)
        section.lines.push_back({Res(L"8850cfc6-32ec-4477-8e83-5d447f1b5df3"), Res(kIntents[context.renderingIntent])});
    return section;
}

DocInfoSection DocInfoStrings::Objects() const {
    DocInfoSection section{Res(L"16cc94d0-73cf-44ee-be18-6e836be1a132"), {}};
    static constexpr std::pair<int, int> kOrder[] = {{30263, 0}, {30276, 10}, {30277, 11}, {30264, 9}, {30265, 1},
                                                     {30266, 2}, {30267, 3},  {30268, 4},  {30269, 6}, {30274, 7},
                                                     {30275, 8}, {30278, 12}, {30280, 5},  {31620, 13}, {31621, 14}};
    // Each pair holds a label id and an index into the object counters, and the table's order is
    // the order shown: the second line comes from counter 10, the fifth from counter 1.
    for (const auto& [label, counter] : kOrder) AddCounter(section, Legacy(label), Summary().objects[counter]);
    // Reached with no lines only when every counter in the table was zero.
    if (section.lines.empty()) section.lines.push_back({Legacy(30262), QvoString()});
    return section;
}

DocInfoSection DocInfoStrings::TextAndFonts() const {
    static constexpr int kLabels[] = {30281, 30282, 30283, 30285, 30284, 30286,
                                      30287, 30288, 30289, 30291, 30290, 30292};
    auto L = [](int i) { return Legacy(kLabels[i]); };
    DocInfoSection section{Res(L"be1441ee-3a42-432a-a057-c317a677fea8"), {}};
    const auto& t = Summary().text;
    // The first two counters alone decide whether there is text; the second is not listed itself.
    if (t[0] == 0 && t[1] == 0) {
        section.lines.push_back({L(1), QvoString()});
        return section;
    }
    AddCounter(section, L(2), t[2]);
    // Labels 3 and 4 take counters 4 and 3: the order shown differs from the order counted.
    AddCounter(section, L(3), t[4]);
    AddCounter(section, L(4), t[3]);
    AddCounter(section, L(5), t[0]);
    AddCounter(section, L(6), t[5]);
    AddCounter(section, L(7), t[6]);
    AddCounter(section, L(8), t[7]);
    std::vector<QvoString> names;
    for (std::uint64_t font : Summary().fonts) {
        // The lower 32 bits of an entry select the face. Entries that differ only in the upper
        // half give the same name, so names are compared and each is kept once, in order of first
        // appearance; fonts without a name are left out of the count too.
        const QvoString name = FaceNameOf(static_cast<std::uint32_t>(font & 0xFFFFFFFFu));
        if (name.IsEmpty() || std::find(names.begin(), names.end(), name) != names.end()) continue;
        names.push_back(name);
    }
    // Every face here is an outline font of the first type.
    AddCounter(section, L(9), static_cast<std::int32_t>(names.size()));
    // Only the first font carries the label; the rows below it have an empty one.
    for (size_t i = 0; i < names.size(); ++i) section.lines.push_back({i == 0 ? L(11) : QvoString(), names[i]});
    return section;
}

// Describes each bitmap by the first case that fits: a link, a second name, no name, or a name.
// Those with a second name are not listed here, their text is stored for LinkedBitmaps. Needs
// m_bitmapStrings sized as Build does it.
DocInfoSection DocInfoStrings::Bitmaps() {
    static constexpr int kLabels[] = {30294, 30295, 30296, 30297, 30298, 30299, 29411,
                                      29415, 29412, 30300, 29414, 30301, 30302, 32105};
    auto L = [](int i) { return Legacy(kLabels[i]); };
    DocInfoSection section{Res(L"76a454ce-6943-4c46-9203-3916c844e1de"), {}};
    const PxaCore::DOCINFOSUMMARY& s = Summary();
    if (s.bitmaps.empty()) {
        section.lines.push_back({L(1), QvoString()});
        return section;
    }
    int others = 0;
    for (size_t i = 0; i < s.bitmaps.size(); ++i) {
        const PxaCore::DocStatsBitmap& bitmap = s.bitmaps[i];
        QvoString kind;  // a kind outside the table has none of its own
        // The case values are the kinds recorded while gathering, several of which share a label;
        // with a kind not listed, the description begins with an empty text.
        switch (bitmap.kind) {
        case -3: kind = L(13); break;
        case -2: kind = L(12); break;
        case -1: kind = L(11); break;
        case 1: case 12: kind = L(8); break;
        case 3: case 13: kind = L(6); break;
        case 5: case 14: kind = L(7); break;
        case 6: kind = L(5); break;
        case 8: case 9: case 10: kind = L(9); break;
        case 11: kind = L(10); break;
        default: break;
        }
        // In units of 1024 bytes with one decimal: 1536 bytes give 1.5 KB.
        const QvoString size = DocInfoFormat::Number(bitmap.dataSize / 1024.0, 1) + L" KB";
        // The second names run parallel to the bitmaps, but the list may be shorter; a missing
        // entry counts as empty.
        const QvoString secondName = i < s.secondNames.size() ? s.secondNames[i] : QvoString();
        auto describe = [&](const QvoString& format) { return FillFormat(format, {kind, Int(bitmap.attribute), size}); };
        if (!bitmap.link.IsEmpty()) {
            section.lines.push_back(
                {Indent() + describe(Or(Res(L"4f1906c3-4b7c-4ed2-af20-d924a4ed7e78"), L"%s, %d bit, %s")), bitmap.link});
            ++others;
        } else if (!secondName.IsEmpty()) {
            const int flag = i < s.secondNameFlags.size() ? s.secondNameFlags[i] : 0;
            // Stored under the bitmap's own index and left out of the count of others, so the
            // bitmap appears in one section and not in both.
            m_bitmapStrings[i] = describe(Or(Legacy(flag == 1 ? 32622 : 32621), L"%s, %d bit, %s"));
        } else if (bitmap.name.IsEmpty()) {
            section.lines.push_back({Indent() + describe(Or(L(3), L"%s, %d bit, %s")), QvoString()});
            ++others;
        } else {
            section.lines.push_back({Indent() + describe(Or(L(4), L"%s, %d bit, %s")), bitmap.name});
            ++others;
        }
    }
    // True also when there are bitmaps but each one went to the linked section. Otherwise the
    // count goes in front of the rows, because it is known only after the loop.
    if (others == 0)
        section.lines.push_back({L(1), QvoString()});
    else
        section.lines.insert(section.lines.begin(), {L(2), Int(others)});
    return section;
}

DocInfoSection DocInfoStrings::Styles() const {
    DocInfoSection section{Res(L"b6afb433-6e37-4989-8412-4a2b7e97d3c0"), {}};
    // TODO: the style categories and names, once the style library keeps a
    // document's style sheet; the engine records no style usage yet.
    if (Summary().styleUsage.empty()) section.lines.push_back({Res(L"fa941c0f-18db-4947-8cd4-eb454741eefb"), QvoString()});
    return section;
}

DocInfoSection DocInfoStrings::Effects() const {
    static constexpr int kLabels[] = {30309, 30310, 30311, 30312, 30313, 30314, 30315, 30316, 30317,
                                      30318, 30319, 30321, 30322, 30323, 30324, 30325, 30326, 30327,
                                      30328, 30329, 30330, 30331, 30332, 30333, 31211};
    auto L = [](int i) { return Legacy(kLabels[i]); };
    DocInfoSection section{Res(L"a689acbc-5497-485f-ac80-ed8a75d1fa1c"), {}};
    const auto& e = Summary().effects;
    // Tests counters 0 to 11 only. Counters 12 to 22 are details shown indented further down, and
    // do not by themselves make the section non-empty.
    if (AllZero(e.data(), e.data() + 12)) {
        section.lines.push_back({L(1), QvoString()});
        return section;
    }
    AddCounter(section, L(2), e[0]);
    AddCounter(section, L(3), e[1]);
    // Labels 4 to 10 take counters 3 to 9, because counter 2 is kept for the last line.
    for (int i = 4; i <= 10; ++i) AddCounter(section, L(i), e[i - 1]);
    // Labels 11 to 21 take counters 12 to 22, indented beneath the line of counter 9; counters 10
    // and 11 follow after them.
    for (int i = 11; i <= 21; ++i) AddCounter(section, Indent() + L(i), e[i + 1]);
    AddCounter(section, L(22), e[10]);
    AddCounter(section, L(23), e[11]);
    AddCounter(section, L(24), e[2]);
    return section;
}

void DocInfoStrings::AddModelsAndPalettes(DocInfoSection& section, const std::vector<std::int32_t>& models,
                                          const std::map<QvoString, std::int32_t>& palettes) {
    std::vector<QvoString> names;
    std::vector<std::int32_t> counts;
    // Fills two lists in step, a name and its count at the same index. The heading is added only
    // when there are names.
    ModelNames(models, names, counts);
    if (!names.empty()) {
        section.lines.push_back({Res(L"60246f74-bd4c-4a4e-9e9a-30557ba5b739"), QvoString()});
        for (size_t i = 0; i < names.size(); ++i) section.lines.push_back({Indent() + names[i], Int(counts[i])});
    }
    const std::vector<QvoString> paletteNames = PaletteNames(palettes);
    if (paletteNames.empty()) return;
    section.lines.push_back({Res(L"d8f3db02-c23e-4d58-9144-665e268485b2"), QvoString()});
    // Counts can be matched to names only when there is one name for each palette, as both are
    // then walked together in the map's order. With three palettes and two names it would be
    // unclear which is missing, so the names appear without counts.
    const bool paired = paletteNames.size() == palettes.size();
    auto entry = palettes.begin();
    for (const QvoString& name : paletteNames) {
        section.lines.push_back({Indent() + name, paired ? Int(entry->second) : QvoString()});
        if (paired) ++entry;
    }
}

DocInfoSection DocInfoStrings::Fills() const {
    static constexpr int kLabels[] = {29952, 30334, 30335, 30336, 30337, 30338, 30339, 30340, 32113};
    auto L = [](int i) { return Legacy(kLabels[i]); };
    DocInfoSection section{Res(L"d277624c-64a9-4048-afa6-5a2fedc1d14a"), {}};
    const auto& f = Summary().fills;
    if (AllZero(f.data(), f.data() + 7)) {
        section.lines.push_back({L(1), QvoString()});
        return section;
    }
    // Counter 6 is shown fourth, between counters 2 and 3; the labels are already in the order
    // shown.
    static constexpr int kOrder[] = {0, 1, 2, 6, 3, 4, 5};
    for (int i = 0; i < 7; ++i) AddCounter(section, L(i + 2), f[kOrder[i]]);
    AddModelsAndPalettes(section, Summary().fillModels, Summary().fillPalettes);
    return section;
}

DocInfoSection DocInfoStrings::Outlines() const {
    static constexpr int kLabels[] = {29390, 30344, 30345, 30346, 32318, 32319, 30347, 30348, 30349};
    auto L = [](int i) { return Legacy(kLabels[i]); };
    DocInfoSection section{Res(L"28926bd0-a6b7-46f2-8ea8-5bb7e4743a3e"), {}};
    const auto& s = Summary().outlines;
    // Only the first six counters decide whether the section is empty. Counter 7 gets the line
    // after them, under label 8, and counter 6 is not listed.
    if (AllZero(s.data(), s.data() + 6)) {
        section.lines.push_back({L(1), QvoString()});
        return section;
    }
    for (int i = 0; i < 6; ++i) AddCounter(section, L(i + 2), s[i]);
    AddCounter(section, L(8), s[7]);
    AddModelsAndPalettes(section, Summary().outlineModels, Summary().outlinePalettes);
    return section;
}

DocInfoSection DocInfoStrings::LinkedBitmaps() const {
    // These labels have consecutive ids, so no table is needed: L(1) is 32619 and L(7) is 32625.
    auto L = [](int i) { return Legacy(32618 + i); };
    DocInfoSection section{Res(L"df90bd77-92b4-480f-8ca6-c045ad4ffaeb"), {}};
    const PxaCore::DOCINFOSUMMARY& s = Summary();
    if (s.secondNames.empty()) {
        section.lines.push_back({L(1), QvoString()});
        return section;
    }
    // Counts the second names that are not empty. A bitmap that also has a link is included,
    // although Bitmaps lists it by its link and no row for it follows here.
    const auto named = std::count_if(s.secondNames.begin(), s.secondNames.end(), [](const QvoString& n) { return !n.IsEmpty(); });
    section.lines.push_back({L(2), Int(named)});
    for (size_t i = 0; i < s.secondNames.size(); ++i) {
        QvoString description;
        // An index within the bitmaps takes the text Bitmaps prepared. Names beyond them have
        // none, and get a general text chosen by their flag, where a missing flag counts as not 1.
        if (i < m_bitmapStrings.size())
            description = m_bitmapStrings[i];
        else
            description = L(i < s.secondNameFlags.size() && s.secondNameFlags[i] == 1 ? 6 : 5);
        // An empty text marks a bitmap without a second name, or one already listed by its link.
        if (!description.IsEmpty()) section.lines.push_back({Indent() + description, L(7)});
    }
    return section;
}

// The builder lives for this call only, so each call counts the document afresh.
DocInfoSummary BuildDocumentInfoSummary(WQZDoc& document) { return DocInfoStrings(document).Build(); }

// Replaces the whole set, in the order of DocInfoStrings::Metadata. A list that is too short
// clears the fields it does not reach instead of keeping their old values.
void WQZDoc::ApplyMetadata(const std::vector<QvoString>& values) {
    auto at = [&](size_t i) { return i < values.size() ? values[i] : QvoString(); };
    // Multi-language texts are kept as the one text given.
    m_metadata.title = at(0);
    m_metadata.subject = at(1);
    // Trimmed first because from_chars does not skip leading spaces.
    const std::string rating = at(2).Trimmed().ToUtf8();
    int parsed = 0;
    const auto result = std::from_chars(rating.data(), rating.data() + rating.size(), parsed);
    // Digits at the start are enough: "4 of 5" gives 4. Empty text, text that starts with a
    // letter, or a number too large for an int gives 0, which means no rating.
    m_metadata.rating = result.ec == std::errc() ? parsed : 0;
    SetKeywords(at(3));
    SetNotes(at(4));
    m_metadata.author = at(5);
    m_metadata.copyright = at(6);
    // Set on each call, even when the values equal the old ones.
    SetModifiedFlag(true);
}
