// Why a file did not open, said once for every way a file is opened (the
// command line, the Open dialog, a drop, another instance's request).
#pragma once

#include "Strings/QvoString.h"

namespace OpenFailure {

// What keeps the path from being read at all: it does not exist, it is a
// folder, or it cannot be read. Empty when it can be read.
QvoString ReasonBeforeReading(const QvoString& path);
// The reason for a file that is no drawing of this program and that no
// import filter reads.
QvoString NotNativeReason();
// The reason for a file its reader refused as damaged, in the reader's words.
QvoString DamagedReason(const QvoString& readerReason);
// "The file "<path>" could not be opened: <reason>."
QvoString Message(const QvoString& path, const QvoString& reason);

// Shows the message as an error, or hands it to the capture in force.
void Report(const QvoString& path, const QvoString& reason);

// While one lives, reports are kept in it instead of shown (the caller says
// them its own way); the last one wins.
class Capture {
public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;
    const QvoString& Message() const noexcept { return m_message; }

private:
    friend void Report(const QvoString&, const QvoString&);
    Capture* m_outer;
    QvoString m_message;
};

}  // namespace OpenFailure
