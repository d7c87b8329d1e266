/*
 * Turns fitted propellant groups into text: a block of figures per group, a table of its firings,
 * the whole report and a CSV of the same firings. Small helpers shape one line or one cell each,
 * and "-" stands for a figure that is absent or not finite. group_figure_lines puts a block
 * together and stops early when the group has no law across firings; propellant_report joins
 * blocks, tables and warnings in UTF-8 and converts the whole once at its end. propellant_csv
 * builds its rows already in Windows-1252, so its texts are converted one by one.
 */
#include "campaign/propellant_files.hpp"

#include <cmath>

#include "campaign/text_columns.hpp"
#include "textio/cp1252.hpp"
#include "textio/shortest_number.hpp"

namespace {

// For what the campaign computes itself, where further digits would be noise; figures read from a
// case's reports go through shortest() instead.
std::string seven_digits(double v) {
  return significant_text(v, 7);
}

// The one place that fixes the "   nome = descrição = valor" form. Lines that explain a missing
// figure are written by hand with the same indent of three spaces but in parentheses, so they
// don't read as figures.
std::string line(const std::string& name, const std::string& description,
                 const std::string& value) {
  return "   " + name + " = " + description + " = " + value;
}

// A figure's line, "-" when it is not had (nor finite).
std::string figure(const std::string& name, const std::string& description, bool had, double v) {
  // `v` is looked at only when `had` is true, so a caller may pass a field of a law that was not
  // defined.
  return line(name, description, had && std::isfinite(v) ? seven_digits(v) : "-");
}

// A figure read from a report that may be missing. Zero is a value and is printed; only an empty
// optional or a value that is not finite becomes "-".
std::string maybe(const std::optional<double>& v) {
  return v && std::isfinite(*v) ? shortest(*v) : "-";
}

// A figure of the prediction: until `done` is set the number behind it means nothing and must not
// be printed.
std::string predicted(bool done, double v) {
  return done && std::isfinite(v) ? seven_digits(v) : "-";
}

// The lines of a law through one point of each firing: a_<key> and n_<key>
// (the points named with their `coordinates`), or why n is not had.
void add_points_law(std::vector<std::string>& out, const std::string& key,
                    const std::string& points, const std::string& coordinates, const LawFit& law) {
  // `of` is shared by both descriptions: for the central points it gives "coeficiente da lei pelos
  // pontos centrais (p_c, r_c) dos ensaios (mm/s/MPa^n)".
  const std::string of = " da lei pelos " + points + coordinates + " dos ensaios";
  out.push_back(figure("a_" + key, "coeficiente" + of + " (mm/s/MPa^n)", law.defined, law.a));
  out.push_back(figure("n_" + key, "expoente" + of, law.defined, law.n));
  if (!law.defined)
    out.push_back("   (a_" + key + ", n_" + key + ": os " + points +
                  " dos ensaios estão numa só pressão (a menos de 5 % um do outro): n não é "
                  "determinado)");
}

// Adds the pooled law first, then its errors, its quality and its pressure range, and last the two
// laws through single points that it can be held against. Each figure keeps its line even when it
// is not had, so the block has the same keys in the same order for every fitted group.
void add_law_lines(std::vector<std::string>& out, const PropellantGroup& g) {
  const LawFit& law = g.pooled;
  out.push_back(
      figure("a", "coeficiente da lei conjunta, r = a·p^n (mm/s/MPa^n)", law.defined, law.a));
  out.push_back(figure("n", "expoente da lei conjunta", law.defined, law.n));
  if (!law.defined)
    out.push_back(
        "   (a, n: os ensaios estão todos numa só pressão (p_c a menos de 5 % um do outro): n "
        "não é determinado entre ensaios; a lei de cada um está na tabela)");
  // An error is shown only beside the law it belongs to: u_a and u_n need both the jackknife and
  // the pooled law. With two firings the reason given is their number; otherwise it is a law that
  // was missing, with all firings or with one left out.
  const bool jack = g.errors.defined && law.defined;
  out.push_back(figure("u_a", "incerteza padrão de a, jackknife por ensaio (mm/s/MPa^n)", jack,
                       g.errors.u_a));
  out.push_back(figure("u_n", "incerteza padrão de n, jackknife por ensaio", jack, g.errors.u_n));
  if (!jack && g.firings.size() == 2)
    out.push_back(
        "   (u_a, u_n: o jackknife, deixando um ensaio de fora de cada vez, pede três ensaios ou "
        "mais; com dois, o erro da própria regressão não serve: os pontos de uma queima não são "
        "independentes, e ele esconderia quanto os expoentes de cada ensaio diferem)");
  else if (!jack)
    out.push_back(
        "   (u_a, u_n: sem lei conjunta, com todos os ensaios ou com algum deixado de fora)");
  out.push_back(
      figure("r2", "r² do ajuste conjunto, cada ensaio com o mesmo peso", law.defined, law.r2));
  // The range depends on there being points, not on the law: firings all at one pressure still
  // show p_min and p_max while a and n are "-".
  out.push_back(
      figure("p_min", "menor pressão dos pontos do ajuste (MPa)", law.points > 0, law.p_min));
  out.push_back(
      figure("p_max", "maior pressão dos pontos do ajuste (MPa)", law.points > 0, law.p_max));
  add_points_law(out, "nakka", "pontos de Nakka", "", g.nakka);
  add_points_law(out, "central", "pontos centrais", " (p_c, r_c)", g.central);
}

// Pieces are counted from 1 in the keys, so pieces[0] gives peca_1_p_min to peca_1_n. A piece that
// exists has all its figures, hence the `true`; with no pieces the count itself is "-" and the
// loop adds nothing.
void add_piece_lines(std::vector<std::string>& out, const PiecewiseLaw& law) {
  const std::size_t pieces = law.pieces.size();
  out.push_back(line("pecas", "peças da lei por faixas de pressão, contínua nas quebras",
                     pieces ? std::to_string(pieces) : "-"));
  if (!pieces) out.push_back("   (pecas: sem lei entre os ensaios, sem peças)");
  for (std::size_t i = 0; i < pieces; ++i) {
    const LawPiece& piece = law.pieces[i];
    const std::string k = "peca_" + std::to_string(i + 1) + "_";
    const std::string of = " da peça " + std::to_string(i + 1);
    out.push_back(figure(k + "p_min", "menor pressão" + of + " (MPa)", true, piece.p_min));
    out.push_back(figure(k + "p_max", "maior pressão" + of + " (MPa)", true, piece.p_max));
    out.push_back(figure(k + "a", "coeficiente" + of + " (mm/s/MPa^n)", true, piece.a));
    out.push_back(figure(k + "n", "expoente" + of, true, piece.n));
  }
}

}  // namespace

// Both the report's text and the code that writes the motor file take the name from here, so the
// two agree as long as they pass the same number, counted from 1.
std::string group_motor_name(std::size_t k) {
  return "campanha_propelente_" + std::to_string(k) + ".ric";
}

std::vector<std::string> group_figure_lines(const PropellantGroup& g, std::size_t k) {
  std::vector<std::string> out;
  out.push_back(line("grupo", "nome do grupo", g.name));
  out.push_back(
      line("ensaios", "ensaios do grupo com lei de queima", std::to_string(g.firings.size())));
  // Listed before the early returns, so that a low count is explained: a group with one firing
  // fitted and two cases without a law shows ensaios = 1, these two lines, and then the line
  // asking for two firings.
  for (const std::string& folder : g.without_law)
    out.push_back("   (" + folder +
                  ": a taxa de queima do caso não achou a lei r = a·p^n; o caso não conta em "
                  "ensaios)");
  if (g.firings.size() < 2) {
    out.push_back("   uma lei entre ensaios precisa de ao menos dois ensaios do grupo");
    return out;
  }
  // Absolute and gauge pressures cannot share one law, so the block ends here, before the line
  // that states which of the two the figures use.
  if (g.mixed_reference) {
    out.push_back(
        "   os ensaios do grupo diferem na pressão do ajuste (queima_pressao absoluta num, "
        "manometrica noutro): o grupo não foi ajustado");
    return out;
  }
  out.push_back(g.gauge ? "   (pressões manométricas, p0 - pa: queima_pressao = manometrica)"
                        : "   (pressões absolutas: queima_pressao = absoluta)");
  // Compares exponents only, and only when all three laws exist. With a pooled n of 0.35, a
  // central n of 0.41 differs by 0.06 and brings the remark; 0.38 differs by 0.03 and does not.
  add_law_lines(out, g);
  if (g.pooled.defined && g.nakka.defined && g.central.defined &&
      (std::fabs(g.pooled.n - g.central.n) > 0.05 || std::fabs(g.pooled.n - g.nakka.n) > 0.05))
    out.push_back(
        "   (as leis discordam: a conjunta também se apoia na inclinação de cada queima, que a "
        "queima erosiva e a erosão da garganta entortam; a dos pontos centrais só nas "
        "diferenças entre os ensaios: prefira a_central e n_central)");
  add_piece_lines(out, g.pieces);
  out.push_back(g.motor
                    ? "   (o motor do primeiro ensaio com a lei por faixas, para o openMotor: " +
                          group_motor_name(k) + ")"
                    : "   (" + group_motor_name(k) + " não foi escrito: " + g.no_motor + ")");
  return out;
}

std::vector<std::string> firing_table_headings() {
  return {"pasta",    "Caso",        "Dg (m)",  "p_c (MPa)",     "r_c (mm/s)",
          "a",        "n",           "r2",      "p_nakka (MPa)", "r_nakka (mm/s)",
          "It (N.s)", "It previsto", "tq5 (s)", "tq5 previsto",  "RMS p (MPa)"};
}

// The 15 cells follow the order of firing_table_headings(); a column added or moved in one must be
// changed in the other too. `caso` is held in Windows-1252 and becomes UTF-8 here, like the rest
// of the row.
std::vector<std::vector<std::string>> firing_table_rows(const PropellantGroup& g) {
  std::vector<std::vector<std::string>> rows;
  for (const FiringResult& r : g.firings) {
    const Firing& f = r.firing;
    const bool done = r.predicted.done;
    rows.push_back({f.folder, f.caso.empty() ? "-" : cp1252_to_utf8(f.caso), shortest(f.in.Dg),
                    shortest(f.p_c), shortest(f.r_c), shortest(f.a), shortest(f.n), shortest(f.r2),
                    shortest(f.p_nakka), shortest(f.r_nakka), maybe(f.It),
                    predicted(done, r.predicted.It),
                    f.tq5 && std::isfinite(*f.tq5) ? seven_digits(*f.tq5) : "-",
                    predicted(done, r.predicted.tq5), r.p_rms ? seven_digits(*r.p_rms) : "-"});
  }
  return rows;
}

std::string propellant_report(const std::vector<PropellantGroup>& groups,
                              const std::vector<LeftOutFiring>& left_out) {
  std::string text = " PROPULSIGRAF 3.0 - O PROPELENTE NOS ENSAIOS DA CAMPANHA\n\n";
  text +=
      " Cada grupo: os casos com o mesmo propelente_nome (ou o nome do propelente do .ric); "
      "r em mm/s, p em MPa.\n";
  for (std::size_t k = 0; k < groups.size(); ++k) {
    const PropellantGroup& g = groups[k];
    text += "\n ---------- GRUPO " + std::to_string(k + 1) + " ----------\n\n";
    for (const std::string& l : group_figure_lines(g, k + 1)) text += l + "\n";
    // A group that was not fitted ends with its block, which already says why; its table and its
    // warnings are not printed.
    if (!g.fitted()) continue;
    text +=
        "\n   ensaios do grupo (a, n, r2: a lei de cada ensaio; previsto: com a lei por "
        "faixas)\n\n";
    // The headings go in as the first row, so append_columns lays them out together with the
    // figures.
    std::vector<std::vector<std::string>> rows = {firing_table_headings()};
    for (std::vector<std::string>& row : firing_table_rows(g)) rows.push_back(std::move(row));
    append_columns(text, rows, 2);
    text += "\n   avisos:\n";
    if (g.warnings.empty()) text += "   nenhum\n";
    for (const std::string& w : g.warnings) text += "   AVISO: " + w + "\n";
  }
  if (!left_out.empty()) {
    text += "\n ---------- CASOS DEIXADOS DE FORA ----------\n\n";
    for (const LeftOutFiring& l : left_out) text += " " + l.folder + ": " + l.why + "\n";
  }
  // The only conversion of the report: everything added to `text` above must be UTF-8, or it would
  // be converted twice.
  return windows_text(text);
}

std::string propellant_csv(const std::vector<PropellantGroup>& groups) {
  std::string out =
      "grupo,pasta,caso,dg_mm,p_c_mpa,r_c_mm_s,a,n,r2,p_nakka_mpa,r_nakka_mm_s,it,it_previsto,"
      "tq5,tq5_previsto\r\n";
  for (const PropellantGroup& g : groups) {
    // Only the number of firings counts here, so a group left unfitted for its mixed pressures
    // still has its rows, unlike in the report's table.
    if (g.firings.size() < 2) continue;
    for (const FiringResult& r : g.firings) {
      const Firing& f = r.firing;
      // The group's name and the folder are UTF-8 and are converted; `caso` is in Windows-1252
      // already and goes in as it is.
      out += csv_text(to_cp1252(g.name)) + "," + csv_text(to_cp1252(f.folder)) + "," +
             csv_text(f.caso);
      // Writes the comma even when there is no figure, so a missing one leaves an empty field and
      // the later columns stay under their headings.
      auto add = [&out](bool had, double v) {
        out += ',';
        if (had && std::isfinite(v)) append_shortest(out, v);
      };
      // The throat in mm to 15 digits: the case's own decimals, not the ulp of the product.
      out += ',' + significant_text(f.in.Dg * 1000, 15);
      for (double v : {f.p_c, f.r_c, f.a, f.n, f.r2, f.p_nakka, f.r_nakka}) add(true, v);
      add(f.It.has_value(), f.It.value_or(0));
      add(r.predicted.done, r.predicted.It);
      add(f.tq5.has_value(), f.tq5.value_or(0));
      add(r.predicted.done, r.predicted.tq5);
      out += "\r\n";
    }
  }
  return out;
}
