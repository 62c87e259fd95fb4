/*
 * Checks how the getter of the alignment guide margin takes over the old single margins. Each test
 * stores document preferences, picks the measuring system through LC_ALL and calls the getter.
 * That call itself rewrites the stored values, so they are read back only after it.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "snapping/ObjectSnap.h"
#include "snapping/SnappingPreferences.h"
#include "tests/AppFunctionalCore/DocumentInFrame.h"

namespace {

using namespace QZPrefs::Gravity;

class OldMargins : public DocumentInFrame {
protected:
    // The variable belongs to the whole process, so it is cleared here to keep the locale from
    // reaching later tests.
    void TearDown() override {
        ::unsetenv("LC_ALL");
        DocumentInFrame::TearDown();
    }
    long Value(CDocPrefObject<long>& margin) { return DocumentValue(document, margin); }
    void Set(CDocPrefObject<long>& margin, long value) { SetDocumentValue(document, margin, value); }
};

}  // namespace

TEST_F(OldMargins, AChangedOldMarginGoesToItsPairOnceUnderEitherSystem) {
    struct Case {
        const char* locale;
        long expectedX;  // what the getter gives under that system
    } cases[] = {{"de_DE.UTF-8", 70000}, {"en_US.UTF-8", 60000}};
    for (const Case& c : cases) {
        ::setenv("LC_ALL", c.locale, 1);
        // Setting the old margins again each round also replaces the carried-over mark the round
        // before left in them.
        Set(MarginsMetric, 70000);
        Set(MarginsInch, 60000);
        Set(MarginsXMetric, 50000), Set(MarginsYMetric, 50000), Set(MarginsXInch, 50800), Set(MarginsYInch, 50800);
        EXPECT_EQ(CObjectSnap::GetAlignmentGuideMarginX(document), c.expectedX) << c.locale;
        EXPECT_EQ(Value(MarginsXMetric), 70000);
        EXPECT_EQ(Value(MarginsYMetric), 70000);
        EXPECT_EQ(Value(MarginsXInch), 60000) << "the imperial user's margin is kept";
        EXPECT_EQ(Value(MarginsYInch), 60000);
        EXPECT_EQ(Value(MarginsMetric), kMarginCarriedOver);
        EXPECT_EQ(Value(MarginsInch), kMarginCarriedOver);

        // Once carried over, a later change of the new margins stays.
        Set(MarginsXMetric, 1234), Set(MarginsXInch, 1234);
        EXPECT_EQ(CObjectSnap::GetAlignmentGuideMarginX(document), 1234);
    }
}

TEST_F(OldMargins, AnOldMarginLeftAtItsDefaultChangesNothing) {
    ::setenv("LC_ALL", "de_DE.UTF-8", 1);
    // These are the defaults, so 30000 and 40000 stay in the new margins, yet the old value is
    // still marked as carried over.
    Set(MarginsMetric, 50000);
    Set(MarginsInch, 50800);
    Set(MarginsXMetric, 30000);
    Set(MarginsYInch, 40000);
    EXPECT_EQ(CObjectSnap::GetAlignmentGuideMarginX(document), 30000);
    EXPECT_EQ(Value(MarginsYInch), 40000);
    EXPECT_EQ(Value(MarginsMetric), kMarginCarriedOver);
}
