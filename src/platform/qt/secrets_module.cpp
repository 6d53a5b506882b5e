#include "platform/secrets.h"

#include "platform/qt/module.h"

namespace vantrel::platform {

namespace {

// The keyring lives in the module "vantrel-keyring" (QtKeychain, with the Secret Service behind
// it): loaded at the first password, and where it cannot be, there is no keyring.
using KeyringFunction = int (*)(int operation, const QString& service, const QString& key, QString& value, QString& error);
enum Operation { Read, Write, Remove };

class ModuleKeyring : public SecretStore {
public:
    explicit ModuleKeyring(QString service) : m_service(std::move(service)) {}

    Outcome read(const QString& key, QString& value) override { return call(Read, key, value); }
    Outcome write(const QString& key, const QString& value) override {
        QString v = value;
        return call(Write, key, v);
    }
    Outcome remove(const QString& key) override {
        QString none;
        const Outcome o = call(Remove, key, none);
        return o == Outcome::NotFound ? Outcome::Done : o;
    }
    QString problem() const override { return m_problem; }

private:
    Outcome call(Operation op, const QString& key, QString& value) {
        const auto keyring =
            reinterpret_cast<KeyringFunction>(moduleFunction(QStringLiteral("vantrel-keyring"), "vantrelKeyring", &m_problem));
        if (!keyring) return Outcome::NoKeyring;
        const int outcome = keyring(op, m_service, key, value, m_problem);
        return outcome == 0 ? Outcome::Done : outcome == 1 ? Outcome::NotFound : Outcome::NoKeyring;
    }

    QString m_service;
    QString m_problem;
};

} // namespace

std::unique_ptr<SecretStore> openKeyring(const QString& service) {
    return std::make_unique<ModuleKeyring>(service);
}

} // namespace vantrel::platform
