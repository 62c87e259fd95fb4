// Ends a stretch in which all application events are disabled: the owner
// disables them (DisableAllEvents) and the scope re-enables them on every
// way out, with or without delivering what was held back. A document
// recorded in the scope gets its modified state back at the end.
#pragma once

class WQZDoc;

class EventSuppressionScope {
public:
    explicit EventSuppressionScope(bool deliver = true) noexcept : m_deliver(deliver) {}
    ~EventSuppressionScope();
    EventSuppressionScope(const EventSuppressionScope&) = delete;
    EventSuppressionScope& operator=(const EventSuppressionScope&) = delete;

    void SetDeliver(bool deliver) noexcept { m_deliver = deliver; }
    // At the end of the scope the document's modified flag is set to `modified`.
    void RecordDocument(WQZDoc* document, bool modified) noexcept {
        m_document = document;
        m_modified = modified;
    }
    // Forgets a recorded document (it was closed).
    void ForgetDocument() noexcept { m_document = nullptr; }

private:
    bool m_deliver;
    WQZDoc* m_document = nullptr;
    bool m_modified = false;
};
