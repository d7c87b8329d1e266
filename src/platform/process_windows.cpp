#ifdef _WIN32
#include <io.h>
#include <windows.h>

#include <atomic>
#include <cstdio>
#include <mutex>

#include "platform/platform.hpp"
#include "platform/process.hpp"

namespace {

// Every case process is put in this job; closing its last handle, as the
// system does when this process ends in any way, ends them all.
HANDLE job = nullptr;
std::atomic<bool> interrupted{false};
// Every case is started inside this lock, and a case's console is made
// non-inheritable inside it (open_case_console): the duplicate given to the
// case is the only inheritable handle of its file, and lives only inside it.
std::mutex starting;

BOOL WINAPI on_console_event(DWORD event) {
  if (event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT || event == CTRL_CLOSE_EVENT) {
    interrupted = true;
    if (job) TerminateJobObject(job, 1);
  }
  return FALSE;  // the default action ends this process too
}

std::wstring wide(std::string_view cp1252) {
  const std::u16string units = cp1252_to_utf16(cp1252);
  return std::wstring(units.begin(), units.end());
}

// One argument as the C runtime of the started program splits it back.
void append_quoted(std::wstring& line, const std::wstring& arg) {
  line += L'"';
  std::size_t backslashes = 0;
  for (wchar_t c : arg) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    if (c == L'"') backslashes = backslashes * 2 + 1;
    line.append(backslashes, L'\\');
    backslashes = 0;
    line += c;
  }
  line.append(backslashes * 2, L'\\');
  line += L'"';
}

std::wstring own_executable() {
  std::wstring path(32768, L'\0');
  const DWORD n = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
  path.resize(n);
  return path;
}

}  // namespace

unsigned usable_processors() {
  DWORD_PTR process = 0, system = 0;
  if (GetProcessAffinityMask(GetCurrentProcess(), &process, &system) && process != 0) {
    unsigned n = 0;
    for (; process; process &= process - 1) ++n;
    return n;
  }
  SYSTEM_INFO info;
  GetSystemInfo(&info);
  return info.dwNumberOfProcessors > 0 ? info.dwNumberOfProcessors : 1;
}

void tie_children_to_this_process() {
  job = CreateJobObjectW(nullptr, nullptr);
  if (job) {
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
    limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
    SetInformationJobObject(job, JobObjectExtendedLimitInformation, &limits, sizeof limits);
  }
  SetConsoleCtrlHandler(on_console_event, TRUE);
}

std::string argument_as_utf8(const std::string& arg) {
  const std::wstring w = wide(arg);
  if (w.empty()) return {};
  const int n = WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), nullptr, 0,
                                    nullptr, nullptr);
  std::string out(static_cast<std::size_t>(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), out.data(), n, nullptr,
                      nullptr);
  return out;
}

bool interrupt_requested() {
  return interrupted.load();
}

void end_as_interrupted() {
  std::fflush(stdout);
  std::fflush(stderr);
  ExitProcess(0xC000013A);  // STATUS_CONTROL_C_EXIT, as a console program ended by Ctrl-C
}

std::FILE* open_case_console(const std::string& path) {
  // The C library's handles are inheritable: this one stops being so inside
  // the lock that every case is started in, so that no case started by
  // another thread gets it (and holds the file open, which would keep it
  // from being removed).
  std::lock_guard lock(starting);
  std::FILE* file = open_file(path, "w+b");
  if (file)
    SetHandleInformation(reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file))),
                         HANDLE_FLAG_INHERIT, 0);
  return file;
}

ProcessEnd run_this_program(const std::vector<std::string>& args, std::FILE* console) {
  ProcessEnd end;
  if (interrupt_requested()) {
    end.how = "não foi iniciado (campanha interrompida)";
    return end;
  }
  const std::wstring program = own_executable();
  std::wstring line;
  append_quoted(line, program);
  for (const std::string& arg : args) {
    line += L' ';
    append_quoted(line, wide(arg));
  }

  PROCESS_INFORMATION process{};
  BOOL started = FALSE;
  DWORD start_error = 0;
  {
    std::lock_guard lock(starting);
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    HANDLE null_in = CreateFileW(L"NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                                 OPEN_EXISTING, 0, nullptr);
    HANDLE out = nullptr;
    DuplicateHandle(GetCurrentProcess(), reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(console))),
                    GetCurrentProcess(), &out, 0, TRUE, DUPLICATE_SAME_ACCESS);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = null_in;
    startup.hStdOutput = out;
    startup.hStdError = out;
    started = CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, TRUE, CREATE_SUSPENDED,
                             nullptr, nullptr, &startup, &process);
    if (!started) start_error = GetLastError();
    if (null_in != INVALID_HANDLE_VALUE) CloseHandle(null_in);
    if (out) CloseHandle(out);
  }
  if (!started) {
    end.how = "não foi iniciado (erro " + std::to_string(start_error) + " do sistema)";
    return end;
  }
  if (job) AssignProcessToJobObject(job, process.hProcess);
  ResumeThread(process.hThread);
  CloseHandle(process.hThread);
  if (interrupt_requested()) TerminateProcess(process.hProcess, 1);

  DWORD code = 0;
  WaitForSingleObject(process.hProcess, INFINITE);
  GetExitCodeProcess(process.hProcess, &code);
  CloseHandle(process.hProcess);
  // An exit code that is a system error status (0xC0000000 and up) is a
  // process the system ended: a crash, or one killed from outside.
  if (code >= 0xC0000000u) {
    char hex[16];
    std::snprintf(hex, sizeof hex, "0x%08lX", static_cast<unsigned long>(code));
    end.status = static_cast<int>(code);
    end.how = std::string("terminou por uma exceção (código ") + hex + ")";
    return end;
  }
  end.exited = true;
  end.status = static_cast<int>(code);
  return end;
}
#endif
