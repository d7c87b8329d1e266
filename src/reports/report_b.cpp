/*
 * Writes the table of instantaneous values to a partial file and moves it into place at the end.
 * The calls run in one order: construct, rows() for ascending ranges, then publish() once. The
 * writer keeps a reference to the run state and reads it on every rows() call, so the state must
 * outlive the writer.
 */
#include "reports/report_b.hpp"

#include <cstdio>

#include "figures/chamber_figures.hpp"
#include "figures/propellant_choice.hpp"
#include "figures/trapezoid.hpp"
#include "platform/platform.hpp"
#include "reports/header_block.hpp"
#include "run/paths.hpp"
#include "run/run_error.hpp"
#include "run/written_files.hpp"
#include "textio/format.hpp"

// Members are initialised in declaration order, which this list relies on: path_ feeds
// partial_path_, which feeds file_.
ReportBWriter::ReportBWriter(const RunState& s)
    : s_(s),
      path_(result_path(s.in.Caso, "_saida_B.txt")),
      partial_path_(path_ + ".parcial"),
      file_(partial_path_) {
  // Each heading starts at the fourth character of its field: the time takes 1 to 12, then each
  // column takes 15, so F[N] at 16 lies in 13 to 27.
  static const Format kColumns = Format::parse(
      "('#',T4,'t[s]',T16,'F[N]',T31,'fm[g/s]',T46,'c_inst[m/s]',T61,'P0[Bar]',T76,'FP[N]',T91,"
      "'FQML[N]',T106,'V_QML[m/s]',T121,'V_Pressão[m/s]',T136,'Cf',T151,'Ee',T166,'Ds',T181,"
      "'Iinst')");
  write_header_block(file_.buffer(), s.in.Caso, s.in.Titulo);
  kColumns.write(file_.buffer(), {});
}

ReportBWriter::~ReportBWriter() {
  if (published_) return;
  // A destructor must not let an exception out, and the file is deleted next anyway.
  try {
    file_.close();
  } catch (const RunError&) {
  }
  remove_file(partial_path_);
}

// A failed write of the partial file is a failed write of the report: the
// message names the report, the file the user knows.
template <class F>
void ReportBWriter::as_report(F f) {
  try {
    f();
  } catch (const RunError& e) {
    if (e.file != partial_path_) throw;
    throw RunError(path_, e.what());
  }
}

void ReportBWriter::rows(std::int32_t from, std::int32_t to) {
  as_report([&] { write_rows(from, to); });
}

void ReportBWriter::write_rows(std::int32_t from, std::int32_t to) {
  static const Format kRow = Format::parse("(F12.7,50(1P,E15.6))");
  const RunState& s = s_;
  const CaseData& in = s.in;
  const bool from_record_start = in.time_origin == 1;
  const Propellant propellant = propellant_of(in, s.options);
  for (std::int32_t i = from; i <= to; ++i) {
    const double P0 = s.P0[i];
    const OptimalExit exit = optimal_exit(propellant, P0, in.pa, in.Dg);
    const double T = from_record_start ? s.T[i] + in.ti : s.T[i];
    const double fm = s.FLUXO_MASSA[i];
    // The test is against point 1, not against from, so a later batch still uses the force before
    // it: from = 500 reads F[499], and splitting the range changes no row.
    const double Iinst = i > 1 ? half_step_area(s.dt, s.F[i], s.F[i - 1]) : 0.0;
    kRow.write(file_.buffer(), {T - in.ti, s.F[i], fm * 1000, s.VELOCIDADE_EJECAO[i], P0 / 100000,
                                s.FP[i], s.FQML[i], s.FQML[i] / fm, s.FP[i] / fm,
                                (s.F[i] / s.Ag) / P0, exit.Ee, exit.Ds * 1000, Iinst});
    file_.maybe_flush();
  }
}

// published_ is set only after the swap has succeeded, so a throw before that leaves the
// destructor to remove the partial file.
void ReportBWriter::publish() {
  as_report([&] { file_.close(); });
  // The report must be writable where it stands, as when it is written in place.
  std::FILE* check = open_file(path_, "ab");
  if (!check) throw cannot_create(path_);
  std::fclose(check);
  if (!publish_file(partial_path_, path_)) throw cannot_create(path_);
  published_ = true;
  note_published_file(partial_path_, path_);  // for the web page's list of files
}

void write_report_b(const RunState& s) {
  ReportBWriter writer(s);
  writer.rows(s.first, s.last);
  writer.publish();
}
