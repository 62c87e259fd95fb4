// A stretch in which all application events are held back and, when asked,
// the application's deep freeze is on: the scope holds them from its start
// and lets them go on every way out (an exception too), with or without
// delivering what was held back. The deep freeze goes on before the events
// are held and off after they flow again. A document recorded in the scope
// gets its modified state back at the end.
#pragma once

class WQZDoc;

class EventSuppressionScope {
public:
    enum class DeepFreeze : bool { Off, On };

    explicit EventSuppressionScope(bool deliver = true, DeepFreeze freeze = DeepFreeze::Off);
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
    bool m_frozen;
    WQZDoc* m_document = nullptr;
    bool m_modified = false;
};
