#include "platform/qt/module.h"

#include "platform/moduleinterface.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLibrary>
#include <QMutex>
#include <QStringList>

#ifndef VANTREL_MODULE_INSTALL_DIR
#define VANTREL_MODULE_INSTALL_DIR "lib/vantrel-planner"
#endif

namespace vantrel::platform {

namespace {

// Code is loaded only from a folder that nobody but its owner can write to: a module planted in
// a shared folder (/tmp, a world-writable share) would run as the user.
bool safeFolder(const QString& folder) {
    const QFileInfo info(folder);
    return info.isDir() && !(info.permissions() & (QFileDevice::WriteGroup | QFileDevice::WriteOther));
}

QStringList folders() {
    QStringList candidates;
    if (qEnvironmentVariableIsSet("VANTREL_MODULE_DIR")) candidates << qEnvironmentVariable("VANTREL_MODULE_DIR");
    const QString program = QCoreApplication::applicationDirPath();
    candidates << program << QDir::cleanPath(program + QStringLiteral("/../" VANTREL_MODULE_INSTALL_DIR));
    QStringList out;
    for (const QString& folder : candidates)
        if (safeFolder(folder)) out << folder;
    return out;
}

} // namespace

QFunctionPointer moduleFunction(const QString& name, const char* symbol, QString* error) {
    // A module once loaded stays for the run: what it made may still be in use. The mail worker
    // asks from a thread of its own.
    static QMutex guard;
    static QHash<QString, QLibrary*> loaded;
    const QMutexLocker lock(&guard);
    QLibrary* library = loaded.value(name);
    if (!library) {
        QStringList problems;
        for (const QString& folder : folders()) {
            auto* candidate = new QLibrary(QDir(folder).filePath(name));
            if (candidate->load()) {
                // Nothing of a module built to another agreement is called: its functions could
                // take a plan or a job of another layout.
                using Interface = int (*)();
                const auto interface = reinterpret_cast<Interface>(candidate->resolve(kModuleInterfaceSymbol));
                const int version = interface ? interface() : 0;
                if (version == kModuleInterface) {
                    library = candidate;
                    break;
                }
                problems << QStringLiteral("%1 is of another version (%2; this program needs %3)")
                                .arg(QDir::toNativeSeparators(candidate->fileName()))
                                .arg(version)
                                .arg(kModuleInterface);
                candidate->unload();
                delete candidate;
                continue;
            }
            problems << candidate->errorString();
            delete candidate;
        }
        if (!library) {
            if (error) *error = QStringLiteral("the module \"%1\" cannot be loaded (%2)").arg(name, problems.join(QStringLiteral("; ")));
            return nullptr;
        }
        loaded.insert(name, library);
    }
    const QFunctionPointer f = library->resolve(symbol);
    if (!f && error) *error = QStringLiteral("the module \"%1\" lacks %2").arg(name, QString::fromLatin1(symbol));
    return f;
}

} // namespace vantrel::platform
