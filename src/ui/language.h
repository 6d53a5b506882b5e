#pragma once
// The languages the windows speak, and the choice among them: English, the source of every text,
// and the translations shipped with the program. Stored values, files and e-mails stay English.
#include <QLocale>
#include <QString>
#include <QStringList>

namespace vantrel {

// The translations shipped: "de", "es".
QStringList shippedLanguages();

// The language the windows use: `setting` where it names English or a shipped language, else the
// first of the desktop's languages that is one of them (LANGUAGE, then the locale), else English.
QString chosenLanguage(const QString& setting, const QStringList& desktop = QLocale::system().uiLanguages());

// Puts `language` into effect for what is made from now on: the program's translation and Qt's
// own (its dialogs' buttons), and the locale that dates and times on screen follow. False when
// a shipped translation cannot be read (the windows stay English).
bool applyLanguage(const QString& language);

// The name of a language in that language ("Deutsch"), for the choice in the options.
QString languageName(const QString& language);

} // namespace vantrel
