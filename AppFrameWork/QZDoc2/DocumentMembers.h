// Small per-document service objects that the document creates with itself.
#pragma once


class CDrawlibDoc;
struct CommittedChange;
class CTransactionMgr;

// The document's user of its transaction manager: no user attached and its
// switch off until a command turns it on. It hears of each committed, undone
// or redone step of the active document and announces it to the
// application ("TransactionChange", then "TransactionCompleted").
class WTransactionManagerUser {
public:
    explicit WTransactionManagerUser(CDrawlibDoc* document) : m_document(document) {}
    CTransactionMgr* GetManager() const;
    void OnCommittedChange(const CommittedChange& change);
    bool IsOn() const noexcept { return m_on; }
    void SetOn(bool on) noexcept { m_on = on; }

private:
    CDrawlibDoc* m_document;
    bool m_on = false;
};

// The default graphic attributes of new objects.
struct DefaultGraphicAttributes {
    int outlineKind = 0;  // simple outline
    int lensKind = 5;
    int fillGreyLevel = 0;
    int scale = 100;
    double ratioX = 1.0, ratioY = 1.0;
};
