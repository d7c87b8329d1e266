/*
 * Gives a test its own directory tree, runs the program in it as a child process and reads back
 * what it left. The constructor builds the tree, write() and its kin fill it, and run() forks,
 * sends the console to files beside work/ and polls until the child ends or its deadline passes.
 * outputs(), read() and plotter_calls() then look at the result. The console files are overwritten
 * by the next run, while plotter_calls.txt grows over all runs of one WorkDir.
 */
#include "support/work_dir.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace fs = std::filesystem;

namespace pgtest {

namespace {

void write_bytes(const fs::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  // Tested after close(), so a failed open, write or final flush all end up here.
  if (!out) ADD_FAILURE() << "cannot write " << path;
}

std::optional<std::string> read_bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream s;
  // For an empty file this inserts nothing and str() is "", so nullopt keeps its one meaning: the
  // file could not be opened.
  s << in.rdbuf();
  return s.str();
}

// Gives every entry back to its owner so that remove_all can clear it.
void open_up(const fs::path& root) {
  // Errors go into `ec` and are passed over: this runs from the destructor, where a throw would
  // end the test program.
  std::error_code ec;
  fs::permissions(root, fs::perms::owner_all, fs::perm_options::add, ec);
  if (!fs::is_directory(fs::symlink_status(root, ec))) return;
  for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::end(it);
       it.increment(ec)) {
    // permissions() follows links, and a link's target may lie outside the tree.
    if (it->is_symlink(ec)) continue;
    // Done before increment() goes down into the entry, so a directory set to mode 000 can be
    // listed by then.
    fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
  }
}

// A descriptor numbered 3 or more for `fd` (async-signal-safe: used after fork).
int above_stdio(int fd) {
  if (fd < 0 || fd > 2) return fd;
  int moved = fcntl(fd, F_DUPFD, 3);
  close(fd);
  return moved;
}

std::string printable(std::string_view bytes) {
  std::string s;
  for (unsigned char c : bytes) {
    // A CR comes out as \x0D, so a line ended by CR LF can be told from one ended by LF in a
    // failure message.
    if (c == '\n' || (c >= 0x20 && c < 0x7f)) {
      s += static_cast<char>(c);
    } else {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\x%02X", c);
      s += buf;
    }
  }
  return s;
}

}  // namespace

std::string describe(const RunResult& r) {
  std::ostringstream s;
  s << "exit " << r.exit_code;
  if (r.term_signal) s << ", signal " << r.term_signal;
  if (r.timed_out) s << ", timed out";
  s << ", " << r.seconds << " s\n--- stdout ---\n"
    << printable(r.out.substr(0, 2000)) << "\n--- stderr ---\n"
    << printable(r.err.substr(0, 2000));
  return s.str();
}

WorkDir::WorkDir() {
  const char* tmp = std::getenv("TMPDIR");
  std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/propulsigraf_run.XXXXXX";
  std::vector<char> buf(pattern.begin(), pattern.end());
  buf.push_back('\0');
  if (!mkdtemp(buf.data())) {
    ADD_FAILURE() << "mkdtemp: " << std::strerror(errno);
    return;
  }
  base_ = fs::path(buf.data());
  work_ = base_ / "work";
  for (const char* d : {"work/entrada", "work/resultados", "work/gnu", "bin", "empty_bin"})
    fs::create_directories(base_ / d);
  const std::string calls = (base_ / "plotter_calls.txt").string();
  // Uses the shell's builtins alone, since the default PATH of a run holds nothing but this
  // script. The `[ -n` test also counts a last line without a line end: "a\nb" gives 2. Appending
  // keeps the calls in order.
  const std::string fake =
      "#!/bin/sh\n"
      "n=0\n"
      "while IFS= read -r l || [ -n \"$l\" ]; do n=$((n+1)); done < \"$1\"\n"
      "echo \"$1 $n\" >> '" +
      calls + "'\n";
  write_bytes(bin() / "gnuplot", fake);
  fs::permissions(bin() / "gnuplot", fs::perms::owner_all);
}

WorkDir::~WorkDir() {
  // Still empty when mkdtemp failed: there is no tree to remove.
  if (base_.empty()) return;
  if (std::getenv("PROPULSIGRAF_KEEP_RUNS")) return;
  // A test may have taken permissions away with set_mode, and remove_all cannot empty a directory
  // it may not write to.
  open_up(base_);
  std::error_code ec;
  fs::remove_all(base_, ec);
}

void WorkDir::write(const std::string& rel, std::string_view bytes) const {
  fs::path p = work_ / rel;
  fs::create_directories(p.parent_path());
  write_bytes(p, bytes);
}

void WorkDir::write_script(const std::string& rel, std::string_view body) const {
  write(rel, body);
  fs::permissions(work_ / rel,
                  fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read);
}

std::string WorkDir::read(const std::string& rel) const {
  auto bytes = read_bytes(work_ / rel);
  if (!bytes) {
    ADD_FAILURE() << "cannot read " << rel;
    return {};
  }
  return *bytes;
}

bool WorkDir::exists(const std::string& rel) const {
  std::error_code ec;
  return fs::exists(work_ / rel, ec);
}

void WorkDir::remove(const std::string& rel) const {
  std::error_code ec;
  fs::remove_all(work_ / rel, ec);
}

void WorkDir::make_dir(const std::string& rel) const {
  fs::create_directories(work_ / rel);
}

void WorkDir::set_mode(const std::string& rel, fs::perms perms) const {
  fs::permissions(work_ / rel, perms);
}

std::vector<std::string> WorkDir::outputs() const {
  std::vector<std::string> names;
  for (const char* dir : {"resultados", "gnu"}) {
    std::error_code ec;
    if (!fs::is_directory(work_ / dir, ec)) continue;
    for (const auto& e : fs::directory_iterator(work_ / dir, ec))
      if (e.is_regular_file())
        names.push_back(std::string(dir) + "/" + e.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::map<std::string, std::string> WorkDir::output_bytes() const {
  std::map<std::string, std::string> files;
  for (const std::string& name : outputs())
    if (name.size() < 4 || name.compare(name.size() - 4, 4, ".png") != 0) files[name] = read(name);
  return files;
}

std::vector<std::string> WorkDir::plotter_calls() const {
  std::vector<std::string> calls;
  auto bytes = read_bytes(base_ / "plotter_calls.txt");
  if (!bytes) return calls;
  std::istringstream in(*bytes);
  for (std::string line; std::getline(in, line);) calls.push_back(line);
  return calls;
}

// Blocks until the child has ended, by itself or killed, and passes no judgement on how: exit
// code, signal and timeout go into the result for the caller to check.
RunResult WorkDir::run(const RunOptions& options) const {
  RunResult result;
  const std::string out_path = (base_ / "stdout.txt").string();
  const std::string err_path = (base_ / "stderr.txt").string();
  const std::string in_path = (base_ / "stdin.txt").string();
  if (options.stdin_mode == Stdin::Text) write_bytes(in_path, options.stdin_text);

  // Everything the child needs is prepared before fork.
  const std::string path_var = "PATH=" + options.path.value_or(bin().string());
  std::vector<std::string> env_strings;
  // This process's own PATH is left out so that the child sees one PATH entry, the one added
  // below.
  for (char** e = environ; *e; ++e)
    if (std::strncmp(*e, "PATH=", 5) != 0) env_strings.emplace_back(*e);
  env_strings.push_back(path_var);
  // Pointers are taken only once env_strings is complete: a later push_back could move the strings
  // they point into. argv follows the same rule.
  std::vector<char*> envp;
  for (auto& s : env_strings) envp.push_back(s.data());
  envp.push_back(nullptr);
  std::string program = options.program.value_or(PROPULSIGRAF_BIN);
  std::vector<std::string> arg_strings = options.args;
  std::vector<char*> argv = {program.data()};
  for (auto& a : arg_strings) argv.push_back(a.data());
  argv.push_back(nullptr);
  const std::string dir = options.start_dir.value_or(work_).string();
  const char* stdin_file = options.stdin_mode == Stdin::Text ? in_path.c_str() : "/dev/null";
  const bool close_stdin = options.stdin_mode == Stdin::Closed;
  int pipe_fds[2] = {-1, -1};
  if (options.stdin_mode == Stdin::TextKeptOpen) {
    // Written before the child starts, while this end can still read it: the
    // text is small enough for the pipe's buffer. The write end stays open
    // until the run ends.
    if (pipe(pipe_fds) != 0 ||
        ::write(pipe_fds[1], options.stdin_text.data(), options.stdin_text.size()) < 0) {
      ADD_FAILURE() << "stdin pipe: " << std::strerror(errno);
      return result;
    }
  }
  const bool close_stdout = options.close_stdout;
  const bool close_stderr = options.close_stderr;

  std::fflush(stdout);
  std::fflush(stderr);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = fork();
  if (pid < 0) {
    ADD_FAILURE() << "fork: " << std::strerror(errno);
    for (int fd : pipe_fds)
      if (fd >= 0) close(fd);
    return result;
  }
  if (pid == 0) {
    // A process group of its own lets the timeout kill reach whatever the program started, such as
    // a plotter still running.
    setpgid(0, 0);
    if (chdir(dir.c_str()) != 0) _exit(126);
    // Kept above 2 so that the dup2 calls below cannot close one another.
    int out = above_stdio(open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644));
    int err = above_stdio(open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644));
    if (out < 0 || err < 0) _exit(126);
    dup2(out, 1);
    dup2(err, 2);
    close(out);
    close(err);
    if (close_stdout) close(1);
    if (close_stderr) close(2);
    if (close_stdin) {
      close(0);
    } else if (pipe_fds[0] >= 0) {
      close(pipe_fds[1]);
      int in = above_stdio(pipe_fds[0]);
      dup2(in, 0);
      close(in);
    } else {
      int in = above_stdio(open(stdin_file, O_RDONLY));
      if (in < 0) _exit(126);
      dup2(in, 0);
      close(in);
    }
    execve(argv[0], argv.data(), envp.data());
    // Reached only when execve fails. Here 127 means that the program could not be started, 126
    // that its directory or console could not be set up.
    _exit(127);
  }

  setpgid(pid, pid);  // also here, so that a kill on timeout reaches the group at once
  if (pipe_fds[0] >= 0) close(pipe_fds[0]);

  int status = 0;
  auto deadline = start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                              std::chrono::duration<double>(options.timeout_seconds));
  bool output_seen = options.stop_after_output.empty();
  for (int round = 0;; ++round) {
    pid_t got = waitpid(pid, &status, WNOHANG);
    if (got == pid) break;
    if (got < 0 && errno != EINTR) {
      ADD_FAILURE() << "waitpid: " << std::strerror(errno);
      break;
    }
    // The whole file is read again at each look, hence only every fifth round, some 5 ms apart.
    if (!output_seen && round % 5 == 0 &&
        read_bytes(out_path).value_or("").find(options.stop_after_output) != std::string::npos) {
      output_seen = true;
      // min() only brings the deadline forward. With a 20 s timeout and 0.3 s of grace, text seen
      // at 1.2 s gives 1.5 s, while text seen at 19.9 s leaves 20 s.
      deadline =
          std::min(deadline, std::chrono::steady_clock::now() +
                                 std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                     std::chrono::duration<double>(options.grace_seconds)));
    }
    if (std::chrono::steady_clock::now() > deadline) {
      result.timed_out = true;
      kill(-pid, SIGKILL);
      kill(pid, SIGKILL);
      // SIGKILL cannot be caught, so this wait is short; it reaps the child and fills `status`,
      // from which term_signal is set below.
      waitpid(pid, &status, 0);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // Held until here so that the child did not meet end of file on its input while it ran.
  if (pipe_fds[1] >= 0) close(pipe_fds[1]);
  result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (WIFEXITED(status)) result.exit_code = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) result.term_signal = WTERMSIG(status);
  result.out = read_bytes(out_path).value_or("");
  result.err = read_bytes(err_path).value_or("");
  return result;
}

std::string error_prefix(const std::string& path) {
  std::string prefix = "ERRO: arquivo ";
  prefix.append(path).append(": ");
  return prefix;
}

std::vector<std::string> crlf_lines(std::string_view bytes) {
  std::vector<std::string> lines;
  while (!bytes.empty()) {
    // A lone CR or LF is no line end and stays in the line. "a\r\nb" gives {"a", "b"}, and "a\r\n"
    // gives {"a"} with no empty piece after it.
    std::size_t end = bytes.find("\r\n");
    if (end == std::string_view::npos) {
      lines.emplace_back(bytes);
      break;
    }
    lines.emplace_back(bytes.substr(0, end));
    bytes.remove_prefix(end + 2);
  }
  return lines;
}

std::string cp1252(std::string_view utf8) {
  std::string out;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    auto c = static_cast<unsigned char>(utf8[i]);
    // Lead bytes C2 and C3 cover U+0080 to U+00FF. For é, C3 A9: (0x03 << 6) | 0x29 = 0xE9.
    if (c >= 0xC2 && c <= 0xC3 && i + 1 < utf8.size()) {
      out +=
          static_cast<char>(((c & 0x03) << 6) | (static_cast<unsigned char>(utf8[i + 1]) & 0x3F));
      ++i;
    } else if (c < 0x80) {
      out += static_cast<char>(c);
    } else {
      ADD_FAILURE() << "cp1252(): character outside U+0000..U+00FF in \"" << utf8 << '"';
      out += '?';
    }
  }
  return out;
}

std::optional<std::pair<std::uint32_t, std::uint32_t>> png_size(std::string_view bytes) {
  static constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
  // IHDR comes first in a PNG: 8 bytes of signature, 4 of chunk length, the type at 12, then width
  // at 16 and height at 20, so 24 bytes are the least that will do.
  if (bytes.size() < 24 || bytes.substr(0, 8) != kSignature || bytes.substr(12, 4) != "IHDR")
    return std::nullopt;
  auto be32 = [&](std::size_t at) {
    std::uint32_t v = 0;
    for (std::size_t k = 0; k < 4; ++k) v = (v << 8) | static_cast<unsigned char>(bytes[at + k]);
    return v;
  };
  return std::make_pair(be32(16), be32(20));
}

std::string find_on_path(std::string_view name, std::string_view path) {
  while (true) {
    std::size_t colon = path.find(':');
    std::string_view dir = path.substr(0, colon);
    // An empty entry is passed over, not taken as the current directory: "/a::/b" looks in /a and
    // /b.
    if (!dir.empty()) {
      std::string candidate = std::string(dir) + "/" + std::string(name);
      struct stat st;
      // access() with X_OK also succeeds for a directory that can be entered, so the regular-file
      // test is needed.
      if (stat(candidate.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
          access(candidate.c_str(), X_OK) == 0)
        return candidate;
    }
    if (colon == std::string_view::npos) return {};
    path.remove_prefix(colon + 1);
  }
}

}  // namespace pgtest
