// The record import read from memory: the forms of file it reads, the
// gridding, the tares, the calibrations, and the refusals of its samples.
#include "inputs/record_import.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "run/run_error.hpp"
#include "support/error_of.hpp"

namespace {

// The file is put in front because a refusal may concern either of two files: the record for a bad
// sample, the options file for a tare that can't be taken.
std::string message(const RunError& e) {
  return e.file + ": " + e.what();
}

// Newtons in one kilogram-force, the standard gravity.
constexpr double kG0 = 9.80665;

// w is the rate of the output grid in Hz, so the default gives a step of 0.1 s. For a record
// without a time column it is also the sampling rate: sample i is at i / w.
ImportedRecord imported(const std::string& text, const ImportSettings& r, std::int32_t w = 10) {
  LineSource source("./entrada/r.txt", text);
  return import_record(source, r, w);
}

// The base settings shared by the tests. edit changes what one test or row needs and may be null;
// being a plain function pointer, it takes only lambdas that capture nothing.
ImportSettings settings(void (*edit)(ImportSettings&) = nullptr) {
  ImportSettings r;
  r.on = true;
  r.options_path = "./entrada/propulsigraf_3p0_opcoes.txt";
  // Stands for the line of the tare key in the options file; it is the "linha 3" in the tare
  // refusals further down.
  r.tara_line = 3;
  if (edit) edit(r);
  return r;
}

// Every form gives the samples 1, 2, 3 N (times 0, 0.1, 0.2 s where there is
// a time column) at w = 10 Hz.
TEST(RecordImport, ReadsEachFormOfFile) {
  // how is matched against details.separator, so each row checks which separator was chosen as
  // well as the values read.
  struct Row {
    const char* name;
    std::string text;
    void (*edit)(ImportSettings&);
    std::string how;   // separator as the report gives it
    double scale = 1;  // N per unit of the samples 1, 2, 3
  };
  const std::vector<Row> rows = {
      {"two columns", "0 1\n0.1 2\n0.2 3\n", nullptr, "espaços, tabulações ou vírgula"},
      {"a heading, CR LF", "time,thrust\r\n0.0,1\r\n0.1,2\r\n0.2,3\r\n", nullptr,
       "espaços, tabulações ou vírgula"},
      {"a byte-order mark and a heading", "\xEF\xBB\xBFt;F\n0,0;1\n0,1;2\n0,2;3,0\n", nullptr,
       "ponto e vírgula"},
      {"one column in kN with a heading", "Force_kN\n0.001\n0.002\n0.003\n",
       [](ImportSettings& r) { r.unidade_empuxo = "kN"; }, "espaços, tabulações ou vírgula"},
      {"a record tag, grams, ms from anywhere", "STARTING NEW RUN\nd,1,5000\nd,2,5100\nd,3,5200\n",
       [](ImportSettings& r) {
         // Field 1 is the letter d, so both columns must be named. The stamps run from 5000 to
         // 5200 ms, and the grid starts at the first one instead of at 0.
         r.coluna_empuxo = 2;
         r.coluna_tempo = 3;
         r.unidade_tempo = "ms";
         r.unidade_empuxo = "kgf";
         r.fator_n_por_v = 1;  // ignored: not volts
       },
       "espaços, tabulações ou vírgula", kG0},
      {"tabs, a repeated first stamp, lbf read back",
       "millis\traw\tload\r\n0\t9\t0.1\r\n0\t9\t0.3\r\n100000\t9\t0.4\r\n200000\t9\t0.6\r\n",
       [](ImportSettings& r) {
         // The two readings at stamp 0 are averaged: 0.1 and 0.3 give 0.2 lbf. With 0.4 and 0.6
         // after them the samples are 1, 2 and 3 times 0.2 lbf, hence the scale. The stamps are in
         // microseconds, so 100000 is 0.1 s.
         r.coluna_empuxo = 3;
         r.unidade_tempo = "us";
         r.unidade_empuxo = "lbf";
       },
       "espaços, tabulações ou vírgula", 0.2 * 4.4482216152605},
      {"a counted heading with numbers in it", "30\n2\n0 1\n0.1 2\n0.2 3\n",
       [](ImportSettings& r) { r.cabecalho = 2; }, "espaços, tabulações ou vírgula"},
      {"a tab-separated decimal comma", "0\t1\n0,1\t2\n0,2\t3\n",
       [](ImportSettings& r) {
         // Naming the tab as separator leaves the comma free as decimal mark: 0,1 is one field.
         r.separador = "tab";
         r.decimal = "virgula";
       },
       "tabulação"},
      {"a decimal comma with blanks", "0  1\n0,1  2,0\n0,2  3\n",
       [](ImportSettings& r) { r.decimal = "virgula"; }, "espaços ou tabulações"},
      {"empty fields in an unread column, sign inverted", "x,t,F\n,0,-1\n,0.1,-2\n,0.2,-3\n",
       [](ImportSettings& r) {
         // Column 1 is empty on every data line, which is allowed only because it isn't read; an
         // empty time or thrust column is refused.
         r.separador = "virgula";
         r.coluna_tempo = 2;
         r.coluna_empuxo = 3;
         r.inverter = true;
       },
       "vírgula"},
      {"LabVIEW",
       std::string("LabVIEW Measurement\t\nWriter_Version\t2\nSeparator\tTab\n") +
           "Decimal_Separator\t,\n***End_of_Header***\t\n\nChannels\t1\t\n" +
           "Samples\t3\t\nX0\t0,0E+0\t\n***End_of_Header***\t\n" +
           "X_Value\tUntitled\tComment\n0,0\t1\t\n0,1\t2\t\n0,2\t3\t\n",
       nullptr, "tabulação"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const ImportSettings r = settings(row.edit);
    const ImportedRecord m = imported(row.text, r);
    // An ASSERT and not an EXPECT, because the loop below indexes three elements.
    ASSERT_EQ(m.thrust.size(), 3u);
    for (std::size_t k = 0; k < 3; ++k) {
      // The tolerance is relative, since the scales run from below 1 to almost 10 N.
      const double want = static_cast<double>(k + 1) * row.scale;
      EXPECT_NEAR(m.thrust[k], want, 1e-12 * want) << k;
    }
    EXPECT_EQ(m.details.separator, row.how);
  }
}

// A known line through irregular steps and repeated stamps comes out exactly
// on it, on the grid from the first time.
TEST(RecordImport, GridsALineThroughIrregularAndRepeatedStamps) {
  // F = 2 + 3 (t - 10); the two readings stamped 10.37 s lie 0.5 N either side
  // of the line, so only their mean is on it.
  const std::string text = "10 2\n10.05 2.15\n10.37 2.61\n10.37 3.61\n10.9 4.7\n11.35 6.05\n";
  // At 10 Hz the grid is 10.0, 10.1 and so on. The last sample is at 11.35 s, so the grid stops at
  // 11.3, the last point the record covers: 13 steps, 14 points.
  const ImportedRecord m = imported(text, settings(), 10);
  ASSERT_EQ(m.thrust.size(), 14u);  // 10.0 .. 11.3
  for (std::size_t k = 0; k < m.thrust.size(); ++k)
    EXPECT_NEAR(m.thrust[k], 2 + 3 * (0.1 * static_cast<double>(k)), 1e-12) << k;
  // The two readings at 10.37 s count as one merge, while samples_read still counts both of them.
  EXPECT_EQ(m.details.stamps_merged, 1u);
  EXPECT_EQ(m.details.samples_read, 6u);
  EXPECT_DOUBLE_EQ(m.details.first_time, 10);
  // The longest step is from 10.37 to 10.9 s. The shortest is from 10 to 10.05 s: the zero step
  // between the repeated stamps is not counted.
  EXPECT_NEAR(m.details.step_max, 0.53, 1e-12);
  EXPECT_NEAR(m.details.step_min, 0.05, 1e-12);
}

// A step of the record longer than 5 grid steps inside the burn is named (and
// interpolated across); one in the idle part is not.
TEST(RecordImport, NamesTheGapsInsideTheBurn) {
  std::string text;
  char line[64];
  for (int i = 0; i < 300; ++i) {
    // Two stretches are left out of a 10 ms record. Samples 21 to 39 leave a step from 5.2 to 5.4
    // s in the idle part; 151 to 159 leave one from 6.5 to 6.6 s inside the burn, which covers
    // samples 100 to 199.
    if ((i > 20 && i < 40) || (i > 150 && i < 160)) continue;  // the logger stalled
    const double F = i >= 100 && i < 200 ? 50.0 : 0.0;
    std::snprintf(line, sizeof line, "%d %.1f\n", 5000 + 10 * i, F);
    text += line;
  }
  ImportSettings r = settings();
  r.unidade_tempo = "ms";
  // At 100 Hz five grid steps are 0.05 s, so both stalls are longer than the limit and only their
  // place tells them apart.
  const ImportDetails d = imported(text, r, 100).details;
  ASSERT_EQ(d.gaps_in_burn_count, 1u);
  EXPECT_DOUBLE_EQ(d.gaps_in_burn[0].from, 6.5);
  EXPECT_DOUBLE_EQ(d.gaps_in_burn[0].to, 6.6);
  // The largest gap is taken over the whole record, so here it is the idle one, which is absent
  // from gaps_in_burn.
  EXPECT_NEAR(d.largest_gap, 0.2, 1e-12);
  EXPECT_DOUBLE_EQ(d.largest_gap_at, 5.2);
}

// A synthetic burn at 1 kHz: 0.5 s idle, a 1 s burn of 100 N, 0.5 s idle.
std::vector<double> burn() {
  std::vector<double> F;
  for (int i = 0; i < 2000; ++i) {
    const double t = i * 1e-3;
    // Half a sine of 100 N on a step of 20 N: the thrust jumps at ignition and burnout, which
    // gives both ends a clear edge, and peaks at 120 N at t = 1 s.
    F.push_back(t >= 0.5 && t < 1.5 ? 100 * std::sin((t - 0.5) * 3.14159265358979) + 20 : 0);
  }
  return F;
}

// Trapezoidal integral of evenly spaced samples, in N s. With fewer than two samples the loop
// doesn't run and the result is 0.
double impulse(const std::vector<double>& F, double dt) {
  double I = 0;
  for (std::size_t k = 1; k < F.size(); ++k) I += (F[k - 1] + F[k]) / 2 * dt;
  return I;
}

// Writes a record without times, so the w given to imported sets its clock: the 2000 samples of
// burn at w = 1000 last 2 s.
std::string one_column(const std::vector<double>& F) {
  std::string text;
  char buf[40];
  for (double f : F) {
    // 17 significant digits bring a double back unchanged, so any difference found comes from the
    // import and not from the text.
    std::snprintf(buf, sizeof buf, "%.17g\n", f);
    text += buf;
  }
  return text;
}

TEST(RecordImport, StartTareRemovesAKnownOffset) {
  std::vector<double> raw = burn();
  // The ±0.05 alternates from sample to sample and averages to zero over an even count: the idle
  // part isn't perfectly flat, yet its mean is still 7.5.
  for (std::size_t i = 0; i < raw.size(); ++i) raw[i] += 7.5 + (i % 2 ? 0.05 : -0.05);
  const ImportedRecord m =
      imported(one_column(raw), settings([](ImportSettings& r) { r.tara = "inicio"; }), 1000);
  EXPECT_NEAR(m.tare_start, 7.5, 0.01);
  // 0.5 s at 1 kHz is 500 idle samples; one either way is allowed for where ignition is detected.
  EXPECT_NEAR(m.idle_samples, 500u, 1);
  EXPECT_NEAR(impulse(m.thrust, 1e-3), impulse(burn(), 1e-3), 2e-3 * impulse(burn(), 1e-3));
}

// A vertical stand: the reading holds the motor's weight, which falls by the
// propellant's in proportion to the impulse delivered.
TEST(RecordImport, StartAndEndTareFollowTheWeightLostWithTheImpulse) {
  const std::vector<double> clean = burn();
  const double total = impulse(clean, 1e-3);
  std::vector<double> raw = clean;
  double delivered = 0;
  for (std::size_t i = 0; i < raw.size(); ++i) {
    // The same trapezoids as in impulse, summed up to sample i, so delivered / total runs from 0
    // to 1 over the burn.
    if (i > 0) delivered += (clean[i - 1] + clean[i]) / 2 * 1e-3;
    // The weight reads 30 N before ignition and 30 - 12 = 18 N after burnout, falling with the
    // impulse and not with time.
    raw[i] += 30 - 12 * delivered / total + (i % 2 ? 0.05 : -0.05);
  }
  // Imports the same raw record under a given tare, so that the two kinds differ in nothing else.
  auto with = [&](const char* tare) {
    ImportSettings r = settings();
    r.tara = tare;
    return imported(one_column(raw), r, 1000);
  };
  const ImportedRecord both = with("inicio_e_fim");
  EXPECT_NEAR(both.tare_start, 30, 0.01);
  EXPECT_NEAR(both.tare_end, 18, 0.01);
  // The impulse must come back within 0.3 %, whereas the start tare by itself has to miss it by
  // more than 3 %.
  EXPECT_NEAR(impulse(both.thrust, 1e-3), total, 3e-3 * total);
  // The start tare alone leaves the weight lost in the curve.
  EXPECT_GT(std::fabs(impulse(with("inicio").thrust, 1e-3) - total), 0.03 * total);
}

TEST(RecordImport, GivenIdleEndAndTooFewIdleSamples) {
  std::vector<double> raw = burn();
  ImportSettings r = settings([](ImportSettings& s) {
    s.tara = "inicio";
    // The end of the idle part is given, so it isn't looked for, and the limit itself is included:
    // samples 0 to 200 make 201.
    s.tara_ate_s = 0.2;  // on the record's clock: i / w from 0
  });
  const ImportedRecord m = imported(one_column(raw), r, 1000);
  EXPECT_EQ(m.idle_samples, 201u);
  EXPECT_TRUE(m.details.idle_given);
  // Now only samples 0 to 3 qualify, 4 against the minimum of 5. The refusal names the options
  // file and the line of the tare key, as the record itself is readable.
  r.tara_ate_s = 0.003;
  EXPECT_EQ(message(error_of([&] { imported(one_column(raw), r, 1000); })),
            "./entrada/propulsigraf_3p0_opcoes.txt: linha 3: registro_tara = inicio: "
            "só 4 amostra(s) em repouso antes da ignição no registro (são precisas ao menos 5); dê "
            "tara_ate_s, o tempo (no relógio do registro) em que termina a parte em repouso antes "
            "da ignição");
}

// A record that ends at its peak has no idle part after burnout for the end tare.
TEST(RecordImport, TooFewIdleSamplesAfterBurnout) {
  // A hundred idle zeros are enough for the start tare, so the refusal can only come from the end
  // one. The ramp then climbs to 100 N and stops there.
  std::vector<double> raw(100, 0.0);
  for (int i = 1; i <= 100; ++i) raw.push_back(i);
  const ImportSettings r = settings([](ImportSettings& s) { s.tara = "inicio_e_fim"; });
  EXPECT_EQ(message(error_of([&] { imported(one_column(raw), r, 1000); })),
            "./entrada/propulsigraf_3p0_opcoes.txt: linha 3: registro_tara = inicio_e_fim: "
            "só 0 amostra(s) em repouso depois da queima no registro (são precisas ao menos 5)");
}

TEST(RecordImport, VoltsThroughEitherCalibration) {
  const std::string volt = "V";
  ImportSettings linear = settings();
  linear.unidade_empuxo = volt;
  linear.fator_n_por_v = 200;
  linear.zero_v = 0.5;
  // The thrust is (V - zero_v) × fator_n_por_v: 0.5 V gives 0 and 1.5 V gives (1.5 - 0.5) × 200 =
  // 200 N.
  EXPECT_EQ(imported("0 0.5\n0.1 1.5\n", linear).thrust, (std::vector<double>{0, 200}));
  // The same voltages written in mV. The factor and the zero stay in volts, so 1500 mV must become
  // 1.5 V before they are applied.
  linear.unidade_empuxo = "m" + volt;
  EXPECT_NEAR(imported("0 500\n0.1 1500\n", linear).thrust[1], 200, 1e-9);
  // 50 kgf, 2 mV/V, 10 V, gain 100: 2 V of amplifier output is full scale.
  ImportSettings sheet = settings();
  // Starts from fresh settings, without the factor and zero used above, so the load cell's data
  // sheet values are what gives the calibration.
  sheet.unidade_empuxo = volt;
  sheet.capacidade_kgf = 50;
  sheet.sensibilidade_mv_v = 2;
  sheet.excitacao_v = 10;
  sheet.ganho = 100;
  // 1 V is half of the full scale of 2 V, so 25 of the 50 kgf, about 245.2 N.
  EXPECT_NEAR(imported("0 0\n0.1 1\n", sheet).thrust[1], 25 * kG0, 1e-9);
}

TEST(RecordImport, SpikesAreReplacedByTheMedianOfTheirNeighbours) {
  std::vector<double> raw = burn();
  // Sample 1000 is at t = 1 s, the peak, where the curve is almost flat. That is why the median of
  // the neighbours falls within 0.1 N of the true value.
  raw[1000] += 5000;  // in the burn
  raw[200] -= 4000;   // before it
  const ImportedRecord m =
      imported(one_column(raw), settings([](ImportSettings& r) { r.picos = "mediana"; }), 1000);
  // The spikes are listed in order of time, so the one at 0.2 s comes first although it was added
  // second.
  ASSERT_EQ(m.details.spikes.size(), 2u);
  EXPECT_NEAR(m.details.spikes[0].t, 0.2, 1e-12);
  EXPECT_NEAR(m.details.spikes[1].now, burn()[1000], 0.1);
  EXPECT_NEAR(impulse(m.thrust, 1e-3), impulse(burn(), 1e-3), 1e-4 * impulse(burn(), 1e-3));
}

// A long idle part's noise is no spike, however narrow the noise.
TEST(RecordImport, NoiseIsNotTakenForSpikes) {
  std::vector<double> raw;
  // A small generator with a fixed seed, so every run sees the same noise. The arithmetic is
  // unsigned because it is meant to wrap around.
  unsigned state = 12345;
  for (int i = 0; i < 40000; ++i) {
    state = state * 1103515245u + 12345u;
    // Values from -0.5 to 0.499 N in steps of 0.001.
    const double noise = static_cast<double>((state >> 8) % 1000) / 1000 - 0.5;
    // A burn of only 200 samples among 40000, with vertical edges: neither the noise nor the two
    // jumps of 100 N may count as a spike.
    raw.push_back(noise + (i >= 20000 && i < 20200 ? 100.0 : 0.0));
  }
  const ImportedRecord m =
      imported(one_column(raw), settings([](ImportSettings& r) { r.picos = "mediana"; }), 1000);
  EXPECT_EQ(m.details.spikes.size(), 0u);
}

TEST(RecordImport, RefusesSamplesNamingTheirLine) {
  // message leaves out the path, which is put in front when comparing; edit is null where the base
  // settings will do.
  struct Row {
    const char* name;
    std::string text;
    void (*edit)(ImportSettings&);
    std::string message;
  };
  const std::vector<Row> rows = {
      {"a field that is not a number", "0 1\n0.1 2x\n", nullptr,
       "linha 2: o empuxo '2x' (coluna 2) não é um número"},
      {"a decimal point in a decimal-comma file", "0;1\n0,1;2.5\n", nullptr,
       "linha 2: o empuxo '2.5' (coluna 2) não é um número: a marca decimal do arquivo é a "
       "vírgula (registro_decimal)"},
      {"fewer fields than the columns", "0 1 5\n0.1 2\n",
       [](ImportSettings& r) { r.coluna_empuxo = 3; },
       "linha 2: a linha tem 2 campo(s), mas a coluna 3 é lida (separador: espaços, tabulações "
       "ou vírgula)"},
      {"a column beyond the fields", "0 1\n0.1 2\n", [](ImportSettings& r) { r.coluna_empuxo = 4; },
       "o registro não tem nenhuma amostra (a linha 1 tem 2 campo(s): a coluna de empuxo ou de "
       "tempo dada está além deles); são precisas ao menos 2 (uma amostra é uma linha com números "
       "nas colunas de tempo e de empuxo; veja registro_cabecalho, registro_coluna_tempo e "
       "registro_coluna_empuxo)"},
      {"an empty field", "t,F\n0,1\n,2\n", nullptr,
       "linha 3: a coluna 1 (tempo) está vazia nesta linha"},
      {"a time that goes back", "0 1\n0.2 2\n0.1 3\n", nullptr,
       "linha 3: o tempo 0.1 s é menor que o da amostra anterior (0.2 s, linha 2): os tempos não "
       "podem voltar"},
      {"NaN", "0 1\n0.1 nan\n", nullptr,
       "linha 2: o empuxo 'nan' (coluna 2) não é um número finito (NaN e infinito não são "
       "aceitos)"},
      {"beyond the doubles once in N", "1e308\n",
       [](ImportSettings& r) { r.unidade_empuxo = "kN"; },
       "linha 1: o empuxo '1e308' (coluna 1), convertido para N, passa de 1e12 N em valor "
       "absoluto"},
      {"a time beyond 1e12 s", "0 1\n1e19 1\n", [](ImportSettings& r) { r.unidade_tempo = "us"; },
       "linha 2: o tempo '1e19' (coluna 1), convertido para s, passa de 1e12 s em valor absoluto"},
      {"a grid far denser than the record", "0 1\n1e6 2\n", nullptr,
       "o registro vai de 0 s a 1000000 s: a grade de passo 1/w (w = 10 Hz) teria 10000001 "
       "amostras "
       "para 2 lidas (mais que 1000 por amostra lida); veja registro_unidade_tempo e o item 6 "
       "do caso (w)"},
      {"one sample", "t F\n0 1\n", nullptr,
       "o registro tem só 1 amostra; são precisas ao menos 2 (uma amostra é uma linha com números "
       "nas colunas de tempo e de empuxo; veja registro_cabecalho, registro_coluna_tempo e "
       "registro_coluna_empuxo)"},
      {"a line after a counted heading", "x\n0 1\ny 2\n",
       [](ImportSettings& r) { r.cabecalho = 1; },
       "linha 3: o tempo 'y' (coluna 1) não é um número"},
      {"shorter than a grid step", "0 1\n0.05 2\n", nullptr,
       "o registro dura menos que um passo 1/w (w = 10 Hz, item 6 do caso): são precisas ao "
       "menos 2 amostras"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const ImportSettings r = settings(row.edit);
    // All these refusals name the record and not the options file, even where the cure is a key in
    // the options.
    EXPECT_EQ(message(error_of([&] { imported(row.text, r); })), "./entrada/r.txt: " + row.message);
  }
}

}  // namespace
