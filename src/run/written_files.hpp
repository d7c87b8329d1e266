#pragma once
#include <string>
#include <vector>

// The files this run wrote, in the order they were finished, as the web page
// lists them: each output file adds its path ("./resultados/p01_saida_A.txt")
// when it is closed whole or published, a chart image when the plotter made it.

/// Forgets the files of an earlier run (in the same process).
void clear_written_files();
/// Adds `path` (Windows-1252, as the run names it); safe from any thread.
void note_written_file(const std::string& path);
/// Puts `to` in the place of the partial file `from` once it is published.
void note_published_file(const std::string& from, const std::string& to);
/// The paths added so far, in order, each once.
std::vector<std::string> written_files();
