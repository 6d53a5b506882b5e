// The keyring module: QtKeychain, which speaks to the desktop's Secret Service (GNOME Keyring,
// KWallet, KeePassXC...) over D-Bus. A keyring that does not answer within a few seconds (none
// running, or one waiting for a person to unlock it) counts as none.
#include "platform/moduleinterface.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QTimer>
#include <qt6keychain/keychain.h>

VANTREL_MODULE_INTERFACE

namespace {

constexpr int kWaitMs = 8000;
enum Outcome { Done = 0, NotFound = 1, NoKeyring = 2 };

// Runs the job to its end, or gives up waiting; what a read found goes to `found`.
int runJob(QKeychain::Job* job, QString& error, QString* found = nullptr) {
    job->setAutoDelete(true);
    QEventLoop loop;
    bool finished = false;
    int outcome = NoKeyring;
    QObject::connect(job, &QKeychain::Job::finished, &loop, [&](QKeychain::Job* j) {
        finished = true;
        outcome = j->error() == QKeychain::NoError ? Done : j->error() == QKeychain::EntryNotFound ? NotFound : NoKeyring;
        if (outcome != Done) error = j->errorString();
        if (auto* read = qobject_cast<QKeychain::ReadPasswordJob*>(j); read && found && outcome == Done)
            *found = read->textData();
        loop.quit();
    });
    QTimer::singleShot(kWaitMs, &loop, &QEventLoop::quit);
    job->start();
    if (!finished) loop.exec();
    if (!finished) {
        // The job goes on and deletes itself; nothing of this call is touched when it ends.
        QObject::disconnect(job, nullptr, &loop, nullptr);
        error = QStringLiteral("the keyring did not answer");
        return NoKeyring;
    }
    return outcome;
}

// A session bus to ask: without one, D-Bus would start a bus of its own for the X display
// (autolaunch), and the keyring it may start there waits for a person to unlock it.
bool sessionBus() {
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return true;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/bus"));
}

} // namespace

// operation: 0 read into `value`, 1 write `value`, 2 remove.
extern "C" Q_DECL_EXPORT int vantrelKeyring(int operation, const QString& service, const QString& key, QString& value,
                                             QString& error) {
    if (!sessionBus()) {
        error = QStringLiteral("no session bus");
        return NoKeyring;
    }
    if (operation == 0) {
        auto* job = new QKeychain::ReadPasswordJob(service);
        job->setKey(key);
        return runJob(job, error, &value);
    }
    if (operation == 1) {
        auto* job = new QKeychain::WritePasswordJob(service);
        job->setKey(key);
        job->setTextData(value);
        return runJob(job, error);
    }
    auto* job = new QKeychain::DeletePasswordJob(service);
    job->setKey(key);
    return runJob(job, error);
}
