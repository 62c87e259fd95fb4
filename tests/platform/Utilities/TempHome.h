// A fresh QZCORE_HOME for one test: created before, removed after, the
// previous value put back.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "Strings/QvoString.h"

class TempHome {
public:
    TempHome() {
        // A variable that is set but empty still counts as set, hence the separate flag next to
        // the old value.
        if (const char* old = std::getenv("QZCORE_HOME")) {
            m_hadOld = true;
            m_old = old;
        }
        // mkdtemp writes the final name over the X characters, so it needs a writable string;
        // afterwards pattern holds the real path.
        std::string pattern = (std::filesystem::temp_directory_path() / "qzcore-test-XXXXXX").string();
        m_path = ::mkdtemp(pattern.data()) ? pattern : std::string();
        ::setenv("QZCORE_HOME", m_path.c_str(), 1);
    }
    ~TempHome() {
        // With an error code remove_all reports failures without throwing, which a destructor must
        // not do.
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
        if (m_hadOld) ::setenv("QZCORE_HOME", m_old.c_str(), 1);
        else ::unsetenv("QZCORE_HOME");
    }
    // Two copies would both remove the folder and reset the variable.
    TempHome(const TempHome&) = delete;
    TempHome& operator=(const TempHome&) = delete;

    const std::string& Path() const { return m_path; }
    QvoString WidePath() const { return QvoString::FromUtf8(m_path); }
    QvoString File(const char* name) const { return QvoString::FromUtf8(m_path + "/" + name); }
    QvoString Wide(const std::string& relative = "") const {
        return QvoString::FromUtf8(relative.empty() ? m_path : m_path + "/" + relative);
    }
    // Creates an empty file (and its folders) under the home.
    QvoString Touch(const std::string& relative) const {
        // An absolute argument would replace the home path here instead of extending it.
        std::filesystem::path file = std::filesystem::path(m_path) / relative;
        std::filesystem::create_directories(file.parent_path());
        // Mode "w" also empties a file that already exists.
        std::FILE* f = std::fopen(file.c_str(), "w");
        if (f) std::fclose(f);
        return QvoString::FromUtf8(file.string());
    }

private:
    std::string m_path;
    std::string m_old;
    bool m_hadOld = false;
};
