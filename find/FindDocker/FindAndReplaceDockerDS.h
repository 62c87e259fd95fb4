// The find-and-replace docker: its three pages (find objects, replace
// objects, find and replace text), the page shown, and the commands that
// open the docker on a page. Choosing a page prepares the shared search
// state for it: the criteria, the find engine and its flags.
#pragma once

#include "Binding/DataSourceImpl.h"
#include "Xml/WXmlDoc.h"
#include "find/Replace/WFindReplaceFontSelector.h"

class FindAndReplaceDockerDS : public DataSource<FindAndReplaceDockerDS> {
public:
    static constexpr const wchar_t* kDocker = L"328c33c0-b5b9-b7b5-4952-df2535639ab0";
    enum Page : int { FindObjectsPage = 0, ReplaceObjectsPage = 1, FindReplaceTextPage = 2, PageCount = 3 };
    // The resource key of each page's caption.
    static const wchar_t* PageCaptionKey(int page);

    FindAndReplaceDockerDS();

    WXmlNode GetSelectedItem();
    void SetSelectedItem(const WXmlNode& item);
    WXmlNode GetFindAndReplaceList();
    int GetIsFindObjectsVisible() { return IsPageVisible(FindObjectsPage); }
    int GetIsReplaceObjectsVisible() { return IsPageVisible(ReplaceObjectsPage); }
    int GetIsFindReplaceTextVisible() { return IsPageVisible(FindReplaceTextPage); }

    void OnFindObjects() { OpenOnPage(FindObjectsPage); }
    void OnReplaceObjects() { OpenOnPage(ReplaceObjectsPage); }
    void OnFindReplaceText() { OpenOnPage(FindReplaceTextPage); }

    void SelectItemByIndex(int index);
    // The docker's own font picker target (no owner: it reports to nobody).
    WFindReplaceFontSelector& GetFontSelector() { return m_fontSelector; }

private:
    void BuildTable();
    void BuildListWhenEmpty();
    int IsPageVisible(int page);
    void OpenOnPage(int page);

    WXmlDoc m_items;
    WXmlNode m_container;
    WXmlNode m_selected;
    WFindReplaceFontSelector m_fontSelector;
};
