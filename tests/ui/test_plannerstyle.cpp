// The program's style draws what the platform's style draws; the extension buttons' pictures are
// only read when first drawn, and then are the platform style's own.
#include "ui/plannerstyle.h"

#include <QApplication>
#include <QImage>
#include <QStyleFactory>
#include <QtTest>

using namespace vantrel;

class TestPlannerStyle : public QObject {
    Q_OBJECT
private slots:
    void theExtensionPicturesAreThePlatformStylesOwn() {
        PlannerStyle style(QStyleFactory::create(QStringLiteral("Fusion")));
        std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        for (const auto which : {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton,
                                 QStyle::SP_MessageBoxWarning}) {
            const QIcon ours = style.standardIcon(which);
            const QIcon theirs = fusion->standardIcon(which);
            QVERIFY(!ours.isNull());
            const QImage drawn = ours.pixmap(QSize(16, 16)).toImage();
            QVERIFY(!drawn.isNull());
            QCOMPARE(drawn, theirs.pixmap(QSize(16, 16)).toImage());
            // A copy, as a button keeps it, draws the same.
            const QIcon copy = ours;
            QCOMPARE(copy.pixmap(QSize(16, 16)).toImage(), drawn);
        }
    }
};

QTEST_MAIN(TestPlannerStyle)
#include "test_plannerstyle.moc"
