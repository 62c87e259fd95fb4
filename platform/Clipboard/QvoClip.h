// Clipboard data of the program: formats, data objects, the process
// clipboard and the holder every paste and drop operation receives.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <memory>
#include <vector>

#include "Strings/QvoString.h"
#include "Win32/Types.h"

namespace QvoClip {

using Bytes = std::vector<std::uint8_t>;

namespace formats {
// Standard formats.
UINT Text();              // 1
UINT Bitmap();            // 2
UINT MetafilePicture();   // 3
UINT TIFF();              // 6
UINT DIB();               // 8
UINT UnicodeText();       // 13
UINT EnhancedMetafile();  // 14
UINT DroppedFiles();      // 15: a file list
// Registered formats.
UINT Tessaline();         // the program's own drawing data
UINT AppDescriptor();     // the identity of the process that put the data
UINT ObjectDescriptor();
UINT MavikGlyph();
UINT MavikBRIMSEL();
UINT VintrelJVQ();
UINT BUDI64();
UINT BUDI32();
UINT BUDI16();
UINT ZGP();
UINT RTF();
UINT PNG();
UINT InternetData();
UINT EPS();
UINT PDF();
UINT DockerObject();
UINT PrivateDrag();
UINT Menu();
// The object manager's rows: the one-byte payload of a drag of them, or a
// copied layer's block.
UINT MavikObjectManagerData();
// Embedded and linked objects: a compound file of the object's storage, the
// link's source, their descriptors, and the colours a drag offers.
UINT EmbedSource();
UINT LinkSource();
UINT LinkSourceDescriptor();
UINT MavikColorIndex();
UINT Palette();
}  // namespace formats

// Makes the bytes of one format when a consumer first asks for them; none
// when it cannot.
using DelayedRenderer = std::function<std::optional<Bytes>(UINT format)>;

// Data offered in several formats. A data object of the clipboard has its
// clipboard flag set; one dropped on a view has it clear.
class DataObject {
public:
    explicit DataObject(bool isClipboard = false) : m_isClipboard(isClipboard) {}

    bool IsClipboard() const noexcept { return m_isClipboard; }
    void SetData(UINT format, Bytes bytes);
    // Offers a format whose bytes are made on the first request, then kept.
    void SetDelayedData(UINT format, DelayedRenderer renderer);
    bool IsDataAvailable(UINT format) const { return format != 0 && m_data.count(format) != 0; }
    // Null when the format is not offered or its rendering failed (a failed
    // rendering is not tried again).
    const Bytes* GetData(UINT format) const;
    // The formats in the order they were offered, as a consumer enumerates them.
    std::vector<UINT> GetFormats() const;
    // Renders every delayed format now, so that the data outlive their source.
    void RenderAll() const;

private:
    struct Entry {
        mutable std::optional<Bytes> bytes;
        mutable DelayedRenderer renderer;  // cleared once it has run
    };
    bool m_isClipboard;
    std::map<UINT, Entry> m_data;
    std::vector<UINT> m_order;
};

// Questions about a data object's formats.
class MimeDataView {
public:
    explicit MimeDataView(std::shared_ptr<const DataObject> object) : m_object(std::move(object)) {}
    // The first of the formats that the data offers, or 0.
    UINT GetFirstFormatSupported(const std::vector<UINT>& formats) const;
    bool HasFormat(UINT format) const { return m_object && m_object->IsDataAvailable(format); }
    const DataObject* GetDataObject() const noexcept { return m_object.get(); }

private:
    std::shared_ptr<const DataObject> m_object;
};

// The data holder: a data object (none: the clipboard's) and its view,
// made on first use. Copies share the view.
class DataPtr {
public:
    DataPtr() = default;
    explicit DataPtr(std::shared_ptr<const DataObject> object) : m_object(std::move(object)) {}

    const DataObject* GetDataObject() const noexcept { return m_object.get(); }
    const std::shared_ptr<const DataObject>& GetShared() const noexcept { return m_object; }
    bool HasMimeDataView() const noexcept { return m_object != nullptr; }
    // Null without a data object.
    const MimeDataView* GetMimeDataView() const;

private:
    std::shared_ptr<const DataObject> m_object;
    mutable std::shared_ptr<MimeDataView> m_view;
};

// The process clipboard.
void SetClipboardDataObject(std::shared_ptr<DataObject> object);
// Null when the clipboard is empty.
std::shared_ptr<const DataObject> GetClipboardDataObject();
bool IsClipboardFormatAvailable(UINT format);
void EmptyClipboard();
// Adds one more format to the data on the clipboard (what a copy put there
// gains a handler's own data); false when the clipboard is empty.
bool AddClipboardData(UINT format, Bytes bytes);

// A file list block: UTF-16 paths, each ended by a NUL, the list by an
// empty one.
Bytes MakeFileList(const std::vector<QvoString>& paths);
// The paths of a file list block, read no further than the block's bytes
// (a list without its final empty path ends at the block's end).
std::vector<QvoString> ReadFileList(const Bytes& block);
// The dropped files of the data; empty when it offers none.
std::vector<QvoString> GetDroppedFiles(const DataObject& data);

// UTF-16 text of a block (up to its first NUL or its end) and back.
QvoString ReadUtf16Text(const Bytes& block);
Bytes MakeUtf16Text(const QvoString& text);
// The clipboard holds the text alone, as Unicode text.
void SetClipboardText(const QvoString& text);

}  // namespace QvoClip
