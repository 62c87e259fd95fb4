/*
 * Puts copied text on the clipboard as plain text and, for a copy, adds a record naming a
 * formatted piece kept in this process. The record holds no formatting, only the process id and
 * token that identify the piece in s_pending. A paste tries the record first and falls back to the
 * plain characters.
 */
#include "StateMachine/TextEditing/TextClipboard.h"

#include <unistd.h>

#include <cstring>
#include <random>

#include "StateMachine/TextEditing/InternalTextFormat.h"

namespace {

struct PendingCopy {
    std::uint64_t token = 0;
    TextContent piece;
};
std::optional<PendingCopy> s_pending;

std::uint64_t NewToken() {
    std::random_device device;
    // Zero marks "no token yet", so the loop draws again if both 32-bit halves come out as zero.
    std::uint64_t token = 0;
    while (token == 0) token = (std::uint64_t(device()) << 32) | device();
    return token;
}

}  // namespace

void CopyTextToClipboard(const TextContent& content, TextSelection selection, bool withRecord) {
    if (selection.Empty()) return;
    TextContent piece = ExtractText(content, selection.Start(), selection.End());
    auto data = std::make_shared<QvoClip::DataObject>(true);
    data->SetData(QvoClip::formats::UnicodeText(), QvoClip::MakeUtf16Text(piece.text));
    if (withRecord && InternalTextClipboardFormat()) {
        // The plain text was taken above, so the piece can be moved. It replaces the previous
        // copy, whose record no longer matches from here on.
        s_pending = PendingCopy{NewToken(), std::move(piece)};
        QvoClip::Bytes record(kInternalTextRecordSize, 0);
        const std::uint32_t process = std::uint32_t(::getpid());
        std::memcpy(record.data(), &process, sizeof process);
        std::memcpy(record.data() + 8, &s_pending->token, sizeof s_pending->token);
        data->SetData(InternalTextClipboardFormat(), std::move(record));
    }
    QvoClip::SetClipboardDataObject(std::move(data));
}

std::optional<TextContent> PieceOfRecord(const QvoClip::Bytes& record) {
    if (record.size() != kInternalTextRecordSize || !s_pending) return std::nullopt;
    std::uint32_t process = 0;
    std::uint64_t token = 0;
    std::memcpy(&process, record.data(), sizeof process);
    std::memcpy(&token, record.data() + 8, sizeof token);
    if (process != std::uint32_t(::getpid()) || token != s_pending->token) return std::nullopt;
    return s_pending->piece;
}

std::optional<TextContent> TextToPaste() {
    const std::shared_ptr<const QvoClip::DataObject> data = QvoClip::GetClipboardDataObject();
    if (!data) return std::nullopt;
    if (const QvoClip::Bytes* record = data->GetData(InternalTextClipboardFormat()))
        if (std::optional<TextContent> piece = PieceOfRecord(*record)) return piece;
    const QvoClip::Bytes* plain = data->GetData(QvoClip::formats::UnicodeText());
    if (!plain) return std::nullopt;
    TextContent text;
    // Line ends of other programs become paragraph ends.
    std::wstring chars = QvoClip::ReadUtf16Text(*plain).wstr();
    // "a\r\nb" becomes "a\nb", which matches how the edited text stores its paragraph ends.
    std::erase(chars, L'\r');
    text.text = QvoString(chars);
    return text;
}
