#include "model/undo_history.h"

namespace qm {

namespace {

// An entry's map, its keys and the deque's own share, beyond the compressed text.
constexpr qsizetype kEntryOverhead = 256;

// The fastest level: a gesture on a document of megabytes pays for it on every push, and the
// text's repeated field names shrink well at any level.
constexpr int kCompressionLevel = 1;

}  // namespace

void UndoHistory::push(const Snapshot& snapshot)
{
    Entry e;
    e.values = snapshot;
    const auto text = e.values.find(snapshot_key::Text);
    if (text != e.values.end()) {
        // UTF-16 as it is: every text comes back unchanged, a lone half of a pair included.
        const QString t = text->toString();
        e.text = qCompress(reinterpret_cast<const uchar*>(t.utf16()), t.size() * qsizetype(sizeof(char16_t)),
                           kCompressionLevel);
        e.text.squeeze();  // qCompress leaves room for the uncompressed size
        e.hasText = true;
        e.values.erase(text);
    }
    e.bytes = e.text.capacity() + kEntryOverhead;
    bytes_ += e.bytes;
    entries_.push_back(std::move(e));
    while (bytes_ > budget_ && entries_.size() > 1) {
        bytes_ -= entries_.front().bytes;
        entries_.pop_front();
        floor_ = true;  // the states before are gone, so the empty work is no step back
    }
}

void UndoHistory::startAt(const Snapshot& opened)
{
    clear();
    push(opened);
    floor_ = true;
}

Snapshot UndoHistory::at(qsizetype index) const
{
    const Entry& e = entries_.at(std::size_t(index));
    Snapshot s = e.values;
    if (e.hasText) {
        const QByteArray raw = qUncompress(e.text);
        s.insert(snapshot_key::Text,
                 QString(reinterpret_cast<const QChar*>(raw.constData()), raw.size() / qsizetype(sizeof(char16_t))));
    }
    return s;
}

void UndoHistory::pop() { removeAt(size() - 1); }

void UndoHistory::removeAt(qsizetype index)
{
    const auto it = entries_.begin() + index;
    bytes_ -= it->bytes;
    entries_.erase(it);
    if (entries_.empty())
        floor_ = false;
}

void UndoHistory::clear()
{
    entries_.clear();
    bytes_ = 0;
    floor_ = false;
}

}  // namespace qm
