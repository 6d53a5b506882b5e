// A module left from another build is refused before anything of it is called, with a message
// that names it; the program goes on without it (a reminder's sound fails, the reminder does not).
#include "platform/audio.h"
#include "platform/moduleinterface.h"
#include "platform/qt/module.h"

#include <QCoreApplication>
#include <QtTest>

using namespace vantrel;

class TestModuleVersion : public QObject {
    Q_OBJECT
private slots:
    void aModuleOfAnotherVersionIsRefusedByName() {
        qputenv("VANTREL_MODULE_DIR", QByteArray(VANTREL_OLD_MODULE_DIR));
        QString why;
        QVERIFY(!platform::moduleFunction(QStringLiteral("vantrel-audio"), "vantrelMakeAudioPlayer", &why));
        QVERIFY2(why.contains(QStringLiteral("libvantrel-audio.so is of another version (1; this program needs %1)")
                                  .arg(platform::kModuleInterface)),
                 qPrintable(why));
        // The sound fails with that reason, and nothing of the old module ran.
        std::unique_ptr<platform::AudioPlayer> player = platform::makeAudioPlayer();
        QString said;
        player->onError = [&](const std::string& text) { said = QString::fromStdString(text); };
        player->play("/usr/share/sounds/alsa/Front_Center.wav");
        QVERIFY2(said.contains(QStringLiteral("of another version")), qPrintable(said));
    }
};

QTEST_GUILESS_MAIN(TestModuleVersion)
#include "test_moduleversion.moc"
