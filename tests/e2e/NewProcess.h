/*
 * Forks a child that sends a callback's returned string through a pipe, while the parent collects
 * it for up to 120 seconds, then reaps the child.
 */
#pragma once
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>

// Runs one half in a process of its own; gives what it reported, or why it did not finish.
inline std::string inNewProcess(const std::function<std::string()>& half) {
    int out[2];
    if (::pipe(out) != 0) return "no pipe";
    const pid_t pid = ::fork();
    if (pid < 0) return "no fork";
    if (pid == 0) {
        ::close(out[0]);
        const std::string report = half();
        std::size_t done = 0;
        // A single write may take only part of a long report, so the rest goes out from done
        // onward.
        while (done < report.size()) {
            const ssize_t n = ::write(out[1], report.data() + done, report.size() - done);
            if (n <= 0) ::_exit(3);
            done += static_cast<std::size_t>(n);
        }
        ::_exit(0);
    }
    ::close(out[1]);
    std::string report;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    bool open = true;
    // Drained before waitpid, since a child whose report overfills the pipe blocks in write until
    // someone reads.
    while (open && std::chrono::steady_clock::now() < deadline) {
        pollfd fd{out[0], POLLIN, 0};
        // The 100 ms timeout lets a silent child still meet the deadline.
        if (::poll(&fd, 1, 100) <= 0) continue;
        char buffer[4096];
        const ssize_t n = ::read(out[0], buffer, sizeof buffer);
        if (n > 0) report.append(buffer, static_cast<std::size_t>(n));
        open = n > 0;
    }
    ::close(out[0]);
    // Still open means no end of file came in time; without the kill, waitpid could block
    // indefinitely.
    if (open) ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (open) return "the process did not finish in time\n" + report;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "the process ended badly\n" + report;
    return report;
}
