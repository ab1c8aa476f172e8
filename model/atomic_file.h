// Replacing a file so that readers and crashes see either the old or the new content.
#pragma once

#include <QByteArray>
#include <QString>

namespace qm {

// Writes the data to a new file beside the target, flushes it to the disk and renames it
// over the target (the file a symbolic link points to). An existing file keeps its
// permissions. On any failure the target is untouched, the temporary file is removed and
// the reason goes to *error.
bool writeFileAtomically(const QString& path, const QByteArray& data, QString* error = nullptr);

}  // namespace qm
