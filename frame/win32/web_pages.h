// Addresses that the program opens with the shell, each in English and German. Settings of the program:
// change them here.
#pragma once

struct WebPage {
  const char* english;
  const char* german;
};

// The pages on the internet that the program offers. The program has no pages on the internet: none of
// them has an address (nullptr), and opening one says so instead (string 1295, or 1291 for the films). Give a page its address
// here once it exists.
constexpr WebPage kNoWebPage{nullptr, nullptr};

// Offered at start-up when the movie toolbox cannot be started (the program's own movie layer always
// starts, so it is never offered there) and in the help menu.
constexpr WebPage kMovieToolboxDownloadPage = kNoWebPage;

// The page for the interface in force; nullptr for a page without an address.
const char* PageAddress(const WebPage& page);
// The address or document of a language: the English one in the English interface.
constexpr const char* InLanguage(const WebPage& page, bool english) { return english ? page.english : page.german; }
constexpr bool HasAddress(const WebPage& page) { return page.english != nullptr && page.german != nullptr; }
// What the note says of a page without an address (list 1000): that the program has no page on the internet
// and its manual comes with it, or, for the films, that they come on the program's CD.
constexpr int kNoWebPageNote = 295;
constexpr int kNoFilmPageNote = 291;
// Opens the page with the shell's "open" verb in a normal window; a page without an address is not opened,
// the note says that there is none.
void OpenWebPage(const WebPage& page, int noPageNote = kNoWebPageNote);

// The maker's pages, offered in the help menu.
constexpr WebPage kUpdatePage = kNoWebPage;
constexpr WebPage kHomePage = kNoWebPage;
constexpr WebPage kClubPage = kNoWebPage;

// The films, offered when the film installation fails (with the note kNoFilmPageNote).
constexpr WebPage kFilmDownloadPage = kNoWebPage;

// The program's own documents, opened with the shell from the program's folder: the manual and its page of
// the strength comparison (in the manual's folder, or in a folder "manual" beside the program).
constexpr WebPage kManualDocument{"Book.htm", "handbuch.htm"};
constexpr WebPage kComparisonDocument{"contente\\vergleicheng.html", "content\\vergleich.html"};
constexpr WebPage kComparisonManualDocument{"manual\\contente\\vergleicheng.html", "manual\\content\\vergleich.html"};
