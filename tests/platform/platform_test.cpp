// The platform unit's files and names: opening, removing and publishing files
// whose names hold Windows-1252 characters, and the rules of Windows names.
#include "platform/platform.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "textio/cp1252.hpp"

#ifdef _WIN32
#include <share.h>  // _wfsopen's sharing modes
#endif

namespace {

namespace fs = std::filesystem;

#ifdef _WIN32
constexpr bool kWindows = true;
#else
constexpr bool kWindows = false;
#endif

// Code points of UTF-8 text.
std::u32string code_points(const std::string& utf8) {
  std::u32string out;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    const std::size_t len = c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
    char32_t cp = len == 3 ? c & 0x0F : len == 2 ? c & 0x1F : c;
    for (std::size_t k = 1; k < len; ++k) cp = (cp << 6) | (utf8[i + k] & 0x3F);
    out += cp;
    i += len;
  }
  return out;
}

// The file-name table agrees with the text conversion for every byte the code
// page defines; the five undefined bytes stand for themselves.
TEST(WindowsNames, Utf16OfEveryByte) {
  const std::string undefined = "\x81\x8D\x8F\x90\x9D";
  for (int b = 1; b < 256; ++b) {
    SCOPED_TRACE(b);
    const std::string byte(1, static_cast<char>(b));
    const std::u16string wide = cp1252_to_utf16(byte);
    ASSERT_EQ(wide.size(), 1u);
    if (undefined.find(byte) != std::string::npos)
      EXPECT_EQ(wide[0], static_cast<char16_t>(b));
    else
      EXPECT_EQ(static_cast<char32_t>(wide[0]), code_points(cp1252_to_utf8(byte))[0]);
  }
  EXPECT_EQ(cp1252_to_utf16("\x80 \x92\x93\x94\x96\x85 a\xE7\xE3o"),
            u"\u20AC \u2019\u201C\u201D\u2013\u2026 a\u00E7\u00E3o");
}

TEST(WindowsNames, RefusedBytes) {
  struct Row {
    std::string name;
    int as_name, as_path;  // first refused byte, -1: none
  };
  const std::vector<Row> rows = {
      {"caso 01", -1, -1},
      {"ca\xE7\xE3o \x80\x92\x85", -1, -1},
      {"a/b", '/', -1},
      {"a\\b", '\\', -1},
      {"dados/sub\\r.txt", '/', -1},
      {"a:b", ':', ':'},
      {"C:/x", ':', ':'},
      {"?", '?', '?'},
      {"*", '*', '*'},
      {"\"q\"", '"', '"'},
      {"<", '<', '<'},
      {">", '>', '>'},
      {"|", '|', '|'},
      {std::string("a\0b", 3), 0, 0},
      {"a\tb", '\t', '\t'},
      {"a\x1F", 0x1F, 0x1F},
      {"a\x7F", 0x7F, 0x7F},
      {"\x81", 0x81, 0x81},
      {"\x8D", 0x8D, 0x8D},
      {"\x8F", 0x8F, 0x8F},
      {"\x90", 0x90, 0x90},
      {"x\x9D/y:", 0x9D, 0x9D},
      {"x/y:", '/', ':'},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(first_byte_refused_by_windows(row.name, false), row.as_name);
    EXPECT_EQ(first_byte_refused_by_windows(row.name, true), row.as_path);
    EXPECT_EQ(first_byte_refused_in_file_names(row.name, false), kWindows ? row.as_name : -1);
    EXPECT_EQ(first_byte_refused_in_file_names(row.name, true), kWindows ? row.as_path : -1);
  }
}

// Names that Windows opens as a device instead of a file: refused there, taken
// as they are elsewhere. `device` is the part the message names.
TEST(WindowsNames, DeviceNames) {
  struct Row {
    std::string name;
    std::string as_name, as_path;  // the device found, empty: none
  };
  const std::vector<Row> rows = {
      {"CON", "CON", "CON"},
      {"con", "con", "con"},
      {"NUL.x", "NUL", "NUL"},
      {"nul.rse", "nul", "nul"},
      {"Com3", "Com3", "Com3"},
      {"PRN", "PRN", "PRN"},
      {"aUx", "aUx", "aUx"},
      {"COM1", "COM1", "COM1"},
      {"com9.eng", "com9", "com9"},
      {"LPT1", "LPT1", "LPT1"},
      {"lpt9.txt.bak", "lpt9", "lpt9"},
      {"COM\xB9", "COM\xB9", "COM\xB9"},  // the superscripts count as digits
      {"lpt\xB2.x", "lpt\xB2", "lpt\xB2"},
      {"CON .txt", "CON", "CON"},  // blanks before the dot are dropped
      {"CON.", "CON", "CON"},
      {"CONE", "", ""},
      {"XCON", "", ""},
      {"CON_saida_A.txt", "", ""},
      {" CON", "", ""},
      {"COM0", "", ""},
      {"COM10", "", ""},
      {"LPT", "", ""},
      {"LPT0.txt", "", ""},
      {"COM\xB4", "", ""},
      {"NULL", "", ""},
      {"", "", ""},
      {".con", "", ""},
      {"dados/con.txt", "", "con"},
      {"AUX/registro.txt", "", "AUX"},
      {"dados\\prn", "", "prn"},
      {"dados/cone.txt", "", ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(device_name_refused_by_windows(row.name, false), row.as_name);
    EXPECT_EQ(device_name_refused_by_windows(row.name, true), row.as_path);
    EXPECT_EQ(device_name_refused_in_file_names(row.name, false), kWindows ? row.as_name : "");
    EXPECT_EQ(device_name_refused_in_file_names(row.name, true), kWindows ? row.as_path : "");
  }
}

// A fresh directory for the files of one test.
class FilesHere : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device random;
    dir_ = fs::temp_directory_path() / ("pg_platform_" + std::to_string(random()));
    ASSERT_TRUE(fs::create_directory(dir_));
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  // The name in the program's terms: Windows-1252 bytes, '/' between folders.
  std::string path(const std::string& cp1252_name) const {
    return dir_.generic_string() + "/" + cp1252_name;
  }
  // The name as the file system holds it: UTF-16 on Windows, the bytes elsewhere.
  fs::path stored(const std::string& cp1252_name) const {
    if (!kWindows) return dir_ / cp1252_name;
    const std::u16string wide = cp1252_to_utf16(cp1252_name);
    return dir_ / fs::path(std::wstring(wide.begin(), wide.end()));
  }
  static void write(const std::string& path, const std::string& bytes) {
    std::FILE* f = open_file(path, "wb");
    ASSERT_NE(f, nullptr) << path;
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
  }
  static std::string read(const std::string& path) {
    std::FILE* f = open_file(path, "rb");
    if (!f) return "<cannot open>";
    std::string out;
    char buffer[256];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) out.append(buffer, n);
    std::fclose(f);
    return out;
  }
  fs::path dir_;
};

const std::vector<std::string> kNames = {
    "p01_saida_B.txt",
    "caso com espa\xE7os_saida_B.txt",
    "motor a\xE7\xFA\xE3o \xC9_saida_B.txt",
    "\x80 \x82\x83\x84\x85\x86\x87\x88\x89\x8A\x8B\x8C\x8E_saida_B.txt",
    "\x91\x92\x93\x94\x95\x96\x97\x98\x99\x9A\x9B\x9C\x9E\x9F_saida_B.txt",
};

// Every name is created under its own characters, and publishing puts the
// finished file over the existing one: the new bytes under the report's name,
// no partial file left.
TEST_F(FilesHere, PublishOverAnExistingFileForEveryName) {
  for (const std::string& name : kNames) {
    SCOPED_TRACE(cp1252_to_utf8(name));
    const std::string report = path(name), partial = report + ".parcial";
    write(report, "relatorio antigo\r\n");
    ASSERT_TRUE(fs::is_regular_file(stored(name))) << "not stored under its own characters";
    write(partial, "relatorio novo\r\n");
    ASSERT_TRUE(publish_file(partial, report));
    EXPECT_EQ(read(report), "relatorio novo\r\n");
    EXPECT_FALSE(fs::exists(stored(name + ".parcial")));
    EXPECT_EQ(fs::file_size(stored(name)), 16u);
  }
  std::size_t files = 0;
  for (const auto& entry : fs::directory_iterator(dir_)) files += entry.is_regular_file();
  EXPECT_EQ(files, kNames.size());
}

TEST_F(FilesHere, MissingFilesAndRemoval) {
  errno = 0;
  EXPECT_EQ(open_file(path("nao_existe.txt"), "rb"), nullptr);
  EXPECT_EQ(errno, ENOENT);
  errno = 0;
  EXPECT_FALSE(publish_file(path("nao_existe.txt"), path("destino.txt")));
  EXPECT_EQ(errno, ENOENT);
  EXPECT_FALSE(fs::exists(stored("destino.txt")));
  EXPECT_FALSE(remove_file(path("nao_existe.txt")));

  const std::string name = kNames.back();
  write(path(name), "x");
  EXPECT_TRUE(remove_file(path(name)));
  EXPECT_FALSE(fs::exists(stored(name)));
}

#ifdef _WIN32
// A file that another program holds open without sharing (a spreadsheet with
// the report open) is said to be in use, not refused for lack of permission,
// as the C library alone would say. POSIX systems have no such lock.
TEST_F(FilesHere, AFileHeldOpenByAnotherProgramIsInUse) {
  const std::string name = "relat\xF3rio aberto.csv";
  write(path(name), "x");
  std::FILE* holder = _wfsopen(stored(name).c_str(), L"rb", _SH_DENYRW);
  ASSERT_NE(holder, nullptr);
  errno = 0;
  EXPECT_EQ(open_file(path(name), "wb"), nullptr);
  EXPECT_EQ(errno, EBUSY);
  std::fclose(holder);
  std::FILE* again = open_file(path(name), "wb");
  EXPECT_NE(again, nullptr) << "free again once the other program lets go";
  if (again) std::fclose(again);
}
#endif

}  // namespace
