#include "platform/console/shell.hpp"

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/descriptor.hpp"
#include "platform/error.hpp"
#include "platform/signals.hpp"

namespace tirn {
namespace {

std::string environment(const char* name, const char* fallback) {
    const char* value = ::getenv(name);
    return value != nullptr && *value != '\0' ? value : fallback;
}

/// A temporary folder with a command EXIT, which hangs up the shell that runs it. No alias or
/// function could be given to every kind of shell.
class ExitCommand {
public:
    ExitCommand() : folder_(environment("TMPDIR", "/tmp") + "/tirnXXXXXX") {
        if (::mkdtemp(folder_.data()) == nullptr) {
            folder_.clear();
            return;
        }
        const Descriptor script(::open(path().c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0700));
        write_all(script.number(), "#!/bin/sh\nkill -HUP $PPID\n");
    }
    ExitCommand(const ExitCommand&) = delete;
    ~ExitCommand() {
        if (!folder_.empty()) {
            ::unlink(path().c_str());
            ::rmdir(folder_.c_str());
        }
    }

    void add_to_search_path() const {
        if (!folder_.empty()) {
            ::setenv("PATH", (environment("PATH", "/usr/bin:/bin") + ':' + folder_).c_str(), 1);
        }
    }

private:
    std::string path() const { return folder_ + "/EXIT"; }

    std::string folder_;
};

[[noreturn]] void become_shell(const ExitCommand& exit_command) {
    for (const int number : {SIGINT, SIGQUIT, SIGXFSZ}) {
        ::signal(number, SIG_DFL);
    }
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    exit_command.add_to_search_path();
    for (const auto& shell : {environment("SHELL", "/bin/sh"), std::string("/bin/sh")}) {
        ::execl(shell.c_str(), shell.c_str(), nullptr);
    }
    ::_exit(127);
}

}  // namespace

void run_user_shell() {
    const IgnoredSignal interrupt(SIGINT);
    const IgnoredSignal quit(SIGQUIT);
    // Were the suite to end first, the shell would be left to fight for the terminal.
    const Uninterrupted meanwhile;
    const ExitCommand exit_command;

    const pid_t shell = ::fork();
    if (shell == 0) {
        become_shell(exit_command);
    }
    if (shell < 0) {
        throw error_from_errno(errno, "shell");
    }
    while (::waitpid(shell, nullptr, 0) < 0 && errno == EINTR) {
    }
    // A shell that was hung up does not give the terminal back.
    ::tcsetpgrp(STDIN_FILENO, ::getpgrp());
}

}  // namespace tirn
