#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

// What differs between the operating systems the program runs on, behind one
// interface: each system's side lives in its own file (platform_posix.cpp,
// platform_windows.cpp), and nothing above this layer tests the system. File
// names are Windows-1252 bytes, like every text of the run; on Windows they are
// turned into UTF-16 and given to the wide API, so they do not depend on the
// code page of the machine.

/// Points any closed standard stream (0, 1, 2) at the null device, so that the
/// first file the run opens cannot take its descriptor and receive console text.
void open_closed_standard_streams();

/// Opens the file `path` with the stdio `mode` ("rb", "wb", "ab"); nullptr
/// (errno set) when it cannot.
std::FILE* open_file(const std::string& path, const char* mode);

/// Removes the file `path`; false when it cannot (or does not exist).
bool remove_file(const std::string& path);

/// Whether `path` names an existing folder (a link to one counts).
bool is_folder(const std::string& path);

/// What a path names, links followed: nothing, a regular file, a folder, or
/// anything else (a device, a FIFO, a socket), which an input file must not be.
enum class FileKind { Missing, Regular, Folder, Other };
struct FileInfo {
  FileKind kind = FileKind::Missing;
  std::uint64_t size = 0;  // bytes, of a regular file
};
/// What `path` names, looked at without opening it (a FIFO would block).
FileInfo file_info(const std::string& path);

/// Puts the finished file `from` in place of `to`, replacing `to` when it
/// exists; returns false (errno set) when it cannot. `to` never holds a
/// partial file: it is the old file or the finished one.
bool publish_file(const std::string& from, const std::string& to);

/// The first byte of `name` that a file name may not hold on this system, or
/// -1 when there is none. `as_path`: `name` may hold folder separators.
/// On POSIX systems every byte is allowed (the names stay as they are); on
/// Windows see first_byte_refused_by_windows().
int first_byte_refused_in_file_names(std::string_view name, bool as_path);

/// The device name that `name` would open instead of a file on this system
/// ("con" in "con.eng"), or an empty view when there is none. `as_path`: each
/// part between folder separators is looked at. On POSIX systems there is
/// none; on Windows see device_name_refused_by_windows().
std::string_view device_name_refused_in_file_names(std::string_view name, bool as_path);

/// Writes console text (UTF-8) to `stream`, standard output or standard error.
/// On Windows a stream that is a console gets the text as wide characters, so
/// that it reads right whatever the console's code page; a redirected stream
/// gets the UTF-8 bytes, as on the other systems.
void write_console(std::FILE* stream, std::string_view utf8_text);

/// Whether standard error is a terminal (a console), where a line rewritten in
/// place can be shown.
bool stderr_is_terminal();

/// The plotting program of the charts, looked for where this system's users
/// keep it (see plotter_places()); empty when there is none. The result is the
/// command word that run_plotter() puts in front of a script's path.
std::string find_plotter();

/// Where find_plotter() looks, in its order, for the warning of a run that
/// finds no plotter (Portuguese, UTF-8).
std::string plotter_places();

/// Renders the chart script at `script_path` with `plotter` (from
/// find_plotter()) through the system's command interpreter: "/bin/sh -c" on
/// POSIX, "cmd.exe /c" from the system folder on Windows. Returns its exit
/// status, or -1 when it could not be started. Console output of the run is
/// flushed first so that the plotter's own messages follow it.
int run_plotter(const std::string& plotter, const std::string& script_path);

// -- Windows file names, the same on every system so that they can be tested
// -- anywhere.

/// UTF-16 of Windows-1252 bytes: 0x80..0x9F through the code page's table, the
/// five bytes it leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) and every other
/// byte as the code point of the same number.
std::u16string cp1252_to_utf16(std::string_view text);

/// The first byte of `name` that Windows refuses in a file name, or -1:
/// \ / : * ? " < > |, control characters (0x00..0x1F, 0x7F) and the five
/// undefined bytes. With `as_path` the two slashes are allowed.
int first_byte_refused_by_windows(std::string_view name, bool as_path);

/// The part of `name` that Windows takes for a device, or an empty view: CON,
/// PRN, AUX, NUL, COM1..COM9, LPT1..LPT9 (and COM/LPT with the superscript
/// digits 1, 2, 3 of Windows-1252), in any letter case, alone or before a dot
/// and maybe blanks: "con", "NUL.x", "Com3", "aux .txt". "CONE", "COM0",
/// "COM10", "LPT" and "XCON" are names of files. With `as_path` each part
/// between slashes (either one) is looked at: "dados/con" names a device.
std::string_view device_name_refused_by_windows(std::string_view name, bool as_path);
