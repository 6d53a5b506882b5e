#pragma once
// Holds back what the process writes to its standard error while one of these lives: a library
// that prints its complaints there (libical does) is heard in the program's trace instead of on a
// terminal. Plain C++, no Qt: the Windows side builds on its own.
#include <cstdio>
#include <string>

namespace vantrel::platform {

class StderrCapture {
public:
    StderrCapture();
    ~StderrCapture();
    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;

    // What was written so far; standard error is its own again.
    std::string take();

private:
    void restore();
    int m_saved = -1;
    std::FILE* m_file = nullptr;
};

} // namespace vantrel::platform
