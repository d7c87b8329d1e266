#pragma once
// Small fixtures shared by the curve, nozzle and report tests: a scratch working
// directory to run a stage that writes files in, and a record built in memory.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "run/run_state.hpp"

namespace stage {

/// A fresh directory with resultados/ and gnu/, made the working directory for
/// the lifetime of the object; the previous one is restored and the directory
/// removed afterwards.
class ScratchCwd {
 public:
  ScratchCwd() {
    // A new name of our own (mkdtemp is not on every system).
    std::random_device random;
    for (int attempt = 0; attempt < 100 && dir_.empty(); ++attempt) {
      const std::filesystem::path dir =
          std::filesystem::temp_directory_path() / ("pg_stage_" + std::to_string(random()));
      std::error_code ec;
      if (std::filesystem::create_directory(dir, ec)) dir_ = dir;
    }
    if (dir_.empty()) {
      ADD_FAILURE() << "cannot create a scratch directory";
      return;
    }
    std::filesystem::create_directory(dir_ / "resultados");
    std::filesystem::create_directory(dir_ / "gnu");
    old_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_);
  }
  ~ScratchCwd() {
    if (dir_.empty()) return;
    std::error_code ec;
    std::filesystem::current_path(old_, ec);
    std::filesystem::remove_all(dir_, ec);
  }
  ScratchCwd(const ScratchCwd&) = delete;
  ScratchCwd& operator=(const ScratchCwd&) = delete;

  bool exists(const std::string& rel) const { return std::filesystem::exists(dir_ / rel); }

  /// The bytes of `rel`; fails the test when it cannot be read.
  std::string read(const std::string& rel) const {
    std::ifstream in(dir_ / rel, std::ios::binary);
    if (!in) {
      ADD_FAILURE() << "cannot read " << rel;
      return {};
    }
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

 private:
  std::filesystem::path dir_, old_;
};

/// The lines of `bytes`, each of which must end with CR LF (checked).
inline std::vector<std::string> crlf_lines(std::string_view bytes) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at < bytes.size()) {
    std::size_t end = bytes.find("\r\n", at);
    if (end == std::string_view::npos) {
      ADD_FAILURE() << "text does not end with CR LF: \"" << bytes.substr(at) << "\"";
      end = bytes.size();
    }
    std::string line(bytes.substr(at, end - at));
    EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << "stray line end in: " << line;
    lines.push_back(std::move(line));
    at = end + 2;
  }
  return lines;
}

/// A record of nc points sampled at w Hz, T(k) = (k - 1)/w and F(k) = thrust(k),
/// with every point array of the run sized nc + 1 and filled with zeros; the
/// processed curve is the whole record and the case is named "x".
inline RunState record(std::int32_t nc, std::int32_t w,
                       const std::function<double(std::int32_t)>& thrust) {
  RunState s;
  s.in.w = w;
  s.in.nmax = 100000;
  s.in.Caso = std::string("x");
  s.nc = nc;
  s.dt = 1.0 / w;
  const std::size_t n = static_cast<std::size_t>(nc) + 1;
  s.T.assign(n, 0.0);
  s.F.assign(n, 0.0);
  for (auto* v : {&s.IINST, &s.P0, &s.FLUXO_MASSA, &s.VELOCIDADE_EJECAO, &s.FP, &s.FQML})
    v->assign(n, 0.0);
  for (std::int32_t k = 1; k <= nc; ++k) {
    s.T[k] = static_cast<double>(k - 1) * s.dt;
    s.F[k] = thrust(k);
  }
  s.first = 1;
  s.last = nc;
  return s;
}

/// The 1-based field `n` of width `w` after `offset` leading columns of `line`.
inline std::string field(const std::string& line, std::size_t offset, std::size_t w,
                         std::size_t n) {
  const std::size_t at = offset + (n - 1) * w;
  return at < line.size() ? line.substr(at, w) : std::string();
}

inline double number(const std::string& text) {
  return std::strtod(text.c_str(), nullptr);
}

}  // namespace stage
