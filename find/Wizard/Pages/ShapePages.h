// The polygon, star and complex-star criteria pages: one body, bound by each
// page to its shape kind and criteria blocks, searches by number of sides,
// width, height and (stars) sharpness, and shows a preview of the shape.
#pragma once

#include <functional>

#include "DocEngine/SymmetricPolygon.h"
#include "Framework/ImageList.h"
#include "Xml/WXmlDoc.h"
#include "find/Criteria/FindInfoGroups.h"
#include "find/Wizard/CriteriaPage.h"
#include "find/Wizard/ShellPage.h"

// What a shape page gives its body: the kind (1 polygon, 2 star, 3 complex
// star) and the blocks it uses.
struct ShapeBinding {
    enum Kind : int { Polygon = 1, Star = 2, ComplexStar = 3 };
    int kind = Polygon;
    FindCriteria::PolygonCriteria* polygon = nullptr;
    FindCriteria::PolygonCriteria* star = nullptr;
    FindCriteria::PolygonCriteria* complexStar = nullptr;
};

// The preview of the shape the page describes, as it stands when drawn.
class ShapePreview : public Framework::FlexibleImage {
public:
    explicit ShapePreview(std::function<WSampleSympoly()> sample) : m_sample(std::move(sample)) {}
    void Draw(HDC dc, const RECT& rect) override;

private:
    std::function<WSampleSympoly()> m_sample;
};

class ShapePageDS : public DataSource<ShapePageDS> {
public:
    static constexpr const wchar_t* kPreviewKey = L"ec98142f-635c-2392-4649-3aeb0e633b15";

    ShapePageDS();
    void Bind(const ShapeBinding& binding, int pageNumber);

    bool IsEnabled();
    void SetEnabled(bool on);
    void UpdateState();

    int GetPageEnabled() { return IsEnabled() ? 1 : 0; }
    void SetPageEnabled(const int& value);
    int GetSharpness();
    void SetSharpness(const int& value);
    double GetNumOfSides() { return Block().points; }
    void SetNumOfSides(const double& value);
    double GetSharpnessStar();
    void SetSharpnessStar(const double& value);
    double GetSharpnessStarMaxValue();
    WXmlNode GetSelectedWidth();
    void SetSelectedWidth(const WXmlNode& node);
    WXmlNode GetSelectedHeight();
    void SetSelectedHeight(const WXmlNode& node);
    WXmlNode GetPolygonPreviewXmlItem();
    Framework::ImageList GetPolygonPreviewImage();
    void OnReset();

    const SYMPOLY_PROP_DATA& GetSample() const noexcept { return m_sample; }
    int GetPageNumber() const noexcept { return m_pageNumber; }
    // The block of the bound kind.
    FindCriteria::PolygonCriteria& Block();

private:
    // Its one image draws the page's current sample, so announcing the
    // preview is all a change needs.
    class PreviewList : public Framework::ImageListBase {
    public:
        explicit PreviewList(ShapePageDS& page) : m_page(page) {}

    protected:
        std::shared_ptr<Framework::IImage> CreateImage(const QvoString& key) override;

    private:
        ShapePageDS& m_page;
    };
    WSampleSympoly Sample() const;

    void BuildTable();
    bool IsPolygon() const { return m_binding.kind != ShapeBinding::Star && m_binding.kind != ShapeBinding::ComplexStar; }

    ShapeBinding m_binding;
    int m_pageNumber = -1;
    WXmlDoc m_document;
    WXmlNode m_widthUnits, m_heightUnits;
    std::shared_ptr<PreviewList> m_previews = std::make_shared<PreviewList>(*this);
    SYMPOLY_PROP_DATA m_sample;
    FindCriteria::PolygonCriteria m_unbound;
};

template <typename T, int Kind, int PageNumber>
class ShapeShellDS : public ShellPageDS<T, ShapePageDS> {
public:
    QvoString ContextNames() const { return QvoString(T::kContextName) + L"DS"; }
    void BindBody(ShapePageDS& body);
};

class PolygonPageDS : public ShapeShellDS<PolygonPageDS, ShapeBinding::Polygon, FindCriteria::PolygonKind> {
public:
    static constexpr const wchar_t* kContextName = L"PolygonPage";
};
class StarPageDS : public ShapeShellDS<StarPageDS, ShapeBinding::Star, FindCriteria::StarKind> {
public:
    static constexpr const wchar_t* kContextName = L"StarPage";
};
class ComplexStarPageDS : public ShapeShellDS<ComplexStarPageDS, ShapeBinding::ComplexStar, FindCriteria::ComplexStarKind> {
public:
    static constexpr const wchar_t* kContextName = L"ComplexStarPage";
};
