#ifndef _WIN32
#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#ifdef __linux__
#include <sys/prctl.h>
#endif

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "platform/platform.hpp"
#include "platform/process.hpp"

namespace {

// The running children, for the signal handler: a slot holds a pid or 0.
constexpr int kSlots = 1024;
std::atomic<pid_t> running[kSlots];
std::atomic<int> interrupt_signal{0};

void on_interrupt(int sig) {
  const int saved_errno = errno;  // the interrupted code may be about to read it
  int none = 0;
  interrupt_signal.compare_exchange_strong(none, sig);
  for (auto& slot : running) {
    const pid_t pid = slot.load();
    if (pid > 0) kill(pid, SIGTERM);
  }
  errno = saved_errno;
}

const std::string& own_executable() {
  static const std::string path = [] {
    char buffer[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    return n > 0 ? std::string(buffer, static_cast<std::size_t>(n)) : std::string();
  }();
  return path;
}

const char* signal_name(int sig) {
  switch (sig) {
    case SIGKILL:
      return "SIGKILL";
    case SIGTERM:
      return "SIGTERM";
    case SIGINT:
      return "SIGINT";
    case SIGSEGV:
      return "SIGSEGV";
    case SIGABRT:
      return "SIGABRT";
    case SIGBUS:
      return "SIGBUS";
    case SIGFPE:
      return "SIGFPE";
    case SIGILL:
      return "SIGILL";
    default:
      return nullptr;
  }
}

// Writes `text` to descriptor 2 (async-signal-safe: used after fork).
void say(const char* text) {
  const ssize_t ignored = write(2, text, std::strlen(text));
  (void)ignored;
}

}  // namespace

unsigned usable_processors() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0)
    return static_cast<unsigned>(CPU_COUNT(&set));
  const unsigned n = std::thread::hardware_concurrency();
  return n > 0 ? n : 1;
}

void tie_children_to_this_process() {
  struct sigaction action {};
  action.sa_handler = on_interrupt;
  sigemptyset(&action.sa_mask);
  for (int sig : {SIGINT, SIGTERM, SIGHUP}) {
    struct sigaction old {};
    // A signal this process was started to ignore stays ignored.
    if (sigaction(sig, nullptr, &old) == 0 && old.sa_handler == SIG_IGN) continue;
    sigaction(sig, &action, nullptr);
  }
}

std::string argument_as_utf8(const std::string& arg) {
  return arg;
}

bool interrupt_requested() {
  return interrupt_signal.load() != 0;
}

void end_as_interrupted() {
  const int sig = interrupt_signal.load();
  std::fflush(stdout);
  std::fflush(stderr);
  signal(sig, SIG_DFL);
  raise(sig);
  _exit(128 + sig);
}

std::FILE* open_case_console(const std::string& path) {
  // Closed at exec ('e', O_CLOEXEC): the cases started by other threads do
  // not get it.
  return open_file(path, "w+be");
}

ProcessEnd run_this_program(const std::vector<std::string>& args, std::FILE* console) {
  ProcessEnd end;
  const std::string& program = own_executable();
  if (program.empty()) {
    end.how = "não foi iniciado (o programa não achou o próprio executável)";
    return end;
  }
  if (interrupt_requested()) {
    end.how = "não foi iniciado (campanha interrompida)";
    return end;
  }
  std::vector<std::string> words = {program};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  const int out = fileno(console);
  const int null_in = open("/dev/null", O_RDONLY | O_CLOEXEC);
  const pid_t parent = getpid();

  // Signals wait, in this thread and in the child, until the child has put
  // the interrupt's handler back to the default action: an interrupt that
  // reaches the child before its exec then ends it, instead of running the
  // handler there and leaving the case to run to its end.
  sigset_t all, old_mask;
  sigfillset(&all);
  pthread_sigmask(SIG_SETMASK, &all, &old_mask);
  const pid_t pid = fork();
  if (pid == 0) {
#ifdef __linux__
    // Killed with the campaign, even by SIGKILL.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent) _exit(127);
#endif
    for (int sig : {SIGINT, SIGTERM, SIGHUP}) {
      struct sigaction current {};
      if (sigaction(sig, nullptr, &current) == 0 && current.sa_handler == on_interrupt) {
        struct sigaction default_action {};
        default_action.sa_handler = SIG_DFL;
        sigemptyset(&default_action.sa_mask);
        sigaction(sig, &default_action, nullptr);
      }
    }
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    if (null_in < 0 || dup2(null_in, 0) < 0 || dup2(out, 1) < 0 || dup2(out, 2) < 0) _exit(127);
    execv(argv[0], argv.data());
    say("ERRO: o programa não pôde ser iniciado de novo para o caso\n");
    _exit(127);
  }
  const int fork_error = errno;
  pthread_sigmask(SIG_SETMASK, &old_mask, nullptr);
  if (null_in >= 0) close(null_in);
  if (pid < 0) {
    end.how = std::string("não foi iniciado (") + std::strerror(fork_error) + ")";
    return end;
  }

  // In a free slot while it runs, for the signal handler; an interrupt that
  // came while the slot was taken ends it here.
  int slot = -1;
  for (int i = 0; i < kSlots && slot < 0; ++i) {
    pid_t free = 0;
    if (running[i].compare_exchange_strong(free, pid)) slot = i;
  }
  if (interrupt_requested()) kill(pid, SIGTERM);

  // The slot is freed while the ended child is still a zombie, not yet
  // reaped: its pid cannot be given to another process that the signal
  // handler would then kill.
  siginfo_t ended{};
  while (waitid(P_PID, static_cast<id_t>(pid), &ended, WEXITED | WNOWAIT) < 0 && errno == EINTR) {
  }
  if (slot >= 0) running[slot].store(0);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFEXITED(status)) {
    end.exited = true;
    end.status = WEXITSTATUS(status);
  } else if (WIFSIGNALED(status)) {
    const int sig = WTERMSIG(status);
    end.status = sig;
    end.how = "morto pelo sinal " + std::to_string(sig);
    if (const char* name = signal_name(sig)) end.how += std::string(" (") + name + ")";
  } else {
    end.how = "terminou de modo desconhecido";
  }
  return end;
}
#endif
