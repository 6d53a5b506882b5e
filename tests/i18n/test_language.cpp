// The windows in the language chosen: the desktop's at first, or the one set in the options;
// dates and times on screen follow it, while what is stored stays as it is.
#include "app/additionaloptions.h"
#include "core/datetime.h"
#include "core/settings.h"
#include "notify/activenotif.h"
#include "support/guifixture.h"
#include "support/plans.h"
#include "ui/language.h"
#include "ui/textsize.h"

#include <QComboBox>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>

using namespace vantrel;
using test::MainWindowFixture;

namespace {
// Puts English back whatever a test did, so that the next test starts as the others do.
struct Speaking {
    explicit Speaking(const QString& language) { applyLanguage(language); }
    ~Speaking() { applyLanguage(QStringLiteral("en")); }
};
} // namespace

class TestLanguage : public QObject {
    Q_OBJECT
private slots:
    void theChoiceFollowsTheSettingThenTheDesktop() {
        QCOMPARE(chosenLanguage(QString(), {"de-DE", "en-US"}), QStringLiteral("de"));
        QCOMPARE(chosenLanguage(QString(), {"fr-FR", "es-MX", "de"}), QStringLiteral("es"));
        QCOMPARE(chosenLanguage(QString(), {"fr-FR", "pt-BR"}), QStringLiteral("en"));
        QCOMPARE(chosenLanguage(QString(), {}), QStringLiteral("en"));
        QCOMPARE(chosenLanguage("es", {"de-DE"}), QStringLiteral("es"));
        QCOMPARE(chosenLanguage("en", {"de-DE"}), QStringLiteral("en"));
        // A setting no translation answers, written by hand, falls back to the desktop's.
        QCOMPARE(chosenLanguage("tlh", {"de_AT.UTF-8"}), QStringLiteral("de"));
        QCOMPARE(languageName("de"), QStringLiteral("Deutsch"));
        QCOMPARE(languageName("es"), QStringLiteral("Español"));
    }

    // In German the first menu is "Datei", a reminder's buttons are German, and the dates and
    // times on screen are German; the stored forms and the English windows are unchanged.
    void germanWindowsAndDates() {
        const double noon = dt::encode(2026, 1, 5, 13, 30);
        QCOMPARE(dt::shownDate(noon), QStringLiteral("1/5/2026"));
        QCOMPARE(dt::shownTime(noon), QStringLiteral("01:30 PM"));
        {
            Speaking german(QStringLiteral("de"));
            MainWindowFixture f;
            QCOMPARE(f.window->menuBar()->actions().value(0)->text(), QStringLiteral("&Datei"));
            test::Popup dose;
            dose.APPTTYPE = plans::Kind::Dose;
            dose.MEDREF = test::addMedicine(f.ctx.db, QStringLiteral("Aspirin"));
            dose.eventTime = f.ctx.clock->nowValue();
            QPointer<TfrmActiveNotif> w = TfrmActiveNotif::open(f.ctx, test::occurrenceOf(f.ctx.db, dose));
            QCOMPARE(w->findChild<QPushButton*>("btnTaken")->text(), QStringLiteral("&Genommen"));
            QCOMPARE(w->findChild<QPushButton*>("btnSkip")->text(), QStringLiteral("&Auslassen"));
            QCOMPARE(w->windowTitle(), QStringLiteral("Vantrel Benachrichtigung"));
            w->close();
            QCOMPARE(dt::shownDate(noon), QStringLiteral("05.01.26"));
            QCOMPARE(dt::shownTime(noon), QStringLiteral("13:30"));
            QVERIFY(!dt::shownHoursAreTwelve());
            // What is stored keeps its form whatever the windows speak.
            QCOMPARE(dt::formatDateTime(noon), QStringLiteral("1/5/2026 01:30:00 PM"));
        }
        {
            Speaking spanish(QStringLiteral("es"));
            MainWindowFixture f;
            QCOMPARE(f.window->menuBar()->actions().value(0)->text(), QStringLiteral("&Archivo"));
        }
        MainWindowFixture f;
        QCOMPARE(f.window->menuBar()->actions().value(0)->text(), QStringLiteral("&File"));
        QCOMPARE(dt::shownDate(noon), QStringLiteral("1/5/2026"));
    }

    // Additional Options sets the text size at once and the language from the next start; both
    // are kept in the settings. A size never chosen follows the desktop's font.
    void theOptionsChooseTheSizeAndTheLanguage() {
        MainWindowFixture f;
        QCOMPARE(f.ctx.settings.TextSize, -1);
        const double desktop = QApplication::font().pointSizeF();
        {
            TfrmAdditionalOptions d(f.ctx, f.window.get());
            auto* size = d.findChild<QComboBox*>("cbTextSize");
            QCOMPARE(size->currentIndex(), 0); // Normal: the desktop's own size
            QCOMPARE(size->count(), 3);
            size->setCurrentIndex(2);
            auto* language = d.findChild<QComboBox*>("cbLanguage");
            QCOMPARE(language->itemText(0), QStringLiteral("The desktop's (English)"));
            language->setCurrentIndex(language->findData(QStringLiteral("de")));
            Messages::clearShown();
            d.btnOKClick();
            QCOMPARE(Messages::shown(), QStringList({"Vantrel Planner will speak Deutsch from its next start."}));
        }
        QCOMPARE(f.ctx.settings.TextSize, 2);
        QCOMPARE(f.ctx.settings.Language, QStringLiteral("de"));
        QCOMPARE(QApplication::font().pointSizeF(), desktop * 1.5);
        // The windows made now are made for it: a reminder is half as large again.
        test::Popup dose;
        dose.APPTTYPE = plans::Kind::Dose;
        dose.MEDREF = test::addMedicine(f.ctx.db, QStringLiteral("Aspirin"));
        dose.NOTIFTEXT = QStringLiteral("With water");
        dose.eventTime = f.ctx.clock->nowValue();
        QPointer<TfrmActiveNotif> w = TfrmActiveNotif::open(f.ctx, test::occurrenceOf(f.ctx.db, dose));
        QVERIFY(w->width() >= TfrmActiveNotif::kClientWidth * 1.4);
        w->close();
        // Read back as the next start reads them.
        Settings again;
        QVERIFY(!LoadSettings(again, f.reloadStore()));
        QCOMPARE(again.TextSize, 2);
        QCOMPARE(again.Language, QStringLiteral("de"));
        QCOMPARE(chosenLanguage(again.Language, {"en-US"}), QStringLiteral("de"));
        applyTextSize(TextSize::Normal);
        QCOMPARE(QApplication::font().pointSizeF(), desktop);
    }
};

QTEST_MAIN(TestLanguage)
#include "test_language.moc"
