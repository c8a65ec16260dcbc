#include "ui/records_reset.h"

#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <memory>

#include "platform/lock_file_instance_guard.h"
#include "platform/qt_user_text_file.h"
#include "platform/user_directories.h"
#include "ui/translation.h"

namespace vesk {
namespace {

void Put(std::FILE* stream, const Text& text) {
    std::fputs(Translated(text).toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

std::u16string Arg(const QString& text) { return text.toStdU16String(); }

// `path` renamed to `path`.reset-<date>, with -2, -3... when taken; never
// over anything. Empty when it could not be done.
QString KeepAside(const QString& path, QString& why) {
    const QString stem = path + QStringLiteral(".reset-") +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    for (int n = 1; n < 100; ++n) {
        const QString aside = n == 1 ? stem : stem + u'-' + QString::number(n);
        if (QFileInfo::exists(aside) || QFileInfo(aside).isSymLink()) continue;
        QFile file(path);
        if (file.rename(aside)) return aside;
        why = file.errorString();
        return {};
    }
    why = Tr(VESK_TEXT("CommandLine", "名前がすべて使われています"));
    return {};
}

}  // namespace

QString RecordsFilePath() {
    // As the settings store names it, without opening anything: a QSettings
    // would read the file, and a FIFO there would hold --help for good.
    const QString config = UserConfigDirectory();
    return config.isEmpty() ? QString() : config + QStringLiteral("/TAV.ini");
}

QString RefusalAdvice(const QString& recordsFile) {
    return Translated(Text(VESK_TEXT("CommandLine",
                                     "vesk: 記録のファイルがチェック値に合わないので、始められません: %1\n"
                                     "vesk: 記録を消して初めからにするには vesk --reset-records を実行してください"
                                     " (古いファイルは名前を変えて残します)。\n"),
                           {Arg(recordsFile)}));
}

int ResetRecords(const QString& recordsFile, bool yes, std::FILE* in, std::FILE* out, std::FILE* err) {
    const QFileInfo info(recordsFile);
    if (!info.exists() && !info.isSymLink()) {
        Put(out, Text(VESK_TEXT("CommandLine", "vesk: 記録のファイルはありません (%1)。記録なしの表から始まります。\n"),
                      {Arg(recordsFile)}));
        return 0;
    }
    // A running game would write its table back at the exit. Said before
    // the question, but the lock is held only for the rename: a game
    // started while the question waits plays, and the reset then refuses.
    const auto gameRunning = [&]() -> std::unique_ptr<LockFileInstanceGuard> {
        auto instance = std::make_unique<LockFileInstanceGuard>();
        if (!instance->AnotherInstanceRunning()) return instance;
        Put(err, VESK_TEXT("CommandLine",
                           "vesk: ゲームが動いています。終了してから、もう一度実行してください。何も変えていません。\n"));
        return nullptr;
    };
    std::unique_ptr<LockFileInstanceGuard> held = gameRunning();
    if (!held) return 1;
    if (!yes) {
        held.reset();
        if (::isatty(::fileno(in)) == 0) {
            Put(err, VESK_TEXT("CommandLine", "vesk: 確認を聞く端末がないので、何も変えていません。"
                                              "確認なしで行うには --yes を付けてください。\n"));
            return 1;
        }
        Put(err, Text(VESK_TEXT("CommandLine", "記録のファイル %1 を名前を変えて残し、記録なしの表から始めます。"
                                               "よろしいですか? [y/N] "),
                      {Arg(recordsFile)}));
        char answer[16] = {};
        const bool read = std::fgets(answer, sizeof answer, in) != nullptr;
        const QByteArray word = QByteArray(answer).trimmed().toLower();
        if (!read || (word != "y" && word != "yes")) {
            Put(err, VESK_TEXT("CommandLine", "vesk: やめました。何も変えていません。\n"));
            return 1;
        }
        held = gameRunning();
        if (!held) return 1;
    }
    QString why;
    const QString aside = KeepAside(recordsFile, why);
    if (aside.isEmpty()) {
        Put(err, Text(VESK_TEXT("CommandLine", "vesk: 記録のファイルを残せませんでした (%1)。何も変えていません。\n"),
                      {Arg(why)}));
        return 1;
    }
    Put(out, Text(VESK_TEXT("CommandLine", "vesk: 古い記録のファイルは、次の名前で残しました: %1\n"
                                           "vesk: 次に始めるときは、記録なしの表からです。\n"),
                  {Arg(aside)}));
    // The record flights go with their records, or the replay menu would
    // still offer the flights of records no longer held.
    const QString flights = info.dir().filePath(kRecordFlightsFileName.toString());
    if (!QFileInfo::exists(flights) && !QFileInfo(flights).isSymLink()) return 0;
    const QString flightsAside = KeepAside(flights, why);
    if (flightsAside.isEmpty()) {
        Put(err, Text(VESK_TEXT("CommandLine", "vesk: 記録飛行のファイル %1 を残せませんでした (%2)。"
                                               "消すか名前を変えてください。\n"),
                      {Arg(flights), Arg(why)}));
        return 1;
    }
    Put(out, Text(VESK_TEXT("CommandLine", "vesk: 記録飛行のファイルも、次の名前で残しました: %1\n"), {Arg(flightsAside)}));
    return 0;
}

}  // namespace vesk
