#include <gtest/gtest.h>

#include "model/document.h"

using namespace qm;

TEST(DocumentLists, OneBasedAccessMapsToTheRecordBeforeIt)
{
    ExperimentDocument doc;
    doc.componentList.append(Component{.id = QStringLiteral("电源1")});
    doc.componentList.append(Component{.id = QStringLiteral("电灯1")});
    EXPECT_FALSE(doc.componentList.valid1(0));
    EXPECT_TRUE(doc.componentList.valid1(2));
    EXPECT_FALSE(doc.componentList.valid1(3));
    EXPECT_EQ(doc.componentList.at1(2).id, QStringLiteral("电灯1"));
    doc.kindCounter(18) = 4;
    EXPECT_EQ(doc.kindCounters.size(), kExperimentKindSlots);
    EXPECT_EQ(doc.kindCounters.last(), 4);
}
