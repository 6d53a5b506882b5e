#include "platform/osinfo.h"

#include <cstdint>
#include <langinfo.h>
#include <locale.h>
#include <malloc.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/utsname.h>

namespace vantrel::platform {

// Hiding to the notification area trims memory here as it does on the NT line.
bool isNTPlatform() {
    return true;
}

std::string osName() {
    utsname u{};
    if (::uname(&u) != 0) return {};
    return std::string(u.sysname) + " " + u.release;
}

std::string systemDir() {
    return "/usr/share";
}
std::string systemSoundDir() {
    return "/usr/share/sounds";
}

// glibc knows each locale's paper: 279 mm tall is Letter, 297 mm A4. A locale without paper
// (C, POSIX) says A4, as the C locale does everywhere.
bool letterPaper() {
    locale_t paper = ::newlocale(LC_PAPER_MASK, "", static_cast<locale_t>(nullptr));
    if (!paper) return false;
    // The number stands in the low 32 bits of the answer; the rest is not cleared.
    const auto height =
        static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(::nl_langinfo_l(_NL_PAPER_HEIGHT, paper)));
    ::freelocale(paper);
    return height == 279;
}

void trimWorkingSet() {
    ::malloc_trim(0);
}

void keepMemoryPrivate() {
    const rlimit none{0, 0};
    ::setrlimit(RLIMIT_CORE, &none);
    // Not dumpable also means that no debugger of the same user may attach, and that /proc of
    // the process belongs to root. Nothing of the program needs either.
    ::prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);
}

} // namespace vantrel::platform
