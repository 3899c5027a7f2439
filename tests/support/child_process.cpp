/*
 * Runs a program with its standard input and output on two pipes, reads that output line by line,
 * and ends and reaps the program on destruction.
 */
#include "support/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <system_error>

namespace support {
namespace {

constexpr int kCannotRun = 127;

int Checked(int result, const char* call) {
  if (result < 0) throw std::system_error(errno, std::generic_category(), call);
  return result;
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& command) {
  // Built before the fork, since allocating in the child of a threaded process could hang on a
  // lock held by another thread. execvp needs the null at the end.
  std::vector<char*> arguments;
  arguments.reserve(command.size() + 1);
  for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
  arguments.push_back(nullptr);

  int in[2];
  int out[2];
  // Close-on-exec shuts the four original ends in the new program, while the copies made by dup2
  // stay open. Otherwise the child would hold the write end of its own input and never see it end.
  Checked(pipe2(in, O_CLOEXEC), "pipe");
  Checked(pipe2(out, O_CLOEXEC), "pipe");
  id_ = Checked(fork(), "fork");
  if (id_ == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    dup2(in[0], STDIN_FILENO);
    dup2(out[1], STDOUT_FILENO);
    execvp(arguments[0], arguments.data());
    // Unlike exit, this runs no exit handlers and does not flush buffers copied from the parent.
    _exit(kCannotRun);
  }
  close(in[0]);
  close(out[1]);
  input_ = in[1];
  output_ = out[0];
}

ChildProcess::~ChildProcess() {
  kill(id_, SIGTERM);
  close(input_);
  close(output_);
  waitpid(id_, nullptr, 0);
}

std::optional<std::string> ChildProcess::ReadLine(std::chrono::milliseconds patience) {
  std::string line;
  pollfd readable{.fd = output_, .events = POLLIN};
  for (char byte = 0;; line += byte) {
    // The patience starts anew with each byte, so it limits a silence and not the time for a whole
    // line.
    if (TEMP_FAILURE_RETRY(poll(&readable, 1, static_cast<int>(patience.count()))) <= 0) return std::nullopt;
    if (read(output_, &byte, 1) != 1) return std::nullopt;
    if (byte == '\n') return line;
  }
}

}  // namespace support
