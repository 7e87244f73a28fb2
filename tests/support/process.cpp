/*
 * Starts a program with fork and execvp, keeps what it writes in files, and follows it to its end.
 * IsRunning, Wait and Stop learn of that end through reap alone, because the system gives out a
 * child's status only once. Eventually limits each wait to five minutes, after which Wait kills
 * the program.
 */
#include "support/process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <thread>

using namespace std::chrono_literals;

namespace {

std::string textOf(const std::filesystem::path& file) {
    std::ifstream stream(file);
    return {std::istreambuf_iterator<char>(stream), {}};
}

}  // namespace

Process::Process(std::vector<std::string> command) {
    std::vector<char*> words;
    for (std::string& word : command) words.push_back(word.data());
    // execvp finds the end of the arguments by this null.
    words.push_back(nullptr);
    const std::string output = _files.Path() / "output", errors = _files.Path() / "errors";

    _id = fork();
    if (_id < 0) throw std::runtime_error("cannot start " + command[0]);
    if (_id > 0) return;
    // From here on this is the child. The kernel kills it when the thread that started it ends,
    // even if no destructor runs.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    dup2(open("/dev/null", O_RDONLY), STDIN_FILENO);
    dup2(creat(output.c_str(), 0600), STDOUT_FILENO);
    dup2(creat(errors.c_str(), 0600), STDERR_FILENO);
    execvp(words[0], words.data());
    // Reached only when execvp fails. _exit leaves the buffers and exit handlers copied from the
    // parent alone.
    _exit(127);
}

std::string Process::Output() const {
    return textOf(_files.Path() / "output");
}
std::string Process::Errors() const {
    return textOf(_files.Path() / "errors");
}

bool Process::IsRunning() {
    reap(WNOHANG);
    return !_status;
}

int Process::Wait() {
    if (!Eventually([this] { return !IsRunning(); })) kill(_id, SIGKILL);
    reap(0);
    return _status.value_or(-1);
}

int Process::Stop(int signal) {
    // Once the child is collected its id may pass to another process, so only a running one gets
    // the signal.
    if (IsRunning()) kill(_id, signal);
    return Wait();
}

void Process::reap(int flags) {
    int status = 0;
    // With WNOHANG a running child gives 0, which leaves the status empty.
    if (_status || waitpid(_id, &status, flags) != _id) return;
    // An end by SIGTERM, which is 15, gives 143.
    _status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

std::string BuiltProgram(const std::string& name) {
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

bool Eventually(const std::function<bool()>& condition) {
    const auto end = std::chrono::steady_clock::now() + 5min;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(20ms);
    }
    return true;
}
