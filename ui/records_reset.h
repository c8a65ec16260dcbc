// The way out of a refused records file. The game refuses a table that fails
// its check ("レジストリが不正です。"), which is its anti-cheat and stays; at
// the refusal it now also says on standard error which file it was and how
// to start afresh: `vesk --reset-records`, which asks on the terminal (or
// not, with --yes), keeps the old file aside under a new name, as an
// unreadable one is kept, and says where. The next start then begins with
// the default table.
#pragma once

#include <QString>
#include <cstdio>

namespace vesk {

// Where the settings store keeps the records: <config>/TAV.ini; empty when
// there is no place for the player's files. Named, never opened.
QString RecordsFilePath();

// The texts below are in the current language (ui/translation.h).

// The lines for standard error at the refusal: the file and the remedy.
QString RefusalAdvice(const QString& recordsFile);

// Carries out --reset-records and returns the exit status: 0 when the file
// was kept aside (or there was none), 1 when nothing was changed (declined,
// no terminal to ask on, the game running, the rename failed). `in` must be
// a terminal to be asked, unless `yes`.
int ResetRecords(const QString& recordsFile, bool yes, std::FILE* in, std::FILE* out, std::FILE* err);

}  // namespace vesk
