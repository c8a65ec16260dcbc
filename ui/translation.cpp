/*
 * Picks the player's language, installs the matching Qt translators, and sets widget texts so they
 * can be set again later. Each setter translates its source through QCoreApplication::translate
 * and stores a context-and-source key as a dynamic property on the object. Retranslate walks an
 * object tree and translates every stored key again with whatever translators are installed at
 * that moment. UseLanguage replaces the current language and the two translators together, and a
 * text set before it keeps the old language until Retranslate runs over it.
 */
#include "ui/translation.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QVariant>
#include <QWidget>
#include <memory>

#include "platform/code_units.h"
#include "platform/preferences.h"

// Outside any namespace, as Qt's macro wants; pulls the catalogue's
// resource out of the static library.
static void InitTranslationResources() { Q_INIT_RESOURCE(translations); }

namespace vesk {
namespace {

// Japanese until UseLanguage runs; only UseLanguage changes it.
Language current = Language::Japanese;
// At most one of these is set after UseLanguage: the game catalogue for English, Qt's own for
// Japanese.
std::unique_ptr<QTranslator> gameTexts;
std::unique_ptr<QTranslator> qtTexts;

// The properties that remember a text's source: "context\x1fsource".
constexpr char kTextSource[] = "veskText";
constexpr char kToolTipSource[] = "veskToolTip";
constexpr char kNameSource[] = "veskAccessibleName";
constexpr char kDescriptionSource[] = "veskAccessibleDescription";
constexpr char kTitleSource[] = "veskWindowTitle";

// The parts are joined with byte 0x1F, which FromKey splits on; for the context "Replays" the key
// is "Replays", then 0x1F, then the source's bytes.
QByteArray Key(TextSource source) { return QByteArray(source.context) + '\x1f' + QByteArray(source.source); }

QString FromKey(const QVariant& key) {
    const QByteArray bytes = key.toByteArray();
    // The first 0x1F is taken as the join, so a context must contain none.
    const qsizetype split = bytes.indexOf('\x1f');
    return QCoreApplication::translate(bytes.left(split).constData(), bytes.mid(split + 1).constData());
}

}  // namespace

Language LanguageOfDesktop() { return LanguageFor(QLocale::system().uiLanguages()); }

Language LanguageFor(const QStringList& uiLanguages) {
    for (const QString& name : uiLanguages) {
        // The first entry that names a language decides: for ["fr-FR", "en-US", "ja-JP"], French
        // matches nothing and en-US gives English; a list with no match, or an empty one, gives
        // English.
        if (name == QLatin1String("C") || name.startsWith(QLatin1String("ja"))) return Language::Japanese;
        if (name.startsWith(QLatin1String("en"))) return Language::English;
    }
    return Language::English;
}

Language PlayersLanguage() {
    const QByteArray chosen = ReadPreference(DefaultPreferencesFile(), "language");
    // Any other stored value, including none, defers to the desktop.
    if (chosen == "en") return Language::English;
    if (chosen == "ja") return Language::Japanese;
    return LanguageOfDesktop();
}

void UseLanguage(Language language) {
    // The translators are removed before they are reset, so the application never keeps a pointer
    // to a deleted translator.
    if (gameTexts) QCoreApplication::removeTranslator(gameTexts.get());
    if (qtTexts) QCoreApplication::removeTranslator(qtTexts.get());
    gameTexts.reset();
    qtTexts.reset();
    current = language;
    if (language == Language::English) {
        // Qt's own texts are English already.
        InitTranslationResources();
        gameTexts = std::make_unique<QTranslator>();
        // A catalogue that fails to load is left uninstalled, and translate then returns the
        // Japanese sources.
        if (gameTexts->load(QStringLiteral(":/translations/vesk_en.qm"))) {
            QCoreApplication::installTranslator(gameTexts.get());
        }
    } else {
        // The boxes' buttons read はい and いいえ, as the original's did.
        qtTexts = std::make_unique<QTranslator>();
        // Looked up as qtbase_ja in Qt's installed translations directory.
        if (qtTexts->load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(qtTexts.get());
        }
    }
    // Without a translator to add or remove, Qt sends no LanguageChange.
    if (!gameTexts && !qtTexts) {
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
    }
}

Language CurrentLanguage() { return current; }

QString Translated(const Text& text) {
    // Rendered fills in the text's arguments, translating each source through Tr; the UTF-16
    // result is turned back into a QString.
    return FromCodeUnits(Rendered(text, [](const TextSource& source) { return Tr(source).toStdU16String(); }));
}

QString Tr(TextSource source) {
    // A source with no context is a literal: it is shown as given and never looked up.
    if (source.context == nullptr) return QString::fromUtf8(source.source);
    return QCoreApplication::translate(source.context, source.source);
}

QLabel* SetText(QLabel* label, TextSource source) {
    // The key stays on the object so Retranslate can translate the same source again; the setters
    // below follow the same pattern, each with its own property.
    label->setProperty(kTextSource, Key(source));
    label->setText(Tr(source));
    return label;
}

QAbstractButton* SetText(QAbstractButton* button, TextSource source) {
    button->setProperty(kTextSource, Key(source));
    button->setText(Tr(source));
    return button;
}

QAction* SetText(QAction* action, TextSource source) {
    action->setProperty(kTextSource, Key(source));
    action->setText(Tr(source));
    return action;
}

QWidget* SetToolTip(QWidget* widget, TextSource source) {
    widget->setProperty(kToolTipSource, Key(source));
    widget->setToolTip(Tr(source));
    return widget;
}

QAction* SetToolTip(QAction* action, TextSource source) {
    action->setProperty(kToolTipSource, Key(source));
    action->setToolTip(Tr(source));
    return action;
}

QWidget* SetAccessibleName(QWidget* widget, TextSource source) {
    widget->setProperty(kNameSource, Key(source));
    widget->setAccessibleName(Tr(source));
    return widget;
}

QWidget* SetAccessibleDescription(QWidget* widget, TextSource source) {
    widget->setProperty(kDescriptionSource, Key(source));
    widget->setAccessibleDescription(Tr(source));
    return widget;
}

QWidget* SetWindowTitle(QWidget* window, TextSource source) {
    window->setProperty(kTitleSource, Key(source));
    window->setWindowTitle(Tr(source));
    return window;
}

void Retranslate(QObject* root) {
    // findChildren searches recursively, so every descendant is visited; the root is added first
    // because findChildren leaves it out.
    QList<QObject*> objects = root->findChildren<QObject*>();
    objects.prepend(root);
    for (QObject* object : objects) {
        const QVariant text = object->property(kTextSource);
        if (text.isValid()) {
            if (auto* label = qobject_cast<QLabel*>(object)) label->setText(FromKey(text));
            if (auto* button = qobject_cast<QAbstractButton*>(object)) button->setText(FromKey(text));
            if (auto* action = qobject_cast<QAction*>(object)) action->setText(FromKey(text));
        }
        const QVariant tip = object->property(kToolTipSource);
        if (tip.isValid()) {
            if (auto* widget = qobject_cast<QWidget*>(object)) widget->setToolTip(FromKey(tip));
            if (auto* action = qobject_cast<QAction*>(object)) action->setToolTip(FromKey(tip));
        }
        // Names, descriptions and titles are widget properties, so actions and other plain objects
        // stop here.
        auto* widget = qobject_cast<QWidget*>(object);
        if (widget == nullptr) continue;
        const QVariant name = object->property(kNameSource);
        if (name.isValid()) widget->setAccessibleName(FromKey(name));
        const QVariant description = object->property(kDescriptionSource);
        if (description.isValid()) widget->setAccessibleDescription(FromKey(description));
        const QVariant title = object->property(kTitleSource);
        if (title.isValid()) widget->setWindowTitle(FromKey(title));
    }
}

}  // namespace vesk
