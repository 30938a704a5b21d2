#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// A program that was built beside this one, in a process of its own, which is killed without warning.
class ChildProcess {
public:
    /// Its input is that file, or with `Typed` what `Write` gives it.
    static inline const std::filesystem::path Typed = "-";

    ChildProcess(const std::string& name, std::vector<std::string> options,
                 const std::filesystem::path& input = "/dev/null", const std::filesystem::path& errors = {}) {
        std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
        std::vector<char*> arguments{program.data()};
        for (std::string& option : options)
            arguments.push_back(option.data());
        arguments.push_back(nullptr);

        int ends[2] = {};
        if (pipe2(ends, O_CLOEXEC) != 0)
            throw std::runtime_error("there is no pipe for " + name);
        output_.reset(fdopen(ends[0], "r"));
        int typed[2] = {-1, -1};
        if (input == Typed) {
            if (pipe2(typed, O_CLOEXEC) != 0)
                throw std::runtime_error("there is no pipe for " + name);
            // A line written after its end is lost, and costs this process nothing.
            std::signal(SIGPIPE, SIG_IGN);
            input_.reset(fdopen(typed[1], "w"));
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        if (input == Typed)
            posix_spawn_file_actions_adddup2(&actions, typed[0], STDIN_FILENO);
        else
            posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, input.c_str(), O_RDONLY, 0);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
        if (!errors.empty())
            posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                             0644);
        const int failure = posix_spawn(&process_, program.c_str(), &actions, nullptr, arguments.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(ends[1]);
        if (typed[0] >= 0)
            close(typed[0]);
        if (failure != 0)
            throw std::runtime_error(name + " did not start");
    }
    ~ChildProcess() {
        if (process_ != 0) {
            Kill();
            waitpid(process_, nullptr, 0);
        }
    }

    void Kill() const {
        if (process_ != 0)
            kill(process_, SIGKILL);
    }

    /// A line of its input.
    void Write(std::string_view line) const {
        fwrite(line.data(), 1, line.size(), input_.get());
        fputc('\n', input_.get());
        fflush(input_.get());
    }

    /// Ends its input, and waits for it to end by itself. Gives its exit status.
    int Finish() {
        input_.reset();
        while (ReadLine()) {
        }
        int status = 0;
        waitpid(std::exchange(process_, 0), &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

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
    std::unique_ptr<FILE, int (*)(FILE*)> input_{nullptr, fclose};
};
