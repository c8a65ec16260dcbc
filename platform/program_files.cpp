/*
 * Finds the program's clip directory and sound module file: beside the program when the file is
 * there, otherwise in an install directory given by a build-time path relative to the program, and
 * beside the program when neither holds it.
 */
#include "platform/program_files.h"

#include <QDir>
#include <QFileInfo>

namespace vesk {
namespace {

// The first of beside/installed that holds `file`, else beside.
QString FirstHolding(const QString& programDirectory, const char* installedFromProgram, const QString& file) {
    const QDir program(programDirectory);
    if (QFileInfo::exists(program.filePath(file))) return programDirectory;
    // cleanPath folds any . and .. segments of that relative path lexically, without looking at
    // links.
    const QString installed = QDir::cleanPath(program.filePath(QString::fromUtf8(installedFromProgram)));
    if (QFileInfo::exists(QDir(installed).filePath(file))) return installed;
    return programDirectory;
}

}  // namespace

QString ClipDirectory(const QString& programDirectory) {
    // The clip directory is chosen by whether it holds godspeed.wav.
    return FirstHolding(programDirectory, VESK_CLIP_DIR_FROM_PROGRAM, QStringLiteral("godspeed.wav"));
}

QString SoundModulePath(const QString& programDirectory) {
    const QString file = QStringLiteral(VESK_SOUND_MODULE_FILE);
    return QDir(FirstHolding(programDirectory, VESK_MODULE_DIR_FROM_PROGRAM, file)).filePath(file);
}

}  // namespace vesk
