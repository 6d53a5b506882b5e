// A sound module as an older build left it: built to another agreement, its player function
// would crash the program if it were ever called.
#include <QtGlobal>
#include <cstdlib>

extern "C" Q_DECL_EXPORT int vantrelModuleInterface() {
    return 1;
}

extern "C" Q_DECL_EXPORT void* vantrelMakeAudioPlayer() {
    std::abort();
}
