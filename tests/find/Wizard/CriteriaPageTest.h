// A fresh search record and the wizard's data context for the criteria
// pages' tests, with the property, command and announcement helpers they
// share; on another fixture (an application with a document) as `Base`.
#pragma once

#include <algorithm>
#include <map>
#include <vector>

#include <gtest/gtest.h>

#include "Binding/DataSourceAccess.h"
#include "Framework/DataContext.h"
#include "find/Criteria/FindInfo.h"
#include "find/Wizard/Pages/CatalogueMakers.h"

template <class Base = ::testing::Test>
class CriteriaPageFixture : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        CFindInfo::DeleteFindInstance();
    }
    void TearDown() override {
        CFindInfo::DeleteFindInstance();
        Base::TearDown();
    }
    template <typename Page>
    Page& Make() {
        return *dynamic_cast<Page*>(MakeCriteriaPage<Page>(context));
    }
    static void Set(DataSourceImpl& page, const wchar_t* name, const QvoString& value) {
        const Binding::AccessResult result = Binding::SetProperty(page, name, value);
        ASSERT_TRUE(result.ok) << name << ": " << result.error.ToUtf8();
    }
    static QvoString Get(DataSourceImpl& page, const wchar_t* name) {
        const Binding::AccessResult result = Binding::GetProperty(page, name);
        EXPECT_TRUE(result.ok) << name << ": " << result.error.ToUtf8();
        return result.value;
    }
    static void Run(DataSourceImpl& page, const wchar_t* command) { ASSERT_TRUE(Binding::InvokeCommand(page, command).ok); }
    // Every announcement of the page.
    static std::vector<QvoString> Log(DataSourceImpl& page) { return page.GetPropertyChangeLog(); }
    // The page's announcements since the last call for it.
    std::vector<QvoString> NewNotices(DataSourceImpl& page) {
        const std::vector<QvoString> log = page.GetPropertyChangeLog();
        size_t& seen = m_seen[&page];
        std::vector<QvoString> fresh(log.begin() + static_cast<long>(std::min(log.size(), seen)), log.end());
        seen = log.size();
        return fresh;
    }
    CFindInfo& Record() { return *CFindInfo::GetFindInstance(0); }

    Framework::DataContext context{L"FindObjectsDS", L"", nullptr};

private:
    std::map<const DataSourceImpl*, size_t> m_seen;
};

using CriteriaPageTest = CriteriaPageFixture<>;
