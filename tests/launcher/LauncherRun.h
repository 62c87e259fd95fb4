// Running the built launcher from the launcher tests, and reading the PNG
// snapshots and PDF files it writes.
#pragma once

#include <string>
#include <vector>

#include "Win32/Gdi.h"

// The rest of each line of the output that starts with the prefix, in order.
std::vector<std::string> LinesStartingWith(const std::string& output, const std::string& prefix);

// Runs `program` (the built qzcore unless given) with the arguments in the
// folder `home`, with QZCORE_HOME set to it, so that relative names land
// there. Answers what it printed (both streams); the exit code goes to
// *exitCode (-1 when it did not exit normally).
std::string RunLauncherIn(const std::string& home, const std::string& arguments, int* exitCode,
                          const std::string& program = QZ_LAUNCHER_PATH);

// A PDF's text as pdftotext lays it out; empty when it cannot be read.
std::string PdfText(const std::string& pdf);

// A snapshot's pixels, top row first.
class Snapshot {
public:
    explicit Snapshot(const std::string& path);
    ~Snapshot();
    Snapshot(const Snapshot&) = delete;
    Snapshot& operator=(const Snapshot&) = delete;

    bool Loaded() const { return m_bitmap != nullptr; }
    COLORREF At(int x, int y) const { return GetPixel(m_dc, x, y); }
    bool Dark(int x, int y) const;
    // Dark within a pixel of the place (outlines are two pixels wide at 2×).
    bool DarkNear(int x, int y) const;
    // The first dark pixel from (x, y) on, along the row or down the column; -1 when none.
    int FirstDarkInRow(int y, int fromX) const;
    int FirstDarkInColumn(int x, int fromY) const;
    // The pixels of that colour in the whole snapshot.
    int Count(COLORREF colour) const;
    // The pixels of a rectangle, for comparing two snapshots.
    std::string Region(int left, int top, int right, int bottom) const;

private:
    HBITMAP m_bitmap;
    HDC m_dc = nullptr;
    HGDIOBJ m_old = nullptr;
};
