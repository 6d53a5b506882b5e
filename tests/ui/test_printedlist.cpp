// The printed list sets every name in its own direction: a Hebrew medicine with an Arabic active
// ingredient keeps the English around it ("(", ")", ", Rx") where an English reader expects it.
#include "core/datetime.h"
#include "plans/medicinelist.h"
#include "support/plans.h"
#include "support/testsupport.h"

#include <QGuiApplication>
#include <QTextLayout>
#include <QtTest>

using namespace vantrel;

namespace {

// Where each character of the line stands when laid out left to right, as the printer does.
QList<qreal> xOf(const QString& text) {
    QTextLayout layout(text, QGuiApplication::font());
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(2000);
    layout.endLayout();
    QList<qreal> out;
    for (int i = 0; i < text.size(); ++i)
        out << line.cursorToX(i);
    return out;
}

} // namespace

class TestPrintedList : public QObject {
    Q_OBJECT
private slots:
    void rightToLeftNamesKeepTheEnglishAroundThemInPlace() {
        test::Sandbox box;
        data::Database db;
        db.open(box.dataDir());
        db.run(QStringLiteral("INSERT INTO patient (NAME) VALUES ('Ann')"));
        const QString hebrew = QStringLiteral("עברית"), arabic = QStringLiteral("اختبار");
        const int med = test::addMedicine(db, hebrew);
        db.run(QStringLiteral("UPDATE medicine SET ACTIVEIN = ?"), {arabic});
        test::addLink(db, "mlref", 1, med, QStringLiteral("RX-4471"));
        const plans::MedicineList list = plans::medicineList(db, 1, dt::encode(2026, 12, 13));
        QString line;
        for (const plans::ListSection& s : list.sections)
            for (const plans::ListLine& l : s.lines)
                if (l.text.contains(hebrew)) line = l.text;
        QVERIFY(!line.isEmpty());
        const QList<qreal> x = xOf(line);
        const auto at = [&](const QString& part) { return x[line.indexOf(part)]; };
        // Read left to right: the medicine, then "(", its ingredient, ")" and ", Rx RX-4471".
        QVERIFY2(at(QStringLiteral("(")) > at(hebrew), qPrintable(line));
        QVERIFY2(at(arabic) > at(QStringLiteral("(")), qPrintable(line));
        QVERIFY2(at(QStringLiteral(")")) > at(arabic), qPrintable(line));
        QVERIFY2(at(QStringLiteral(", Rx")) > at(QStringLiteral(")")), qPrintable(line));
    }

    // A dosing that says its amount says it first on its line; one that says none, as before.
    void aDosingSaysItsAmount() {
        test::Sandbox box;
        data::Database db;
        db.open(box.dataDir());
        db.run(QStringLiteral("INSERT INTO patient (NAME) VALUES ('Ann')"));
        test::addDailyDose(db, QStringLiteral("Insulin"), dt::encode(2026, 12, 1, 8, 0));
        test::addDailyDose(db, QStringLiteral("Aspirin"), dt::encode(2026, 12, 1, 9, 0));
        db.run(QStringLiteral("UPDATE planlist SET AMOUNT = 10, UNIT = 'unit' WHERE APPTID = 1"));
        const QStringList lines = plans::listLines(plans::medicineList(db, 1, dt::encode(2026, 12, 13)));
        const auto lineAfter = [&](const QString& medicine) {
            for (qsizetype i = 0; i + 1 < lines.size(); ++i)
                if (lines[i].contains(medicine)) return QString(lines[i + 1]).remove(QChar(0x2068)).remove(QChar(0x2069)).trimmed();
            return QString();
        };
        QVERIFY2(lineAfter(QStringLiteral("Insulin")).startsWith(QStringLiteral("10 units, ")), qPrintable(lines.join('\n')));
        QVERIFY2(!lineAfter(QStringLiteral("Aspirin")).contains(QStringLiteral("units")), qPrintable(lines.join('\n')));
    }
};

QTEST_MAIN(TestPrintedList)
#include "test_printedlist.moc"
