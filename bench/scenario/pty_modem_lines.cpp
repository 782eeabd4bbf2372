// Preloaded into a serial terminal under measurement: a pseudo-terminal has no modem lines, so
// the modem-line requests a terminal makes after opening its port fail there, and some
// terminals then close the port again. This answers them as a UART with a cable attached would.
#include <dlfcn.h>
#include <errno.h>
#include <sys/ioctl.h>

#include <cstdarg>

namespace {

int lines = TIOCM_DTR | TIOCM_RTS | TIOCM_CTS | TIOCM_DSR | TIOCM_CD;

using Ioctl = int (*)(int, unsigned long, ...);

Ioctl realIoctl() {
    static const auto real = reinterpret_cast<Ioctl>(dlsym(RTLD_NEXT, "ioctl"));
    return real;
}

bool isModemLineRequest(unsigned long request) {
    return request == TIOCMGET || request == TIOCMSET || request == TIOCMBIS || request == TIOCMBIC;
}

}  // namespace

extern "C" int ioctl(int fd, unsigned long request, ...) noexcept {
    va_list args;
    va_start(args, request);
    void* argument = va_arg(args, void*);
    va_end(args);
    const int result = realIoctl()(fd, request, argument);
    if (result == 0 || errno != ENOTTY || !isModemLineRequest(request)) return result;
    int* bits = static_cast<int*>(argument);
    switch (request) {
        case TIOCMGET:
            *bits = lines;
            break;
        case TIOCMSET:
            lines = *bits;
            break;
        case TIOCMBIS:
            lines |= *bits;
            break;
        case TIOCMBIC:
            lines &= ~*bits;
            break;
    }
    return 0;
}
