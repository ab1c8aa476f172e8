/*
 * Tests the one-based list access and kind counters of ExperimentDocument, and the equality of
 * JunctionNode.
 */
#include <gtest/gtest.h>

#include "model/document.h"

using namespace qm;

// valid1 and at1 count from 1: 0 and size + 1 are invalid, and at1(2) is the second record.
TEST(DocumentLists, OneBasedAccessMapsToTheRecordBeforeIt)
{
    ExperimentDocument doc;
    doc.componentList.append(Component{.id = QStringLiteral("电源1")});
    doc.componentList.append(Component{.id = QStringLiteral("电灯1")});
    EXPECT_FALSE(doc.componentList.valid1(0));
    EXPECT_TRUE(doc.componentList.valid1(2));
    EXPECT_FALSE(doc.componentList.valid1(3));
    EXPECT_EQ(doc.componentList.at1(2).id, QStringLiteral("电灯1"));
    // Slot 18 is the last counter, at the end of a list of kExperimentKindSlots entries.
    doc.kindCounter(18) = 4;
    EXPECT_EQ(doc.kindCounters.size(), kExperimentKindSlots);
    EXPECT_EQ(doc.kindCounters.last(), 4);
}

// Equality compares contents, so a list emptied after use equals one never filled. Any wire
// number, or the dot, still makes nodes differ.
TEST(DocumentLists, JunctionsWithEmptiedAndNeverFilledListsCompare)
{
    JunctionNode fresh;
    fresh.point = QPoint(3, 4);
    JunctionNode emptied = fresh;
    emptied.startingWires = {1, 2};
    emptied.endingWires = {5};
    emptied.startingWires.clear();
    emptied.endingWires.removeAll(5);
    EXPECT_TRUE(fresh == emptied);
    EXPECT_TRUE(emptied == fresh);

    JunctionNode other = fresh;
    other.startingWires = {1};
    EXPECT_FALSE(fresh == other);
    other.startingWires = {};
    other.endingWires = {7};
    EXPECT_FALSE(other == fresh);
    other.endingWires = {};
    other.dot = 1;
    EXPECT_FALSE(other == fresh);
}
