// The progress line of a long pressure search. Under a pseudo-terminal (the
// one script(1) gives) it shows on standard error, rewritten in place, and is
// erased before the search's end and before ERRO 01; with standard error in a
// file or a pipe nothing shows. Standard output and the files are the same in
// every case. The unit itself is tested on a clock of its own.
#include <gtest/gtest.h>

#include <cstdlib>
#include <future>
#include <map>
#include <string>
#include <vector>

#include "output/search_progress.hpp"
#include "support/motor_case.hpp"
#include "support/work_dir.hpp"

namespace pgtest {
namespace {

// 275000 samples at 500 kHz: about 208000 points, a search of one to two
// seconds in a release build, the decision falling after half a second.
MotorCase long_case() {
  MotorCase c;
  c.set(kW, "500000");
  c.set(kNmax, "1000000");
  c.record = synthetic_record(275000, 500000);
  return c;
}

// Where each progress text "\rBusca da pressão: <n> de <n> pontos, <m>:<ss>
// decorridos, faltam <m>:<ss>" starts and ends in `t`.
std::vector<std::pair<std::size_t, std::size_t>> progress_texts(const std::string& t) {
  std::vector<std::pair<std::size_t, std::size_t>> found;
  const std::string head = "\rBusca da pressão: ";
  for (std::size_t at = t.find(head); at != std::string::npos; at = t.find(head, at + 1)) {
    std::size_t i = at + head.size();
    auto number = [&] {
      const std::size_t from = i;
      while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i;
      return i > from;
    };
    auto literal = [&](const std::string& text) {
      if (t.compare(i, text.size(), text) != 0) return false;
      i += text.size();
      return true;
    };
    auto clock = [&] {
      if (!number() || !literal(":")) return false;
      const std::size_t from = i;
      return number() && i - from == 2;
    };
    if (number() && literal(" de ") && number() && literal(" pontos, ") && clock() &&
        literal(" decorridos, faltam ") && clock())
      found.emplace_back(at, i);
  }
  return found;
}

struct ConsoleCase {
  const char* name;
  const char* redirect;  // of the program's streams, in the shell script(1) runs
  bool progress;         // standard error is the terminal
  bool fails;            // ERRO 01 late in the burn
};

struct Outcome {
  RunResult r;
  std::string out;
  std::map<std::string, std::string> files;
};

Outcome run_under_terminal(const std::string& script, const ConsoleCase& row) {
  WorkDir dir;
  MotorCase c = long_case();
  if (row.fails) c.record[200000] = "0.400000 NaN";
  c.install(dir);
  RunOptions options;
  options.program = script;
  options.args = {"-qec", std::string("'") + PROPULSIGRAF_BIN + "' </dev/null " + row.redirect,
                  "/dev/null"};
  const char* path = std::getenv("PATH");
  options.path = dir.bin().string() + ":" + (path ? path : "/usr/bin:/bin");
  options.timeout_seconds = 60;
  Outcome o;
  o.r = dir.run(options);
  if (dir.exists("out.txt")) o.out = dir.read("out.txt");
  if (dir.exists("err.txt")) o.files["err.txt"] = dir.read("err.txt");
  for (const std::string& name : dir.outputs()) o.files[name] = dir.read(name);
  return o;
}

TEST(Progress, ShowsOnATerminalOnlyAndLeavesOutputAndFilesAlone) {
  const char* path = std::getenv("PATH");
  const std::string script = find_on_path("script", path ? path : "/usr/bin:/bin");
  if (script.empty()) GTEST_SKIP() << "script(1) is not installed";

  const std::vector<ConsoleCase> rows = {
      {"standard error on the terminal", ">out.txt", true, false},
      {"standard error in a file", ">out.txt 2>err.txt", false, false},
      {"standard error in a pipe", "2>&1 >out.txt | cat >err.txt", false, false},
      {"ERRO 01, both streams on the terminal", "", true, true},
      {"ERRO 01, standard error in a file", ">out.txt 2>err.txt", false, true},
  };
  // The runs are independent: side by side they take the time of one.
  std::vector<std::future<Outcome>> runs;
  for (const ConsoleCase& row : rows)
    runs.push_back(std::async(std::launch::async, run_under_terminal, script, row));
  std::vector<Outcome> outcomes;
  for (auto& run : runs) outcomes.push_back(run.get());

  for (std::size_t i = 0; i < rows.size(); ++i) {
    const ConsoleCase& row = rows[i];
    const Outcome& o = outcomes[i];
    SCOPED_TRACE(row.name);
    ASSERT_FALSE(o.r.timed_out) << describe(o.r);
    EXPECT_EQ(o.r.exit_code, row.fails ? 2 : 0) << describe(o.r);
    const std::string& terminal = o.r.out;  // what the pseudo-terminal received
    const auto texts = progress_texts(terminal);
    const auto lines = texts.size();
    if (!row.progress) {
      EXPECT_EQ(terminal, "");
      EXPECT_EQ(o.files.at("err.txt"), "");
      continue;
    }
    EXPECT_GE(lines, 2u) << "a line rewritten in place" << describe(o.r);
    // After the last progress text: only its erasure, then whatever the
    // console says next (ERRO 01), with no progress after it.
    ASSERT_FALSE(texts.empty()) << describe(o.r);
    const std::string after = terminal.substr(texts.back().second);
    const std::size_t erased = after.find_first_not_of(' ', 1);
    ASSERT_GT(after.size(), 1u);
    EXPECT_EQ(after[0], '\r');
    ASSERT_NE(erased, std::string::npos) << "the line is blanked and the cursor put back";
    EXPECT_EQ(after[erased], '\r');
    if (row.fails) {
      EXPECT_EQ(after.substr(erased + 1, 9), "\r\nERRO 01") << "ERRO 01 after the erasure";
    } else {
      EXPECT_EQ(erased + 1, after.size()) << "nothing after the erasure";
    }
  }
  // Standard output and every file are the same with progress and without.
  EXPECT_EQ(outcomes[0].out, outcomes[1].out);
  EXPECT_EQ(outcomes[0].out, outcomes[2].out);
  auto files = [](const Outcome& o) {
    std::map<std::string, std::string> f = o.files;
    f.erase("err.txt");
    return f;
  };
  EXPECT_EQ(files(outcomes[0]), files(outcomes[1]));
  EXPECT_EQ(files(outcomes[0]), files(outcomes[2]));
  EXPECT_EQ(files(outcomes[3]), files(outcomes[4]));
}

// A display that records what it is told, on a clock the test moves.
struct FakeDisplay {
  double now = 100;
  std::vector<std::string> shown;
  std::vector<double> shown_at;  // seconds since the start of the search
  int clears = 0;
  SearchProgress::Display display() {
    return {[this] { return now; },
            [this](std::string_view t) {
              shown.emplace_back(t);
              shown_at.push_back(now - 100);
            },
            [this] { ++clears; }};
  }
};

// Runs `points` points taking `per_point` seconds each.
void search(SearchProgress& p, FakeDisplay& d, std::int64_t points, double per_point) {
  for (std::int64_t k = 1; k <= points; ++k) {
    d.now += per_point;
    p.done(k);
  }
  p.finish();
}

TEST(Progress, ShownOnlyForASearchExpectedToLastOverASecond) {
  struct Row {
    const char* name;
    std::int64_t points;
    double per_point;
    bool shown;
  };
  const std::vector<Row> rows = {
      {"0.4 s in all: over before the decision", 40000, 1e-5, false},
      {"0.9 s in all: judged short at 0.5 s", 90000, 1e-5, false},
      {"1.5 s in all", 150000, 1e-5, true},
      {"one minute", 4000000, 1.5e-5, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    FakeDisplay d;
    SearchProgress p(row.points, d.display());
    search(p, d, row.points, row.per_point);
    EXPECT_EQ(!d.shown.empty(), row.shown);
    EXPECT_EQ(d.clears, row.shown ? 1 : 0) << "erased once, when shown";
    if (!row.shown) continue;
    // From 0.5 s on, four times a second, at the first look at the clock after
    // each quarter of a second (one look every kEvery points).
    const double look = SearchProgress::kEvery * row.per_point + 1e-9;
    const double end = static_cast<double>(row.points) * row.per_point;
    ASSERT_EQ(d.shown_at.size(), d.shown.size());
    EXPECT_GE(d.shown_at.front(), 0.5);
    EXPECT_LT(d.shown_at.front(), 0.5 + look);
    for (std::size_t k = 1; k < d.shown_at.size(); ++k) {
      EXPECT_GE(d.shown_at[k] - d.shown_at[k - 1], 0.25 - 1e-9) << k;
      EXPECT_LT(d.shown_at[k] - d.shown_at[k - 1], 0.25 + look) << k;
    }
    EXPECT_GT(d.shown_at.back(), end - 0.25 - look);
  }
}

TEST(Progress, LineTellsPointsElapsedAndLeft) {
  FakeDisplay d;
  SearchProgress p(300000, d.display());
  search(p, d, 300000, 1e-5);  // 3 s
  ASSERT_FALSE(d.shown.empty());
  EXPECT_EQ(d.shown.front().rfind("Busca da pressão: 50", 0), 0u) << d.shown.front();
  EXPECT_NE(d.shown.front().find(" de 300000 pontos, 0:00 decorridos, faltam 0:03"),
            std::string::npos)
      << d.shown.front();
  EXPECT_EQ(SearchProgress::line(1200, 4000000, 75.4, 3725),
            "Busca da pressão: 1200 de 4000000 pontos, 1:15 decorridos, faltam 1:02:05");
  EXPECT_EQ(SearchProgress::line(7, 8, 0, 0),
            "Busca da pressão: 7 de 8 pontos, 0:00 decorridos, faltam 0:00");
}

}  // namespace
}  // namespace pgtest
