// The labels the manual quotes are the program's. In the pages of each language, every text marked as a
// label (class="label": a setting, a button, a window's title, an entry of a list) is the text of a menu
// item, a dialog's caption or control, or a string of that language's resource scripts (resources/ for the
// German pages, resources/english/ for the English ones), and so is every step of a menu path
// (class="menu": "Settings &gt; Display..."). The trailing "..." or ":" of a label and the dash before an
// indented one may be left out. The deck names the display dialogs list come from the deck libraries
// (decklib/), in both languages. The English pages use the program's English terms: no German word of the
// interface and none of the terms the program no longer uses.
#include <gtest/gtest.h>

#include <cctype>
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

// Every text of the resource scripts in `folder` and of the deck libraries: strings, menu items, dialog
// captions and controls.
std::set<std::string> ProgramLabels(const fs::path& folder) {
  std::set<std::string> labels;
  std::vector<fs::path> scripts;
  for (const fs::path& from : {folder, kSource / "decklib"})
    for (const auto& entry : fs::directory_iterator(from))
      if (entry.path().extension() == ".rc") scripts.push_back(entry.path());
  for (const fs::path& path : scripts) {
    const rccheck::RcScript script = rccheck::ParseRcScript(ReadFile(path));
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

namespace {

// Whole words of a page's text that the English program does not say: German words of its interface, and the
// terms it no longer uses (each with the page it is forbidden on, or every page).
struct ForbiddenTerm {
  const char* page;  // a file name, or empty for every page
  const char* term;
};
constexpr ForbiddenTerm kForbiddenTerms[] = {
    // German words of the interface
    {"", "Spieldatei"}, {"", "Gast"}, {"", "Blatt"}, {"", "Weiter"}, {"", "Weglegen"}, {"", "Einstellungen"},
    {"", "Spiel"}, {"", "Karten"}, {"", "Ablage"}, {"", "und"}, {"", "nicht"},
    // the English program's terms in place of the old ones
    {"", "Wedding"}, {"", "wedding"}, {"", "bridegroom"}, {"", "Put away"}, {"", "played under"}, {"", "Panic"},
    {"", "French suits"}, {"", "German suits"}, {"", "Jack-and-suit"}, {"", "Queen-and-suit"},
    {"", "Jack of Diamonds solo"}, {"", "Queen of Clubs solo"}, {"", "Sie game"}, {"", "Jack of Clubs in the last trick"},
    // Schafkopf's Ace is the Ace (Doppelkopf's Sau is an announcement)
    {"schafkopfeng.html", "Sau"},
};

bool HasWord(const std::string& text, const std::string& word) {
  for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
    const bool before = at == 0 || !std::isalnum(static_cast<unsigned char>(text[at - 1]));
    const std::size_t end = at + word.size();
    const bool after = end == text.size() || !std::isalnum(static_cast<unsigned char>(text[end]));
    if (before && after) return true;
  }
  return false;
}

// The forbidden terms and the German letters found in an English page's text.
std::vector<std::string> GermanInEnglishPage(const std::string& page, const std::string& text) {
  std::vector<std::string> found;
  for (const ForbiddenTerm& t : kForbiddenTerms)
    if ((*t.page == '\0' || page == t.page) && HasWord(text, t.term)) found.push_back(t.term);
  for (const char* letter : {"\xC3\xA4", "\xC3\xB6", "\xC3\xBC", "\xC3\x84", "\xC3\x96", "\xC3\x9C", "\xC3\x9F"})
    if (text.find(letter) != std::string::npos) found.push_back(letter);
  return found;
}

}  // namespace

TEST(ManualLabels, TheEnglishPagesUseTheProgramsEnglishTerms) {
  int pages = 0;
  for (const auto& entry : fs::recursive_directory_iterator(kSource / "manual" / "en")) {
    const std::string ext = entry.path().extension().string();
    if (ext != ".htm" && ext != ".html") continue;
    ++pages;
    const std::string page = entry.path().filename().string();
    for (const std::string& term : GermanInEnglishPage(page, PageText(ReadFile(entry.path()))))
      ADD_FAILURE() << page << " says \"" << term << "\"";
  }
  EXPECT_GE(pages, 10);
}

TEST(ManualLabels, AGermanWordOrAnOldTermInAnEnglishPageIsFound) {
  EXPECT_TRUE(GermanInEnglishPage("doppelkopfeng.html", "Doppelkopf (a trick of 40 points): the Sau rule").empty());
  EXPECT_EQ(GermanInEnglishPage("doppelkopfeng.html", "announce a Wedding"), std::vector<std::string>{"Wedding"});
  EXPECT_EQ(GermanInEnglishPage("schafkopfeng.html", "call the Sau"), std::vector<std::string>{"Sau"});
  EXPECT_EQ(GermanInEnglishPage("tableeng.html", "press Weiter"), std::vector<std::string>{"Weiter"});
  // a word inside another is no word of its own
  EXPECT_TRUE(GermanInEnglishPage("tableeng.html", "Spielbank, Undine, Gastro").empty());
  EXPECT_EQ(GermanInEnglishPage("skateng.html", "Gr\xC3\xBCn").size(), 1u);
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
