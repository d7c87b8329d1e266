#pragma once
#include <string>
#include <string_view>

/// Converts UTF-8 text (the program's own literals) to Windows-1252, the code
/// page of every file the program writes. Characters with no Windows-1252 form
/// become '?'. Example: "Título" (7 bytes) -> "T\xEDtulo" (6 bytes).
std::string to_cp1252(std::string_view utf8);

/// UTF-8 lines as the bytes of a Windows text file: Windows-1252 (as
/// to_cp1252), each line feed with a carriage return before it.
/// Example: "Título\n" -> "T\xEDtulo\r\n".
std::string windows_text(std::string_view utf8);

/// Text's lines with CR LF ends: each line feed gets a carriage return before
/// it. Example: "a\nb\n" -> "a\r\nb\r\n".
std::string crlf_lines(std::string_view text);

/// Converts Windows-1252 bytes to UTF-8, for messages on the terminal.
std::string cp1252_to_utf8(std::string_view text);

/// Text taken from an input file (a value, a key, a name, a path) as an error
/// message shows it: UTF-8, with a carriage return left inside a line written
/// as the two characters \r and any other control character but the tab as
/// '?', so that the message stays one line and the terminal gets only text.
/// Example: the name motor<CR>.txt is shown as motor\r.txt.
std::string message_text(std::string_view cp1252_text);

/// Windows-1252 text as printable ASCII (0x20..0x7E), for files whose readers
/// take nothing else (the RASP .eng motor file). Letters lose their accents
/// (á -> a, Ç -> C, ñ -> n, ß -> ss, Æ -> AE, œ -> oe), typographic signs
/// become their plain forms (“ ” -> ", ‘ ’ -> ', – — -> -, … -> ..., º -> o,
/// ª -> a, € -> EUR, no-break space -> blank), and every other byte outside
/// 0x20..0x7E (control characters, tab included, and the signs without a
/// plain form) becomes '_': nothing is dropped, so words keep their places.
/// Example: "Ensaio estático nº 3\t(São José)" -> "Ensaio estatico no 3_(Sao Jose)".
std::string cp1252_to_ascii(std::string_view text);
