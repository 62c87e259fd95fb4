// A fresh application for one test: its own QZCORE_HOME, the call journal
// recording, and the application made through the "AppDS" factory.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "AppFrameWork/QZApp/TempHome.h"
#include "AppFrameWork/QZApp/WQZApp.h"
#include "Binding/DataSourceRegistrar.h"
#include "Utilities/CallJournal.h"

// Answers "AppDS" with the source it was given, as a data context would.
class AppTestProvider : public IDataSourceProvider {
public:
    IDataContext* GetDataContext() override { return nullptr; }
    IDataSource* GetDataSource(const QvoString& name) override { return name == L"AppDS" ? source : nullptr; }
    void OnPropertiesChanged(IDataSource&, const QvoString& names) override { notices.push_back(names); }

    IDataSource* source = nullptr;
    std::vector<QvoString> notices;
};

class AppTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& journal = QvoUtils::CallJournal::Instance();
        journal.DisarmAll();
        journal.Clear();
        journal.SetRecording(true);
    }
    void TearDown() override {
        DestroyApp();
        auto& journal = QvoUtils::CallJournal::Instance();
        journal.SetRecording(false);
        journal.DisarmAll();
        journal.Clear();
    }

    WQZApp& CreateApp() {
        m_source = IDataSourceRegistrar::GetInstance().CreateDataSource(L"AppDS", &provider);
        provider.source = m_source;
        app = m_source ? dynamic_cast<WQZApp*>(m_source->GetDataSourceBase()) : nullptr;
        EXPECT_NE(app, nullptr);
        return *app;
    }
    void DestroyApp() {
        delete m_source;
        m_source = nullptr;
        app = nullptr;
    }

    static std::vector<std::string> Journal() { return QvoUtils::CallJournal::Instance().Entries(); }
    static void ClearJournal() { QvoUtils::CallJournal::Instance().Clear(); }
    static void Arm(const std::string& point) { QvoUtils::CallJournal::Instance().ArmFailure(point); }
    static bool Contains(const std::string& step) {
        auto entries = Journal();
        return std::find(entries.begin(), entries.end(), step) != entries.end();
    }
    static bool ContainsPrefix(const std::string& prefix) {
        auto entries = Journal();
        return std::any_of(entries.begin(), entries.end(), [&](const std::string& e) { return e.rfind(prefix, 0) == 0; });
    }
    // True when the steps appear in the journal in this order (others may lie between).
    static ::testing::AssertionResult InOrder(const std::vector<std::string>& steps) {
        auto entries = Journal();
        auto at = entries.begin();
        for (const std::string& step : steps) {
            at = std::find(at, entries.end(), step);
            if (at == entries.end()) return ::testing::AssertionFailure() << "missing or out of order: " << step;
            ++at;
        }
        return ::testing::AssertionSuccess();
    }

    TempHome home;
    AppTestProvider provider;
    WQZApp* app = nullptr;

private:
    IDataSource* m_source = nullptr;
};
