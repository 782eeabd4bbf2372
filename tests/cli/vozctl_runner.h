/*
 * Runs a program as a child process with stdout and stderr on two pipes, collects both into a
 * VozctlResult, and returns once the child has exited; runVozctl takes the program from the VOZCTL
 * environment variable.
 */
#pragma once

#include <grp.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

// Runs a program (the vozctl binary named by the VOZCTL environment variable) and collects
// its output.
struct VozctlResult {
    // Stays -1 when the child did not exit normally or could not be started.
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs `exe` with `args`; with `asUser`, under that user id (a test run as root sees what
// others see).
inline VozctlResult runProgram(const char* exe, const std::vector<std::string>& args,
                               int asUser = -1) {
    int outPipe[2], errPipe[2];
    if (pipe(outPipe) != 0 || pipe(errPipe) != 0) return {-1, "", "pipe failed"};
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(outPipe[1], STDOUT_FILENO);
        dup2(errPipe[1], STDERR_FILENO);
        close(outPipe[0]);
        close(errPipe[0]);
        // Groups first, then the group id, then the user id: once the user id is no longer root,
        // the other two could not be changed. A failed switch exits with 126, a failed execv with
        // 127.
        if (asUser >= 0 &&
            (setgroups(0, nullptr) != 0 || setgid(asUser) != 0 || setuid(asUser) != 0))
            _exit(126);
        std::vector<char*> argv{const_cast<char*>(exe)};
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(exe, argv.data());
        _exit(127);
    }
    // Closing the write ends lets read return 0 once the child has closed its own.
    close(outPipe[1]);
    close(errPipe[1]);
    VozctlResult result;
    pollfd fds[2] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}};
    std::string* sinks[2] = {&result.out, &result.err};
    int open = 2;
    // Both pipes are drained together, so a child that fills one pipe is never blocked while the
    // other is being read.
    while (open > 0 && poll(fds, 2, -1) > 0) {
        for (int i = 0; i < 2; ++i) {
            // POLLHUP counts too, because a closed pipe may report only that; the read then
            // returns 0, and the pipe is closed and dropped from the count.
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP))) continue;
            char buf[4096];
            const ssize_t n = read(fds[i].fd, buf, sizeof buf);
            if (n > 0) {
                sinks[i]->append(buf, static_cast<std::size_t>(n));
            } else {
                close(fds[i].fd);
                fds[i].fd = -1;
                --open;
            }
        }
    }
    int status = 0;
    waitpid(pid, &status, 0);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

inline VozctlResult runVozctl(const std::vector<std::string>& args, int asUser = -1) {
    const char* exe = std::getenv("VOZCTL");
    if (!exe) return {-1, "", "VOZCTL is not set"};
    return runProgram(exe, args, asUser);
}
