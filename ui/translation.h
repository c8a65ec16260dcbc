// The player's language in the window. Every text of the game is keyed by
// its Japanese original (see flight/text.h); Japanese shows the sources as
// they are, English comes from the catalogue built from translations/.
// Widgets remember the sources of their texts, so a language switched while
// the game runs retranslates the open window at once.
#pragma once

#include <QString>
#include <QStringList>

#include "flight/text.h"

class QAbstractButton;
class QAction;
class QLabel;
class QObject;
class QWidget;

namespace vesk {

enum class Language { Japanese, English };

// The language of the desktop's UI languages: Japanese for Japanese and for
// the C/POSIX locale (the original as it was), English for anything else.
Language LanguageOfDesktop();
// The same for a list of UI languages as QLocale::uiLanguages gives them,
// most wanted first.
Language LanguageFor(const QStringList& uiLanguages);

// The player's language: the one chosen from the menu (the preferences
// file), else the desktop's.
Language PlayersLanguage();

// Installs the game's catalogue and Qt's own (the boxes' buttons) for the
// language, replacing those of the language before; widgets then receive
// QEvent::LanguageChange.
void UseLanguage(Language language);
Language CurrentLanguage();

// A text of the rules in the current language, arguments filled in.
QString Translated(const Text& text);
// One of the window's own texts in the current language; a source with no
// context as it is.
QString Tr(TextSource source);

// Each sets a text from its source (marked VESK_TEXT) and remembers the
// source, so Retranslate can set it again. Return their first argument.
QLabel* SetText(QLabel* label, TextSource source);
QAbstractButton* SetText(QAbstractButton* button, TextSource source);
QAction* SetText(QAction* action, TextSource source);
QWidget* SetToolTip(QWidget* widget, TextSource source);
QAction* SetToolTip(QAction* action, TextSource source);
QWidget* SetAccessibleName(QWidget* widget, TextSource source);
QWidget* SetAccessibleDescription(QWidget* widget, TextSource source);
QWidget* SetWindowTitle(QWidget* window, TextSource source);

// Sets again every remembered text of `root` and the objects under it.
void Retranslate(QObject* root);

}  // namespace vesk
