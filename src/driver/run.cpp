#include "driver/run.hpp"

#include <optional>

#include "curve/impulse.hpp"
#include "curve/thrust_curve.hpp"
#include "evaluation/uncertainty_analysis.hpp"
#include "figures/motor_class.hpp"
#include "inputs/input_files.hpp"
#include "inputs/load_cell_record.hpp"
#include "inputs/options_file.hpp"
#include "inputs/pressure_record.hpp"
#include "inputs/record_import.hpp"
#include "inputs/ric_motor_input.hpp"
#include "nozzle/model_comparison.hpp"
#include "nozzle/pressure_search.hpp"
#include "output/output_worker.hpp"
#include "output/run_log.hpp"
#include "output/warnings.hpp"
#include "page/page_more_sections.hpp"
#include "page/page_sections.hpp"
#include "page/web_page.hpp"
#include "reports/certification_report.hpp"
#include "reports/charts.hpp"
#include "reports/eng_file.hpp"
#include "reports/header_block.hpp"
#include "reports/import_files.hpp"
#include "reports/pressure_files.hpp"
#include "reports/report_a.hpp"
#include "reports/report_b.hpp"
#include "reports/report_c.hpp"
#include "reports/rse_file.hpp"
#include "reports/summary_chart.hpp"
#include "reports/thrust_csv.hpp"
#include "reports/uncertainty_report.hpp"
#include "run/paths.hpp"
#include "run/run_error.hpp"
#include "run/run_state.hpp"
#include "run/written_files.hpp"
#include "textio/line_source.hpp"

// The propellant's burn rate.
#include "figures/burn_rate.hpp"
#include "reports/burn_rate_chart.hpp"
#include "reports/burn_rate_files.hpp"

// The tested motor as an openMotor motor file.
#include "driver/tested_motor_file.hpp"

namespace {

// The certification report, .eng, .rse and CSV, in that order. They need a
// burn: a processed curve with thrust above 0 and a total impulse above 0;
// without one none of them is written and the run ends with an error.
CertificationFigures write_motor_outputs(const RunState& s) {
  const Options& o = s.options;
  const char* first_suffix = o.certificacao ? "_certificacao.txt"
                             : o.eng        ? ".eng"
                             : o.rse        ? ".rse"
                                            : "_empuxo.csv";
  if (!(s.Fmax > 0) || !(s.It > 0))
    throw RunError(result_path(s.in.Caso, first_suffix),
                   "a curva processada não tem empuxo máximo e impulso total maiores que 0; as "
                   "figuras de certificação e os arquivos de motor não foram escritos");
  const CertificationFigures c = certification_figures(s);
  const std::vector<MotorPoint> kept = kept_points(s);
  if (o.certificacao) write_certification_report(s, c);
  if (o.eng || o.rse) {
    const MotorFile m = motor_file(s, c, kept);
    if (o.eng) write_eng_file(s, m);
    if (o.rse) write_rse_file(s, m);
  }
  if (o.csv) write_thrust_csv(s, kept);
  return c;
}

}  // namespace

// The computation runs on this thread; the files are formatted and written by
// the output worker, in the run's order (see OutputWorker and RunLog::then).
void run_evaluation() {
  clear_written_files();  // what the web page lists: this run's files and warnings
  clear_warnings();
  RunState s;
  {
    LineSource general(kGeneralDataPath);
    s.general = read_general_data(general);
  }
  {
    LineSource case_file(input_path(s.general.case_file));
    s.in = read_case_file(case_file, s.general.auto_switch);
  }
  {
    LineSource options(kOptionsPath);
    s.options = read_options_file(options, s.in);
  }
  // Measurement uncertainty: its evaluations start again from the case as read.
  const CaseData case_as_read = s.in;
  if (s.options.pressao_arquivo) {
    LineSource pressure(input_path(*s.options.pressao_arquivo));
    s.pressure = read_pressure_record(pressure, s.options, s.in.pa);
  }
  // openMotor's motor file (ric_arquivo): read and checked here, before any output file.
  read_ric_motor(s);
  // The record import (registro_* keys): the record is read and checked here,
  // before any output file; the core then reads its samples as a plain record's.
  if (s.options.registro.on) {
    LineSource record(input_path(s.in.original));
    s.imported = import_record(record, s.options.registro, s.in.w);
  }

  // Destroyed in reverse order: the log hands over its last lines and waits
  // for the worker, the worker stops, and then an unpublished report B goes.
  std::optional<ReportBWriter> report_b;
  ChartPlotter plotter;
  OutputWorker worker;
  RunLog log(result_path(s.in.Caso, "_saida_H.txt"), &worker);
  std::string header;
  write_header_block(header, s.in.Caso, s.in.Titulo);
  log.text(header);
  log.message("Leu os dados principais");

  read_load_cell_record(s, log);

  if (s.general.auto_switch == 1) define_curve_automatically(s, log);
  summarize_curve(s, log);

  // The run log's messages are the program's own texts, kept byte for byte
  // (the unaccented "ejecao" and the unclosed parenthesis included).
  log.message("vai começar o cálculo de Ii e It");
  integrate_impulse(s);
  log.then([&s, &plotter](OutputFile&) {
    write_report_c(s);
    make_impulse_chart(s, plotter);
  });

  log.message("vai começar o cálculo de c e Is");
  compute_measured_means(s);
  log.message(
      "vai começar o cálculo da curva de velocidade de ejecao efetiva, fluxo de massa e pressão "
      "de estagnação");
  log.message("k, j (passos até convergir a dada força e ponto de força analisado");
  compute_mean_thrust(s);
  log.then([&](OutputFile&) { report_b.emplace(s); });
  reconstruct_pressures(
      s, log,
      [&](std::int32_t from, std::int32_t to) {
        worker.rethrow_if_failed();  // an output step failed: the run stops there
        log.then([&report_b, from, to](OutputFile&) { report_b->rows(from, to); });
      },
      [&] { log.then([&report_b](OutputFile&) { report_b.reset(); }); });
  compare_model_with_measurement(s, log);

  log.message("vai começar a determinação da classe do motor");
  s.classe = motor_class(s.It);
  log.message("vai começar a escrita da saída A");
  log.then([&s](OutputFile&) { write_report_a(s); });
  log.message("vai começar a escrita da saída B");
  log.then([&report_b](OutputFile&) { report_b->publish(); });

  if (s.in.chart_switch == 1) {
    log.message("vai começar a gerar o gráfico de F-t.gnu");
    log.then([&s, &plotter](OutputFile&) { make_report_b_charts(s, plotter); });
  }
  log.message("vai começar a abrir os arquivos de saída");
  log.close();

  // What the options file switches on comes after every core file, and adds
  // nothing to the run log or the console.
  const Options& o = s.options;
  std::optional<CertificationFigures> cert;
  if (o.certificacao || o.eng || o.rse || o.csv) cert = write_motor_outputs(s);

  // The measured pressure: what needs the processed curve is checked here,
  // before any of its files is written.
  std::optional<PressureComparison> pressure;
  if (s.pressure.present) {
    pressure = pressure_comparison(s);
    write_pressure_csv(s, *pressure);
    write_pressure_report(s, *pressure);
    if (s.in.chart_switch == 1) make_pressure_chart(s, *pressure, plotter);
  }

  // The summary chart comes last of them.
  if (o.grafico_resumo) make_summary_chart(s, cert ? *cert : certification_figures(s), plotter);

  // The record import's files.
  if (s.imported.present) {
    write_imported_record(s);
    write_import_report(s);
  }

  // The propellant's burn rate (grao_* keys): the CSV, the report, the chart,
  // then the report's warnings on standard error.
  std::optional<BurnRate> burn;
  if (o.burn_rate()) {
    burn = burn_rate(s, pressure ? &*pressure : nullptr);
    write_burn_rate_csv(s, *burn);
    write_burn_rate_report(s, *burn);
    if (s.in.chart_switch == 1) make_burn_rate_chart(s, *burn, plotter);
    warn_burn_rate(s, *burn);
  }

  // The tested motor for openMotor (ric), from the burn rate's law.
  if (o.ric && burn) write_tested_motor_file(s, *burn);

  // Measurement uncertainty (incerteza_* keys): after the outputs above, before the web page
  // (which shows It +- U_It and the letter's probability from `uncertainty`).
  std::optional<UncertaintyFigures> uncertainty;
  if (o.incerteza) {
    uncertainty = uncertainty_figures(s, case_as_read);
    write_uncertainty_report(s, *uncertainty);
  }

  // The report as one web page, last of all the run's files: the core's
  // sections, then one section for each output switched on, in the run's order.
  if (o.relatorio_html) {
    WebPage page = core_page(s, cert ? *cert : certification_figures(s), o.certificacao);
    if (pressure) page.sections.push_back(pressure_page_section(s, *pressure));
    // (The record import's figures are among the core's inputs, not a section of their own.)
    if (burn) page.sections.push_back(burn_rate_page_section(s, *burn));
    if (uncertainty) add_uncertainty_to_page(page, s, *uncertainty);
    write_web_page(s, page);
  }
}
