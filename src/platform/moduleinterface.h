#pragma once
// What the program and its modules agree on: the signatures of the modules' entry points and the
// layouts of the values they pass (a plan, a print job, an SMTP try). Each module says which
// agreement it was built to; a module of another one (left over from another build) is refused
// before any of its functions is called.
#include <QtGlobal>

namespace vantrel::platform {

// Raised whenever an entry point's signature or a value a module takes or gives changes.
constexpr int kModuleInterface = 6;
constexpr const char* kModuleInterfaceSymbol = "vantrelModuleInterface";

} // namespace vantrel::platform

// Written once in each module: the agreement it was built to.
#define VANTREL_MODULE_INTERFACE                                                                   \
    extern "C" Q_DECL_EXPORT int vantrelModuleInterface() {                                        \
        return vantrel::platform::kModuleInterface;                                                \
    }
