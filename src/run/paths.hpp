#pragma once
#include <string>
#include <string_view>

/// `text` without its leading and then its trailing blanks (blanks only; a tab stays).
std::string_view trim_blanks(std::string_view text);

/// "./entrada/" followed by the trimmed name.
std::string input_path(std::string_view name);

/// "./resultados/" + trimmed `Caso` + suffix, e.g. result_path(" p01 ", "_saida_A.txt")
/// -> "./resultados/p01_saida_A.txt".
std::string result_path(std::string_view caso, std::string_view suffix);

/// The trimmed record name without its last four characters ("motor.txt" -> "motor");
/// a name of four characters or fewer gives an empty stem.
std::string image_stem(std::string_view original);

inline constexpr const char* kGeneralDataPath = "./entrada/propulsigraf_3p0_dados_geral.txt";
inline constexpr const char* kOptionsPath = "./entrada/propulsigraf_3p0_opcoes.txt";
