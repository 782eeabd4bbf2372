/*
 * Turns an error number into a PortError: related numbers share one short reason, 0 gives an empty
 * result that is not failed, and any other number keeps the system's own text.
 */
#include "port/port_error.h"

#include <cerrno>
#include <cstring>

namespace voz {

PortError portErrorFromErrno(int code) {
    switch (code) {
        case 0:
            return {};
        case EACCES:
        case EPERM:
            return {code, "permission denied"};
        case ENOENT:
        case ENODEV:
        case ENXIO:
            return {code, "no such device"};
        case EBUSY:
        case EWOULDBLOCK:
            return {code, "busy"};
        case ENOTTY:
        case EISDIR:
            return {code, "not a serial device"};
        default:
            return {code, std::strerror(code)};
    }
}

}  // namespace voz
