// The undo history of one editor: a stack of snapshots whose document texts are kept compressed,
// and whose oldest entries go first once the whole passes its budget, so a history of big
// documents cannot take the memory of the machine while a lesson's keeps thousands of steps.
#pragma once

#include <QByteArray>
#include <deque>

#include "model/records.h"

namespace qm {

// The keys of a snapshot.
namespace snapshot_key {
inline const QString Text = QStringLiteral("操作文本");  // the document text
inline const QString SelectedComponent = QStringLiteral("当前元件号");  // experiment: selectedComponent
inline const QString BoardSelectedPart = QStringLiteral("当前手绘元件号");  // board: boardSelectedPart
}  // namespace snapshot_key

class UndoHistory {
public:
    // What the entries may keep together, in bytes.
    static constexpr qsizetype kBudget = 256'000'000;

    UndoHistory() = default;
    explicit UndoHistory(qsizetype budget) : budget_(budget) {}

    // Drops the oldest entries while the history passes its budget; the newest is always kept, and
    // the oldest kept is then the floor.
    void push(const Snapshot& snapshot);
    // Starts afresh at the state the work was opened in, which is the floor.
    void startAt(const Snapshot& opened);
    // Whether the oldest entry is a floor, a state stepping back stops at: the opened work, or the
    // oldest step kept once older ones were let go. Without one the oldest entry is a state of work
    // begun empty, and stepping back past it gives the empty work.
    bool hasFloor() const { return floor_; }
    // An entry as pushed, 0 the oldest; `top` is the newest. Call only with such an entry.
    Snapshot at(qsizetype index) const;
    Snapshot top() const { return at(size() - 1); }
    void pop();
    void removeAt(qsizetype index);
    bool isEmpty() const { return entries_.empty(); }
    qsizetype size() const { return qsizetype(entries_.size()); }
    // Also forgets the floor.
    void clear();
    // The memory the entries hold, as counted against the budget.
    qsizetype bytes() const { return bytes_; }
    qsizetype budget() const { return budget_; }

private:
    struct Entry {
        QByteArray text;  // the document text, compressed
        bool hasText = false;
        Snapshot values;  // the rest of the snapshot: the editor's state values
        qsizetype bytes = 0;
    };

    std::deque<Entry> entries_;
    qsizetype bytes_ = 0;
    qsizetype budget_ = kBudget;
    bool floor_ = false;
};

}  // namespace qm
