#pragma once

#include <csignal>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/temporary_folder.h"

/// Another program, started without a shell. It is stopped with this object at the latest.
class Process {
public:
    explicit Process(std::vector<std::string> command);
    ~Process() { Stop(); }

    /// What it has written so far.
    std::string Output() const;
    std::string Errors() const;

    int Id() const { return _id; }
    bool IsRunning();
    /// Gives its exit status, or 128 plus the signal that ended it.
    int Wait();
    /// Asks it to end, and waits.
    int Stop(int signal = SIGTERM);

private:
    void reap(int flags);

    TemporaryFolder _files;
    int _id;
    std::optional<int> _status;
};

/// The path of a program that was built with this one.
std::string BuiltProgram(const std::string& name);

/// Polls, with the patience that a loaded machine needs. False when the condition never held.
bool Eventually(const std::function<bool()>& condition);
