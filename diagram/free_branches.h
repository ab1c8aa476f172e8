// Free branches: the pieces the dangling-part fold took out, numbered for the diagram's list, and
// the node of the unfolded netlist each one hung from, so that the drawer can write the same
// number where the piece belongs.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "diagram/fold/fold_helpers.h"

namespace qm {

// One record per numbered free branch (number = place in the list, from 1): the member texts of
// the prepared node the branch hung from. The drawer empties a record once it has drawn its mark.
using AttachmentList = QList<QStringList>;

// Appends copies of the branches to `reversed`, last first, so that the piece taken out last gets
// number 1.
void reverseFreeBranches(const FreeBranchList& branches, FreeBranchList& reversed);

// Appends one record per branch, in the branches' order: a copy of the first prepared node that
// holds the real terminal the branch's terminal resolves to. A branch whose terminal leads to no
// prepared node gets an empty record, so that record i always belongs to branch i.
void findFreeBranchAttachments(const FreeBranchList& branches, const NodeList& preparedNodes,
                               const VirtualPartTable& virtualParts, AttachmentList& attachments);

// Traces a terminal down through the virtual parts, by each part's kind code, members and sides,
// to the terminal of a real part that stood where it stands now. A real terminal, a terminal of
// the virtual source and the empty text come back unchanged; a terminal that cannot be traced
// (unknown part, a mark its code has no end for, a record too short for its code, a chain of
// records that leads back into itself) gives the empty text.
QString resolveVirtualTerminal(const QString& terminal, const VirtualPartTable& virtualParts);

}  // namespace qm
