// Replacing a file's whole content so that it ends up either entirely new or
// exactly as it was, whatever fails on the way (a full disk, a read-only
// directory, a crash).
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

namespace vesk {

// Where a path leads once every symbolic link at its end is followed, as
// open() would follow them: the file a replacement writes. Like the kernel's
// protected symlinks, and wider, a link that another user made in a
// directory others may write is not followed: it could point anywhere the
// player may write.
struct LinkEnd {
    enum class Outcome {
        Resolved,      // path: the file at the end, there or not
        ForeignLink,   // path: that link, target: where it points
        Unfollowable,  // a loop, a chain too long or a link that cannot be read
    };
    Outcome outcome = Outcome::Resolved;
    QString path;
    QString target;
};
LinkEnd FollowLinks(const QString& path);

struct Replacement {
    enum class Failure {
        None,
        Refused,    // a link not followed: see refused
        System,     // a call failed: see error
        Check,      // the file written did not pass the check
        KeepAside,  // the old file could not be renamed: see error
    };
    bool done = false;
    QString keptAside;  // where the old file went, when it was kept
    Failure failure = Failure::None;
    int error = 0;    // errno
    LinkEnd refused;
};

// Writes `bytes` to a new file beside the file `path` leads to (see
// FollowLinks) and makes it durable, lets `check` read that file back, and
// only then renames it over that file: links stay links. When `keepOld` is
// set, whatever is there (a file, a directory, a link that leads nowhere) is
// first renamed to its name plus a dated suffix, never over anything. On
// failure nothing at `path` has changed and no temporary file is left.
Replacement ReplaceFile(const QString& path, const QByteArray& bytes, bool keepOld,
                        const std::function<bool(const QString& writtenFile)>& check);

// Removes what a replacement of `path` left when it was killed: files of
// this user named exactly like its temporary files, and not touched for a
// minute (a younger one may be another copy's save in progress).
void RemoveStaleTemporaries(const QString& path);

}  // namespace vesk
