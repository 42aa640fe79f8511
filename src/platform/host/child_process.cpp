// Child processes through posix_spawn (no shell), with their output read through a pipe that is
// never allowed to fill: every look at the child empties it.
#include "child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

extern char** environ;

namespace platform {

struct ChildProcess {
    pid_t pid = -1;
    int output = -1;  // the read end of the child's standard output
    bool ended = false;
    int exitCode = 0;
    std::string written;
};

namespace {
void readAvailable(ChildProcess& child) {
    if (child.output < 0) return;
    char buffer[4096];
    for (;;) {
        const ssize_t n = read(child.output, buffer, sizeof buffer);
        if (n > 0) {
            child.written.append(buffer, static_cast<std::size_t>(n));
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n == 0) {  // every writer is gone
            close(child.output);
            child.output = -1;
        }
        return;  // EAGAIN: nothing more for now
    }
}

void noteStatus(ChildProcess& child, int status) {
    child.ended = true;
    child.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
}  // namespace

ChildProcess* startChildProcess(const std::vector<std::string>& arguments, std::string* failure) {
    if (arguments.empty() || arguments[0].empty()) {
        if (failure != nullptr) *failure = "no program to start";
        return nullptr;
    }
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) {
        if (failure != nullptr) *failure = std::strerror(errno);
        return nullptr;
    }
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    pid_t pid = -1;
    const int error = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    if (error != 0) {
        close(pipeEnds[0]);
        if (failure != nullptr) *failure = std::strerror(error);
        return nullptr;
    }
    fcntl(pipeEnds[0], F_SETFL, fcntl(pipeEnds[0], F_GETFL) | O_NONBLOCK);
    auto* child = new ChildProcess();
    child->pid = pid;
    child->output = pipeEnds[0];
    return child;
}

bool hasChildEnded(ChildProcess* child, int* exitCode) {
    if (child == nullptr) return true;
    readAvailable(*child);
    if (!child->ended) {
        int status = 0;
        pid_t done = 0;
        do {
            done = waitpid(child->pid, &status, WNOHANG);
        } while (done < 0 && errno == EINTR);
        if (done == child->pid) {
            noteStatus(*child, status);
            // What it wrote last is in the pipe now (a grandchild may still hold it open: what
            // is there is taken, nothing is waited for).
            readAvailable(*child);
        } else if (done < 0) {
            child->ended = true;  // not ours to wait for any more
            child->exitCode = 128;
        }
    }
    if (child->ended && exitCode != nullptr) *exitCode = child->exitCode;
    return child->ended;
}

const std::string& childOutput(const ChildProcess* child) {
    static const std::string none;
    return child != nullptr ? child->written : none;
}

void releaseChildProcess(ChildProcess* child) {
    if (child == nullptr) return;
    if (!hasChildEnded(child, nullptr)) {
        kill(child->pid, SIGKILL);
        int status = 0;
        while (waitpid(child->pid, &status, 0) < 0 && errno == EINTR) {
        }
    }
    if (child->output >= 0) close(child->output);
    delete child;
}

}  // namespace platform
