/*
 * Redirects descriptor 2 into an unnamed temporary file from construction until take() or
 * destruction, then puts the saved descriptor back. If tmpfile or dup fails, nothing is redirected
 * and take() returns an empty string.
 */
#include "platform/stderrcapture.h"

// The same few C runtime calls on both sides: POSIX names, which the Windows runtime also has.
#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace vantrel::platform {

namespace {
constexpr int kStderr = 2;
}

StderrCapture::StderrCapture() {
    // Flushed first so that text already buffered for the terminal does not end up in the capture.
    std::fflush(stderr);
    m_file = std::tmpfile();
    if (!m_file) return;
    m_saved = ::dup(kStderr);
    if (m_saved < 0 || ::dup2(::fileno(m_file), kStderr) < 0) {
        if (m_saved >= 0) ::close(m_saved);
        m_saved = -1;
        std::fclose(m_file);
        m_file = nullptr;
    }
}

StderrCapture::~StderrCapture() {
    restore();
    if (m_file) std::fclose(m_file);
}

void StderrCapture::restore() {
    if (m_saved < 0) return;
    std::fflush(stderr);
    ::dup2(m_saved, kStderr);
    ::close(m_saved);
    m_saved = -1;
}

std::string StderrCapture::take() {
    restore();
    std::string out;
    if (!m_file) return out;
    std::rewind(m_file);
    char buffer[4096];
    size_t n = 0;
    // The size is checked before each append, so the result can run up to just under 4 KiB past
    // 65536 bytes.
    while ((n = std::fread(buffer, 1, sizeof buffer, m_file)) > 0 && out.size() < 65536)
        out.append(buffer, n);
    std::fclose(m_file);
    m_file = nullptr;
    return out;
}

} // namespace vantrel::platform
