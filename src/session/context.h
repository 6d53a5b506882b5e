#pragma once
// The process-wide state of one run. Tests build a fresh one each.
#include "core/clock.h"
#include "core/settings.h"
#include "data/database.h"
#include "platform/audio.h"
#include "platform/autostart.h"
#include "platform/secrets.h"
#include "platform/settingsstore.h"
#include "platform/waketimer.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

namespace vantrel {

// Stand-ins for the desktop that tests put in place. They belong to one Context, so no test
// inherits another's, and the program's own Context has none.
struct TestHooks {
    bool answerMessages = false; // no box is shown: the queued answer, else the default, is taken
    QList<int> answers;          // the next answers, as message-box button values
    QStringList shown;           // the text of every message, in order
    std::optional<bool> trayAvailable;
    std::function<bool(const QString&)> desktopOpener;
    std::function<std::unique_ptr<platform::AudioPlayer>()> playerFactory;
    QStringList nextFileNames; // the answers of the next open-file dialogs; empty means Cancel
    std::function<std::unique_ptr<platform::WakeTimer>(std::string&)> wakeTimerFactory;
};

struct Context {
    Context();
    ~Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    // The Context of the run (in a test, the newest one alive); null when there is none.
    static Context* current();

    QString ProgramDir;   // the program's own folder, with its trailing separator
    QString PagesDir;     // where the welcome and help pages are, with its trailing separator
    QString ProgramPath;  // the program file
    QString DataDir;      // where the tables and the temp folder live
    QString DataDirGiven; // the folder given with --data-dir, empty when none was
    Settings settings;
    std::unique_ptr<platform::SettingsStore> store;
    // The desktop's keyring, where the passwords go; null where they stay in the settings file
    // (tests, or a keyring that did not answer when the settings were read).
    std::unique_ptr<platform::SecretStore> secrets;
    std::unique_ptr<platform::AutoStartEntry> autoStart;
    std::unique_ptr<Clock> clock = std::make_unique<SystemClock>();
    data::Database db;

    int CurrentPatientRef = -1;
    bool NotifsLoaded = false;
    int ShowCount = 0;
    bool MainShown = false;
    bool ExitRequested = false;
    bool SessionEnding = false;
    bool SoundFailureTold = false; // the first sound that could not play in a run is also said in a box
    bool DiskFullTold = false;     // a full disk under the tables is said once a run

    // What start-up has to tell the user. No box may hold the start up, so these are shown,
    // without waiting, once the reminders run and anything due has been raised.
    struct Notice {
        bool error = false;
        QString text;
    };
    QList<Notice> startNotices;
    void tellAtStart(const QString& text, bool error = false) { startNotices.append({error, text}); }

    TestHooks hooks;

    QString tempDir() const;
    // Makes the temp folder (private, and marked as the program's) where it is not there yet.
    QString makeTempDir() const;
    // Empties the temp folder of its files, when it is the program's own.
    void clearTempDir() const;
    // The settings to their file, and the passwords to the keyring where it answers (the file
    // then holds none); each password the keyring cannot take stays in the file.
    void saveSettings();
    // After the settings are read: the passwords from the keyring, and a password still in the
    // file moved to the keyring (once; the file then loses it). A keyring that does not answer
    // is not asked again in this run.
    // With `aside`, a move is not waited for: the keyring may wait for a person to unlock it, and
    // the window and the reminders never wait for the keyring. `aside` runs the first piece of
    // work on a worker and the second back on this thread once it is done; until then the
    // passwords are used from the file, and stay there.
    using Aside = std::function<void(std::function<void()> work, std::function<void()> then)>;
    void takeSecrets(const Aside& aside = {});
    // True when every password is kept in the keyring, as the dialogs say.
    bool passwordsInKeyring() const { return secrets && m_inKeyring.size() == kSecretCount; }
    // Writes or deletes the logon entry as AutoStart says.
    void syncAutoStart(bool ignoreDeleteErrors) {
        vantrel::syncAutoStart(settings.AutoStart, *autoStart, ProgramPath, ignoreDeleteErrors, DataDirGiven);
    }

private:
    struct SecretMove {
        QString name, value;
        bool written = false; // it was in the file, and given to the keyring
        platform::SecretStore::Outcome outcome = platform::SecretStore::Outcome::NoKeyring;
    };
    // What the keyring answers for each password: the one in the file written, the others read.
    static QList<SecretMove> exchangeSecrets(platform::SecretStore& store, QList<SecretMove> items);
    void applySecrets(const QList<SecretMove>& items);
    static constexpr int kSecretCount = 2;
    Context* m_previous;
    QHash<QString, QString> m_inKeyring; // what the keyring holds, by setting
};

// Where the tables go: the given folder when there is one, else the program's folder when it is
// a build (it holds kPortableMark) and writable, else the per-user data folder. An installed
// program never writes beside itself, even run by someone who could.
constexpr const char* kPortableMark = "vantrel-planner.portable";
QString chooseDataDir(const QString& requested, const QString& programDir, const QString& userDataDir);
// The pages beside the program (a build), else under ../share/vantrel-planner/ (installed).
QString choosePagesDir(const QString& programDir);

} // namespace vantrel
