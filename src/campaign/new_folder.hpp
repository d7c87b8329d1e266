#pragma once
#include <string>

/// The general data file of a new working folder (Windows-1252, CR LF): every
/// line a value and, after a '!', what it means. Example of its first line:
///   'ensaio_caso.txt'   ! arquivo do caso, em entrada/
std::string new_general_data();

/// The case file of a new working folder, in the same form (17 items).
std::string new_case_file();

/// The options file of a new working folder: every key of the options table
/// commented out ("! chave = padrão   ! o que faz"), so that none is on; a
/// key without a line of its own here gets "! chave = ...   ! veja o README".
std::string new_options_file();

/// The sample record of a new working folder: "t F" per line at 1000 Hz, a
/// plausible burn of a small motor (ignition at 0.3 s, about 150 N for 1.4 s,
/// a tail-off, idle load-cell noise around it).
std::string new_sample_record();

/// Creates the working folder `folder` ready to edit: entrada/ with the files
/// above, empty resultados/ and gnu/. A folder that exists must be empty.
/// Throws FolderError when it is not, or cannot be created; RunError naming a
/// file that cannot be written.
void make_new_working_folder(const std::string& folder);
