/*
 * Lays out case folders and runs the campaign as a child process that a test can signal. The
 * constructor forks and returns at once; case_process then searches /proc for a child of that
 * process, and wait reaps it and keeps its status. The console goes to two files beside work/,
 * which out and err can read even while the campaign runs.
 */
#include "campaign/campaign_fixture.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace fs = std::filesystem;

namespace pgtest {

void install_case(const WorkDir& dir, const std::string& folder, const MotorCase& c) {
  dir.write(folder + "/entrada/propulsigraf_3p0_dados_geral.txt", c.general_text());
  dir.write(folder + "/entrada/" + c.case_file, c.case_text());
  dir.write(folder + "/entrada/" + c.record_file, c.record_text());
  dir.make_dir(folder + "/resultados");
  dir.make_dir(folder + "/gnu");
}

MotorCase slow_case() {
  MotorCase c;
  c.set(kW, "400000");
  c.set(kNmax, "1000000");
  c.record = synthetic_record(240000, 400000);
  return c;
}

namespace {

// Reads to the end of the stream, since files in /proc report a size of 0. A file that cannot be
// opened gives "", which the /proc readers below take as a process that is gone.
std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

BackgroundRun::BackgroundRun(const WorkDir& dir, const std::vector<std::string>& args) : dir_(dir) {
  const fs::path base = dir.work().parent_path();
  const std::string out = (base / "bg_stdout.txt").string(),
                    err = (base / "bg_stderr.txt").string();
  const std::string work = dir.work().string();
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e)
    if (std::strncmp(*e, "PATH=", 5) != 0) env.emplace_back(*e);
  env.push_back("PATH=" + dir.bin().string());
  std::vector<char*> envp;
  // Pointers are taken only once env is complete, since a growing vector moves its strings.
  for (auto& s : env) envp.push_back(s.data());
  envp.push_back(nullptr);
  std::string program = PROPULSIGRAF_BIN;
  std::vector<std::string> words = args;
  std::vector<char*> argv = {program.data()};
  for (auto& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  pid_ = fork();
  if (pid_ == 0) {
    const int in = open("/dev/null", O_RDONLY);
    const int o = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int e = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // _exit, unlike exit, skips the exit handlers and stream buffers copied from the test process.
    if (in < 0 || o < 0 || e < 0 || chdir(work.c_str()) != 0) _exit(126);
    dup2(in, 0);
    dup2(o, 1);
    dup2(e, 2);
    execve(argv[0], argv.data(), envp.data());
    _exit(127);
  }
}

BackgroundRun::~BackgroundRun() {
  // After wait the pid is free for reuse by another process, so it must not be killed then.
  if (pid_ > 0 && !waited_) {
    kill(pid_, SIGKILL);
    wait();
  }
}

pid_t BackgroundRun::case_process(const std::string& folder) const {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (std::chrono::steady_clock::now() < until) {
    for (const auto& entry : fs::directory_iterator("/proc")) {
      const std::string name = entry.path().filename().string();
      if (name.find_first_not_of("0123456789") != std::string::npos) continue;
      const std::string stat = slurp(entry.path() / "stat");
      // The program name stands in parentheses and may itself hold blanks or ')', so fields are
      // counted from the last one: "12 (a b) S 7" gives state S and parent 7.
      const std::size_t close = stat.rfind(')');
      if (close == std::string::npos) continue;
      std::istringstream fields(stat.substr(close + 2));
      char state = 0;
      pid_t ppid = 0;
      fields >> state >> ppid;
      if (ppid != pid_) continue;
      // The command line: the program, then the folder.
      const std::string cmdline = slurp(entry.path() / "cmdline");
      const std::size_t nul = cmdline.find('\0');
      if (nul != std::string::npos && cmdline.substr(nul + 1) == folder + std::string(1, '\0'))
        return static_cast<pid_t>(std::stol(name));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return -1;
}

int BackgroundRun::wait() {
  // A reaped child cannot be waited for twice, so later calls return the kept status.
  if (waited_) return status_;
  int st = 0;
  while (waitpid(pid_, &st, 0) < 0 && errno == EINTR) {
  }
  waited_ = true;
  // SIGKILL (9) gives 137, the same as a plain exit with 137.
  status_ = WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
  return status_;
}

std::string BackgroundRun::out() const {
  return slurp(dir_.work().parent_path() / "bg_stdout.txt");
}

std::string BackgroundRun::err() const {
  return slurp(dir_.work().parent_path() / "bg_stderr.txt");
}

bool running(pid_t pid) {
  const std::string stat = slurp(fs::path("/proc") / std::to_string(pid) / "stat");
  const std::size_t close = stat.rfind(')');
  return close != std::string::npos && stat.size() > close + 2 && stat[close + 2] != 'Z';
}

}  // namespace pgtest
