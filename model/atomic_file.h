// Writing files, by one rule for every file the program writes: experiments, drawings,
// pictures, help pages and the settings file.
#pragma once

#include <QByteArray>
#include <QString>

namespace qm {

enum class LinkRule {
    // A symbolic link is followed only when this user owns it (and so every link on the way):
    // a link planted by someone else in a shared folder never redirects a save.
    FollowOwnLinks,
    // No link at all is written through (the help pages beside the program).
    NoLinks,
};

// The file a write to `path` would replace or create under the rule, or the reason (a text
// for the pupil) why it must not be written: a link the rule does not follow, something
// that is not a plain file, or a read-only file.
struct WriteTarget {
    QString path;
    QString refusal;
};
WriteTarget checkWriteTarget(const QString& path, LinkRule rule = LinkRule::FollowOwnLinks);

// Writes the data to a new file beside the target, flushes it to the disk and renames it
// over the target (checked as above first). An existing file keeps its permissions. On any
// failure the target is untouched, the temporary file is removed and the reason goes to
// *error. Temporary files of earlier saves of the same target that were cut short (a kill,
// a power cut) and are over a minute old are removed first.
bool writeFileAtomically(const QString& path, const QByteArray& data, QString* error = nullptr,
                         LinkRule rule = LinkRule::FollowOwnLinks);

// What a message says when a save of `document` (such as "实验文件") to `path` failed for `reason`
// (may be empty): the old file is untouched, unless the folder itself is gone, old file and all.
QString saveFailureText(const QString& document, const QString& path, const QString& reason);

// The system's reason for an errno value, in the words of the program's messages ("磁盘空间不足").
QString systemReasonText(int errorCode);

// The name pattern of those temporary files for a target named `fileName`.
QString temporaryFilePattern(const QString& fileName);

}  // namespace qm
