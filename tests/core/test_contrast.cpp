// Every text the windows draw reads against its ground at 4.5:1 or better (WCAG 2.1, level AA),
// in every colour scheme; the measure itself is checked against known pairs first.
#include "core/colorschemes.h"

#include <QtTest>

using namespace vantrel;

class TestContrast : public QObject {
    Q_OBJECT
private slots:
    void theMeasureAgreesWithKnownPairs() {
        QCOMPARE(contrastRatio(ink::kBlack, ink::kWhite), 21.0);
        QCOMPARE(contrastRatio(0x777777, 0x777777), 1.0);
        // #767676 on white is the lightest grey that passes; the grey once used for the bars fails.
        QVERIFY(contrastRatio(0x767676, ink::kWhite) >= 4.5);
        QVERIFY(contrastRatio(0x808080, ink::kWhite) < 4.5);
        QCOMPARE(inkName(0x06b6b6), QStringLiteral("#06b6b6"));
    }

    void everySchemeReads() {
        for (int scheme = 0; scheme < 4; ++scheme) {
            const QList<TextOnGround> pairs = textsOnGrounds(scheme);
            QVERIFY(pairs.size() >= 10);
            for (const TextOnGround& p : pairs) {
                const double ratio = contrastRatio(p.text, p.ground);
                QVERIFY2(ratio >= 4.5,
                         qPrintable(QStringLiteral("scheme %1, %2: %3 on %4 reads at %5:1")
                                        .arg(scheme)
                                        .arg(QLatin1String(p.what), inkName(p.text), inkName(p.ground))
                                        .arg(ratio, 0, 'f', 2)));
            }
        }
    }
};

QTEST_MAIN(TestContrast)
#include "test_contrast.moc"
