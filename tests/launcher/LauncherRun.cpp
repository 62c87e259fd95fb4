/*
 * Runs the launcher as a child process through a shell and reads back what it leaves behind: its
 * printed output, its PNG snapshots and the text of its PDFs. A Snapshot holds a loaded bitmap
 * selected into a memory DC for its whole life, and the pixel searches go through that DC.
 */
#include "LauncherRun.h"

#include <sys/wait.h>

#include <cstdio>
#include <sstream>

#include "Win32/GdiPng.h"

namespace {
constexpr int kSnapshotWidth = 1024, kSnapshotHeight = 768;
}  // namespace

std::vector<std::string> LinesStartingWith(const std::string& output, const std::string& prefix) {
    std::vector<std::string> lines;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);)
        if (line.rfind(prefix, 0) == 0) lines.push_back(line.substr(prefix.size()));
    return lines;
}

std::string RunLauncherIn(const std::string& home, const std::string& arguments, int* exitCode,
                          const std::string& program) {
    // The arguments go in unquoted, so a caller may pass several, quote its own paths and add a
    // shell redirection.
    const std::string command =
        "cd '" + home + "' && QZCORE_HOME='" + home + "' '" + program + "' " + arguments + " 2>&1";
    std::string output;
    // Set before the start, so that a pipe that cannot be opened also reads as -1.
    if (exitCode) *exitCode = -1;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return output;
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
    const int status = ::pclose(pipe);
    if (exitCode) *exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return output;
}

Snapshot::Snapshot(const std::string& path) : m_bitmap(GdiLoadBitmapPng(path)) {
    if (!m_bitmap) return;
    m_dc = CreateCompatibleDC(nullptr);
    m_old = SelectObject(m_dc, m_bitmap);
}

Snapshot::~Snapshot() {
    if (!m_bitmap) return;
    // GDI does not delete a bitmap still selected into a DC, so the old object goes back first.
    SelectObject(m_dc, m_old);
    DeleteDC(m_dc);
    DeleteObject(m_bitmap);
}

bool Snapshot::Dark(int x, int y) const {
    const COLORREF c = At(x, y);
    return GetRValue(c) < 100 && GetGValue(c) < 100 && GetBValue(c) < 100;
}

bool Snapshot::DarkNear(int x, int y) const {
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (Dark(x + dx, y + dy)) return true;
    return false;
}

int Snapshot::FirstDarkInRow(int y, int fromX) const {
    for (int x = fromX; x < kSnapshotWidth; ++x)
        if (Dark(x, y)) return x;
    return -1;
}

int Snapshot::FirstDarkInColumn(int x, int fromY) const {
    for (int y = fromY; y < kSnapshotHeight; ++y)
        if (Dark(x, y)) return y;
    return -1;
}

int Snapshot::Count(COLORREF colour) const {
    int count = 0;
    for (int y = 0; y < kSnapshotHeight; ++y)
        for (int x = 0; x < kSnapshotWidth; ++x) count += At(x, y) == colour;
    return count;
}

std::string Snapshot::Region(int left, int top, int right, int bottom) const {
    // Right and bottom are exclusive, and the comma keeps neighbouring values apart: 1 and 23
    // cannot read like 12 and 3.
    std::string bytes;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) bytes += std::to_string(At(x, y)) + ",";
    return bytes;
}

std::string PdfText(const std::string& pdf) {
    std::string text;
    FILE* pipe = ::popen(("pdftotext -layout '" + pdf + "' - 2>/dev/null").c_str(), "r");
    if (!pipe) return text;
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, n);
    ::pclose(pipe);
    return text;
}
