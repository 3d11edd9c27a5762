// The labels the manual quotes are the program's. In the pages of each language, every text marked as a
// label (class="label": a setting, a button, a window's title, an entry of a list) is the text of a menu
// item, a dialog's caption or control, or a string of that language's resource scripts (resources/ for the
// German pages, resources/english/ for the English ones), and so is every step of a menu path
// (class="menu": "Settings &gt; Display..."). The trailing "..." or ":" of a label and the dash before an
// indented one may be left out.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "tools/rccheck/rc_check.h"

namespace fs = std::filesystem;

namespace {

const fs::path kSource = TISCH_SOURCE_DIR;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string CollapseBlanks(const std::string& text) {
  std::string out;
  for (char c : text) {
    const bool blank = c == ' ' || c == '\t' || c == '\r' || c == '\n';
    if (blank && (out.empty() || out.back() == ' ')) continue;
    out += blank ? ' ' : c;
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

// A text of a resource script as the program shows it: "" is one quote, a single "&" marks the key letter
// and is not shown, a menu item's key name after "\t" stands apart.
std::string ShownText(const std::string& written) {
  std::string out;
  for (std::size_t i = 0; i < written.size(); ++i) {
    if (written.compare(i, 2, "\"\"") == 0) {
      out += '"';
      ++i;
    } else if (written.compare(i, 2, "&&") == 0) {
      out += '&';
      ++i;
    } else if (written[i] == '&') {
      continue;
    } else if (written.compare(i, 2, "\\t") == 0) {
      break;
    } else if (written.compare(i, 2, "\\n") == 0) {
      out += ' ';
      ++i;
    } else {
      out += written[i];
    }
  }
  return CollapseBlanks(out);
}

// Every text of the resource scripts in `folder`: strings, menu items, dialog captions and controls.
std::set<std::string> ProgramLabels(const fs::path& folder) {
  std::set<std::string> labels;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().extension() != ".rc") continue;
    const rccheck::RcScript script = rccheck::ParseRcScript(ReadFile(entry.path()));
    for (const auto& [id, text] : script.strings) labels.insert(ShownText(text));
    for (const auto& [name, resource] : script.resources) {
      if (!resource.text.empty()) labels.insert(ShownText(resource.text));
      for (const rccheck::RcItem& item : resource.items)
        if (item.hasText) labels.insert(ShownText(item.text));
    }
  }
  // A label indented by a dash ("- Players:") is quoted without it.
  for (const std::string& label : std::set<std::string>(labels))
    if (label.rfind("- ", 0) == 0) labels.insert(label.substr(2));
  labels.erase("");
  return labels;
}

// A text of a page as the reader sees it.
std::string PageText(const std::string& html) {
  std::string text = std::regex_replace(html, std::regex("<[^>]*>"), "");
  const std::pair<const char*, const char*> entities[] = {
      {"&gt;", ">"}, {"&lt;", "<"}, {"&quot;", "\""}, {"&nbsp;", " "}, {"&amp;", "&"}};
  for (const auto& [entity, shown] : entities)
    for (std::size_t at = text.find(entity); at != std::string::npos; at = text.find(entity, at + 1))
      text.replace(at, std::char_traits<char>::length(entity), shown);
  return CollapseBlanks(text);
}

bool IsLabel(const std::set<std::string>& labels, const std::string& text) {
  return labels.count(text) || labels.count(text + "...") || labels.count(text + ":");
}

struct Quote {
  std::string page;
  std::string text;
};

// The texts of the elements with `className` in the pages of `folder` (its start page and the pages below).
std::vector<Quote> Quotes(const fs::path& folder, const std::string& className) {
  const std::regex marked("<(span|em|td|th)\\s+class=\"" + className + "\">([\\s\\S]*?)</\\1>");
  std::vector<Quote> quotes;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    const std::string ext = entry.path().extension().string();
    if (ext != ".htm" && ext != ".html") continue;
    const std::string html = ReadFile(entry.path());
    const std::string page = fs::relative(entry.path(), kSource).generic_string();
    for (auto it = std::sregex_iterator(html.begin(), html.end(), marked); it != std::sregex_iterator(); ++it)
      quotes.push_back({page, PageText((*it)[2].str())});
  }
  return quotes;
}

std::vector<std::string> MenuSteps(const std::string& path) {
  std::vector<std::string> steps;
  std::size_t from = 0;
  for (std::size_t at = path.find(" > "); at != std::string::npos; at = path.find(" > ", from)) {
    steps.push_back(path.substr(from, at - from));
    from = at + 3;
  }
  steps.push_back(path.substr(from));
  return steps;
}

void CheckLanguage(const fs::path& pages, const fs::path& resources) {
  const std::set<std::string> labels = ProgramLabels(resources);
  ASSERT_FALSE(labels.empty()) << resources;
  for (const Quote& q : Quotes(pages, "label"))
    EXPECT_TRUE(IsLabel(labels, q.text)) << q.page << ": \"" << q.text << "\" is no label of " << resources;
  for (const Quote& q : Quotes(pages, "menu"))
    for (const std::string& step : MenuSteps(q.text))
      EXPECT_TRUE(IsLabel(labels, step)) << q.page << ": \"" << step << "\" of \"" << q.text
                                         << "\" is no menu item or label of " << resources;
}

}  // namespace

TEST(ManualLabels, TheEnglishPagesQuoteTheEnglishProgram) {
  CheckLanguage(kSource / "manual" / "en", kSource / "resources" / "english");
}

TEST(ManualLabels, TheGermanPagesQuoteTheGermanProgram) {
  CheckLanguage(kSource / "manual" / "de", kSource / "resources");
}

TEST(ManualLabels, AMarkedTextThatIsNoLabelIsFound) {
  // The check itself: a label, a menu path's steps, a word that stands nowhere in the program.
  const std::set<std::string> labels = ProgramLabels(kSource / "resources" / "english");
  EXPECT_TRUE(IsLabel(labels, PageText("revoke -&gt; game lost")));
  EXPECT_TRUE(IsLabel(labels, "Card games"));
  for (const std::string& step : MenuSteps(PageText("Settings &gt;\n Card games...")))
    EXPECT_TRUE(IsLabel(labels, step)) << step;
  EXPECT_FALSE(IsLabel(labels, "discarded -> lost"));
  EXPECT_FALSE(IsLabel(labels, "Spielweise"));
}
