// A document's drawing statistics (object, locked, hidden and text counts,
// effects, pages, the current page's objects), recounted on demand after
// the document marks them stale; and the closing of all documents.
#pragma once

class CDrawlibApp;
class CDrawlibDoc;

class IDrawDrawingInfo {
public:
    virtual ~IDrawDrawingInfo() = default;
    virtual bool IsStale() const = 0;
    virtual unsigned GetNumObjects() const = 0;
    virtual int GetNumLockedObjects() const = 0;
    virtual unsigned GetNumHiddenObjects() const = 0;
    virtual unsigned GetNumObjectsThisPage() const = 0;
    virtual int GetNumTextObjects() const = 0;
    virtual int GetNumBlends() const = 0;
    virtual int GetNumTweens() const = 0;
    virtual int GetNumExtrudes() const = 0;
    virtual int GetNumContours() const = 0;
    virtual int GetNumShadows() const = 0;
    virtual int GetNumPages() const = 0;
    virtual int GetEditStackLevel() const = 0;
    virtual int GetNumRollOverObjects() const = 0;
    virtual int GetNumPerspectivesThisPage() const = 0;
    virtual int GetNumEnvelopesThisPage() const = 0;
    virtual int GetNumLensesThisPage() const = 0;
    virtual int GetNumCradletsThisPage() const = 0;
    virtual int GetNumDistortionsThisPage() const = 0;
};

class WDrawingInfo final : public IDrawDrawingInfo {
public:
    explicit WDrawingInfo(CDrawlibDoc* document) : m_document(document) {}

    // Closes the views (and with them the documents) of all documents,
    // asking each modified one to save first; false when one refused, in
    // which case the documents not reached yet stay open.
    static bool CloseAll(CDrawlibApp& app);

    void MarkStale() noexcept { m_stale = true; }
    // Counts everything again and clears the stale flag.
    void CountDrawingStatistics();
    // How many times the statistics were counted.
    unsigned GetCountPasses() const noexcept { return m_passes; }

    bool IsStale() const override { return m_stale; }
    unsigned GetNumObjects() const override { return m_objects; }
    int GetNumLockedObjects() const override { return m_locked; }
    unsigned GetNumHiddenObjects() const override { return m_hidden; }
    unsigned GetNumObjectsThisPage() const override { return m_objectsThisPage; }
    int GetNumTextObjects() const override { return m_textObjects; }
    int GetNumBlends() const override { return m_blends; }
    // The drawing has no tweens.
    int GetNumTweens() const override { return 0; }
    int GetNumExtrudes() const override { return m_extrudes; }
    int GetNumContours() const override { return m_contours; }
    int GetNumShadows() const override { return m_shadows; }
    int GetNumPages() const override { return m_pages; }
    // The effects of one link kind (LinkRecord::Kind): blends, extrusions,
    // contours and shadows are counted, other kinds answer 0.
    int GetNumLinkGroupsOfKind(int linkKind) const;
    // No cradlet contents are ever edited: always below 0.
    int GetEditStackLevel() const override { return -1; }
    int GetNumRollOverObjects() const override { return 0; }
    // The drawing carries no perspectives, envelopes, lenses, cradlets nor
    // distortions: none on any page.
    int GetNumPerspectivesThisPage() const override { return 0; }
    int GetNumEnvelopesThisPage() const override { return 0; }
    int GetNumLensesThisPage() const override { return 0; }
    int GetNumCradletsThisPage() const override { return 0; }
    int GetNumDistortionsThisPage() const override { return 0; }

private:
    CDrawlibDoc* m_document;
    bool m_stale = true;
    unsigned m_passes = 0;
    unsigned m_objects = 0;
    int m_locked = 0;
    unsigned m_hidden = 0;
    unsigned m_objectsThisPage = 0;
    int m_textObjects = 0;
    int m_blends = 0, m_extrudes = 0, m_contours = 0, m_shadows = 0;
    int m_pages = 0;
};
