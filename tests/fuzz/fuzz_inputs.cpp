// Fuzz target: the whole input stage of a run.
//
// The input holds three files one after the other, each followed by a line
// "@@@" (the separator is LF @@@ LF): the general data file, the case file and
// the load-cell record. They are read as the run reads them: the general data
// and the case from memory, the record from "./entrada/<original>" in a scratch
// directory, which is the current directory while an input runs. Without a
// second separator the record file is not written, so the run finds it missing.
// A RunError is an expected end; any other exception escapes and is a finding.
// When the record has few points the thrust-curve stages and the impulse run
// as well.
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "curve/impulse.hpp"
#include "curve/thrust_curve.hpp"
#include "fuzz_support.hpp"
#include "inputs/input_files.hpp"
#include "inputs/load_cell_record.hpp"
#include "output/output_worker.hpp"
#include "output/run_log.hpp"
#include "run/paths.hpp"
#include "run/run_error.hpp"
#include "run/run_state.hpp"
#include "textio/line_source.hpp"

namespace {

using fuzz::broken;
using fuzz::require;

constexpr std::string_view kSeparator = "\n@@@\n";
constexpr const char* kFixedRecordName = "fuzz_registro.txt";
constexpr const char* kLogPath = "./resultados/fuzz_saida_H.txt";
constexpr std::int32_t kMaxRecords = 5000;
constexpr std::int32_t kMaxCurvePoints = 300;

std::filesystem::path g_scratch;  // the scratch directory
std::filesystem::path g_home;     // the directory the fuzzer started in

void remove_scratch() {
  std::error_code ec;
  if (!g_scratch.empty()) std::filesystem::remove_all(g_scratch, ec);
}

// A record name the scratch directory can hold as it is: a plain file name.
bool plain_file_name(std::string_view name) {
  if (name.empty() || name.size() > 60 || name[0] == '.') return false;
  for (char c : name) {
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
              c == '.' || c == '_' || c == '-';
    if (!ok) return false;
  }
  return true;
}

void check_case_limits(const RunState& s) {
  const CaseData& c = s.in;
  require(s.general.case_file.size() <= 90, "case file name longer than 90");
  require(c.original.size() <= 50, "record name longer than 50");
  require(c.Caso.size() <= 90 && c.Titulo.size() <= 90, "Caso or Titulo longer than 90");
  require(c.mode >= 0 && c.mode <= 2, "accepted expansion mode outside 0..2");
  require(c.propellant >= 0 && c.propellant <= 3, "accepted propellant outside 0..3");
  require(c.w > 0, "accepted w <= 0");
  require(c.Dg > 0 && c.pa > 0, "accepted Dg or pa <= 0");
  require(c.mode != 2 || (c.De > 0 && c.De >= c.Dg), "accepted mode 2 with a bad De");
  require(c.ti >= 0 && c.tf >= 0, "accepted a negative ti or tf");
  require(s.general.auto_switch == 1 || c.tf >= c.ti, "accepted tf < ti with the manual window");
}

void check_record(const RunState& s) {
  require(s.nc >= 1 && s.nc <= s.in.nmax, "nc outside 1..nmax");
  const std::size_t n = static_cast<std::size_t>(s.nc) + 1;
  require(s.T.size() == n && s.F.size() == n && s.FP.size() == n && s.P0.size() == n &&
              s.FLUXO_MASSA.size() == n && s.VELOCIDADE_EJECAO.size() == n && s.FQML.size() == n,
          "point arrays not of nc + 1 elements");
  for (std::int32_t k = 1; k <= s.nc; ++k) {
    require(s.T[k] == static_cast<double>(k - 1) * s.dt, "T(k) is not (k - 1)*dt");
    require(!(s.F[k] < 0), "a negative thrust was kept");
  }
  require(s.first >= 1 && s.first <= s.nc, "first outside 1..nc");
  require(s.last >= 1 && s.last <= s.nc, "last outside 1..nc");
}

void run_curve(RunState& s, RunLog& log) {
  if (s.general.auto_switch == 1) {
    define_curve_automatically(s, log);
    require(s.first >= 1 && s.first <= s.nc && s.last >= 1 && s.last <= s.nc,
            "the automatic definition left first or last outside 1..nc");
    require(s.in.ti == s.T[s.first] && s.in.tf == s.T[s.last],
            "the automatic definition left ti or tf off the record");
  }
  summarize_curve(s, log);
  bool any_number = false;
  for (std::int32_t k = s.first; k <= s.last; ++k) any_number = any_number || !std::isnan(s.F[k]);
  require(!any_number || s.Fmin <= s.Fmax, "Fmin above Fmax");
  integrate_impulse(s);
  require(s.IINST.size() == static_cast<std::size_t>(s.nc) + 1, "IINST not of nc + 1 elements");
  require(s.IINST[1] == 0, "IINST(1) is not 0");
}

void write_file(const std::string& path, std::string_view bytes) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) broken("cannot write the record in the scratch directory");
  if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size())
    broken("cannot write the record in the scratch directory");
  std::fclose(f);
}

// Paths on the command line are taken from the directory the fuzzer starts
// in; an input runs in the scratch directory, so the paths libFuzzer may use
// while one runs (crash, timeout and leak files among them) are made absolute.
void absolute_paths(int* argc, char*** argv) {
  static std::vector<std::string> args;
  static std::vector<char*> pointers;
  const std::string cwd = std::filesystem::current_path().string() + "/";
  auto absolute = [&](std::string path) {
    return path.empty() || path[0] == '/' ? path : cwd + path;
  };
  static const char* const kPathFlags[] = {
      "-artifact_prefix=",    "-exact_artifact_path=", "-dict=",
      "-merge_control_file=", "-features_dir=",        "-stop_file="};
  args.assign(*argv, *argv + *argc);
  for (std::size_t i = 1; i < args.size(); ++i) {
    std::string& a = args[i];
    if (a.empty()) continue;
    if (a[0] != '-') {
      a = absolute(a);
      continue;
    }
    for (const char* flag : kPathFlags) {
      const std::string_view f(flag);
      if (a.compare(0, f.size(), f) == 0) a = std::string(f) + absolute(a.substr(f.size()));
    }
  }
  pointers.clear();
  for (std::string& a : args) pointers.push_back(a.data());
  pointers.push_back(nullptr);
  *argv = pointers.data();
}

// Changes into the scratch directory for one input and back afterwards.
class InScratch {
 public:
  InScratch() {
    if (chdir(g_scratch.c_str()) != 0) broken("cannot change into the scratch directory");
  }
  ~InScratch() {
    if (chdir(g_home.c_str()) != 0) broken("cannot change back from the scratch directory");
  }
  InScratch(const InScratch&) = delete;
  InScratch& operator=(const InScratch&) = delete;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  g_home = std::filesystem::current_path();
  absolute_paths(argc, argv);
  std::error_code ec;
  std::filesystem::path base = std::filesystem::temp_directory_path(ec);
  if (ec) base = "/tmp";
  std::string pattern = (base / "propulsigraf_fuzz_inputs_XXXXXX").string();
  if (!mkdtemp(pattern.data())) {
    std::perror("mkdtemp");
    std::abort();
  }
  g_scratch = pattern;
  std::filesystem::create_directory(g_scratch / "entrada");
  std::filesystem::create_directory(g_scratch / "resultados");
  std::atexit(remove_scratch);
  // The automatic definition writes its table on the console.
  if (!std::freopen("/dev/null", "w", stdout)) std::abort();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view all(reinterpret_cast<const char*>(data), size);
  const std::size_t sep1 = all.find(kSeparator);
  const std::string_view general_text = all.substr(0, sep1);
  std::string_view case_text, record_text;
  bool has_record = false;
  if (sep1 != std::string_view::npos) {
    std::string_view rest = all.substr(sep1 + kSeparator.size());
    const std::size_t sep2 = rest.find(kSeparator);
    case_text = rest.substr(0, sep2);
    if (sep2 != std::string_view::npos) {
      record_text = rest.substr(sep2 + kSeparator.size());
      has_record = true;
    }
  }

  InScratch in_scratch;
  std::string record_path;
  try {
    RunState s;
    {
      LineSource general(kGeneralDataPath, std::string(general_text));
      s.general = read_general_data(general);
    }
    {
      LineSource case_file(input_path(s.general.case_file), std::string(case_text));
      s.in = read_case_file(case_file, s.general.auto_switch);
    }
    check_case_limits(s);

    if (!plain_file_name(trim_blanks(s.in.original))) s.in.original = kFixedRecordName;
    s.in.nmax = std::min(s.in.nmax, kMaxRecords);
    record_path = input_path(s.in.original);
    if (has_record) write_file(record_path, record_text);

    // As in a run: the log is written by the output worker, and both go
    // before the state they read from.
    OutputWorker worker;
    RunLog log(kLogPath, &worker);
    log.message("Leu os dados principais");
    read_load_cell_record(s, log);
    require(has_record, "a missing record was read");
    check_record(s);
    if (s.nc <= kMaxCurvePoints) run_curve(s, log);
    log.close();
  } catch (const RunError& e) {
    require(!e.file.empty() && std::string_view(e.what()).size() > 0, "RunError without a file");
    require(fuzz::one_line_of_text(e.what()), "a message that is not one line of UTF-8 text",
            e.what());
  }
  if (!record_path.empty()) std::remove(record_path.c_str());
  return 0;
}
