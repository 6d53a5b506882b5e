/*
 * Builds a main window on a sandbox's settings and data, with a fake clock, the way start-up
 * builds it. The constructor sets up the context, lets `before` change the settings, saves them,
 * seeds the profiles, runs `beforeWindow`, and only then creates the window. The list of waiting
 * modal work is shared by the whole process and checked at teardown, so a dialog a test waited for
 * that never opened fails that test.
 */
#include "support/guifixture.h"

#include "app/startup.h"

#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QPushButton>
#include <QTest>

namespace vantrel::test {

MainWindowFixture::MainWindowFixture(const std::function<void(Settings&)>& before,
                                     const std::function<void(MainWindowFixture&)>& beforeWindow,
                                     const QStringList& profiles, TfrmMain::PageFill fill, bool openStore) {
    ctx.hooks.answerMessages = true;
    ctx.hooks.trayAvailable = true;
    // The context owns the clock; the raw pointer kept for the test lives as long as ctx does.
    auto fake = std::make_unique<FakeClock>(QDateTime(QDate(2026, 1, 5), QTime(9, 0)));
    clock = fake.get();
    ctx.clock = std::move(fake);
    ContextSetup setup;
    // The program's folder, where the build puts the welcome and help pages.
    setup.programDir =
        QFileInfo(QString::fromLocal8Bit(qgetenv("VANTREL_PLANNER"))).absolutePath() + QLatin1Char('/');
    setup.settingsFile = box.settingsFile();
    setup.configDir = box.configDir();
    setup.requestedDataDir = box.dataDir();
    setup.screenHeight = 1080;
    setup.country = [] { return std::optional<std::string>("Germany"); };
    setUpContext(ctx, setup);
    if (before) before(ctx.settings);
    // Saved after `before` ran, so the window later reads the changed settings.
    ctx.saveSettings();
    // The profiles go in through a connection of their own, closed again before the window opens
    // the store.
    seed([&](data::Database& db) {
        for (const QString& name : profiles)
            db.run(QStringLiteral("INSERT INTO patient (NAME) VALUES (?)"), {name});
    });
    if (beforeWindow) beforeWindow(*this);
    window = std::make_unique<TfrmMain>(ctx);
    if (openStore)
        window->FormCreate(fill);
    else
        window->buildWindow();
}

// Waiting dialog work is failed while the window still exists, and the window is destroyed before
// ctx's database is closed.
MainWindowFixture::~MainWindowFixture() {
    failOnModalWorkNeverRun();
    window.reset();
    ctx.db.close();
}

void MainWindowFixture::seed(const std::function<void(data::Database&)>& write) {
    data::Database db(QStringLiteral("fixture-seed"));
    db.open(box.dataDir());
    write(db);
    db.close();
}

platform::SettingsStore& MainWindowFixture::reloadStore() {
    ctx.store = platform::openSettingsFile(box.settingsFile().toStdString());
    return *ctx.store;
}

QList<std::shared_ptr<ModalWork>>& pendingModalWork() {
    static QList<std::shared_ptr<ModalWork>> pending;
    return pending;
}

// Each record is marked cancelled, so its timer step returns at once instead of polling on.
void failOnModalWorkNeverRun() {
    QStringList never;
    for (const auto& w : pendingModalWork()) {
        w->cancelled = true;
        never << w->dialogType;
    }
    pendingModalWork().clear();
    if (!never.isEmpty())
        QTest::qFail(qPrintable(QStringLiteral("a dialog the test waited for never opened: ") +
                                never.join(QStringLiteral(", "))),
                     __FILE__, __LINE__);
}

void closeAfterFailure(QWidget* dialog) {
    if (auto* d = qobject_cast<QDialog*>(dialog))
        d->reject();
    else
        dialog->close();
}

void clickOk(QWidget* dialog) {
    QTest::mouseClick(child<QPushButton>(dialog, "BitBtn1"), Qt::LeftButton);
}

} // namespace vantrel::test
