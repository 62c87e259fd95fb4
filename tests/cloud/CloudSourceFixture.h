// A cloud data source test's world: the peer, an application with one
// active drawing, QZCORE_HOME in a temporary folder, no session bus (the
// token is kept for the session), and the console's output collected.
#pragma once

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>

#include "DocEngine/CDrawlibApp.h"
#include "DocEngine/CDrawlibDoc.h"
#include "Framework/Answers.h"
#include "Framework/ConsoleOutput.h"
#include "cloud/CloudSessionStore.h"
#include "tests/cloud/CloudFixture.h"
#include "tests/platform/DocEngine/SampleDrawing.h"

namespace CloudTest {

class CloudSourceFixture : public CloudFixture {
protected:
    void SetUp() override {
        CloudFixture::SetUp();
        ASSERT_FALSE(home.path.empty());
        if (const char* old = std::getenv("QZCORE_HOME")) previousHome = old;
        ::setenv("QZCORE_HOME", home.path.c_str(), 1);
        // Upload files are made in this test's own temporary folder.
        if (const char* old = std::getenv("TMPDIR")) previousTemp = old;
        tempFolder = home.path + "/tmp";
        std::filesystem::create_directories(tempFolder);
        ::setenv("TMPDIR", tempFolder.c_str(), 1);
        ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
        CloudSessionStore::Set(QvoString());
        Framework::AnswerQueue::Clear();
        Framework::SetOutputSink([this](const QvoString& line, Framework::OutputStream) { output += line.ToUtf8() + "\n"; });
        document.OnNewDocument();
        SampleDrawing::AddEveryKind(document);
        app.AddDocument(&document);
        app.SetActiveDocument(&document);
    }
    void TearDown() override {
        app.RemoveDocument(&document);
        Framework::SetOutputSink(nullptr);
        Framework::AnswerQueue::Clear();
        CloudSessionStore::Set(QvoString());
        if (previousTemp) ::setenv("TMPDIR", previousTemp->c_str(), 1);
        else ::unsetenv("TMPDIR");
        if (previousHome) ::setenv("QZCORE_HOME", previousHome->c_str(), 1);
        else ::unsetenv("QZCORE_HOME");
        CloudFixture::TearDown();
    }
    static void Answer(Framework::AnswerKind kind) { Framework::AnswerQueue::Push({kind, QvoString(), {}}); }
    // Every file below QZCORE_HOME, read whole.
    std::string AllFiles() const {
        std::string all;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(home.path)) {
            if (!entry.is_regular_file()) continue;
            std::ifstream in(entry.path(), std::ios::binary);
            all += std::string(std::istreambuf_iterator<char>(in), {});
        }
        return all;
    }

    SampleDrawing::TempFolder home;
    CDrawlibApp app;
    CDrawlibDoc document;
    std::string output;
    std::optional<std::string> previousHome, previousTemp;
    std::string tempFolder;
};

}  // namespace CloudTest
