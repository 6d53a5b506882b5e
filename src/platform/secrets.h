#pragma once
// The desktop's keyring, where the passwords the program keeps (the calendar server's, the mail
// server's) are safer than in a file: the Secret Service on Linux, the Credential Manager on
// Windows. Where none answers, the caller keeps the password in the private settings file.
#include <QString>

#include <memory>

namespace vantrel::platform {

class SecretStore {
public:
    enum class Outcome { Done, NotFound, NoKeyring };
    virtual ~SecretStore() = default;
    // NotFound: the keyring answers and holds nothing under `key`.
    virtual Outcome read(const QString& key, QString& value) = 0;
    virtual Outcome write(const QString& key, const QString& value) = 0;
    // Removing what is not there is Done.
    virtual Outcome remove(const QString& key) = 0;
    // Why the keyring last did not answer, in words (for the trace).
    virtual QString problem() const = 0;
};

// The user's keyring, the items under `service` ("Vantrel Planner"). It is asked at each call;
// one that does not answer within a few seconds counts as none.
std::unique_ptr<SecretStore> openKeyring(const QString& service);

} // namespace vantrel::platform
