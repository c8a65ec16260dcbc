#include "platform/user_directories.h"

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>

namespace vesk {

bool MakePrivateDirectories(const QString& dir) {
    if (dir.isEmpty()) return false;
    const QString clean = QDir::cleanPath(QDir(dir).absolutePath());
    // Each prefix in turn; mkdir() leaves one that is there alone.
    for (qsizetype slash = clean.indexOf(u'/', 1); ; slash = clean.indexOf(u'/', slash + 1)) {
        const QString prefix = slash < 0 ? clean : clean.left(slash);
        if (::mkdir(QFile::encodeName(prefix).constData(), 0700) != 0 && errno != EEXIST) return false;
        if (slash < 0) break;
    }
    return QFileInfo(clean).isDir();
}

}  // namespace vesk
