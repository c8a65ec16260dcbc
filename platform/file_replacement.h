// Replacing a file's whole content so that it ends up either entirely new or
// exactly as it was, whatever fails on the way (a full disk, a read-only
// directory, a crash).
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

namespace vesk {

struct Replacement {
    bool done = false;
    QString keptAside;  // where the old file went, when it was kept
};

// Writes `bytes` to a new file beside `path` and makes it durable, lets
// `check` read that file back, and only then renames it over `path`. When
// `keepOld` is set, whatever is at `path` (a file, a directory) is first
// renamed to `path` plus a dated suffix, never over anything. On failure
// nothing at `path` has changed and no temporary file is left.
Replacement ReplaceFile(const QString& path, const QByteArray& bytes, bool keepOld,
                        const std::function<bool(const QString& writtenFile)>& check);

}  // namespace vesk
