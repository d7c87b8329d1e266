/*
 * Implements the platform interface with the wide Windows API and the C runtime. Paths and
 * commands come in as Windows-1252 and are widened just before a system call, while console text
 * is UTF-8 and takes a separate conversion. Where the C library's errno is missing or too coarse,
 * the system error is translated into one. Standard streams exist both as C descriptors and as
 * system handles, and the startup repair keeps the two in step because the plotter launch reads
 * the system handles.
 */
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <string>

#include "platform/platform.hpp"

namespace {

// wchar_t is 16 bits on Windows, so the UTF-16 units are copied one for one.
std::wstring wide(std::string_view cp1252) {
  const std::u16string units = cp1252_to_utf16(cp1252);
  return std::wstring(units.begin(), units.end());
}

// The first conversion call measures and the second fills. Empty text returns early because the
// API treats a zero length as an error; as the length is explicit, no terminator is counted.
std::wstring wide_from_utf8(std::string_view utf8) {
  if (utf8.empty()) return {};
  const int n =
      MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring out(static_cast<std::size_t>(n), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), out.data(), n);
  return out;
}

// errno for the system error of a failed file call, for the run's messages
// (their reasons are worded from errno, as on the other systems);
// `otherwise` for an error that has none of its own here.
int errno_of(DWORD error, int otherwise) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
      return ENOENT;
    case ERROR_ACCESS_DENIED:
      return EACCES;
    case ERROR_WRITE_PROTECT:
      return EROFS;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
      return EBUSY;
    case ERROR_ALREADY_EXISTS:
    case ERROR_FILE_EXISTS:
      return EEXIST;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return ENOSPC;
    default:
      return otherwise;
  }
}

bool is_file(const wchar_t* path) {
  const DWORD attributes = GetFileAttributesW(path);
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::wstring environment(const wchar_t* name) {
  // The sizing call counts the terminating null but the filling call does not: a three-character
  // value gives n = 4 and then 3, so the resize drops the null. An unset variable comes back as
  // empty.
  const DWORD n = GetEnvironmentVariableW(name, nullptr, 0);
  if (n == 0) return {};
  std::wstring value(n, L'\0');
  value.resize(GetEnvironmentVariableW(name, value.data(), n));
  return value;
}

// Whether cmd.exe finds the command `name` on the PATH, with one of the
// extensions of PATHEXT.
bool on_path(const std::wstring& name) {
  std::wstring extensions = environment(L"PATHEXT");
  if (extensions.empty()) extensions = L".COM;.EXE;.BAT;.CMD";
  const std::wstring dirs = environment(L"PATH");
  for (std::size_t start = 0; start <= dirs.size();) {
    std::size_t end = dirs.find(L';', start);
    if (end == std::wstring::npos) end = dirs.size();
    std::wstring dir = dirs.substr(start, end - start);
    start = end + 1;
    // PATH entries may be quoted. The size test keeps a lone quote, which is both front and back,
    // from making size() - 2 wrap around.
    if (dir.size() >= 2 && dir.front() == L'"' && dir.back() == L'"')
      dir = dir.substr(1, dir.size() - 2);
    // An empty entry is skipped here, unlike on POSIX, where it means the current folder.
    if (dir.empty()) continue;
    if (dir.back() != L'\\' && dir.back() != L'/') dir += L'\\';
    for (std::size_t e = 0; e <= extensions.size();) {
      std::size_t e_end = extensions.find(L';', e);
      if (e_end == std::wstring::npos) e_end = extensions.size();
      const std::wstring extension = extensions.substr(e, e_end - e);
      e = e_end + 1;
      if (!extension.empty() && is_file((dir + name + extension).c_str())) return true;
    }
  }
  return false;
}

}  // namespace

void open_closed_standard_streams() {
  // A standard stream that the program was started without has no handle;
  // it gets the null device, as on the other systems.
  for (int fd = 0; fd <= 2; ++fd) {
    // The C library returns negative values both for a bad descriptor and for a stream with no
    // handle.
    if (_get_osfhandle(fd) >= 0) continue;
    const int nul = _wopen(L"NUL", fd == 0 ? _O_RDONLY : _O_WRONLY);
    if (nul < 0) continue;
    // The new descriptor may already be `fd`; closing it then would undo the repair.
    if (nul != fd) {
      _dup2(nul, fd);
      _close(nul);
    }
    // The system's standard handles are kept apart from the C descriptors, so they are set too;
    // run_plotter() reads them with GetStdHandle.
    const DWORD kinds[3] = {STD_INPUT_HANDLE, STD_OUTPUT_HANDLE, STD_ERROR_HANDLE};
    SetStdHandle(kinds[fd], reinterpret_cast<HANDLE>(_get_osfhandle(fd)));
  }
}

std::FILE* open_file(const std::string& path, const char* mode) {
  // The C library says EACCES for a write-protected medium and for a file
  // another program holds open, as for a denied access: the system's own
  // error tells them apart.
  SetLastError(ERROR_SUCCESS);
  std::FILE* file = _wfopen(wide(path).c_str(), wide(mode).c_str());
  const DWORD error = file ? ERROR_SUCCESS : GetLastError();
  // Only these three errors override errno; for others the C library's own value stands.
  if (error == ERROR_WRITE_PROTECT || error == ERROR_SHARING_VIOLATION ||
      error == ERROR_LOCK_VIOLATION)
    errno = errno_of(error, errno);
  return file;
}

bool remove_file(const std::string& path) {
  return _wremove(wide(path).c_str()) == 0;
}

bool is_folder(const std::string& path) {
  const DWORD attributes = GetFileAttributesW(wide(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

FileInfo file_info(const std::string& path) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  // Any failure to read the attributes is reported as Missing, not just an absent file.
  if (!GetFileAttributesExW(wide(path).c_str(), GetFileExInfoStandard, &data)) return {};
  if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return {FileKind::Folder, 0};
  if (data.dwFileAttributes & FILE_ATTRIBUTE_DEVICE) return {FileKind::Other, 0};
  // The size comes in two 32-bit halves. Widening before the shift keeps the high one: high 1 and
  // low 0 give 4294967296 bytes.
  return {FileKind::Regular,
          (static_cast<std::uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow};
}

bool publish_file(const std::string& from, const std::string& to) {
  // Without MOVEFILE_COPY_ALLOWED a move to another volume fails instead of becoming a copy,
  // during which `to` could be seen half written.
  if (MoveFileExW(wide(from).c_str(), wide(to).c_str(), MOVEFILE_REPLACE_EXISTING)) return true;
  errno = errno_of(GetLastError(), EIO);
  return false;
}

int first_byte_refused_in_file_names(std::string_view name, bool as_path) {
  return first_byte_refused_by_windows(name, as_path);
}

std::string_view device_name_refused_in_file_names(std::string_view name, bool as_path) {
  return device_name_refused_by_windows(name, as_path);
}

void write_console(std::FILE* stream, std::string_view utf8_text) {
  const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
  DWORD mode = 0;
  // GetConsoleMode succeeds only for a console handle, which is how a redirected stream is told
  // apart.
  if (handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode)) {
    // WriteConsoleW bypasses the stdio buffer, so earlier buffered text must go out first to keep
    // the order.
    std::fflush(stream);
    const std::wstring text = wide_from_utf8(utf8_text);
    DWORD written = 0;
    WriteConsoleW(handle, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    return;
  }
  std::fwrite(utf8_text.data(), 1, utf8_text.size(), stream);
}

bool stderr_is_terminal() {
  return _isatty(_fileno(stderr)) != 0;
}

std::string find_plotter() {
  if (is_file(L".\\gnuplot\\GNUPLOT.exe")) return ".\\gnuplot\\GNUPLOT.exe";
  if (is_file(L".\\gnuplot\\bin\\gnuplot.exe")) return ".\\gnuplot\\bin\\gnuplot.exe";
  if (on_path(L"gnuplot")) return "gnuplot";
  return {};
}

std::string plotter_places() {
  return ".\\gnuplot\\GNUPLOT.exe, .\\gnuplot\\bin\\gnuplot.exe ou gnuplot no PATH";
}

int run_plotter(const std::string& plotter, const std::string& script_path) {
  std::fflush(stdout);
  std::fflush(stderr);
  wchar_t system_dir[MAX_PATH];
  const UINT n = GetSystemDirectoryW(system_dir, MAX_PATH);
  // A result of MAX_PATH or more is the size needed, with no usable path in the buffer.
  if (n == 0 || n >= MAX_PATH) return -1;
  // The full path keeps a cmd.exe in the current folder or on the PATH from being run instead.
  const std::wstring cmd = std::wstring(system_dir) + L"\\cmd.exe";
  // Kept non-const because CreateProcessW may write into the command line buffer.
  std::wstring command_line = L"cmd.exe /c " + wide(plotter + " " + script_path);

  // The plotter shares the run's console and its standard streams.
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  const DWORD kinds[3] = {STD_INPUT_HANDLE, STD_OUTPUT_HANDLE, STD_ERROR_HANDLE};
  HANDLE* slots[3] = {&startup.hStdInput, &startup.hStdOutput, &startup.hStdError};
  // The child can use a standard handle only if it is inheritable, so each valid one is marked so;
  // a missing one is passed on as it is.
  for (int i = 0; i < 3; ++i) {
    HANDLE h = GetStdHandle(kinds[i]);
    if (h != nullptr && h != INVALID_HANDLE_VALUE)
      SetHandleInformation(h, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);
    *slots[i] = h;
  }
  PROCESS_INFORMATION process{};
  // TRUE turns on handle inheritance, which STARTF_USESTDHANDLES needs.
  if (!CreateProcessW(cmd.c_str(), command_line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                      &startup, &process))
    return -1;
  CloseHandle(process.hThread);
  DWORD code = 0;
  // The exit code is read only after the wait succeeds, since a running process would report
  // STILL_ACTIVE (259).
  const bool ended = WaitForSingleObject(process.hProcess, INFINITE) == WAIT_OBJECT_0 &&
                     GetExitCodeProcess(process.hProcess, &code);
  CloseHandle(process.hProcess);
  return ended ? static_cast<int>(code) : -1;
}
#endif
