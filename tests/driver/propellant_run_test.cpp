// Whole runs with a propellant of one's own (propelente_* keys): the nozzle
// model takes the constants everywhere the index's fits were used, the
// reports keep their lines, the unused index is said on standard error, and
// a set that is partial or out of range is refused before any file.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "physics/nozzle_relations.hpp"
#include "support/motor_case.hpp"
#include "support/run_outputs.hpp"
#include "support/work_dir.hpp"

namespace pgtest {
namespace {

// An ammonium-perchlorate composite, its products treated as one gas.
const std::string kComposite =
    "propelente_k = 1.21\r\npropelente_t0_k = 3500\r\npropelente_massa_molar = 23.67\r\n";

// The numbers of a report B line (13 columns).
std::vector<double> columns(const std::string& line) {
  std::vector<double> v;
  const char* p = line.c_str();
  for (char* end = nullptr;; p = end) {
    const double x = std::strtod(p, &end);
    if (end == p) break;
    v.push_back(x);
  }
  return v;
}

TEST(PropellantRun, RefusedSetsNameTheFileTheLineAndEveryMissingKey) {
  const std::vector<RefusedOptions> rows = {
      {"propelente_k = 1\r\n", "linha 1: propelente_k = '1': deve ser maior que 1 e no máximo 2\n"},
      {"propelente_k = 2.0001\r\n",
       "linha 1: propelente_k = '2.0001': deve ser maior que 1 e no máximo 2\n"},
      {"propelente_t0_k = 299.9\r\n",
       "linha 1: propelente_t0_k = '299.9': deve ser de 300 a 5000 (K)\n"},
      {"propelente_t0_k = 5001\r\n",
       "linha 1: propelente_t0_k = '5001': deve ser de 300 a 5000 (K)\n"},
      {"propelente_massa_molar = 1.99\r\n",
       "linha 1: propelente_massa_molar = '1.99': deve ser de 2 a 200 (g/mol)\n"},
      {"propelente_massa_molar = 200.5\r\n",
       "linha 1: propelente_massa_molar = '200.5': deve ser de 2 a 200 (g/mol)\n"},
      {"propelente_fracao_condensada = -0.01\r\n",
       "linha 1: propelente_fracao_condensada = '-0.01': deve ser de 0 a menos de 1\n"},
      {"propelente_fracao_condensada = 1\r\n",
       "linha 1: propelente_fracao_condensada = '1': deve ser de 0 a menos de 1\n"},
      {"propelente_nome = '" + std::string(61, 'x') + "'\r\n",
       "linha 1: propelente_nome = '" + std::string(61, 'x') +
           "': tem mais de 60 caracteres (61)\n"},
      {"propelente_nome = ''\r\n", "linha 1: propelente_nome = '': não pode ser vazio\n"},
      {"propelente_nome = 'AP=70'\r\n",
       "linha 1: propelente_nome = 'AP=70': não pode ter o sinal =\n"},
      // Wrong type.
      {"propelente_k = 'alto'\r\n",
       "linha 1: propelente_k = 'alto': deve ser um número real (ponto decimal; expoente com E "
       "ou D)\n"},
      {"! APCP\r\npropelente_t0_k = 3500K\r\n",
       "linha 2: propelente_t0_k = '3500K': deve ser um número real (ponto decimal; expoente com "
       "E ou D)\n"},
      // Partial sets: the first key of the set names the line, every missing one is named.
      {"propelente_k = 1.21\r\n",
       "linha 1: propelente_k pede também as chaves propelente_t0_k e propelente_massa_molar (as "
       "três dão as propriedades do propelente)\n"},
      {"propelente_nome = APCP\r\npropelente_massa_molar = 23.67\r\npropelente_k = 1.21\r\n",
       "linha 2: propelente_massa_molar pede também a chave propelente_t0_k (as três dão as "
       "propriedades do propelente)\n"},
      {"propelente_fracao_condensada = 0.3\r\n",
       "linha 1: propelente_fracao_condensada pede as chaves propelente_k, propelente_t0_k e "
       "propelente_massa_molar (as três dão as propriedades do propelente)\n"},
      {"propelente_fracao_condensada = 0.3\r\npropelente_t0_k = 1700\r\n",
       "linha 2: propelente_t0_k pede também as chaves propelente_k e propelente_massa_molar (as "
       "três dão as propriedades do propelente)\n"},
  };
  for (const RefusedOptions& row : rows) expect_options_refused(row);
}

TEST(PropellantRun, TheNameAloneChangesNothing) {
  MotorCase c;
  const RunFiles plain = run_case(c, std::nullopt);
  ASSERT_EQ(plain.result.exit_code, 0) << describe(plain.result);
  const std::string options = "propelente_nome = 'KNSB da equipe'\r\n";
  const RunFiles named = run_case(c, options);
  EXPECT_EQ(named.result.exit_code, 0) << describe(named.result);
  EXPECT_EQ(named.result.out, plain.result.out);
  EXPECT_EQ(named.result.err, "") << "no word about the index";
  EXPECT_EQ(named.files, plain.files);
}

// Mode 0 with the composite's constants: report B's points are those of the
// choked ideal nozzle of constant k, T0 and R (with the model's discharge
// factor of the choked throat), written out here in closed form; the index's fits give other
// pressures; the files, their lines and the console stay those of the plain run.
TEST(PropellantRun, ConstantPropertiesReachEveryPointOfReportB) {
  MotorCase c;
  c.set(kMode, "0");
  const RunFiles plain = run_case(c, std::nullopt);
  ASSERT_EQ(plain.result.exit_code, 0) << describe(plain.result);
  const RunFiles own = run_case(c, kComposite);
  ASSERT_EQ(own.result.exit_code, 0) << describe(own.result);
  EXPECT_EQ(own.result.out, plain.result.out);
  EXPECT_EQ(own.result.err,
            "AVISO: arquivo ./entrada/propulsigraf_3p0_opcoes.txt: linha 1: com propelente_k, "
            "propelente_t0_k e propelente_massa_molar, o modelo da tubeira usa essas "
            "propriedades: o índice do propelente do caso, 0, não é usado\n");
  ASSERT_EQ(own.files.size(), plain.files.size());
  for (const auto& [name, bytes] : plain.files) {
    SCOPED_TRACE(name);
    ASSERT_EQ(own.files.count(name), 1u);
    EXPECT_EQ(crlf_lines(own.files.at(name)).size(), crlf_lines(bytes).size());
  }
  EXPECT_EQ(own.files.at("resultados/c01_saida_C.txt"),
            plain.files.at("resultados/c01_saida_C.txt"));

  const double k = 1.21, T0 = 3500, R = 8314.462618 / 23.67, pa = 93000;
  const double Ag = 3.141592653589793 * 0.25 * 0.006 * 0.006;
  const std::vector<std::string> own_b = crlf_lines(own.files.at("resultados/c01_saida_B.txt"));
  const std::vector<std::string> plain_b = crlf_lines(plain.files.at("resultados/c01_saida_B.txt"));
  int checked = 0, differ = 0;
  for (std::size_t i = 0; i < own_b.size(); ++i) {
    const std::vector<double> v = columns(own_b[i]);
    if (v.size() != 13 || !(v[4] * 1e5 > 3 * pa)) continue;
    SCOPED_TRACE(own_b[i]);
    const double p0 = v[4] * 1e5;
    const double mdot = Ag * p0 * std::sqrt(k / (R * T0)) *
                        std::pow(2 / (k + 1), (k + 1) / (2 * (k - 1))) * discharge_coefficient(k);
    const double V = std::sqrt(2 * k / (k + 1) * R * T0);
    const double pe = p0 * std::pow(2 / (k + 1), k / (k - 1));
    const double Ma = std::sqrt(2 / (k - 1) * (std::pow(p0 / pa, (k - 1) / k) - 1));
    const double Ee =
        std::pow(2 / (k + 1) * (1 + 0.5 * (k - 1) * Ma * Ma), 0.5 * (k + 1) / (k - 1)) / Ma;
    EXPECT_NEAR(v[1], mdot * V + (pe - pa) * Ag, 2e-6 * v[1]) << "the thrust";
    EXPECT_NEAR(v[2], mdot * 1000, 2e-6 * v[2]) << "the mass flow";
    EXPECT_NEAR(v[10], Ee, 2e-6 * Ee) << "the optimal area ratio";
    ++checked;
    if (std::abs(columns(plain_b[i])[4] - v[4]) > 1e-3 * v[4]) ++differ;
  }
  EXPECT_GT(checked, 50);
  EXPECT_EQ(differ, checked) << "every point differs from the fits' pressure";
}

// The uncertainty's evaluations repeat the run with its propellant: the Monte
// Carlo draws of a tiny throat uncertainty give report A's pmax again.
TEST(PropellantRun, TheUncertaintysEvaluationsUseTheSameProperties) {
  MotorCase c;
  const std::string options =
      kComposite + "incerteza_dg_mm = 0.0001\r\nincerteza_monte_carlo = 2\r\n";
  const RunFiles own = run_case(c, options);
  ASSERT_EQ(own.result.exit_code, 0) << describe(own.result);
  std::map<std::string, double> figure;
  for (const std::string& line : crlf_lines(own.files.at("resultados/c01_incerteza.txt"))) {
    const std::size_t name_end = line.find(" = "), value = line.rfind(" = ");
    if (line.rfind("   ", 0) == 0 && value != name_end)
      figure[line.substr(3, name_end - 3)] = std::strtod(line.c_str() + value + 3, nullptr);
  }
  ASSERT_EQ(figure.count("pmax"), 1u);
  ASSERT_EQ(figure.count("pmax_mc"), 1u);
  EXPECT_NEAR(figure["pmax_mc"], figure["pmax"], 1e-2 * figure["pmax"]);
}

}  // namespace
}  // namespace pgtest
