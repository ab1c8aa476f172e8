// The series, parallel, bridge and dangling-part folds in layout mode, where the diagram
// generator folds the circuit into nested virtual parts that carry grid sizes.
//
// Every fold appends one record through appendVirtualPart ("拟组件N", N its place in the table)
// and rewrites the nodes: the folded parts' outer terminals become "拟组件N∧" and "拟组件N∨",
// their inner terminals are removed. A node a fold leaves empty stays in the list until
// removeDanglingParts drops it. The virtual source "拟电源1" is never folded.
#pragma once

#include <memory>

#include "diagram/fold/fold_helpers.h"

namespace qm {

// Only layout mode is built here; the solver computes currents with its own linear algebra.
enum class FoldMode { Layout = 4 };

// What the series, parallel and bridge folds know of a node list between their calls: where each
// text stands, which nodes are junctions, which parts run between the same two nodes. A fold loop
// keeps one for its list and hands it to every call, so that a call reads only the nodes the folds
// change. It notices by itself when anything else has changed the list (the list it last left is
// held shared, so any change elsewhere unshares it) and then reads the list afresh. Without one, a
// call reads the whole list once.
class LayoutFoldIndex {
public:
    LayoutFoldIndex();
    ~LayoutFoldIndex();
    LayoutFoldIndex(const LayoutFoldIndex&) = delete;
    LayoutFoldIndex& operator=(const LayoutFoldIndex&) = delete;

    struct Data;
    // The index brought up to date for the list, ready for a fold's changes.
    Data& takeFor(const NodeList& nodes);
    // The fold is done: the list as it stands now is the one the index knows.
    void release(const NodeList& nodes);

private:
    std::unique_ptr<Data> d_;
};

// Folds every chain of two-terminal parts joined through nodes of exactly two members (nodes
// holding a three-terminal end are skipped) into one "-" part: members are the first element's
// outer terminal, then each next element's inner terminal, so each element is held by the end
// drawn on its left; a chain joined to the network by one end only is turned to hang by its
// "∧". Width = the sum, height = the largest. True when it folded.
bool foldSeries(NodeList& nodes, FoldMode mode, VirtualPartTable& virtualParts, int& foldCounter,
                LayoutFoldIndex* given = nullptr);

// Folds every group of two or more two-terminal parts between the same two nodes into one "|"
// part, members in the order the first of those nodes lists them, each held by its terminal in
// that node. Width = the largest + 0.5, height = the sum. True when it folded.
bool foldParallel(NodeList& nodes, FoldMode mode, VirtualPartTable& virtualParts, int& foldCounter,
                  LayoutFoldIndex* given = nullptr);

// Folds every bridge (two inner nodes of exactly three two-terminal parts each, joined by the
// bridging part, whose other four parts reach the same two outer nodes) into one "#" part with
// members top-left, top-right, bridging element, bottom-left, bottom-right; its size is the one
// the bridge's drawing fills exactly:
//   width  = max(W1, W4) + W3 + max(W2, W5) + 1
//   height = max((max(H1, H2) + max(H4, H5)) / 2 + H3 + 1, max(H1, H2) + max(H4, H5))
// (the bridging element half a unit clear of each junction line, the two rows apart).
// True when it folded.
bool foldBridge(NodeList& nodes, FoldMode mode, VirtualPartTable& virtualParts, int& foldCounter,
                LayoutFoldIndex* given = nullptr);

// Removes, until none is left, every part with one terminal left in the network, appending a
// free branch (that terminal, the part's grid width and height) for each in removal order, and
// empties every node left with one member (a node that holds only an end of "拟电源1" stays, so
// that an open source can be told). Ends by deleting every empty node. True when it removed a
// part or a node.
bool removeDanglingParts(NodeList& nodes, FoldMode mode, const VirtualPartTable& virtualParts,
                         FreeBranchList& freeBranches);

}  // namespace qm
