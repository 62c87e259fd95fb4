/*
 * Checks how the registration helpers fill a data source's reflection table. A property is stored
 * under its own name, which carries the value type, and under "get_" and "put_" names, which carry
 * the delegates; a command has a single entry. Whether a setter was registered decides both the
 * "put_" entry and whether the type is const. Small data sources supply the members to bind, and
 * the tests then look up names, types and delegates in the table.
 */
#include <gtest/gtest.h>

#include "Binding/DataSourceImpl.h"
#include "datasources/DataSourcePropertyTable.h"

namespace {

using namespace DataSourcePropertyTable;

// Offers members of the different shapes the helpers accept: a setter taking a reference, a const
// getter returning bool, a getter with an argument and a plain command. GetRow answers 33 for "3"
// and 0 otherwise, so a test can tell whether the argument arrived.
class TableDS : public DataSource<TableDS> {
public:
    int value = 5;
    bool on = false;
    int GetValue() { return value; }
    void SetValue(const int& v) { value = v; }
    int GetRow(const QvoString& arg) { return arg == L"3" ? 33 : 0; }
    bool IsOn() const { return on; }
    void SetOn(bool v) { on = v; }
    QvoString GetTitle() { return L"t"; }
    void Run() {}
};

class PropertyTableTest : public ::testing::Test {
protected:
    TableDS ds;
    // Refers to the table inside ds, so ds must be declared before it: members are initialised in
    // the order of their declaration.
    IReflectableImpl<IDataSource>& table = ds.GetReflectionTable();
};

// With both delegates given, the property itself has the non-const type int, while the prefixed
// entries have the types of their delegates.
TEST_F(PropertyTableTest, WritablePropertyHasGetterSetterAndPlainType) {
    RegisterIntAccessors(table, L"Value", Binding::Getter<int>::FromMember(&ds, &TableDS::GetValue),
                         Binding::Setter<int>::FromMember(&ds, &TableDS::SetValue));
    ASSERT_NE(table.Find(L"get_Value"), nullptr);
    ASSERT_NE(table.Find(L"put_Value"), nullptr);
    EXPECT_EQ(table._GetType(L"Value"), &runtime_type<int>::Instance());
    EXPECT_EQ(table._GetType(L"get_Value"), &runtime_type<Binding::Getter<int>>::Instance());
    EXPECT_EQ(table._GetType(L"put_Value"), &runtime_type<Binding::Setter<int>>::Instance());
}

// Leaving out the setter marks the property read-only in two ways, by the absent "put_" entry and
// by the const type, which is what IsReadOnlyType recognises.
TEST_F(PropertyTableTest, ReadOnlyPropertyHasNoPutEntryAndAConstType) {
    RegisterStringAccessors(table, L"Title", Binding::Getter<QvoString>::FromMember(&ds, &TableDS::GetTitle));
    EXPECT_NE(table.Find(L"get_Title"), nullptr);
    EXPECT_EQ(table.Find(L"put_Title"), nullptr);
    EXPECT_EQ(table._GetType(L"Title"), &runtime_type<const QvoString>::Instance());
    EXPECT_TRUE(Binding::IsReadOnlyType<QvoString>(table._GetType(L"Title")));
}

// The bool members are wrapped in int delegates. Writing 7 stores true, and reading it back gives
// 1 and not 7.
TEST_F(PropertyTableTest, BoolStateIsAnIntPropertyOfZeroOrOne) {
    RegisterBoolAccessors(table, L"On", &ds, &TableDS::IsOn, &TableDS::SetOn);
    QvoUtils::Any setter;
    // The request names the exact delegate type and where to put the delegate. Other tests pass a
    // null target to ask merely whether such an entry exists.
    ASSERT_TRUE(table._GetDelegate(
        DelegateRequest{L"put_On", &runtime_type<Binding::Setter<int>>::Instance(), &setter}));
    QvoUtils::any_cast<Binding::Setter<int>>(setter)(7);
    EXPECT_TRUE(ds.on);
    ArgedIntGetter getter;
    ASSERT_TRUE(FindArgedIntGetter(table, getter, L"On"));
    EXPECT_EQ(getter.plain(), 1);
    EXPECT_EQ(table._GetType(L"On"), &runtime_type<int>::Instance());
}

TEST_F(PropertyTableTest, CommandIsOneEntryUnderItsName) {
    RegisterCommand(table, L"OnRun", &ds, &TableDS::Run);
    // The size shows that a command gets no "get_", "put_" or other companion entry.
    ASSERT_EQ(table.size(), 1u);
    EXPECT_TRUE(table._GetDelegate(DelegateRequest{L"OnRun", &runtime_type<Binding::Command>::Instance(), nullptr}));
    // Asked with another type, the entry is not given out.
    EXPECT_FALSE(table._GetDelegate(DelegateRequest{L"OnRun", &runtime_type<Binding::Getter<int>>::Instance(), nullptr}));
}

// A name is looked up as a plain getter or, with the part before the first ":" as base name, as a
// getter with an argument. "Row:3" gives the base "Row" and the argument "3". "Value:3" fails
// because Value was registered without an argument, and the argument then stays empty.
TEST_F(PropertyTableTest, ArgedIntGetterLookup) {
    RegisterIntAccessors(table, L"Value", Binding::Getter<int>::FromMember(&ds, &TableDS::GetValue));
    Binding::AddArgedProperty<int>(table, L"Row", Binding::ArgedGetter<int>::FromMember(&ds, &TableDS::GetRow));
    struct Case {
        const wchar_t* name;
        bool plain;
        bool arged;
        const wchar_t* argument;
    };
    const Case cases[] = {
        {L"Value", true, false, L""},
        {L"Row:3", false, true, L"3"},
        {L"Row:a:b", false, true, L"a:b"},  // split at the first ":"
        {L"Row", false, true, L""},         // no ":": the whole name and an empty argument
        {L"Value:3", false, false, L""},    // no arged getter under that base name
        {L"Missing", false, false, L""},
    };
    for (const Case& c : cases) {
        // A new result object for each row, so no getter from an earlier lookup can be mistaken
        // for a match.
        ArgedIntGetter out;
        bool found = FindArgedIntGetter(table, out, c.name);
        EXPECT_EQ(found, c.plain || c.arged) << QvoString(c.name).ToUtf8();
        EXPECT_EQ(static_cast<bool>(out.plain), c.plain) << QvoString(c.name).ToUtf8();
        EXPECT_EQ(static_cast<bool>(out.arged), c.arged) << QvoString(c.name).ToUtf8();
        EXPECT_EQ(out.argument, c.argument) << QvoString(c.name).ToUtf8();
    }
    ArgedIntGetter row;
    FindArgedIntGetter(table, row, L"Row:3");
    // The caller passes the split-off argument itself; the lookup does not bind it to the getter.
    EXPECT_EQ(row.arged(row.argument), 33);
}

}  // namespace

namespace {

// Supplies one getter for each of the value types registered below, and setters for two of them.
class ViewValueDS : public DataSource<ViewValueDS> {
public:
    QvoUtils::Any any;
    GUID guid{};
    QvoUtils::Any GetAny() { return any; }
    void SetAny(const QvoUtils::Any& v) { any = v; }
    GUID GetGuid() { return guid; }
    void SetGuid(const GUID& v) { guid = v; }
    QvoString GetText() { return L"x"; }
    int GetCount() { return 3; }
    DataSourcePropertyTable::DispatchPtr GetDispatch() { return {}; }
};

TEST(ValueTypeRegistrarsTest, EntriesFollowTheSetterRule) {
    using namespace DataSourcePropertyTable;
    ViewValueDS ds;
    auto& table = ds.GetReflectionTable();
    AddAnyProperty(table, &ds, L"Document", &ViewValueDS::GetAny, &ViewValueDS::SetAny);
    // Registered without a setter, so it is read-only although the class has SetGuid: the
    // registration decides, not the class.
    AddGuidProperty(table, &ds, L"ViewGuid", &ViewValueDS::GetGuid);
    AddStringGetter(table, &ds, L"ViewTitle", &ViewValueDS::GetText);
    AddIntGetter(table, &ds, L"DocumentModified", &ViewValueDS::GetCount);
    RegisterDispatchAccessors(table, &ds, L"AutomationObject", &ViewValueDS::GetDispatch);
    // Even an empty getter creates the entries, since the table records the delegate without
    // calling it.
    RegisterListAccessors(table, L"List", Binding::Getter<WCmnUI_List>());

    struct Row { const wchar_t* name; bool writable; const runtime_type_base* type; };
    const Row rows[] = {
        {L"Document", true, &runtime_type<QvoUtils::Any>::Instance()},
        {L"ViewGuid", false, &runtime_type<const GUID>::Instance()},
        {L"ViewTitle", false, &runtime_type<const QvoString>::Instance()},
        {L"DocumentModified", false, &runtime_type<const int>::Instance()},
        {L"AutomationObject", false, &runtime_type<const DispatchPtr>::Instance()},
        {L"List", false, &runtime_type<const WCmnUI_List>::Instance()},
    };
    // Types are compared by address, which works because Instance() gives one shared object per
    // type.
    for (const Row& row : rows) {
        QvoString name = row.name;
        EXPECT_NE(table.Find(QvoString(L"get_") + name), nullptr) << row.name;
        EXPECT_EQ(table.Find(QvoString(L"put_") + name) != nullptr, row.writable) << row.name;
        EXPECT_EQ(table._GetType(name), row.type) << row.name;
    }
    // Six properties with two entries each, the name and its "get_" entry, plus the single
    // "put_Document": 2 * 6 + 1 = 13.
    EXPECT_EQ(table.size(), 2u * 6 + 1);
}

}  // namespace
