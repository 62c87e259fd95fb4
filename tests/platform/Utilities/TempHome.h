// A fresh QZCORE_HOME for one test: created before, removed after, the
// previous value put back.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "Platform/QvoString.h"

class TempHome {
public:
    TempHome() {
        if (const char* old = std::getenv("QZCORE_HOME")) {
            m_hadOld = true;
            m_old = old;
        }
        std::string pattern = (std::filesystem::temp_directory_path() / "qzcore-test-XXXXXX").string();
        m_path = ::mkdtemp(pattern.data()) ? pattern : std::string();
        ::setenv("QZCORE_HOME", m_path.c_str(), 1);
    }
    ~TempHome() {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
        if (m_hadOld) ::setenv("QZCORE_HOME", m_old.c_str(), 1);
        else ::unsetenv("QZCORE_HOME");
    }
    TempHome(const TempHome&) = delete;
    TempHome& operator=(const TempHome&) = delete;

    const std::string& Path() const { return m_path; }
    QvoString WidePath() const { return QvoString::FromUtf8(m_path); }
    QvoString File(const char* name) const { return QvoString::FromUtf8(m_path + "/" + name); }

private:
    std::string m_path;
    std::string m_old;
    bool m_hadOld = false;
};
