/*
 * Drives the programs from outside by typed keys and signals, and judges them by output, terminal
 * settings and exit status. A Session forks the launcher onto the slave side of a pseudo-terminal,
 * while the test writes keys to the master side and reads what comes back. Output is consumed in
 * order, so an expectation starts where the one before it ended, and waiting for a prompt before
 * typing keeps both sides in step. The last test uses no Session and runs the programs through the
 * work folder.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <array>

#include "support/work_folder.hpp"

namespace tirn {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using testing::WorkFolder;

const std::string f1 = "\x1bOP";
const std::string f9 = "\x1b[20~";
const std::string f10 = "\x1b[21~";
const std::string leaves_screen = "\x1b[?1049l";

/// The frame launcher on a pseudo-terminal of 80 by 24 that by itself answers no question.
class Session {
public:
    explicit Session(const WorkFolder& folder)
        : master_(posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC)) {
        grantpt(master_);
        unlockpt(master_);
        resize(24, 80);
        // Stays open here for the whole session: is_sane() can then read the settings after the
        // launcher has ended, and the master reports no hang-up.
        slave_ = open(ptsname(master_), O_RDWR | O_NOCTTY);
        child_ = fork();
        if (child_ == 0) {
            become_launcher(folder);
        }
    }
    Session(const Session&) = delete;
    ~Session() {
        // Zero once wait() has run, so a launcher already collected is not signalled again; kill()
        // on 0 would hit the test's own process group.
        if (child_ > 0) {
            signal(SIGKILL);
            wait();
        }
        close(slave_);
        close(master_);
    }

    void type(const std::string& keys) const {
        ASSERT_GT(write(master_, keys.data(), keys.size()), 0);
    }
    void signal(int number) const { kill(child_, number); }
    void resize(unsigned short rows, unsigned short columns) const {
        const winsize size{rows, columns, 0, 0};
        ioctl(master_, TIOCSWINSZ, &size);
    }

    /// What the terminal receives up to the next `text`.
    std::string expect(const std::string& text) {
        std::array<char, 4096> buffer;
        // Text left from an earlier call is searched first, without polling. The 30 seconds start
        // anew for each piece of output.
        for (pollfd output{master_, POLLIN, 0}; unread_.find(text) == std::string::npos;) {
            if (poll(&output, 1, 30'000) <= 0) {
                throw std::runtime_error("no \"" + text + "\" in: " + unread_);
            }
            unread_.append(buffer.data(), read(master_, buffer.data(), buffer.size()));
        }
        // What follows the match stays for the next call: with "ab10 exitcd" unread, expecting "10
        // exit" returns "ab10 exit" and keeps "cd".
        auto received = unread_.substr(0, unread_.find(text) + text.size());
        unread_.erase(0, received.size());
        return received;
    }

    bool is_sane() const {
        termios settings{};
        tcgetattr(slave_, &settings);
        return (settings.c_lflag & ICANON) != 0 && (settings.c_lflag & ECHO) != 0;
    }

    int wait() {
        int status = 0;
        waitpid(std::exchange(child_, 0), &status, 0);
        return status;
    }

private:
    [[noreturn]] void become_launcher(const WorkFolder& folder) const {
        // Only a session leader can take a controlling terminal, as the next call does.
        setsid();
        ioctl(slave_, TIOCSCTTY, 0);
        for (const int standard : {0, 1, 2}) {
            dup2(slave_, standard);
        }
        setenv("TERM", "xterm", 1);
        setenv("SHELL", "/bin/sh", 1);
        if (chdir(folder.path().c_str()) == 0) {
            execl((testing::program_folder() + "/TIRNGOGO").c_str(), "TIRNGOGO", nullptr);
        }
        // Reached when the folder cannot be entered or the program cannot be started; _exit()
        // skips the exit handlers and stream buffers copied from the test process.
        _exit(127);
    }

    int master_;
    int slave_ = -1;
    pid_t child_ = 0;
    std::string unread_;
};

TEST(Terminal, CrossesAHandOverAndComesBackAsItWas) {
    const WorkFolder folder;
    Session session(folder);
    session.expect("10 exit");
    EXPECT_FALSE(session.is_sane());

    session.type(f1);
    EXPECT_THAT(session.expect("operare"), Not(HasSubstr("\x1b[2J")));
    session.resize(30, 100);
    session.expect("Su quale file vuoi operare");
    session.type("1\r\x1b");

    session.expect(leaves_screen);
    session.expect("Fine della procedura");
    EXPECT_EQ(session.wait(), 0);
    EXPECT_TRUE(session.is_sane());
}

TEST(Terminal, MayAnswerLate) {
    const WorkFolder folder;
    Session session(folder);
    session.expect("10 exit");
    session.type("86");
    session.expect("proseguire");
    // A terminal's reply to a device attributes query, typed here because Session gives none; the
    // 4 announces sixel graphics, and the text expected next opens a sixel image.
    session.type("\x1b[?63;4c ");
    session.expect("\x1bP0;1q");
}

TEST(Terminal, IsPutBackWhenTheSuiteIsInterrupted) {
    const WorkFolder folder;
    for (const int number : {SIGINT, SIGTERM}) {
        Session session(folder);
        session.expect("10 exit");
        session.signal(SIGTSTP);
        session.expect(leaves_screen);
        session.signal(SIGCONT);
        session.expect("10 exit");

        session.type(f1);
        session.expect("operare");
        number == SIGINT ? session.type("\x03") : session.signal(number);
        session.expect(leaves_screen);
        // The launcher must die of the signal itself: a plain exit, even with status 130, gives a
        // WTERMSIG of 0.
        EXPECT_EQ(WTERMSIG(session.wait()), number);
        EXPECT_TRUE(session.is_sane());
    }
}

TEST(Terminal, TheShellEndsWithExitInEitherCase) {
    const WorkFolder folder;
    Session session(folder);
    for (const std::string word : {"EXIT", "exit"}) {
        session.expect("10 exit");
        session.type(f9);
        session.expect("DIGITA EXIT");
        // The echo of the typed line holds no "42x", so the match proves that a shell worked out 6
        // * 7.
        session.type("echo $((6 * 7))x\r");
        session.expect("42x");
        EXPECT_TRUE(session.is_sane());
        session.type(word + '\r');
    }
    session.expect("10 exit");
    session.type(f10);
    session.expect("FINE DELLA PROCEDURA");
    EXPECT_EQ(session.wait(), 0);
}

TEST(WithoutTerminal, TheExitStatusSaysHowTheSuiteEnded) {
    const WorkFolder folder;
    const auto finished = folder.run("TIRNGOGO", "11\n0");
    EXPECT_EQ(finished.status, 0);
    EXPECT_THAT(finished.transcript, AllOf(HasSubstr("NUOVO FILE !!!"), Not(HasSubstr("\x1b"))));
    // Without the final 0 the input runs out, and status 2 tells this from a regular end.
    EXPECT_EQ(folder.run("TIRNGOGO", "11\n").status, 2);

    const auto expect_failure = [&](std::string_view program, std::string_view keys,
                                    const std::string& complaint) {
        const auto run = folder.run(program, keys);
        EXPECT_EQ(run.status, 1);
        EXPECT_THAT(run.errors, HasSubstr(complaint));
    };
    expect_failure("TIRNSYST", "", "avvia TIRNGOGO");
    expect_failure("VEX-AUTO", "", "avvia VEX-RADU");
    // A program folder must hold the programs; one that holds only their names fails at the start.
    folder.shell(
        "mkdir finti && cd finti && touch TIRNAUTO TIRNMESH TIRNUTIL TIRNSTAM TIRNSYST TIRNEXPA "
        "TIRNSTRE TIRNSTRC TIRNUPDA TIRNTRAV TIRNPILA TIRNDRAW TIRN-REL RIX-AUTO RIX-PESI RIX-RIPA "
        "RIX-ASSE RIX-PILA RIX-DRAW RIX-REL");
    expect_failure("TIRNGOGO", "81finti\n\n\n\nS0N1", "finti\\TIRNAUTO");
    folder.files().remove("", "VEXARI.COD");
    expect_failure("VEX-RADU", "N", "VEXARI.COD");
}

}  // namespace
}  // namespace tirn
