/*
 * Creates a working folder that can be run as it stands: general data, a case, an options file
 * with its keys commented out, and a synthetic thrust record. Each new_*() function returns one
 * file's complete bytes and touches no disk; make_new_working_folder() checks the target, makes
 * the subfolders and writes the four files. The files refer to each other by name and share the
 * sampling rate, so a change in one often needs a change in another.
 */
#include "campaign/new_folder.hpp"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <system_error>

#include "inputs/options_file.hpp"
#include "run/run_error.hpp"
#include "textio/cp1252.hpp"
#include "textio/output_file.hpp"
#include "textio/shortest_number.hpp"

namespace {

namespace fs = std::filesystem;

// Writes the bytes as they come: the functions below have already settled encoding and line ends.
void write_file(const std::string& path, const std::string& bytes) {
  OutputFile file(path);
  file.buffer() = bytes;
  file.close();
}

}  // namespace

// The values have no keys, so their order carries the meaning. The first one must be the name
// under which make_new_working_folder() writes the case file.
std::string new_general_data() {
  return windows_text(
      "'ensaio_caso.txt'   ! arquivo do caso, em entrada/\n"
      "1   ! definição automática da curva processada (1 = sim; 0 = a janela ti..tf do caso)\n"
      "0.001   ! tolIt, tolerância das iterações da definição automática\n"
      "0.05   ! tqmin, tempo de queima mínimo (s)\n"
      "0.5   ! Fcormin, empuxo de corte mínimo (N)\n");
}

std::string new_case_file() {
  return windows_text(
      "'ensaio_registro.txt'   ! original: o registro da célula de carga, em entrada/ (t e F por "
      "linha)\n"
      "0.0   ! ti, início da janela manual (s; usado sem a definição automática)\n"
      "2.5   ! tf, fim da janela manual (s)\n"
      "10.0   ! Fcor, empuxo de corte inicial (N)\n"
      "0.17   ! M, massa de propelente (kg)\n"
      "1000   ! w, frequência de aquisição (Hz, inteiro)\n"
      "100000   ! nmax, número máximo de amostras lidas\n"
      "0   ! chave da origem do tempo (1: o relatório B conta do início do registro)\n"
      "1   ! chave dos gráficos (1 = gerar os PNG com o gnuplot)\n"
      "0   ! inteiro não usado\n"
      "0.006   ! Dg, diâmetro da garganta (m)\n"
      "94000.0   ! pa, pressão ambiente (Pa)\n"
      "2   ! modo de expansão: 0 até a garganta, 1 ótima, 2 até o diâmetro de saída De\n"
      "0.015   ! De, diâmetro de saída (m; usado no modo 2)\n"
      "0   ! índice do propelente (0 a 3)\n"
      "'ensaio'   ! Caso, nome do caso (prefixo dos relatórios)\n"
      "'Ensaio estático - edite este título'   ! Título do ensaio\n");
}

// A key's line has to begin with "! key = ", with single blanks, because the loop at the end looks
// for exactly that text after a line end; a key written otherwise would be listed twice. The full
// pattern also keeps "ric" from being found in "ric_arquivo" or "propelente_ric". The values are
// samples to edit and need not be the defaults, which the comments beside them give.
std::string new_options_file() {
  std::string text =
      "! Opções do propulsigraf_3p0: cada linha \"chave = valor\"; '!' começa um comentário.\n"
      "! Todas as chaves estão comentadas (desligadas): tire o '!' do começo da linha para\n"
      "! usar uma. Sem nenhuma, a avaliação é a de sempre. O README descreve cada uma.\n"
      "\n"
      "! certificacao = 0           ! 1: figuras de certificação (queima entre 5 % do pico); "
      "padrão 0\n"
      "! eng = 0                    ! 1: motor RASP .eng (OpenRocket, RocketPy); padrão 0\n"
      "! rse = 0                    ! 1: motor RockSim .rse; padrão 0\n"
      "! csv = 0                    ! 1: curva tempo,empuxo em CSV; padrão 0\n"
      "! motor_nome = G78           ! nome do motor; padrão: a designação de certificação\n"
      "! motor_fabricante = Equipe  ! uma palavra ASCII; padrão: o Caso\n"
      "! motor_diametro_mm = 29     ! diâmetro do motor (mm); exigido com eng ou rse\n"
      "! motor_comprimento_mm = 124 ! comprimento do motor (mm); exigido com eng ou rse\n"
      "! motor_massa_total_kg = 0.3 ! massa do motor carregado (kg, >= M); exigido com eng ou rse\n"
      "! motor_atrasos = P          ! P ou segundos separados por - ('6-10-14'); padrão P\n"
      "! motor_tipo = single-use    ! single-use, reloadable ou hybrid; padrão single-use\n"
      "! eng_pontos_max = 100       ! pontos do .eng e do .rse (0: todos); padrão 100\n"
      "! pressao_arquivo = p.txt    ! registro de pressão medida em entrada/; liga a comparação\n"
      "! pressao_unidade = bar      ! bar, psi, kPa, MPa ou Pa; padrão bar\n"
      "! pressao_referencia = absoluta ! absoluta ou manometrica; padrão absoluta\n"
      "! pressao_atraso_s = 0       ! atraso do registro de pressão (s); padrão: achado pelo "
      "programa\n"
      "! grafico_resumo = 0         ! 1: gráfico-resumo de uma página; padrão 0\n"
      "! registro_cabecalho = 1     ! linhas puladas no topo do registro; padrão: as que não são "
      "amostras (qualquer chave registro_* liga a importação)\n"
      "! registro_separador = auto  ! auto, virgula, ponto_e_virgula, tab ou brancos\n"
      "! registro_decimal = auto    ! auto, ponto ou virgula\n"
      "! registro_coluna_tempo = 1  ! coluna do tempo (0: sem tempo, amostras a w); padrão 1 com "
      "duas colunas ou mais\n"
      "! registro_coluna_empuxo = 2 ! coluna do empuxo; padrão 1 com uma coluna, 2 com mais\n"
      "! registro_unidade_tempo = s ! s, ms ou us; padrão s\n"
      "! registro_unidade_empuxo = N ! N, kN, kgf, kg, gf, g, lbf, V ou mV; padrão N\n"
      "! registro_inverter = 0      ! 1: troca o sinal de cada leitura; padrão 0\n"
      "! celula_fator_n_por_v = 1000 ! volts, calibração linear: empuxo = fator x (V - zero)\n"
      "! celula_zero_v = 0          ! volts, calibração linear: a leitura sem carga\n"
      "! celula_capacidade_kgf = 50 ! volts, pela folha da célula: capacidade (kgf)\n"
      "! celula_sensibilidade_mv_v = 2 ! volts, pela folha da célula: sensibilidade (mV/V)\n"
      "! celula_excitacao_v = 5     ! volts, pela folha da célula: excitação (V)\n"
      "! amplificador_ganho = 1     ! volts, pela folha da célula: ganho do amplificador; padrão "
      "1\n"
      "! registro_tara = nenhuma    ! nenhuma, inicio ou inicio_e_fim; padrão nenhuma\n"
      "! tara_ate_s = 0.25          ! fim do repouso antes da ignição (s); padrão: achado\n"
      "! registro_picos = mediana   ! troca leituras isoladas e absurdas pela mediana; padrão "
      "nenhum\n"
      "! registro_filtro_hz = 50    ! corte do filtro passa-baixas de fase zero (Hz, < w/2)\n"
      "! grao_segmentos = 1         ! segmentos do grão (1 a 1000); com as chaves grao_* liga a "
      "taxa de queima\n"
      "! grao_diametro_externo_mm = 38 ! diâmetro externo do grão (mm), maior que o interno\n"
      "! grao_diametro_interno_mm = 12 ! diâmetro do furo central (mm)\n"
      "! grao_comprimento_mm = 60   ! comprimento de um segmento (mm)\n"
      "! grao_faces_inibidas = 0    ! faces das pontas inibidas por segmento: 0 (BATES), 1 ou 2\n"
      "! grao_densidade_kg_m3 = 1800 ! só confere M e a geometria; padrão: M / volume do grão\n"
      "! queima_faixa_pressao = 0.3 ! o ajuste usa os pontos acima dessa fração da maior pressão; "
      "padrão 0.3\n"
      "! queima_pressao_min_mpa = 1 ! pressão mínima (MPa) dos pontos do ajuste; padrão: nenhuma\n"
      "! queima_corte_alma = 0.05   ! pontas da alma queimada deixadas fora do ajuste; padrão "
      "0.05\n"
      "! queima_pressao = absoluta  ! absoluta ou manometrica; padrão absoluta\n"
      "! propelente_k = 1.21        ! k dos produtos (1 a 2); com propelente_t0_k e "
      "propelente_massa_molar, o modelo da tubeira usa estas propriedades e não as do índice do "
      "caso\n"
      "! propelente_t0_k = 3500     ! temperatura de estagnação (chama) dos produtos (K, 300 a "
      "5000)\n"
      "! propelente_massa_molar = 23.7 ! massa molar dos produtos (g/mol, 2 a 200)\n"
      "! propelente_fracao_condensada = 0 ! fração em massa de produtos condensados (0 a menos "
      "de 1); padrão 0\n"
      "! propelente_nome = APCP     ! nome do propelente (até 60 caracteres, sem =); sozinho não "
      "muda nenhum cálculo\n"
      "! ric_arquivo = 'motor.ric'  ! motor do openMotor em entrada/: o grão (no lugar das "
      "chaves grao_*), o bocal e o propelente\n"
      "! propelente_ric = 0         ! 1: k, t e m do propelente do ric_arquivo como propelente "
      "próprio; padrão 0\n"
      "! ric = 0                    ! 1: resultados/<Caso>.ric, o motor ensaiado com a lei desta "
      "queima, para o openMotor (pede um grão); padrão 0\n"
      "! incerteza_celula_pct = 0.5 ! incerteza da calibração da célula (% da leitura); qualquer "
      "chave incerteza_* liga o relatório de incerteza\n"
      "! incerteza_zero_n = 1       ! incerteza do zero da célula (N)\n"
      "! incerteza_massa_kg = 0.003 ! incerteza da massa de propelente (kg)\n"
      "! incerteza_dg_mm = 0.05     ! incerteza do diâmetro da garganta (mm)\n"
      "! incerteza_de_mm = 0.05     ! incerteza do diâmetro de saída (mm, modo 2)\n"
      "! incerteza_relogio_ppm = 20 ! incerteza do relógio da aquisição (ppm)\n"
      "! incerteza_monte_carlo = 0  ! sorteios de Monte Carlo (0: nenhum); padrão 0\n"
      "! relatorio_html = 0         ! 1: o relatório numa página web, "
      "resultados/<Caso>_relatorio.html "
      "(abre no navegador, sem rede nem gnuplot); padrão 0\n";
  // A key of the table that has no line above still gets one.
  for (const std::string& key : option_keys())
    if (text.find("\n! " + key + " = ") == std::string::npos)
      text += "! " + key + " = ...   ! veja o README\n";
  // Converted last, so that lines added by the loop are treated like the others.
  return windows_text(text);
}

// Gives 2500 lines "t F", from 0.000 to 2.499 s: 0.3 s of rest, ignition, plateau, tail-off and
// 0.5 s of rest again. The rest before and after holds noise alone, so readings there can be
// negative.
std::string new_sample_record() {
  // A fixed pseudo-random load-cell noise (a linear congruential generator),
  // the same bytes on every system.
  std::uint32_t state = 12345;
  auto noise = [&state] {
    // The unsigned 32-bit product wraps modulo 2^32 by definition, which the generator relies on;
    // a signed type would overflow.
    state = state * 1664525u + 1013904223u;
    // The shift drops the low bits, the least random ones of such a generator, and leaves 24.
    // Dividing by 2^24 = 16777216 gives 0 up to but not including 1.
    return (static_cast<double>(state >> 8) / 16777216.0 - 0.5) * 0.8;  // +-0.4 N
  };
  std::string out;
  for (int i = 0; i < 2500; ++i) {
    // Divided from the integer and not summed step by step, so rounding errors do not build up and
    // sample 300 falls exactly on the 0.3 limit.
    const double t = i / 1000.0;
    double F = 0;
    if (t >= 0.3 && t < 0.36) {
      // A straight rise: halfway, at 0.33 s, F is 82.5 N.
      F = 165 * (t - 0.3) / 0.06;  // ignition
    } else if (t >= 0.36 && t < 1.7) {
      // Starts at 165 + 10 = 175 N, a short peak that dies out with a time constant of 0.05 s, and
      // falls to 165 - 25 = 140 N at 1.7 s, where the tail-off takes over. Changing the 25 or the
      // 1.34 means changing the 140 below.
      F = 165 - 25 * (t - 0.36) / 1.34 + 10 * std::exp(-(t - 0.36) / 0.05);  // plateau
    } else if (t >= 1.7 && t < 2.0) {
      // The square makes the thrust reach zero with no slope: at 1.85 s it is 140 * 0.5 * 0.5 = 35
      // N.
      F = 140 * (1 - (t - 1.7) / 0.3) * (1 - (t - 1.7) / 0.3);  // tail-off
    }
    // Besides the constant noise, one part grows with the load: at 165 N it adds at most 0.66 N
    // either way.
    F += noise() + F * 0.01 * noise();
    append_fixed(out, t, 3);
    out += ' ';
    append_fixed(out, std::round(F * 1000) / 1000, 3);
    out += "\r\n";
  }
  return out;
}

// Accepts a folder that does not exist or is empty and refuses anything else, so files already
// there are not overwritten. A failure midway leaves what was made so far in place, and a second
// attempt would then find the folder not empty.
void make_new_working_folder(const std::string& folder) {
  std::error_code ec;
  const fs::path root(folder);
  if (fs::exists(root, ec)) {
    if (!fs::is_directory(root, ec)) throw FolderError(folder, "já existe e não é uma pasta");
    if (!fs::is_empty(root, ec))
      throw FolderError(folder, "já existe e não está vazia (--novo cria uma pasta nova)");
  }
  for (const char* sub : {"entrada", "resultados", "gnu"}) {
    // Makes the root and its missing parents too. The error code is tested and not the return
    // value, which is also false when the folder already exists.
    fs::create_directories(root / sub, ec);
    if (ec) throw FolderError(folder, "não foi possível criá-la (" + system_words(ec) + ")");
  }
  const std::string entrada = folder + "/entrada/";
  // The program's two fixed names come with the prefix; ensaio_caso.txt and ensaio_registro.txt
  // must stay equal to the names quoted inside the general data and the case file.
  write_file(entrada + "propulsigraf_3p0_dados_geral.txt", new_general_data());
  write_file(entrada + "ensaio_caso.txt", new_case_file());
  write_file(entrada + "propulsigraf_3p0_opcoes.txt", new_options_file());
  write_file(entrada + "ensaio_registro.txt", new_sample_record());
}
