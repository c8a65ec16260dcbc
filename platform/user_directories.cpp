/*
 * Finds the player's XDG config and cache directories from the environment, and makes a chain of
 * missing directories, each new one private to the player.
 */
#include "platform/user_directories.h"

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>

namespace vesk {
namespace {

QString UserDirectory(const char* variable, const QString& underHome) {
    const QString set = qEnvironmentVariable(variable);
    // An empty or relative variable is ignored, and the directory under HOME is used instead.
    if (QDir::isAbsolutePath(set)) return set;
    const QString home = qEnvironmentVariable("HOME");
    return QDir::isAbsolutePath(home) ? QDir(home).filePath(underHome) : QString();
}

}  // namespace

QString UserConfigDirectory() { return UserDirectory("XDG_CONFIG_HOME", QStringLiteral(".config")); }

QString UserCacheDirectory() { return UserDirectory("XDG_CACHE_HOME", QStringLiteral(".cache")); }

bool MakePrivateDirectories(const QString& dir) {
    if (dir.isEmpty()) return false;
    const QString clean = QDir::cleanPath(QDir(dir).absolutePath());
    // Each prefix in turn; mkdir() leaves one that is there alone.
    for (qsizetype slash = clean.indexOf(u'/', 1); ; slash = clean.indexOf(u'/', slash + 1)) {
        const QString prefix = slash < 0 ? clean : clean.left(slash);
        // EEXIST is accepted even when what is there is no directory; a file in the middle makes
        // the next mkdir fail.
        if (::mkdir(QFile::encodeName(prefix).constData(), 0700) != 0 && errno != EEXIST) return false;
        if (slash < 0) break;
    }
    // This catches a non-directory at `dir` itself, which mkdir let through as EEXIST.
    return QFileInfo(clean).isDir();
}

}  // namespace vesk
