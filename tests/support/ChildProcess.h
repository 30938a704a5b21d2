#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

/// A program that was built beside this one, in a process of its own, which is killed without warning.
class ChildProcess {
public:
    ChildProcess(const std::string& name, std::vector<std::string> options,
                 const std::filesystem::path& input = "/dev/null") {
        std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
        std::vector<char*> arguments{program.data()};
        for (std::string& option : options)
            arguments.push_back(option.data());
        arguments.push_back(nullptr);

        int ends[2] = {};
        if (pipe2(ends, O_CLOEXEC) != 0)
            throw std::runtime_error("there is no pipe for " + name);
        output_.reset(fdopen(ends[0], "r"));
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, input.c_str(), O_RDONLY, 0);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
        const int failure = posix_spawn(&process_, program.c_str(), &actions, nullptr, arguments.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(ends[1]);
        if (failure != 0)
            throw std::runtime_error(name + " did not start");
    }
    ~ChildProcess() {
        Kill();
        waitpid(process_, nullptr, 0);
    }

    void Kill() const { kill(process_, SIGKILL); }

    /// Waits for the next line that it prints; nothing once it has ended.
    std::optional<std::string> ReadLine() {
        std::string line;
        for (int letter = 0; (letter = fgetc(output_.get())) != '\n'; line += static_cast<char>(letter)) {
            if (letter == EOF)
                return std::nullopt;
        }
        return line;
    }

private:
    pid_t process_ = 0;
    std::unique_ptr<FILE, int (*)(FILE*)> output_{nullptr, fclose};
};
