// rwmeasure table: the medians, quartiles and ratios of the raw figures ("key value" a
// line) as the README's Markdown table.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "commands.h"
#include "common.h"

namespace rw {
namespace {

struct Stats {
  size_t n = 0;
  double median = 0, low = 0, high = 0;  // 25 % and 75 %
};

// Linear interpolation between neighbours of the sorted values: for {1,2,3,4} and q = 0.25, at =
// 0.75, i = 0, frac = 0.75, giving 1·0.25 + 2·0.75 = 1.75; at q = 1 the last value is returned
// alone. The vector must not be empty, as size() - 1 would wrap; stats returns before calling it
// then.
double quantile(const std::vector<double>& sorted, double q) {
  const double at = q * double(sorted.size() - 1);
  const size_t i = size_t(at);
  const double frac = at - double(i);
  return i + 1 < sorted.size() ? sorted[i] * (1 - frac) + sorted[i + 1] * frac : sorted[i];
}

}  // namespace

int printTable(int argc, char** argv) {
  if (argc != 3) throw Failure("usage: rwmeasure table RAW");
  std::ifstream in(argv[2]);
  if (!in) throw Failure(std::string("cannot read ") + argv[2]);
  std::map<std::string, std::vector<double>> values;
  std::string key;
  // Pairs are read until one fails to parse, so a bad line ends the reading there; every value of
  // a repeated key is gathered under it.
  for (double v; in >> key >> v;) values[key].push_back(v);
  const auto stats = [&values](const std::string& k) {
    Stats s;
    auto it = values.find(k);
    // A key with no figures gives n = 0, which cell shows as "(no figures)" and which suppresses
    // the ratio.
    if (it == values.end() || it->second.empty()) return s;
    // Sorted on a copy, so the gathered figures stay in file order.
    std::vector<double> v = it->second;
    std::sort(v.begin(), v.end());
    s.n = v.size();
    s.median = quantile(v, 0.5);
    s.low = quantile(v, 0.25);
    s.high = quantile(v, 0.75);
    return s;
  };
  const auto cell = [](const Stats& s, const char* unit) -> std::string {
    if (!s.n) return "(no figures)";
    char text[96];
    // Decimals shrink as the median grows: 5.27 ms shows two, 42.3 one, 150 none; the quartiles
    // use the same count so the cell reads evenly.
    const int digits = s.median < 10 ? 2 : s.median < 100 ? 1 : 0;
    std::snprintf(text, sizeof text, "%.*f %s (%.*f–%.*f, n=%zu)", digits, s.median, unit, digits,
                  s.low, digits, s.high, s.n);
    return text;
  };
  struct Row {
    const char* what;
    const char* key;
    const char* unit;
    const char* baseText;  // what the baseline is
    // stats("") never finds figures, because reading with >> cannot yield an empty key.
    const char* baseKey;   // empty: no baseline
  };
  // Each row names its own key and, where there is one, the key of its floor or baseline; the
  // ratio column divides the row's median by that baseline's median.
  const Row rows[] = {
      {"start-up, exec → idle screen painted (fresh working directory)", "startup.fresh", "ms",
       "minimal Qt window", "startup.floor"},
      {"start-up again in the same working directory", "startup.again", "ms", "minimal Qt window",
       "startup.floor"},
      {"placing press → screen, 1024×768 background", "press.1024", "ms",
       "full repaint of the minimal Qt window", "press.floor"},
      {"same, 4000×3000 background", "press.4000", "ms", "the 1024×768 case", "press.1024"},
      {"same, 8000×6000 background", "press.8000", "ms", "the 1024×768 case", "press.1024"},
      {"choosing a 4000×3000 picture in the file list", "choose.4000", "ms", "", ""},
      {"choosing an 8000×6000 picture in the file list", "choose.8000", "ms", "", ""},
      {"choosing a 24 MP JPEG (6000×4000)", "choose.jpg24", "ms", "", ""},
      {"choosing a 48 MP JPEG (8000×6000)", "choose.jpg48", "ms", "", ""},
      {"choosing a 12 MP HEIC (4000×3000, 320×240 thumbnail)", "choose.heic12", "ms", "", ""},
      {"peak memory (VmHWM) after choosing the 48 MP JPEG", "hwm.choose.jpg48", "MB",
       "minimal Qt window", "hwm.floor"},
      {"peak memory (VmHWM), 4000×3000 background", "hwm.4000", "MB", "1024×768 background",
       "hwm.1024"},
      {"peak memory (VmHWM), 8000×6000 background", "hwm.8000", "MB", "1024×768 background",
       "hwm.1024"},
      {"peak memory (VmHWM) after choosing the 8000×6000 picture", "hwm.choose.8000", "MB",
       "minimal Qt window", "hwm.floor"},
      {"save press → Z0000n.BMP complete", "save", "ms", "cp of the same bytes", "cp"},
      {"method overhead: exec → plain Xlib window painted", "startup.null", "ms",
       "minimal Qt window", "startup.floor"},
      {"method overhead: press → plain Xlib window refilled", "press.null", "ms",
       "full repaint of the minimal Qt window", "press.floor"},
  };
  // The header is printed with printf, so each percent sign is doubled.
  std::printf(
      "| what | program: median (25–75 %%) | floor / baseline: median (25–75 %%) | ratio |\n");
  std::printf("|---|---|---|---|\n");
  for (const Row& r : rows) {
    const Stats s = stats(r.key), b = stats(r.baseKey);
    // The dash stays unless a ratio can be computed.
    char ratio[32] = "–";
    // Both sides need figures and a positive baseline median, which rules out dividing by zero;
    // e.g. medians 120 and 40 give "3.00×".
    if (s.n && b.n && b.median > 0)
      std::snprintf(ratio, sizeof ratio, "%.2f×", s.median / b.median);
    // Rows without a baseline key show a dash instead of a baseline cell.
    const std::string base = *r.baseKey ? std::string(r.baseText) + " " + cell(b, r.unit) : "–";
    std::printf("| %s | %s | %s | %s |\n", r.what, cell(s, r.unit).c_str(), base.c_str(), ratio);
  }
  return 0;
}

}  // namespace rw
