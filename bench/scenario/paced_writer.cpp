// paced_writer DEVICE BYTES_PER_SECOND SECONDS: the far side of a serial line for the
// scenario scripts; prints the bytes written.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "paced_stream.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s DEVICE BYTES_PER_SECOND SECONDS\n", argv[0]);
        return 2;
    }
    const int fd = open(argv[1], O_WRONLY | O_NOCTTY);
    if (fd < 0) {
        std::perror(argv[1]);
        return 1;
    }
    const auto duration = std::chrono::milliseconds(std::atoll(argv[3]) * 1000);
    std::printf("%zu\n", voz::bench::StreamPaced(fd, std::atof(argv[2]), duration));
    close(fd);
    return 0;
}
