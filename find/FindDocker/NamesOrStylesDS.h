// The names-or-styles page of the find-objects page: search by object name
// (with or without regard to case), by a style of the active document or by
// a style category, over the search record's names and styles.
#pragma once

#include <deque>
#include <utility>

#include "Binding/DataSourceImpl.h"
#include "Xml/WXmlDoc.h"

class CDrawlibDoc;

class NamesOrStylesDS : public DataSource<NamesOrStylesDS> {
public:
    // The style choices remembered per document.
    static constexpr size_t kRememberedStyles = 99;

    NamesOrStylesDS();

    // Points the source at the search record (made when needed) and
    // announces every property.
    void BindCriteria();

    int GetFindByName();
    void SetFindByName(const int& on);
    int GetMatchCase();
    void SetMatchCase(const int& on);
    QvoString GetObjectName();
    void SetObjectName(const QvoString& name);
    int GetFindByStyle();
    void SetFindByStyle(const int& on);
    // By a style's name (the style list) or by a style category.
    int GetStyleNameEnabled();
    void SetStyleNameEnabled(const int& on);
    int GetStyleTypeEnabled();
    void SetStyleTypeEnabled(const int& kind);
    QvoString GetStyleNameOrType();
    void SetStyleNameOrType(const QvoString& choice);
    WXmlNode GetStyleTypes();
    WXmlNode GetStyleType();
    void SetStyleType(const WXmlNode& item);
    WXmlNode GetStyleNames();
    WXmlNode GetStyleName();
    void SetStyleName(const WXmlNode& item);
    int GetSaveEnabled();
    // The style list of the active document again (a style sheet or the
    // active view changed), with the style last chosen there.
    void RefreshStyles();
    void DoNothing() {}

private:
    void BuildTable();
    // After the name or style switch changed: the find-objects page's
    // query-ready flag follows them.
    void SwitchesChanged();
    void CriteriaChanged();
    void BuildCategories();
    void BuildStyles(bool restore);

    WXmlDoc m_items;
    WXmlNode m_categories, m_styles;
    bool m_bound = false;
    std::deque<std::pair<const CDrawlibDoc*, QvoString>> m_remembered;
};
