#include "ui/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace vantrel {

namespace {
const QString kEnglish = QStringLiteral("en");

// The translators in use, removed when another language is chosen.
std::unique_ptr<QTranslator>& programTranslator() {
    static std::unique_ptr<QTranslator> t;
    return t;
}
std::unique_ptr<QTranslator>& qtTranslator() {
    static std::unique_ptr<QTranslator> t;
    return t;
}

void drop(std::unique_ptr<QTranslator>& t) {
    if (t) QCoreApplication::removeTranslator(t.get());
    t.reset();
}
} // namespace

QStringList shippedLanguages() {
    return {QStringLiteral("de"), QStringLiteral("es")};
}

QString chosenLanguage(const QString& setting, const QStringList& desktop) {
    const auto ours = [](const QString& tag) {
        // "de_DE", "de-AT", "es" and "en_GB.UTF-8" all name their language by the first part.
        const QString language = tag.section(QLatin1Char('.'), 0, 0)
                                     .section(QLatin1Char('_'), 0, 0)
                                     .section(QLatin1Char('-'), 0, 0)
                                     .toLower();
        return language == kEnglish || shippedLanguages().contains(language) ? language : QString();
    };
    if (const QString s = ours(setting); !s.isEmpty()) return s;
    for (const QString& tag : desktop)
        if (const QString d = ours(tag); !d.isEmpty()) return d;
    return kEnglish;
}

bool applyLanguage(const QString& language) {
    drop(programTranslator());
    drop(qtTranslator());
    if (!shippedLanguages().contains(language)) {
        // Dates and times are written month first with "/" in English.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        return language == kEnglish;
    }
    auto program = std::make_unique<QTranslator>();
    if (!program->load(QStringLiteral(":/i18n/vantrel_%1.qm").arg(language))) {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        return false;
    }
    QCoreApplication::installTranslator(program.get());
    programTranslator() = std::move(program);
    // Qt's own words (the buttons of its dialogs), where the system has them.
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QStringLiteral("qtbase_%1").arg(language),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt.get());
        qtTranslator() = std::move(qt);
    }
    // The language's own country where the desktop names none of it.
    const QLocale desktop = QLocale::system();
    QLocale::setDefault(desktop.language() == QLocale(language).language() ? desktop : QLocale(language));
    return true;
}

QString languageName(const QString& language) {
    // Each in its own words, as a person who reads only that language looks for it.
    if (language == QLatin1String("de")) return QStringLiteral("Deutsch");
    if (language == QLatin1String("es")) return QStringLiteral("Español");
    return QStringLiteral("English");
}

} // namespace vantrel
