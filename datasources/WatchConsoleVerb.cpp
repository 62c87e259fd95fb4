// "watch <Source> <Property>": binds a listener to the property, as a bound
// control would, and prints "[watch] Source.Property = value" at each
// announcement of it until the run ends.
#include <memory>
#include <vector>

#include "Binding/DataListener.h"
#include "Binding/DataSourceAccess.h"
#include "Framework/ConsoleOutput.h"
#include "Framework/ConsoleVerbs.h"
#include "Framework/IAppFramework.h"

namespace {

// The constructor hands the object's own address to the listener, so a Watcher must stay at one
// place in memory for as long as it listens.
class Watcher {
public:
    Watcher(QvoString source, QvoString property) : m_source(std::move(source)), m_property(std::move(property)) {
        m_listener.AddDataListener(m_source, m_property, DataListener::Handler::FromMember(this, &Watcher::Print));
    }

private:
    void Print() {
        // Reading the value may announce it again: print once.
        if (m_printing) return;
        m_printing = true;
        IAppFramework* framework = IAppFramework::GetInstance();
        // The source is looked up by name at each announcement instead of being kept, so a source
        // that is no longer found prints "gone" and no old pointer is used.
        IDataSource* source = framework ? framework->FindDataSource(m_source) : nullptr;
        const Binding::AccessResult read =
            source ? Binding::GetProperty(*source, m_property) : Binding::AccessResult::Failure(L"gone");
        Framework::PrintLine(L"[watch] " + m_source + L"." + m_property + L" = " + (read.ok ? read.value : read.error));
        m_printing = false;
    }

    QvoString m_source, m_property;
    DataListener m_listener;
    bool m_printing = false;
};

// Holding the watchers by pointer keeps their addresses fixed when the vector grows. Entries are
// not removed, so watching one property twice prints each change twice.
std::vector<std::unique_ptr<Watcher>>& Watchers() {
    static std::vector<std::unique_ptr<Watcher>> watchers;
    return watchers;
}

QvoString RunWatch(const std::vector<QvoString>& words) {
    if (words.size() != 2) return L"takes a data source and a property";
    IAppFramework* framework = IAppFramework::GetInstance();
    IDataSource* source = framework ? framework->FindDataSource(words[0]) : nullptr;
    if (!source) return L"unknown data source \"" + words[0] + L"\"";
    // Checked before a Watcher is made, so a mistyped name leaves no listener behind. A read-only
    // property passes, as watching only reads.
    const Binding::EntryKind kind = Binding::DescribeEntry(*source, words[1]);
    if (kind != Binding::EntryKind::Property && kind != Binding::EntryKind::ReadOnlyProperty)
        return L"\"" + words[1] + L"\" is not a property of " + words[0];
    Watchers().push_back(std::make_unique<Watcher>(words[0], words[1]));
    return {};
}

// The comma expression yields true whatever the registration returns; initialising this constant
// at start-up is what makes the verb known.
const bool kRegistered =
    (Framework::RegisterConsoleVerb(L"watch", RunWatch, L"<Source> <Property>   print the property at each change"), true);

}  // namespace
