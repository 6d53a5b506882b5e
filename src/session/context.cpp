/*
 * Keeps the one live Context reachable through a pointer that each new Context takes over and
 * hands back when destroyed, moves the two passwords between the settings file and the desktop
 * keyring, and picks the program's folders. takeSecrets gathers each password's file value,
 * exchangeSecrets asks the keyring (writing file values, reading the rest), and applySecrets folds
 * the answers into the settings and m_inKeyring before saving. saveSettings then blanks, in the
 * copy it writes, each password the keyring holds with the same value. The temp folder is only
 * used or emptied when it carries the mark file.
 */
#include "session/context.h"

#include "base/errors.h"
#include "base/logging.h"
#include "core/shared.h"
#include "platform/qt/savefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace vantrel {

namespace {
Context* g_current = nullptr;
} // namespace

// Each Context remembers the one it replaces, so destroying the newest one makes the previous one
// current again.
Context::Context() : m_previous(g_current) {
    g_current = this;
}

Context::~Context() {
    // Only the current one hands back: destroying an older Context while a newer one lives leaves
    // g_current alone.
    if (g_current == this) g_current = m_previous;
}

Context* Context::current() {
    return g_current;
}

namespace {

// The passwords among the settings.
struct Secret {
    const char* name;
    QString Settings::*field;
};
// applySecrets finds a field by matching these names, and kSecretCount must equal the number of
// entries, as takeSecrets asserts.
constexpr Secret kSecrets[] = {{"SMTPPass", &Settings::SMTPPass}, {"SyncPass", &Settings::SyncPass}};

} // namespace

QList<Context::SecretMove> Context::exchangeSecrets(platform::SecretStore& store, QList<SecretMove> items) {
    for (SecretMove& m : items) {
        // A password present in the file is written and anything else is read; the keyring's
        // answer for each goes into outcome.
        if (!m.value.isEmpty()) {
            m.written = true;
            m.outcome = store.write(m.name, m.value);
        } else {
            QString kept;
            m.outcome = store.read(m.name, kept);
            if (m.outcome == platform::SecretStore::Outcome::Done) m.value = kept;
        }
        // Items after the break keep their default outcome, NoKeyring, so applySecrets treats the
        // whole list as unanswered.
        if (m.outcome == platform::SecretStore::Outcome::NoKeyring) break; // asked no more
    }
    return items;
}

void Context::applySecrets(const QList<SecretMove>& items) {
    bool moved = false;
    for (const SecretMove& m : items) {
        // The first NoKeyring ends it all: the keyring is dropped for the run and m_inKeyring is
        // emptied, so passwordsInKeyring is false and saveSettings keeps the passwords in the
        // file; nothing is saved.
        if (m.outcome == platform::SecretStore::Outcome::NoKeyring) {
            // Nothing more is asked of it in this run: the passwords stay where they are.
            qCDebug(lcStartup).noquote() << "no keyring:" << (secrets ? secrets->problem() : QString())
                                         << "- passwords stay in the settings file";
            secrets.reset();
            m_inKeyring.clear();
            return;
        }
        // The find_if result is dereferenced unchecked; the names come from kSecrets in
        // takeSecrets.
        QString& value =
            settings.*std::find_if(std::begin(kSecrets), std::end(kSecrets), [&](const Secret& s) {
                          return m.name == QLatin1String(s.name);
                      })->field;
        // A value already in the file wins; the keyring's value fills only an empty setting.
        if (m.outcome == platform::SecretStore::Outcome::Done && value.isEmpty()) value = m.value;
        // Only a successful write of a password taken from the file calls for a save, which then
        // drops it from the file.
        moved = moved || (m.outcome == platform::SecretStore::Outcome::Done && m.written);
        m_inKeyring.insert(m.name, m.value);
    }
    if (!moved) return;
    // A failed save is logged rather than thrown: the settings in memory already hold every
    // password.
    try {
        saveSettings(); // the file loses the passwords the keyring now holds
    } catch (const std::exception& e) {
        qCWarning(lcStartup).noquote() << "the settings file still holds a password:" << errorText(e);
    }
}

void Context::takeSecrets(const Aside& aside) {
    static_assert(std::size(kSecrets) == kSecretCount);
    // With no keyring (tests, or one dropped earlier) the passwords simply stay in the file.
    if (!secrets) return;
    QList<SecretMove> items;
    bool inFile = false;
    for (const Secret& s : kSecrets) {
        items.append({QString::fromLatin1(s.name), settings.*s.field, false});
        inFile = inFile || !(settings.*s.field).isEmpty();
    }
    // Without a password in the file only reads are asked, and without aside there is nowhere else
    // to run, so the exchange is done here.
    if (!inFile || !aside) {
        applySecrets(exchangeSecrets(*secrets, items));
        return;
    }
    // The keyring is the worker's until it answers: meanwhile the settings are saved as before,
    // with their passwords.
    auto store = std::make_shared<std::unique_ptr<platform::SecretStore>>(std::move(secrets));
    auto answered = std::make_shared<QList<SecretMove>>();
    aside([store, items, answered] { *answered = exchangeSecrets(**store, items); },
          [this, store, answered] {
              // The store comes back before applySecrets, which may drop it again or save through
              // it.
              secrets = std::move(*store);
              applySecrets(*answered);
          });
}

void Context::saveSettings() {
    // Only this copy loses passwords; the settings in memory keep every one either way.
    Settings toFile = settings;
    for (const Secret& s : kSecrets) {
        const QString name = QString::fromLatin1(s.name);
        const QString& value = settings.*s.field;
        // Without a keyring the copy keeps the password.
        if (!secrets) continue;
        // A value the keyring is known to hold unchanged needs no new write.
        if (m_inKeyring.contains(name) && m_inKeyring.value(name) == value) {
            toFile.*s.field = QString();
            continue;
        }
        // An emptied password is removed from the keyring rather than stored empty; on success it
        // is recorded, possibly as empty, and the file copy is blank.
        const auto o = value.isEmpty() ? secrets->remove(name) : secrets->write(name, value);
        if (o == platform::SecretStore::Outcome::Done) {
            m_inKeyring.insert(name, value);
            toFile.*s.field = QString();
        } else {
            qCDebug(lcStartup).noquote() << "the keyring did not take" << name << ":" << secrets->problem();
            // Forgotten, so the next save tries the keyring again and passwordsInKeyring is false;
            // the file keeps this password.
            m_inKeyring.remove(name);
        }
    }
    SaveSettings(toFile, *store);
}

namespace {
// The program marks the temp folder it makes, so that it never empties a folder of someone else's.
const QString kTempMark = QStringLiteral(".vantrel-temp");

bool isOurTempFolder(const QString& folder) {
    return QFileInfo::exists(QDir(folder).filePath(kTempMark));
}
} // namespace

QString Context::tempDir() const {
    // "temp" when it is ours or not there yet; a folder of that name that the program did not
    // make is left alone, and one of its own name is used beside it.
    const QString usual = QDir(DataDir).filePath(QStringLiteral("temp"));
    if (!QFileInfo::exists(usual) || isOurTempFolder(usual)) return usual;
    return QDir(DataDir).filePath(QStringLiteral("vantrel-temp"));
}

void Context::clearTempDir() const {
    const QString folder = tempDir();
    // An unmarked folder, or a missing one, is never emptied.
    if (isOurTempFolder(folder)) ClearTempFolder(folder);
}

QString Context::makeTempDir() const {
    const QString folder = tempDir();
    if (isOurTempFolder(folder)) return folder;
    // An existing folder without the mark is not adopted, so when both names are taken by folders
    // the program did not make, this throws.
    if (QFileInfo::exists(folder) || !platform::makePrivatePath(folder))
        throw PlatformError(
            QStringLiteral("The temp folder \"%1\" cannot be made.").arg(QDir::toNativeSeparators(folder)));
    QFile mark(QDir(folder).filePath(kTempMark));
    // The mark is left empty: its existence alone makes the folder the program's.
    if (mark.open(QIODevice::WriteOnly)) mark.setPermissions(platform::kOwnerOnly);
    return folder;
}

QString choosePagesDir(const QString& programDir) {
    // programDir is joined by plain concatenation, so it must end with its separator; the build's
    // own web/index.html wins.
    if (QFileInfo::exists(programDir + QStringLiteral("web/index.html"))) return programDir;
    const QString installed =
        QDir::cleanPath(programDir + QStringLiteral("../share/vantrel-planner")) + QLatin1Char('/');
    // When neither place holds the page, programDir is returned anyway.
    return QFileInfo::exists(installed + QStringLiteral("web/index.html")) ? installed : programDir;
}

QString chooseDataDir(const QString& requested, const QString& programDir, const QString& userDataDir) {
    // A requested folder always wins, made absolute against the current directory.
    if (!requested.isEmpty()) return QDir(requested).absolutePath();
    const QFileInfo program(programDir);
    // The mark alone is not enough: an unwritable program folder falls through to the user's data
    // folder.
    if (program.isDir() && program.isWritable() &&
        QFileInfo::exists(QDir(programDir).filePath(QString::fromLatin1(kPortableMark))))
        return QDir(programDir).absolutePath();
    return QDir(userDataDir).absolutePath();
}

} // namespace vantrel
